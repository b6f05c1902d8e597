// Types of the core's own transforms and nearest-edge layer as exact_core.js gives them (web/core/exact_api.h).
import type { Core } from './dervanel_core.js';

export declare const ExactNotReached: number;
export declare const ExactNone: number;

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

export interface ExactCore {
    setMended(on: boolean): boolean;
    mended(): boolean;
    /** The end (width + height), or -1 for a grid too big for its exact map. */
    open(steps: number): number;
    close(): void;
    position(): number;
    end(): number;
    go(step: number): boolean;
    value(x: number, y: number): number;
    step(): ExactWork | null;
    /** The next step's pass (0 columns, 1 rows, 2 complete) and its column or row (-1 at the end). */
    next(): { pass: number; line: number };
    render(width: number, height: number): Uint8ClampedArray<ArrayBuffer> | null;
    /** Measured (1), unfinished (0) or too big (-1), as the error layer's measure. */
    nearestMeasure(): number;
    nearestMissed(): number;
    nearestCell(x: number, y: number): { exact: HalfPoint | null; own: HalfPoint | null; missed: boolean } | null;
    nearestRender(width: number, height: number, arrowX: number, arrowY: number): Uint8ClampedArray<ArrayBuffer> | null;
}

export declare function exactCore(core: Core): ExactCore;
