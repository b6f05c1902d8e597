// Types of the teacher's C API as teacher_core.js gives it (web/core/teacher_api.h).
import type { Core, LanguageId } from './dervanel_core.js';

export declare const WorksheetLevel: Readonly<{ Easy: 0; Medium: 1; Hard: 2 }>;
export type WorksheetLevelId = (typeof WorksheetLevel)[keyof typeof WorksheetLevel];

export interface SequenceEntryTexts {
    title: string;
    text: string;
    state: string; // the tool's options, as written
}

export interface ShownEntry {
    rgba: Uint8ClampedArray<ArrayBuffer>;
    width: number;
    height: number; // the view's, plus an error layer's legend
    status: string;
}

export declare class Teacher {
    constructor(core: Core);
    /** The language of the texts made from now on. */
    setLanguage(language: LanguageId): void;
    error(): string;
    worksheet(settings: { seed: number; width: number; height: number; level: WorksheetLevelId; transform: number;
        input?: number; threshold?: number }): { html: string } | { error: string };
    readSequence(text: string): { entries: SequenceEntryTexts[] } | { error: string };
    entries(): SequenceEntryTexts[];
    stateOptions(settings: { transform: number; input: number; width: number; height: number; threshold: number;
        mode: number; steps: number }): string | null;
    show(entry: number, width: number, height: number): ShownEntry | null;
}
