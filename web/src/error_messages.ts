// What the page asks of the worker about how exact the transforms are, and
// what the answers carry for it.
import type { Figures } from './generated/core.js';

export type Layer = 'distances' | 'error';

// Two to four transforms side by side: the main one and up to three more.
export const MaxCompared = 3;

// The mended 8-point rule, shown side by side as a transform of its own: the
// number after the window's four. It runs the 8-point transform, mended.
export const MendedEightPoint = 4;
export const EightPoint = 3;

export type ErrorRequest =
    | { op: 'layer'; layer: Layer }
    // The transforms shown beside the main view (not the main one).
    | { op: 'compare'; transforms: number[] }
    // The difference map between two shown transforms, or none.
    | { op: 'difference'; pair: [number, number] | null }
    | { op: 'lab'; index: number };

export interface Picture {
    rgba: Uint8ClampedArray<ArrayBuffer>;
    width: number;
    height: number;
}

export interface WorstCell {
    x: number;
    y: number;
    transformTenths: number; // signed, as the map holds them
    exactTenths: number;
    errorTenths: number;
}

export interface Panel {
    transform: number;
    steps: number; // the panel's steps since its reset
    stage: number;
    frame: Picture | null;
    figures: Figures | null; // of its finished interior, while the error layer is on
}

export interface LabEntry {
    name: string;
    title: string; // the name in words
    why: string;
    claim: string;
}

export interface ErrorAnswer {
    layer: Layer; // what the main frame shows
    figures: Figures | null; // of the finished transform's interior, while the error layer is on
    ringFigures: Figures | null; // of its border ring, beside them
    ringWhy: string;
    legendHeight: number; // the band below the cells of the error layer and the difference map
    worst: WorstCell | null;
    panels: Panel[];
    difference: { pair: [number, number]; frame: Picture | null } | null;
    lab?: LabEntry[]; // the failure lab's presets, with the first answer
    labShown: number | null; // the preset the grid is, until it changes
    notice: string | null; // why a transform left the side by side
}
