// What the page asks of the worker about the chamfer mask, and what it hears.
import type { Balanced, MaskFigures, MaskLimits, MaskPreset, Weights } from './generated/core.js';

// A mask's weights (refused out loud when the core does not take them), the
// grid side its figures are measured on, or the balanced weights for that side.
export type MaskRequest = { op: 'mask'; weights?: Weights; M: number; balance?: boolean };

export interface MaskAnswer {
    weights: Weights; // the page demo's, 10, 14, 0 without a mask of its own
    own: boolean; // whether it has a mask of its own
    polygon: [number, number][];
    figures: MaskFigures | null;
    balanced: Balanced | null; // after a press of "Balance"
    refused: Weights | null; // weights asked for and not taken
    // Once, at the start.
    presets?: MaskPreset[];
    limits?: MaskLimits;
}
