// The lessons' side of the core's worker: the timeline, recorded when a lesson
// first needs it and closed whenever the grid, the settings or the reset
// change the demo another way; the cell inspected; the change to predict.
import { Field, type Core, BreakKind, Lessons, type Candidates, type CellEdges, Course } from './generated/core.js';
import type { LessonRequest, LessonView, TimelineMove } from './lesson_messages';
import { t } from './i18n/language';

const SingleStepDemo = 1;

export class LessonWorker {
    private lessons: Lessons;
    private course: Course; // for the pseudocode's lines alone: its timeline stays closed
    private markedLine = -1;
    private inspected: { x: number; y: number } | null = null;
    private predicting = false;
    private marking = false;
    private revealed: Candidates | null = null;
    private moved = false;

    constructor(private core: Core, private view: () => { width: number; height: number }) {
        this.lessons = new Lessons(core);
        this.course = new Course(core);
    }

    // The demo is about to change another way than along the timeline.
    forget(): void {
        this.lessons.close();
        this.revealed = null;
    }

    get open(): boolean {
        return this.lessons.isOpen;
    }

    // Where the grid's columns and rows start in the view, for frames over its cells.
    cellEdges(): CellEdges {
        const view = this.view();
        return this.lessons.cellEdges(this.core.get(Field.GridWidth), this.core.get(Field.GridHeight), view.width, view.height);
    }

    // `count` steps forward along the open timeline; the step count reached.
    step(count: number): number {
        this.revealed = null;
        this.lessons.go(Math.min(this.lessons.position() + count, this.lessons.end()));
        return this.lessons.position();
    }

    // Does what `request` asks, given the demo `steps` single steps after its
    // reset; the step count reached, and why nothing changed when it refused.
    handle(request: LessonRequest, steps: number): { steps: number; refused: string | null } {
        this.revealed = null;
        this.moved = request.op === 'timeline' || request.op === 'reveal';
        let refused: string | null = null;
        switch (request.op) {
            case 'timeline':
                refused = this.move(request.move, steps);
                break;
            case 'inspect':
                refused = this.inspect(request, steps);
                break;
            case 'predict':
                this.predicting = request.on;
                break;
            case 'marks':
                this.marking = request.on;
                break;
            case 'reveal':
                refused = this.reveal(steps);
                break;
            case 'line':
                this.markedLine = request.line;
                break;
            case 'last-step':
                refused = this.lastStep(request.cell, steps);
                break;
        }
        return { steps: this.lessons.isOpen ? this.lessons.position() : steps, refused };
    }

    // What the answer tells of the lessons. Recording a timeline runs the
    // transform about twice (a tenth of a second or so at 400 x 400); the
    // pseudocode's running line needs it whenever the demo has made a step,
    // so it is recorded here once after each change of the demo. Call it
    // before the paint that may mark a finished demo shown.
    show(steps: number): LessonView {
        const grid = { width: this.core.get(Field.GridWidth), height: this.core.get(Field.GridHeight) };
        if (this.inspected && (this.inspected.x >= grid.width || this.inspected.y >= grid.height)) this.inspected = null;
        // The pseudocode's running line needs it once the demo has made a step (at the
        // reset no line runs), so a stroke drawn on a large grid records nothing.
        const needed = this.inspected !== null || this.predicting || steps > 0;
        const end = needed ? this.ensureOpen(steps) : this.lessons.isOpen ? this.lessons.end() : this.lessons.stepsToEnd();
        const inspected = this.inspected && end !== null ? this.inspection(this.inspected.x, this.inspected.y) : null;
        const moved = this.moved;
        this.moved = false;
        return {
            moved,
            position: this.lessons.isOpen ? this.lessons.position() : steps,
            end,
            next: end === null ? null : this.lessons.candidates(),
            inspected,
            prediction: this.predicting && end !== null ? this.lessons.nextChange() : null,
            revealed: this.revealed,
            mismatches: this.marking ? this.lessons.mismatchCells() : null,
            code: this.code(end),
        };
    }

    private code(end: number | null) {
        const open = end !== null && this.lessons.isOpen;
        // The demo's own lines: a mask's weights named, the mended rule's mend said.
        const lines = this.course.demoPseudocode();
        if (this.markedLine >= lines.length) this.markedLine = -1;
        return {
            lines,
            line: open ? this.lessons.stepLine(this.lessons.position()) : -1,
            markedLine: this.markedLine,
            marked: open && this.markedLine >= 0 ? this.lessons.lineCells(this.markedLine) : null,
        };
    }

    private lastStep(cell: { x: number; y: number }, steps: number): string | null {
        if (this.ensureOpen(steps) === null) this.enterSteps();
        const step = this.lessons.lastStepOf(cell.x, cell.y);
        if (step < 0) return t('worker.cellOutside', { x: cell.x, y: cell.y });
        if (step === 0) return t('worker.cellUnchanged', { x: cell.x, y: cell.y });
        this.moved = true;
        this.lessons.go(step);
        return null;
    }

    private ensureOpen(steps: number): number | null {
        if (this.lessons.isOpen) return this.lessons.end();
        return this.lessons.open(steps);
    }

    private inspection(x: number, y: number) {
        const story = this.lessons.story(x, y)!;
        const vector = story.euclidean ? this.core.cellVector(x, y) : null;
        const value = this.core.cellValue(x, y);
        return {
            x, y, value, vector, story,
            valueText: this.lessons.valueText(value, this.core.get(Field.Stage), true),
            vectorText: vector ? this.lessons.vectorText(vector) : null,
            borderRule: this.lessons.borderRule(x, y),
            mismatch: this.lessons.mismatchText(x, y),
            unitSentence: this.lessons.unitSentence(),
        };
    }

    private move(move: TimelineMove, steps: number): string | null {
        // "Complete transform" shows the end: a move along the timeline goes
        // on from there one step at a time.
        let from = steps;
        if (this.ensureOpen(steps) === null) {
            if (move.to === 'forward' || move.to === 'end' || move.to === 'span' || move.to === 'break') return null;
            from = this.enterSteps();
        }
        const end = this.ensureOpen(from)!;
        const l = this.lessons;
        const position = l.position();
        switch (move.to) {
            case 'step':
                return l.go(move.step) ? null : t('worker.stepOutside', { step: move.step, end });
            case 'back':
                l.go(Math.max(0, position - 1));
                return null;
            case 'forward':
                l.go(Math.min(end, position + 1));
                return null;
            case 'reset':
                l.go(0);
                return null;
            case 'end':
                l.go(end);
                return null;
            case 'span':
                return l.run(move.span) || position === end ? null : t('worker.endsBefore');
            case 'break': {
                const w = this.core.get(Field.GridWidth);
                const h = this.core.get(Field.GridHeight);
                if (move.kind !== BreakKind.PassBoundary && (move.x < 0 || move.y < 0 || move.x >= w || move.y >= h))
                    return t('worker.cellOutsideGrid', { x: move.x, y: move.y, width: w, height: h });
                return l.breakAt(move.kind, move.x, move.y)
                    ? null
                    : t('worker.neverHits', { step: position });
            }
        }
    }

    // From "Complete transform" to single steps, at the end it showed; the end.
    private enterSteps(): number {
        this.core.set(Field.Mode, SingleStepDemo);
        this.forget();
        const end = this.ensureOpen(0)!;
        this.lessons.go(end);
        this.moved = true;
        return end;
    }

    private inspect(request: Extract<LessonRequest, { op: 'inspect' }>, steps: number): string | null {
        const w = this.core.get(Field.GridWidth);
        const h = this.core.get(Field.GridHeight);
        let cell = request.cell ?? null;
        if (request.pixel) {
            const view = this.view();
            const [x, y] = this.lessons.cellUnder(request.pixel.x, request.pixel.y, view.width, view.height);
            cell = { x, y };
        }
        if (cell && (cell.x < 0 || cell.y < 0 || cell.x >= w || cell.y >= h))
            return t('worker.cellOutsideGrid', { x: cell.x, y: cell.y, width: w, height: h });
        // A cell's story is told over the steps: "Complete transform" gives way to them.
        if (cell && this.ensureOpen(steps) === null) this.enterSteps();
        this.inspected = cell;
        return null;
    }

    // Makes the steps up to and including the predicted change, keeping the
    // arithmetic of that last step.
    private reveal(steps: number): string | null {
        if (this.ensureOpen(steps) === null) return t('worker.nothingToPredict');
        const change = this.lessons.nextChange();
        if (!change) return t('lesson.noChange');
        this.lessons.go(change.step - 1);
        const made = this.lessons.candidates();
        this.lessons.go(change.step);
        this.revealed = made;
        return null;
    }
}
