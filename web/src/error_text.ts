// The error figures as the page words them: the same names and units as the
// companion tool's text report.
import type { Figures } from './generated/core.js';

export function pixels(tenths: number): string {
    return (tenths / 10).toFixed(1);
}

// A value in tenths with its sign, as the error layer labels cells.
export function signedTenths(tenths: number): string {
    return tenths > 0 ? `+${tenths}` : String(tenths);
}

function percent(fraction: number): string {
    return `${(100 * fraction).toFixed(1)} %`;
}

export function figureRows(f: Figures): [string, string][] {
    return [
        ['Cells with an edge point', String(f.Cells)],
        ['Largest over-estimate', `${pixels(f.MaxOverTenths)} pixels (${percent(f.MaxOverRelative)})`],
        ['Largest under-estimate', `${pixels(f.MaxUnderTenths)} pixels (${percent(f.MaxUnderRelative)})`],
        ['Mean error', `${f.MeanPixels.toFixed(3)} pixels`],
        ['RMS error', `${f.RmsPixels.toFixed(3)} pixels`],
        ['Off by 0.1 pixel or more', `${percent(f.ShareOff)} of the cells`],
        ['Worst cell', `(${f.WorstX}, ${f.WorstY}), ${signedTenths(f.WorstTenths)} tenths`],
    ];
}
