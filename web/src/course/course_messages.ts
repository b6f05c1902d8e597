// What a course figure or exercise asks of its worker, and what each answer
// carries.
import type { ExerciseKindId } from '../generated/core.js';
import type { Preset } from './presets';
import type { CellEdges } from '../generated/core.js';

export interface NumberAsk {
    kind: 'value' | 'vector' | 'length' | 'sum' | 'steps' | 'claim' | 'exact';
    x: number;
    y: number;
    preset: Preset | null; // null: the figure's own
    lab?: string;
}

export type CourseRequest =
    | { op: 'figure'; preset: Preset; width: number; height: number }
    | { op: 'go'; step: number }
    | { op: 'view'; width: number; height: number }
    | { op: 'paint'; x: number; y: number; set: boolean }
    | { op: 'line'; line: number }
    // A cell, by its place or the pixel of the view pressed: go to the step that last set it.
    | { op: 'cell'; cell?: { x: number; y: number }; pixel?: { x: number; y: number } }
    | { op: 'numbers'; asks: NumberAsk[] }
    | { op: 'exercise'; kind: ExerciseKindId; transform: number; seed: number; size: number; width: number; height: number }
    | { op: 'mark'; answer: string };

export interface Frame {
    rgba: Uint8ClampedArray<ArrayBuffer>;
    width: number;
    height: number;
}

// The colour key as the core draws it: its ramp, the distance at which the
// ramp saturates (tenths of a pixel) and its words (outside, edge, inside, units).
export interface DistanceKeyParts {
    rgba: Uint8ClampedArray<ArrayBuffer>;
    scale: number;
    words: string[];
}

export interface FigureState {
    transform: number;
    transformName: string;
    gridWidth: number;
    gridHeight: number;
    position: number;
    end: number;
    line: number; // the pseudocode line the step reached ran, -1 at the reset
    sentence: string; // that step in words
    status: string; // the core's status line
}

export interface CourseAnswer {
    frame: Frame | null;
    legendHeight: number; // rows of the frame below the cells (the error layer's key)
    cells?: CellEdges; // where the grid's columns and rows start in the view (the core's), with a frame
    figure: FigureState | null;
    lines?: string[]; // the transform's pseudocode, with a figure opened
    key?: DistanceKeyParts; // the distances' colour key, with a figure opened
    marked?: [number, number][]; // the cells a line changed
    cell?: [number, number] | null; // the cell a press went to
    numbers?: string[];
    exercise?: { question: string; choices: string[]; x: number; y: number; gridWidth: number; gridHeight: number; transformName: string };
    verdict?: { right: boolean; working: string };
    refused?: string;
}
