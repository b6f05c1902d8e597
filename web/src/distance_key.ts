// The colour key under a view: the core's own ramp, its two ends and the
// edge named, and the units the cells' numbers are in. Explore's is in the
// page; a course figure makes its own with makeKeyElements.
import { KeyWidth } from './messages';
import { pageElement as element } from './page_elements';
import { decimal } from './i18n/language';

export interface KeyElements {
    box: HTMLElement;
    ramp: HTMLCanvasElement;
    low: HTMLElement;
    zero: HTMLElement;
    high: HTMLElement;
    units: HTMLElement | null; // none under a course figure: its text says the units
}

function exploreKey(): KeyElements {
    return {
        box: element('distance-key'), ramp: element('key-ramp'), low: element('key-low'),
        zero: element('key-zero'), high: element('key-high'), units: element('key-units'),
    };
}

// A key's elements as Explore's page holds them, without the units' note.
export function makeKeyElements(): KeyElements {
    const span = () => document.createElement('span');
    const ramp = Object.assign(document.createElement('canvas'), { width: KeyWidth, height: 1, className: 'key-ramp' });
    ramp.setAttribute('aria-hidden', 'true');
    const [low, zero, high] = [span(), span(), span()];
    const ticks = Object.assign(document.createElement('div'), { className: 'key-ticks' });
    ticks.append(low, zero, high);
    const box = Object.assign(document.createElement('div'), { className: 'key' });
    box.append(ramp, ticks);
    return { box, ramp, low, zero, high, units: null };
}

// "7.5 px": a distance in tenths of a pixel, in pixels.
function pixels(tenths: number): string {
    return `${decimal(tenths / 10, 1)} px`;
}

export class DistanceKey {
    private words: string[] = ['', '', '', ''];
    private scale = 0;

    constructor(private parts: KeyElements = exploreKey()) {}

    setWords(units: string[]): void {
        this.words = units;
        if (this.parts.units) this.parts.units.textContent = units[3] ?? '';
        this.scale = 0; // the ends' words are written again
    }

    // The ramp's pixels come with an answer whenever its scale changed.
    show(rgba: Uint8ClampedArray<ArrayBuffer> | undefined, scale: number, errorLayer: boolean): void {
        const { box, ramp } = this.parts;
        box.hidden = errorLayer;
        if (rgba) {
            ramp.width = KeyWidth;
            ramp.height = 1;
            ramp.getContext('2d')!.putImageData(new ImageData(rgba, KeyWidth, 1), 0, 0);
        }
        if (scale === this.scale) return;
        this.scale = scale;
        const [outside, edge, inside] = this.words;
        this.parts.low.textContent = `\u2212${pixels(scale)} ${outside}`;
        this.parts.zero.textContent = `0 ${edge}`;
        this.parts.high.textContent = `+${pixels(scale)} ${inside}`;
        box.dataset.scale = String(scale);
    }
}
