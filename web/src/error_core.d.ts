// Types of the core's error API as error_core.js gives it (web/core/error_api.h).
import { Figure, Measured } from './generated/binding.js';
export { Figure, Measured };
import type { Core, Demo } from './dervanel_core.js';

export type FigureId = (typeof Figure)[keyof typeof Figure];
export type Figures = { [name in keyof typeof Figure]: number };

export declare const NoValue: number;

export interface ErrorCore {
    /** Measured.Done, or why not: the transform has not finished, or the grid is too big. */
    measure(): number;
    figures(): Figures;
    figure(id: FigureId): number;
    /** Over region 0 (the whole grid), 1 (the interior, where the scans work) or 2 (the border ring). */
    regionFigures(region: 0 | 1 | 2): Figures;
    /** Why the ring's figures differ, in one sentence. */
    ringWhy(): string;
    /** Tenths of a pixel of the last measure; NoValue without one. */
    exactCell(x: number, y: number): number;
    errorCell(x: number, y: number): number;
    legendHeight(): number;
    /** RGBA of width x (height + legend); null without a measure. */
    render(width: number, height: number): Uint8ClampedArray<ArrayBuffer> | null;
    tenths(): Int32Array<ArrayBuffer>;
    /** |first| - |this| per cell, drawn with its legend; first from another core's tenths(). */
    difference(firstTenths: Int32Array, width: number, height: number): Uint8ClampedArray<ArrayBuffer> | null;
    greyLevels(): Int32Array<ArrayBuffer>;
    /** Steps in step with a leader; returns the steps since this core's reset. */
    follow(transform: number, stage: number, scanX: number, scanY: number, steps: number): number;
    /** How many layouts the failure lab's text holds; 0 when it cannot be read. */
    readLab(text: string): number;
    /** 0: name, 1: why, 2: claim, 3: the name in words. */
    labText(index: number, field: 0 | 1 | 2 | 3): string | null;
    loadLab(index: number): boolean;
}

export declare function errorCore(core: Core): ErrorCore;

/** The part of ErrorCore that works on any demo of a core's instance. */
export type DemoErrors = Pick<ErrorCore, 'legendHeight' | 'tenths' | 'difference' | 'follow' | 'measure' | 'regionFigures'>;

export declare function demoErrors(demo: Demo): DemoErrors;
