// What the page says about its own state when something other than a control
// changed it: where the grid came from, when the slider and the input choice
// cannot say it, and which request changed the mode behind its control.

// Where the grid on screen came from.
export type GridSource = { kind: 'pattern' } | { kind: 'picture'; name: string } | { kind: 'preset'; name: string };

// The size slider's words: its value, or the grid's own size where the slider
// cannot show it (a picture, a preset, a grid that is not square or out of its range).
export function sizeText(source: GridSource, width: number, height: number, range: [number, number]): string {
    const square = width === height && width >= range[0] && width <= range[1];
    if (source.kind === 'pattern' && square) return String(width);
    const what = source.kind === 'pattern' ? 'grid' : source.kind;
    return `${what}, ${width} x ${height}`;
}

// The input choice's extra entry for a grid no pattern made, or null.
export function inputEntry(source: GridSource): string | null {
    switch (source.kind) {
        case 'pattern':
            return null;
        case 'picture':
            return `Picture: ${source.name}`;
        case 'preset':
            return `Failure-lab preset: ${source.name}`;
    }
}

// Why a request other than the mode's control changed the mode, or null for
// one that never does.
export function modeChangedBy(op: string): string | null {
    switch (op) {
        case 'lab':
            return 'a failure-lab preset is shown finished, with its error layer';
        case 'inspect':
            return 'a cell\'s story is told over the steps';
        case 'timeline':
        case 'reveal':
            return 'moves along the timeline go one step at a time';
        default:
            return null;
    }
}

export function modeNote(mode: string, why: string): string {
    return `The mode is now "${mode}": ${why}.`;
}
