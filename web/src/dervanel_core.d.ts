// Types of the core's C API as dervanel_core.js gives it (web/core/dervanel_core.h).

import { Field, DemoPhase, DemoEvent, DemoEffect, LabelList, PnmResult, Limit, Language, type CoreExports } from './generated/binding.js';
export { Field, DemoPhase, DemoEvent, DemoEffect, LabelList, PnmResult, Limit, Language };
export type FieldId = (typeof Field)[keyof typeof Field];

export type DemoPhaseId = (typeof DemoPhase)[keyof typeof DemoPhase];
export type DemoEventId = (typeof DemoEvent)[keyof typeof DemoEvent];
export type DemoEffectId = (typeof DemoEffect)[keyof typeof DemoEffect];

export type LabelListId = (typeof LabelList)[keyof typeof LabelList];

export type PnmResultId = (typeof PnmResult)[keyof typeof PnmResult];

export type LimitId = (typeof Limit)[keyof typeof Limit];

export type LanguageId = (typeof Language)[keyof typeof Language];

export interface Core {
    /** The module's exports, typed from web/core/binding.txt: a new export is callable here at once. */
    readonly c: CoreExports;
    start(): void;
    /** False for a field that is not a setting. */
    set(field: FieldId, value: number): boolean;
    get(field: FieldId): number;
    reset(): void;
    step(): void;
    complete(): void;
    /** True when this paint has just finished the demo. */
    finishPaint(): boolean;
    /** The page's demo controller: a press or a tick, and what to do for it. */
    control(event: DemoEventId): DemoEffectId;
    /** A move along the timeline to single step `position` of `end`. */
    controlMoved(position: number, end: number): void;
    /** The controller's rule for any phase. */
    controlNext(phase: DemoPhaseId, event: DemoEventId, mode: number): { phase: DemoPhaseId; effect: DemoEffectId };
    /** Where a move along the timeline to single step `position` of `end` leaves a demo in `mode`. */
    controlAfterMove(position: number, end: number, mode: number): DemoPhaseId;
    /** What the demo button says in a phase: an index of the button's labels. */
    controlButton(phase: DemoPhaseId): number;
    controlEnabled(phase: DemoPhaseId): boolean;
    /** RGBA, top row first; null for a size the view cannot draw. Copied
     * into `into` (of 4 x width x height bytes) when given. */
    render(width: number, height: number, into?: Uint8ClampedArray<ArrayBuffer>): Uint8ClampedArray<ArrayBuffer> | null;
    /** The projector's view, as render() gives the view. */
    renderProjector(width: number, height: number, into?: Uint8ClampedArray<ArrayBuffer>): Uint8ClampedArray<ArrayBuffer> | null;
    /** The distances' colour key: `width` RGBA pixels of the ramp from
     * -ColourScale to +ColourScale tenths; null for a width it cannot draw. */
    distanceKey(width: number, projector?: boolean): Uint8ClampedArray<ArrayBuffer> | null;
    cellValue(x: number, y: number): number;
    cellVector(x: number, y: number): [number, number];
    cellGrey(x: number, y: number): number;
    /** For the tests: puts a value no transform leaves into a cell; false outside the grid. */
    setCellValue(x: number, y: number, value: number): boolean;
    /** For the tests: "Complete transform" from where the demo stands, without a reset. */
    switchToComplete(): void;
    status(): string;
    /** False, with nothing changed, when the grid would not fit in memory. */
    loadPixels(rgba: Uint8Array | Uint8ClampedArray, width: number, height: number): boolean;
    loadGrey(levels: ArrayLike<number>, width: number, height: number, threshold: number): boolean;
    /** Reads a PNM file as "Load data" does and makes it the input; anything
     * but Loaded changes nothing. The size is the header's, 0 x 0 if unread. */
    loadPnm(file: Uint8Array, maxPixels: number): { result: PnmResultId; width: number; height: number };
    /** False over the border ring or outside the grid. */
    paint(x: number, y: number, viewWidth: number, viewHeight: number, set: boolean): boolean;
    fitView(box: number): { width: number; height: number };
    limit(which: LimitId): number;
    /** The lowest (end 0) or highest (end 1) value of a slider's setting. */
    range(field: FieldId, end: 0 | 1): number;
    /** The language of every text the core makes from now on. */
    setLanguage(language: LanguageId): void;
    label(list: LabelListId, index: number): string | null;
    labels(list: LabelListId): string[];
    /** Another demo in this instance, at the start-up state. */
    newDemo(): Demo;
    /** A copy of this core's own demo: grid, maps, settings and status. */
    copyDemo(): Demo;
}

/** A demo of its own in a core's instance, beside the core's own: the core's
 * methods of the same names, on it. */
export interface Demo
    extends Pick<
        Core,
        'set' | 'get' | 'reset' | 'step' | 'complete' | 'finishPaint' | 'render' | 'cellValue' | 'status' | 'loadGrey'
    > {
    readonly core: Core;
    readonly handle: number;
    /** Gives the demo's memory back; the object is of no use afterwards. */
    free(): void;
}

export declare function loadCore(
    source: BufferSource | Response | Promise<Response> | WebAssembly.Module | Promise<WebAssembly.Module>,
): Promise<Core>;
