// A chapter as course_plugin.ts compiles it from its Markdown file.
export interface ExerciseSpec {
    kind: 0 | 1 | 2 | 3 | 4 | 5; // an ExerciseKind
    transform: number;
    size: number;
}

export interface CompiledChapter {
    number: number;
    title: string;
    figure: string; // its preset's name
    exercises: ExerciseSpec[];
    html: string; // the text, with .exercise-slot and .core-number placeholders
}
