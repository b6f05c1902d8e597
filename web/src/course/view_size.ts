// The core draws its labels as bitmaps, so a view is drawn at the size it is
// shown (CSS pixels), never scaled.
export function shownSide(box: HTMLElement): number {
    return Math.max(100, Math.floor(box.clientWidth));
}
