// What the page asks of the core's worker, and what each answer carries.
import type { DemoPhaseId, FieldId } from './generated/core.js';
import type { ControllerTable } from './controller';
import type { ErrorAnswer, ErrorRequest } from './error_messages';
import type { LessonRequest, LessonView } from './lesson_messages';
import type { MaskAnswer, MaskRequest } from './mask_messages';
import type { ExactAnswer, ExactRequest } from './exact_messages';
import type { LanguageCode } from './i18n/language';
import type { CellEdges } from './generated/core.js';

export type Request =
    | { op: 'start'; box: number; language?: LanguageCode } // the page's language, for the core's texts
    | { op: 'set'; field: FieldId; value: number }
    | { op: 'reset' }
    | { op: 'step'; count: number } // the animation's steps due by its clock
    | { op: 'press' } // the demo button
    | { op: 'paint'; points: { x: number; y: number; set: boolean }[] }
    | { op: 'view'; box: number } // the view's box in pixels; the core fits the grid's view in it
    // The projector's view in place of the window's, or back.
    | { op: 'projector'; on: boolean }
    | { op: 'pixels'; rgba: Uint8ClampedArray<ArrayBuffer>; width: number; height: number; name: string }
    | { op: 'grey'; levels: ArrayLike<number>; width: number; height: number; threshold: number }
    | { op: 'picture'; file: Blob; name: string }
    | ErrorRequest
    | LessonRequest
    | MaskRequest
    | ExactRequest
    | { op: 'pnm'; file: Uint8Array<ArrayBuffer>; name: string };

export interface Labels {
    transforms: string[];
    inputs: string[];
    modes: string[];
    demoButton: string[]; // start, next step, pause, continue, reset
    controller: ControllerTable;
    captions: string[]; // transform group, demo group, size, threshold, speed
    units: string[]; // the distance key's words: outside, edge, inside, then the units
    ranges: { size: [number, number]; speed: [number, number]; threshold: [number, number] };
    // The largest grid the core takes (engine/grid_limits.h).
    limits: { gridSide: number; gridCells: number };
}

export interface CoreState {
    transform: number;
    input: number;
    gridWidth: number;
    gridHeight: number;
    threshold: number;
    greyMin: number;
    greyMax: number;
    mode: number;
    speed: number;
    stage: number;
    completeStage: number;
    shownStage: number;
    steps: number; // single steps since the last reset
    phase: DemoPhaseId; // the demo controller's
    status: string;
    viewWidth: number; // the view the core fitted in the page's box
    viewHeight: number;
    colourScale: number; // tenths of a pixel at which the colour ramp saturates
    linkGrid: string | null; // the grid as a link holds it (link.ts), null for a pattern's or one too big
}

export interface Answer {
    state: CoreState;
    frame: { rgba: Uint8ClampedArray<ArrayBuffer>; width: number; height: number } | null;
    cells: CellEdges; // where the grid's columns and rows start in the view (the core's)
    finished: boolean; // this paint has just finished the demo
    painted: boolean; // a stroke changed the grid
    refused: string | null; // why a picture or grid was not taken
    loaded?: boolean; // a picture the worker read itself became the input
    labels?: Labels;
    error?: ErrorAnswer;
    exact?: ExactAnswer; // the page's own transforms and the nearest-edge layer
    lesson: LessonView;
    mask?: MaskAnswer; // the chamfer mask, after a start or a request about it
    key?: Uint8ClampedArray<ArrayBuffer>; // the distances' colour key, when its scale changed
}

// The colour key's pixels, left to right.
export const KeyWidth = 256;
