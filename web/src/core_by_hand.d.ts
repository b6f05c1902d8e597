// Types of core_by_hand.js: the methods each class of ./generated/core.js
// gains from it, and the page's shapes of what they give.
import type { DemoPhaseId, DemoEventId, DemoEffectId, LabelListId, LanguageId, PnmResultId, Figure } from './generated/core.js';

export type Figures = { [name in keyof typeof Figure]: number };

export interface CoreByHand {
    /** The controller's rule for any phase. */
    controlNext(phase: DemoPhaseId, event: DemoEventId, mode: number): { phase: DemoPhaseId; effect: DemoEffectId };
    /** The distances' colour key: `width` RGBA pixels of the ramp from
     * -ColourScale to +ColourScale tenths; null for a width it cannot draw. */
    distanceKey(width: number, projector?: boolean): Uint8ClampedArray<ArrayBuffer> | null;
    labels(list: LabelListId): string[];
    /** Reads a PNM file as "Load data" does and makes it the input; anything
     * but Loaded changes nothing. The size is the header's, 0 x 0 if unread. */
    loadPnm(file: Uint8Array, maxPixels: number): { result: PnmResultId; width: number; height: number };
}

export interface DemoByHand {
    /** Gives the demo's memory back; the object is of no use afterwards. */
    free(): void;
}

export interface DemoErrorsByHand {
    /** Over region 0 (the whole grid), 1 (the interior) or 2 (the border ring), of the demo's own measure. */
    regionFigures(region: 0 | 1 | 2): Figures;
}

export interface ErrorCoreByHand {
    figures(): Figures;
    /** Over region 0 (the whole grid), 1 (the interior, where the scans work) or 2 (the border ring). */
    regionFigures(region: 0 | 1 | 2): Figures;
}

export type Verdict = 'better' | 'tie' | 'worse';
export type ChangeKind = 'seeding' | 'scan' | 'roots' | 'border';
export type Vector = [number, number];

/** Where each column (and row) of the grid starts in the view, in pixels, with the axis's end last. */
export interface CellEdges {
    columns: Int32Array;
    rows: Int32Array;
}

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

export interface LessonsByHand {
    /** Where each column and row of the grid starts in a view of these pixels, each axis's end last. */
    cellEdges(gridWidth: number, gridHeight: number, viewWidth: number, viewHeight: number): CellEdges;
    readonly isOpen: boolean;
    holdsSquared(stage: number): boolean;
    holdsHalfSteps(stage: number): boolean;
    valueText(value: number, stage: number, long: boolean): string;
    vectorText(vector: Vector): string;
    /** Of the demo as it stands, timeline or not; null in "Complete transform" mode. */
    candidates(): Candidates | null;
    story(x: number, y: number): CellStory | null;
    nextChange(): NextChange | null;
}

export interface MadeExercise {
    question: string;
    working: string; // the arithmetic shown after an answer
    choices: string[]; // empty: a number or a cell is typed
    x: number;
    y: number;
    shownSteps: number; // -1: the finished map
}

export interface CourseByHand {
    /** The page's demo's own pseudocode lines: a mask's weights named, the mended rule's mend said. */
    demoPseudocode(): string[];
    pseudocode(transform: number): string[];
    makeExercise(kind: number, transform: number, seed: number, size: number): MadeExercise | null;
}

export interface SequenceEntryTexts {
    title: string;
    text: string;
    state: string; // the tool's options, as written
}

export interface ShownEntry {
    rgba: Uint8ClampedArray<ArrayBuffer>;
    width: number;
    height: number; // the view's, plus an error layer's legend
    status: string;
}

export interface TeacherByHand {
    setLanguage(language: LanguageId): void;
    worksheet(settings: { seed: number; width: number; height: number; level: number; transform: number;
        input?: number; threshold?: number }): { html: string } | { error: string };
    readSequence(text: string): { entries: SequenceEntryTexts[] } | { error: string };
    entries(): SequenceEntryTexts[];
    stateOptions(settings: { transform: number; input: number; width: number; height: number; threshold: number;
        mode: number; steps: number }): string | null;
    show(entry: number, width: number, height: number): ShownEntry | null;
}

// Chamfer masks of the learner's own (web/core/mask_api.h).
/** Direct, diagonal and knight's-move weights; knight 0 for a 3 x 3 mask. */
export type Weights = [number, number, number];

export interface MaskPreset {
    name: string;
    keyword: string; // the tool's --mask keyword
    weights: Weights;
}

export interface MaskLimits {
    maxWeight: number;
    defaultM: number;
    minM: number;
    maxM: number;
    transform: number; // the transform a mask is for
}

/** A mask's error on an M x M grid from its corner. */
export interface MaskFigures {
    M: number;
    relativeError: number; // a fraction
    worstDeviation: number; // pixels
    worstOverM: number;
}

/** The real 3 x 3 weights with the least worst deviation on an M x M grid. */
export interface Balanced {
    M: number;
    direct: number;
    diagonal: number;
    overM: number;
    weights: Weights; // as a mask runs them: integers at the balanced preset's scale
}

export interface MasksByHand {
    limits(): MaskLimits;
    presets(): MaskPreset[];
    /** False, with nothing changed, for weights the tool refuses or a handle that names no demo. */
    set(handle: number, weights: Weights): boolean;
    /** 10, 14, 0 without a mask of its own. */
    get(handle: number): Weights;
    /** Whether it runs a mask of its own (10, 14 is the chamfer transform as it is). */
    hasOwn(handle: number): boolean;
    /** The iso-distance polygon of radius 1, counter-clockwise; empty for weights no mask takes. */
    polygon(weights: Weights): [number, number][];
    figures(weights: Weights, M: number): MaskFigures | null;
    balance(M: number): Balanced | null;
}

// The page's own transforms and the nearest-edge layer (web/core/exact_api.h).
/** A place in half pixels: the centre of cell (x, y) is (2x, 2y). */
export interface HalfPoint {
    x: number;
    y: number;
}

export interface ExactColumnWork {
    kind: 'column';
    column: number;
    cells: number[]; // tenths down the cells' column, per row (ExactNone: no edge point on it)
    gap: number[]; // down the gap to its right; empty for the last column
}

export interface ExactRowWork {
    kind: 'row';
    row: number;
    places: number; // half-pixel places along the row, 2 W - 1
    // Squared half-pixel lengths (four times squared pixels) at each place.
    parabolas: { column: number; height: number; values: number[] }[];
    envelope: { fromCell: number; column: number }[];
    lowest: number[]; // the lower envelope at each place; -1 without edge points
}

export type ExactWork = ExactColumnWork | ExactRowWork;

export interface ExactByHand {
    step(): ExactWork | null;
    nearestCell(x: number, y: number): { exact: HalfPoint | null; own: HalfPoint | null; missed: boolean } | null;
}

export declare const byHand: {
    Core: CoreByHand;
    Demo: DemoByHand;
    ErrorCore: ErrorCoreByHand;
    DemoErrors: DemoErrorsByHand;
    Lessons: LessonsByHand;
    Course: CourseByHand;
    Teacher: TeacherByHand;
    Masks: MasksByHand;
    Exact: ExactByHand;
};
