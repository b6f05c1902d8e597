// PNM pictures (P1 to P6: .pbm, .pgm, .ppm, .pnm), which the browser cannot
// decode: the core reads them with the canonical reader of "Load data". A file
// is one by its contents, as a picture dropped on the window is.
import { Limit, PnmResult, type Core } from './generated/core.js';
import type { Request } from './messages';
import { sizeRefusal, type GridLimits } from './pictures';
import { t } from './i18n/language';

// The largest PNM file the page hands to the core: a plain colour picture of
// the largest grid's cells, every sample "65535 ". The core holds the file, its
// canonical copy and the grid at once.
export function maxPnmFileBytes(limits: GridLimits): number {
    return 18 * limits.gridCells;
}

export async function isPnm(file: Blob): Promise<boolean> {
    const start = new Uint8Array(await file.slice(0, 2).arrayBuffer());
    return start.length === 2 && start[0] === 0x50 && start[1] >= 0x31 && start[1] <= 0x36; // "P1" to "P6"
}

// What the page asks of the worker for a PNM file, or why it cannot; reasons
// are worded to follow 'Could not load "NAME": '.
export async function pnmRequest(file: File, limits: GridLimits): Promise<Request | { error: string }> {
    if (file.size > maxPnmFileBytes(limits)) return { error: t('picture.fileTooLarge') };
    return { op: 'pnm', file: new Uint8Array(await file.arrayBuffer()), name: file.name };
}

// Loads a PNM file into the core, in the worker: null when it became the input.
export function loadPnm(core: Core, file: Uint8Array): string | null {
    const limits = { gridSide: core.limit(Limit.MaxGridSide), gridCells: core.limit(Limit.MaxGridCells) };
    const { result, width, height } = core.loadPnm(file, limits.gridCells);
    switch (result) {
        case PnmResult.Loaded:
            return null;
        case PnmResult.TooSmall:
        case PnmResult.TooLong:
            return sizeRefusal(width, height, limits) ?? t('picture.notPnm');
        case PnmResult.TooLarge:
            return t('explore.noMemory', { width, height });
        default:
            return t('picture.notPnm');
    }
}
