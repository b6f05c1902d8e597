// The course's part of the core's C API (web/core/course_api.h) with
// JavaScript values: a figure's timeline with its pseudocode lines, the cells
// a line changed, the step that last set a cell, a step in words, and
// exercises made from a seed and marked by the engine. Types in course_core.d.ts.

import { ExerciseKind } from './generated/binding.js';
export { ExerciseKind };

export class Course {
    // `core`: what loadCore (dervanel_core.js) gave.
    constructor(core) {
        this.core = core;
        this.c = core.c;
    }

    pseudocode(transform) {
        const lines = [];
        const count = this.c.dervanel_pseudocode_count(transform);
        for (let i = 0; i < count; ++i) lines.push(this.core.text(this.c.dervanel_pseudocode_text(transform, i)));
        return lines;
    }

    // The line a step beginning at `stage` runs, for any demo; -1 for none.
    // The page's demo's own lines, its mask's weights or the mended rule in them.
    demoPseudocode() {
        const lines = [];
        const count = this.c.dervanel_demo_pseudocode_count();
        for (let i = 0; i < count; ++i) lines.push(this.core.text(this.c.dervanel_demo_pseudocode_text(i)));
        return lines;
    }
    lineOfStage(transform, stage) { return this.c.dervanel_pseudocode_line(transform, stage); }

    open(steps) { return this.c.dervanel_course_open(steps); }
    go(steps) { return this.c.dervanel_course_go(steps); }
    position() { return this.c.dervanel_course_position(); }
    end() { return this.c.dervanel_course_end(); }
    close() { this.c.dervanel_course_close(); }
    // -1 for step 0 or past the end.
    lineOfStep(step) { return this.c.dervanel_step_line(step); }
    sentenceOfStep(step) { return this.core.text(this.c.dervanel_step_sentence(step)); }

    lineCells(line) {
        const pointer = this.c.dervanel_line_cells(line);
        const count = new Int32Array(this.c.memory.buffer, pointer, 1)[0];
        const ints = new Int32Array(this.c.memory.buffer, pointer + 4, 2 * count);
        const cells = [];
        for (let i = 0; i < count; ++i) cells.push([ints[2 * i], ints[2 * i + 1]]);
        return cells;
    }

    // 0 for a cell never changed, -1 outside the grid.
    lastStepOf(x, y) { return this.c.dervanel_cell_last_step(x, y); }
    value(x, y) { return this.c.dervanel_course_number(0, x, y); }
    vector(x, y) { return [this.c.dervanel_course_number(1, x, y), this.c.dervanel_course_number(2, x, y)]; }
    vectorLength(x, y) { return this.c.dervanel_course_number(3, x, y); }
    sum(x, y) { return this.core.text(this.c.dervanel_cell_sum(x, y)); }
    // A value as the course's sentences write it ("−5", "max"), or tenths as pixels ("1.1").
    valueText(value) { return this.core.text(this.c.dervanel_course_format(value, 0)); }
    pixelsText(tenths) { return this.core.text(this.c.dervanel_course_format(tenths, 1)); }

    makeExercise(kind, transform, seed, size) {
        if (this.c.dervanel_exercise_make(kind, transform, seed >>> 0, size) === 0) return null;
        const choices = [];
        for (let text; (text = this.core.text(this.c.dervanel_exercise_text(2 + choices.length))) !== null;)
            choices.push(text);
        return {
            question: this.core.text(this.c.dervanel_exercise_text(0)),
            working: this.core.text(this.c.dervanel_exercise_text(1)),
            choices,
            x: this.c.dervanel_exercise_number(0),
            y: this.c.dervanel_exercise_number(1),
            shownSteps: this.c.dervanel_exercise_number(2),
        };
    }

    working() { return this.core.text(this.c.dervanel_exercise_text(1)) ?? ''; }

    mark(answer) {
        const bytes = new TextEncoder().encode(answer + '\0');
        const pointer = this.core.copyIn(bytes);
        return pointer !== 0 && this.c.dervanel_exercise_mark(pointer) !== 0;
    }
}
