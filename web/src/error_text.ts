// The error figures as the page words them: the same names and units as the
// companion tool's text report.
import { decimal, t } from './i18n/language';
import type { Figures } from './generated/core.js';

export function pixels(tenths: number): string {
    return decimal(tenths / 10, 1);
}

// A value in tenths with its sign, as the error layer labels cells.
export function signedTenths(tenths: number): string {
    return tenths > 0 ? `+${tenths}` : String(tenths);
}

function percent(fraction: number): string {
    return t('error.percent', { value: decimal(100 * fraction, 1) });
}

export function figureRows(f: Figures): [string, string][] {
    return [
        [t('error.cells'), String(f.Cells)],
        [t('error.over'), t('error.pixelsShare', { pixels: pixels(f.MaxOverTenths), percent: percent(f.MaxOverRelative) })],
        [t('error.under'), t('error.pixelsShare', { pixels: pixels(f.MaxUnderTenths), percent: percent(f.MaxUnderRelative) })],
        [t('error.mean'), t('error.pixels', { pixels: decimal(f.MeanPixels, 3) })],
        [t('error.rms'), t('error.pixels', { pixels: decimal(f.RmsPixels, 3) })],
        [t('error.off'), t('error.shareOfCells', { percent: percent(f.ShareOff) })],
        [t('error.worst'), t('error.worstValue', { x: f.WorstX, y: f.WorstY, tenths: signedTenths(f.WorstTenths) })],
    ];
}
