// What the page asks of the worker about its own transforms (the exact
// distance pass by pass, the mended 8-point rule) and the nearest-edge layer,
// and what the answers carry for it.
import type { ExactWork } from './generated/core.js';

// The page's transforms beyond the window's four: null for one of those.
export type Variant = 'exact' | 'mended' | null;

export type ExactRequest =
    | { op: 'variant'; variant: Variant }
    | { op: 'nearest'; on: boolean };

export interface ExactAnswer {
    variant: Variant;
    // While the exact transform is shown: the step after the position (pass 0
    // the columns, 1 the rows, 2 none) and the work of the step that led to it.
    next: { pass: number; line: number } | null;
    work: ExactWork | null;
    nearest: {
        on: boolean; // the layer is shown in place of the view
        missed: number; // cells whose own point is not the nearest
        legendHeight: number;
        // The inspected cell's points, in half pixels, while the layer is shown.
        cell: { x: number; y: number; exact: { x: number; y: number } | null; own: { x: number; y: number } | null } | null;
    };
}
