// Types of the lessons' C API as lesson_core.js gives it (web/core/lesson_api.h).
import { Span, BreakKind } from './generated/binding.js';
export { Span, BreakKind };
import type { Core } from './dervanel_core.js';

export type SpanId = (typeof Span)[keyof typeof Span];
export type BreakKindId = (typeof BreakKind)[keyof typeof BreakKind];

export type Verdict = 'better' | 'tie' | 'worse';
export type ChangeKind = 'seeding' | 'scan' | 'roots' | 'border';
export type Vector = [number, number];

export interface Candidate {
    x: number;
    y: number;
    diagonal: boolean;
    neighbour: string; // "left", "upper-right"...
    neighbourValue: number;
    step: number; // the weight or increment as applied: negative for a cell at or below zero
    value: number;
    neighbourVector: Vector;
    delta: Vector;
    vector: Vector;
    bestBefore: number;
    verdict: Verdict;
    fromMagnitude: boolean; // the mended rule took the neighbour's magnitude from across the edge, with the cell's sign
    // The same numbers in words, each in its unit ("far" for one no distance reached).
    texts: { neighbourValue: string; neighbourPlain: string; value: string; bestBefore: string; neighbourVector: string; delta: string; vector: string };
}

export interface Candidates {
    scanStep: boolean;
    euclidean: boolean;
    stage: number;
    stageName: string;
    x: number;
    y: number;
    cellValue: number;
    cellVector: Vector;
    edgeCell: boolean;
    addsStep: boolean;
    winner: number | null; // index into candidates; null: the cell keeps its value
    result: number;
    resultVector: Vector;
    candidates: Candidate[];
    squared: boolean; // the values are Euclidean squared lengths
    halfSteps: boolean; // the values are a chamfer mask's half steps
    texts: { cellValue: string; result: string };
}

export interface CellChange {
    step: number;
    stage: number;
    kind: ChangeKind;
    label: string;
    before: number;
    after: number;
    vectorBefore: Vector;
    vectorAfter: Vector;
    from: Vector | null;
    neighbour: string | null; // the name of the neighbour at `from`, or "distant"
    neighbourValue: number; // scan changes
    added: number; // scan changes: the step, added to the neighbour's value (or its magnitude, fromMagnitude)
    fromMagnitude: boolean;
    texts: { before: string; after: string; neighbourValue: string; vectorBefore: string; vectorAfter: string };
}

export interface ChainLink {
    x: number;
    y: number;
    value: number;
    vector: Vector;
    kind: ChangeKind;
    added: number;
    delta: Vector;
}

export interface CellStory {
    x: number;
    y: number;
    euclidean: boolean;
    reachesEdge: boolean;
    directSteps: number;
    diagonalSteps: number;
    changes: CellChange[];
    chain: ChainLink[];
    sum: string | null; // "43 = -5 + 14 + 14 + 10 + 10"
    stepCounts: string | null; // "2 direct steps and 3 diagonal steps": weighted chains from an edge cell
}

export interface NextChange {
    step: number; // the step count that the change reaches
    x: number;
    y: number;
    value: number;
    squared: boolean; // the value is a Euclidean squared length
    halfSteps: boolean; // the value is in a chamfer mask's half steps
    valueText: string; // in its unit
}

export declare class Lessons {
    constructor(core: Core);
    /** The timeline's end, or null in "Complete transform" mode. */
    open(steps: number): number | null;
    close(): void;
    readonly isOpen: boolean;
    position(): number;
    end(): number;
    /** The end a timeline would have, without recording it; null in "Complete transform" mode. */
    stepsToEnd(): number | null;
    /** False, with nothing changed, for a step outside 0 to the end or no timeline. */
    go(step: number): boolean;
    /** False, with nothing changed, when the stop never comes. */
    run(span: SpanId): boolean;
    breakAt(kind: BreakKindId, x?: number, y?: number): boolean;
    cellUnder(x: number, y: number, viewWidth: number, viewHeight: number): [number, number];
    quantity(form: number, a: number, b?: number): string;
    holdsSquared(stage: number): boolean;
    holdsHalfSteps(stage: number): boolean;
    /** A chamfer mask's unit said once; '' without one. */
    unitSentence(): string;
    valueText(value: number, stage: number, long: boolean): string;
    vectorText(vector: Vector): string;
    /** The border ring's rule for a ring cell, in words; '' for an interior one. */
    borderRule(x: number, y: number): string;
    /** Why a cell's value is not the length of its vector; '' when it is. */
    mismatchText(x: number, y: number): string;
    /** Every interior cell whose value is not the length of its vector. */
    mismatchCells(): [number, number][];
    /** The line step `step` of the open timeline ran; -1 for none. */
    stepLine(step: number): number;
    /** The cells line `line` changed in its latest run up to the position. */
    lineCells(line: number): [number, number][];
    /** The last step that changed cell (x, y): 0 for none, -1 outside the grid or with no timeline. */
    lastStepOf(x: number, y: number): number;
    stageName(stage: number): string;
    neighbourName(dx: number, dy: number): string;
    /** Of the demo as it stands, timeline or not; null in "Complete transform" mode. */
    candidates(): Candidates | null;
    story(x: number, y: number): CellStory | null;
    nextChange(): NextChange | null;
}
