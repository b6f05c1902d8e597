// The colour key under the view: the core's own ramp, its two ends and the
// edge named, and the units the cells' numbers are in.
import { KeyWidth } from './messages';

function element<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

// "7.5 px": a distance in tenths of a pixel, in pixels.
function pixels(tenths: number): string {
    return `${(tenths / 10).toFixed(1)} px`;
}

export class DistanceKey {
    private box = element<HTMLDivElement>('distance-key');
    private ramp = element<HTMLCanvasElement>('key-ramp');
    private words: string[] = ['', '', '', ''];
    private scale = 0;

    setWords(units: string[]): void {
        this.words = units;
        element('key-units').textContent = units[3] ?? '';
    }

    // The ramp's pixels come with an answer whenever its scale changed.
    show(rgba: Uint8ClampedArray<ArrayBuffer> | undefined, scale: number, errorLayer: boolean): void {
        this.box.hidden = errorLayer;
        if (rgba) {
            this.ramp.width = KeyWidth;
            this.ramp.height = 1;
            this.ramp.getContext('2d')!.putImageData(new ImageData(rgba, KeyWidth, 1), 0, 0);
        }
        if (scale === this.scale) return;
        this.scale = scale;
        const [outside, edge, inside] = this.words;
        element('key-low').textContent = `\u2212${pixels(scale)} ${outside}`;
        element('key-zero').textContent = `0 ${edge}`;
        element('key-high').textContent = `+${pixels(scale)} ${inside}`;
        this.box.dataset.scale = String(scale);
    }
}
