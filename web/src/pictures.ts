// Pictures in and out. The browser decodes a picture from the user's disk
// (PNG, JPEG, BMP, GIF, WebP) in the core's worker, off the page's thread, so
// a big picture never holds the page up; the core turns its pixels into grey
// levels as "Load data" does. The page reads only the picture's size first.
// The saved view is the canvas's own pixels as PNG.
import { t } from './i18n/language';

// The largest grid the core takes (its limits, engine/grid_limits.h): a
// picture beyond them is refused before it is drawn out.
export interface GridLimits {
    gridSide: number;
    gridCells: number;
}

// Why a picture of width x height pixels cannot be a grid, worded to follow
// 'Could not load "NAME": ', or null when it can.
export function sizeRefusal(width: number, height: number, limits: GridLimits): string | null {
    if (width < 3 || height < 3) return t('picture.tooSmall', { width, height });
    if (width * height > limits.gridCells) return t('explore.noMemory', { width, height });
    if (width > limits.gridSide || height > limits.gridSide)
        return t('picture.tooLarge', { width, height, side: limits.gridSide });
    return null;
}

export interface Decoded {
    rgba: Uint8ClampedArray<ArrayBuffer>;
    width: number;
    height: number;
}


// Why a picture file cannot be used, from its header alone (a huge picture
// must be refused before it is decoded), or null; worded to follow
// 'Could not load "NAME": '. On the page's thread.
export async function pictureRefusal(file: Blob, limits: GridLimits): Promise<string | null> {
    const size = await pictureSize(file);
    if (!size) return t('picture.unreadable');
    return sizeRefusal(size.width, size.height, limits);
}

// The pixels of a picture file, or the reason it cannot be used. In the
// worker: nothing here touches the page.
export async function decodePixels(file: Blob, limits: GridLimits): Promise<Decoded | { error: string }> {
    let bitmap: ImageBitmap;
    try {
        bitmap = await createImageBitmap(file, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    } catch {
        return { error: t('picture.unreadable') };
    }
    const { width, height } = bitmap;
    const refused = sizeRefusal(width, height, limits);
    if (refused) {
        bitmap.close();
        return { error: refused };
    }
    try {
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        if (!context) return { error: t('picture.noMemory') };
        context.drawImage(bitmap, 0, 0);
        return { rgba: context.getImageData(0, 0, width, height).data, width, height };
    } catch {
        return { error: t('picture.noMemory') };
    } finally {
        bitmap.close();
    }
}

// An image element knows its size once the header is read; it decodes the
// pixels only when it is drawn.
function pictureSize(file: Blob): Promise<{ width: number; height: number } | null> {
    return new Promise((resolve) => {
        const image = new Image();
        const url = URL.createObjectURL(file);
        const done = (size: { width: number; height: number } | null) => {
            URL.revokeObjectURL(url);
            resolve(size);
        };
        image.onload = () => done({ width: image.naturalWidth, height: image.naturalHeight });
        image.onerror = () => done(null);
        image.src = url;
    });
}

export function saveCanvas(canvas: HTMLCanvasElement, name: string): void {
    canvas.toBlob((blob) => {
        if (!blob) return;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }, 'image/png');
}
