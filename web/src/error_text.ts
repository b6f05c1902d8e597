// The error figures as the page words them: the same names and units as the
// companion tool's text report.
import type { Figures } from './error_core.js';
import { t } from './i18n/language';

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
        [t('error.cells'), String(f.Cells)],
        [t('error.over'), t('error.pixelsShare', { pixels: pixels(f.MaxOverTenths), percent: percent(f.MaxOverRelative) })],
        [t('error.under'), t('error.pixelsShare', { pixels: pixels(f.MaxUnderTenths), percent: percent(f.MaxUnderRelative) })],
        [t('error.mean'), t('error.pixels', { pixels: f.MeanPixels.toFixed(3) })],
        [t('error.rms'), t('error.pixels', { pixels: f.RmsPixels.toFixed(3) })],
        [t('error.off'), t('error.shareOfCells', { percent: percent(f.ShareOff) })],
        [t('error.worst'), t('error.worstValue', { x: f.WorstX, y: f.WorstY, tenths: signedTenths(f.WorstTenths) })],
    ];
}
