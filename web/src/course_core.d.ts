// Types of the course's C API as course_core.js gives it (web/core/course_api.h).
import { ExerciseKind } from './generated/binding.js';
export { ExerciseKind };
import type { Core } from './dervanel_core.js';

export type ExerciseKindId = (typeof ExerciseKind)[keyof typeof ExerciseKind];

export interface MadeExercise {
    question: string;
    working: string; // the arithmetic shown after an answer
    choices: string[]; // empty: a number or a cell is typed
    x: number;
    y: number;
    shownSteps: number; // -1: the finished map
}

export declare class Course {
    constructor(core: Core);
    pseudocode(transform: number): string[];
    /** The line a step beginning at `stage` runs, for any demo (Explore's too); -1 for none. */
    lineOfStage(transform: number, stage: number): number;
    /** Resets in "Single step demo", records the timeline, goes to `steps`; the end. */
    open(steps: number): number;
    go(steps: number): number;
    position(): number;
    end(): number;
    close(): void;
    lineOfStep(step: number): number;
    sentenceOfStep(step: number): string;
    /** The page's demo's own pseudocode lines: a mask's weights named, the mended rule's mend said. */
    demoPseudocode(): string[];
    lineCells(line: number): [number, number][];
    lastStepOf(x: number, y: number): number;
    value(x: number, y: number): number;
    vector(x: number, y: number): [number, number];
    vectorLength(x: number, y: number): number;
    /** With true minus signs. */
    sum(x: number, y: number): string;
    valueText(value: number): string;
    pixelsText(tenths: number): string;
    makeExercise(kind: ExerciseKindId, transform: number, seed: number, size: number): MadeExercise | null;
    /** The arithmetic of the question last made. */
    working(): string;
    mark(answer: string): boolean;
}
