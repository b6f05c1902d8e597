// What the page says about its own state when something other than a control
// changed it: where the grid came from, when the slider and the input choice
// cannot say it, and which request changed the mode behind its control.
import { t } from './i18n/language';

// Where the grid on screen came from.
export type GridSource = { kind: 'pattern' } | { kind: 'picture'; name: string } | { kind: 'preset'; name: string };

// The size slider's words: its value, or the grid's own size where the slider
// cannot show it (a picture, a preset, a grid that is not square or out of its range).
export function sizeText(source: GridSource, width: number, height: number, range: [number, number]): string {
    const square = width === height && width >= range[0] && width <= range[1];
    if (source.kind === 'pattern' && square) return String(width);
    const what = t(source.kind === 'pattern' ? 'state.grid' : source.kind === 'picture' ? 'state.picture' : 'state.preset');
    return t('state.size', { what, width, height });
}

// The input choice's extra entry for a grid no pattern made, or null.
export function inputEntry(source: GridSource): string | null {
    switch (source.kind) {
        case 'pattern':
            return null;
        case 'picture':
            return t('state.pictureEntry', { name: source.name });
        case 'preset':
            return t('state.presetEntry', { name: source.name });
    }
}

// Why a request other than the mode's control changed the mode, or null for
// one that never does.
export function modeChangedBy(op: string): string | null {
    switch (op) {
        case 'lab':
            return t('state.byLab');
        case 'inspect':
            return t('state.byInspect');
        case 'timeline':
        case 'reveal':
            return t('state.byTimeline');
        default:
            return null;
    }
}

export function modeNote(mode: string, why: string): string {
    return t('state.modeNote', { mode, why });
}
