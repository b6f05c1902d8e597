// The worker's side of the page's own transforms and the nearest-edge layer:
// the exact distance stepped on a timeline of its own (the worker's step count
// is its position while it is shown), its view and work; the mended 8-point
// rule, which the page's demo runs itself; the nearest-edge layer in place of
// the view.
import { Field, type Core } from './generated/core.js';
import { exactCore, type Exact } from './generated/core.js';
import { errorCore, Measured } from './generated/core.js';
import { Span } from './generated/core.js';
import type { ExactAnswer, ExactRequest, Variant } from './exact_messages';
import type { LessonView, TimelineMove } from './lesson_messages';
import type { Picture } from './error_messages';
import { exactTexts } from './exact_texts';

const CompleteTransform = 0;
const SingleStepDemo = 1;
const EuclideanEightPoint = 3;

export class ExactSide {
    private core!: Core;
    private exact!: Exact;
    private variant: Variant = null;
    private nearest = false;
    private opened: string | null = null; // the grid and threshold the exact steps were recorded for
    private end = -1;
    private moved = false;
    private measured: string | null = null; // the state the nearest-edge map was made of

    attach(core: Core): void {
        this.core = core;
        this.exact = exactCore(core);
    }

    // The exact transform is shown: the timeline's moves, the steps and the view are its own.
    get active(): boolean {
        return this.variant === 'exact';
    }

    // Does one of the page's requests: null, or why it changed nothing.
    handle(request: ExactRequest): string | null {
        switch (request.op) {
            case 'variant':
                if (request.variant === 'mended' && this.core.get(Field.Transform) !== EuclideanEightPoint)
                    this.core.set(Field.Transform, EuclideanEightPoint);
                if (this.exact.mended() !== (request.variant === 'mended')) this.exact.setMended(request.variant === 'mended');
                this.variant = request.variant;
                this.forget();
                if (this.active) {
                    this.nearest = false;
                    if (this.ensureOpen() < 0) {
                        this.variant = null;
                        return exactTexts.exactTooBig;
                    }
                }
                return null;
            case 'nearest':
                if (request.on) {
                    const why = this.whyNoLayer();
                    if (why) return why;
                }
                this.nearest = request.on;
                return null;
        }
    }

    // Maps the nearest edge points of the demo as it stands, unless they are mapped already.
    private measure(): number {
        const c = this.core;
        const key = [Field.GridRevision, Field.Threshold, Field.Transform, Field.Stage].map((f) => c.get(f)).join('/') + `/${this.exact.mended()}`;
        if (key === this.measured) return Measured.Done;
        const result = this.exact.nearestMeasure();
        this.measured = result === Measured.Done ? key : null;
        return result;
    }

    private whyNoLayer(): string | null {
        if (this.active) return exactTexts.nearestOfExact;
        switch (this.measure()) {
            case Measured.Done:
                return null;
            case Measured.TooBig:
                return exactTexts.nearestTooBig;
            default:
                return exactTexts.nearestUnfinished;
        }
    }

    // The error layer takes the view's place: the nearest-edge layer leaves it.
    leaveLayer(): void {
        this.nearest = false;
    }

    // The demo changed another way: the steps are recorded again when next needed.
    forget(): void {
        this.exact.close();
        this.opened = null;
    }

    // The end of the exact steps of the grid as it is (-1: too big).
    private ensureOpen(): number {
        const key = `${this.core.get(Field.GridRevision)}/${this.core.get(Field.Threshold)}`;
        if (this.opened !== key) {
            this.end = this.exact.open(0);
            this.opened = key;
        }
        return this.end;
    }

    // `count` steps forward from `steps`; the position reached. At the end the
    // controller hears of it, as it does of a finished transform.
    step(count: number, steps: number): number {
        const end = this.ensureOpen();
        if (end < 0) return steps;
        const position = Math.min(end, steps + count);
        this.exact.go(position);
        if (position === end) this.moved = true;
        return position;
    }

    // A move along the timeline from `steps`: the position reached, and why
    // nothing changed when it refused.
    move(move: TimelineMove, steps: number): { steps: number; refused: string | null } {
        const end = this.ensureOpen();
        if (end < 0) return { steps, refused: exactTexts.exactTooBig };
        let position = Math.min(steps, end);
        // "Complete transform" shows the end: a move back goes on from there one step at a time.
        if (this.core.get(Field.Mode) === CompleteTransform) {
            if (move.to === 'forward' || move.to === 'end' || move.to === 'span' || move.to === 'break')
                return { steps, refused: null };
            this.core.set(Field.Mode, SingleStepDemo);
            position = end;
        }
        const width = this.core.get(Field.GridWidth);
        let refused: string | null = null;
        switch (move.to) {
            case 'step':
                if (move.step >= 0 && move.step <= end) position = move.step;
                else refused = exactTexts.outsideTimeline(move.step, end);
                break;
            case 'back':
                position = Math.max(0, position - 1);
                break;
            case 'forward':
                position = Math.min(end, position + 1);
                break;
            case 'reset':
                position = 0;
                break;
            case 'end':
                position = end;
                break;
            case 'span':
                // A row (or column) is one step; a pass or stage runs to the end of the pass.
                position = move.span === Span.Row ? Math.min(end, position + 1) : position < width ? width : end;
                break;
            case 'break':
                refused = exactTexts.noBreakpoints;
                break;
        }
        this.exact.go(position);
        this.moved = true;
        return { steps: position, refused };
    }

    // The timeline as the page's lessons show it, `steps` the position.
    show(steps: number): LessonView {
        const end = this.ensureOpen();
        const complete = this.core.get(Field.Mode) === CompleteTransform;
        if (end >= 0) this.exact.go(complete ? end : Math.min(steps, end));
        const moved = this.moved;
        this.moved = false;
        return {
            moved, position: complete ? Math.max(end, 0) : this.exact.position(), end: complete || end < 0 ? null : end,
            next: null, inspected: null, prediction: null, revealed: null, mismatches: null,
            code: { lines: [], line: -1, markedLine: -1, marked: null },
        };
    }

    // What the answer adds once the main core has been painted: `frame` is
    // the view as drawn so far; `inspected` the cell the inspector shows.
    extend(width: number, height: number, frame: Picture | null, inspected: { x: number; y: number } | null): { frame: Picture | null; exact: ExactAnswer } {
        const legendHeight = errorCore(this.core).legendHeight();
        const exact: ExactAnswer = { variant: this.variant, next: null, work: null, nearest: { on: false, missed: -1, legendHeight, cell: null } };
        if (this.active) {
            if (this.ensureOpen() >= 0) {
                const rgba = this.exact.render(width, height);
                if (rgba) frame = { rgba, width, height };
                exact.next = this.exact.next();
                exact.work = this.exact.step();
            }
            return { frame, exact };
        }
        if (this.nearest && this.measure() === Measured.Done) {
            const rgba = this.exact.nearestRender(width, height, inspected?.x ?? -1, inspected?.y ?? -1);
            if (rgba) frame = { rgba, width, height: height + legendHeight };
            exact.nearest.on = true;
            exact.nearest.missed = this.exact.nearestMissed();
            const points = inspected ? this.exact.nearestCell(inspected.x, inspected.y) : null;
            if (inspected && points) exact.nearest.cell = { ...inspected, exact: points.exact, own: points.own };
        } else this.nearest = false;
        return { frame, exact };
    }
}
