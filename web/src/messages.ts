// What the page asks of the core's worker, and what each answer carries.
import type { FieldId } from './dervanel_core.js';
import type { ErrorAnswer, ErrorRequest } from './error_messages';
import type { LessonRequest, LessonView } from './lesson_messages';

export type Request =
    | { op: 'start'; width: number; height: number }
    | { op: 'set'; field: FieldId; value: number }
    | { op: 'reset' }
    | { op: 'step'; count: number }
    | { op: 'paint'; points: { x: number; y: number; set: boolean }[] }
    | { op: 'view'; width: number; height: number }
    | { op: 'pixels'; rgba: Uint8ClampedArray<ArrayBuffer>; width: number; height: number; name: string }
    | { op: 'grey'; levels: ArrayLike<number>; width: number; height: number; threshold: number }
    | { op: 'picture'; file: Blob; name: string }
    | ErrorRequest
    | LessonRequest
    | { op: 'pnm'; file: Uint8Array<ArrayBuffer>; name: string };

export interface Labels {
    transforms: string[];
    inputs: string[];
    modes: string[];
    demoButton: string[]; // start, next step, pause, continue, reset
    captions: string[]; // transform group, demo group, size, threshold, speed
    ranges: { size: [number, number]; speed: [number, number]; threshold: [number, number] };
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
    status: string;
    linkGrid: string | null; // the grid as a link holds it (link.ts), null for a pattern's or one too big
}

export interface Answer {
    state: CoreState;
    frame: { rgba: Uint8ClampedArray<ArrayBuffer>; width: number; height: number } | null;
    finished: boolean; // this paint has just finished the demo
    painted: boolean; // a stroke changed the grid
    refused: string | null; // why a picture or grid was not taken
    loaded?: boolean; // a picture the worker read itself became the input
    labels?: Labels;
    error?: ErrorAnswer;
    lesson: LessonView;
}
