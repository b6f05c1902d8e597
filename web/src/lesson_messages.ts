// What the page asks of the lessons in the core's worker, and what each answer
// tells of them.
import type { BreakKindId, Candidates, CellStory, NextChange, SpanId, Vector } from './generated/core.js';

// Where a move along the timeline goes.
export type TimelineMove =
    | { to: 'step'; step: number }
    | { to: 'back' }
    | { to: 'forward' }
    | { to: 'reset' }
    | { to: 'end' }
    | { to: 'span'; span: SpanId }
    | { to: 'break'; kind: BreakKindId; x: number; y: number };

export type LessonRequest =
    | { op: 'timeline'; move: TimelineMove }
    // A cell to inspect: by the pixel of the view pressed, by its place, or none.
    | { op: 'inspect'; pixel: { x: number; y: number } | null; cell?: { x: number; y: number } }
    | { op: 'predict'; on: boolean }
    // Marks over the view on every cell whose value is not its vector's length.
    | { op: 'marks'; on: boolean }
    | { op: 'reveal' }
    // The pseudocode beside the view: the cells line `line` changed (-1: none marked).
    | { op: 'line'; line: number }
    // Go to the step that last set cell (x, y).
    | { op: 'last-step'; cell: { x: number; y: number } };

export interface Inspection {
    x: number;
    y: number;
    value: number;
    vector: Vector | null; // while the transform keeps vectors
    story: CellStory;
    valueText: string; // the value in its unit
    vectorText: string | null; // the vector in pixels
    borderRule: string; // a ring cell's rule in words, in place of a chain; '' inside
    mismatch: string; // why its value is not the length of its vector; '' when it is
    unitSentence: string; // a chamfer mask's unit, said once; '' without one
}

export interface LessonView {
    moved: boolean; // the request answered moved the demo along the timeline
    position: number; // the step count reached
    end: number | null; // null in "Complete transform" mode
    next: Candidates | null; // the candidates of the next step
    inspected: Inspection | null;
    prediction: NextChange | null; // while predicting: the change to predict
    revealed: Candidates | null; // the arithmetic of the step a reveal made
    mismatches: [number, number][] | null; // while marked: the cells whose value is not their vector's length
    code: PseudocodeView;
}

// The transform's pass as pseudocode, the line the step reached ran (-1 for
// none: the reset, or "Complete transform"), and the cells the line marked
// changed in its current pass (null with no line marked).
export interface PseudocodeView {
    lines: string[];
    line: number;
    markedLine: number;
    marked: [number, number][] | null;
}
