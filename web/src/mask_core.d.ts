// Types of the core's chamfer masks as mask_core.js gives them (web/core/mask_api.h).
import { MaskFigure, MaskLimit } from './generated/binding.js';
export { MaskFigure, MaskLimit };
import type { Core } from './dervanel_core.js';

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

export interface MaskCore {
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

export declare function maskCore(core: Core): MaskCore;
