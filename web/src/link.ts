// A lesson in a link: the settings, the steps taken since the reset and a
// drawn grid, in the address's fragment, so a reload or a shared link brings
// the same state back. Cells of a drawn grid are packed six to a character.
// The views shown with the lesson follow it in the same fragment (link_views).
import { LinkGridLimit } from './messages';

export interface Lesson {
    transform: number;
    input: number;
    width: number;
    height: number;
    threshold: number;
    mode: number;
    speed: number;
    steps: number;
    drawn: string | null; // '0'/'1' per interior cell, row by row
}

export interface Ranges {
    transforms: number;
    inputs: number;
    modes: number;
    size: [number, number];
    speed: [number, number];
}

const Digits = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
// More steps than any grid the size slider makes needs.
const MaxSteps = 1_000_000;

function pack(bits: string): string {
    let text = '';
    for (let i = 0; i < bits.length; i += 6) text += Digits[parseInt(bits.slice(i, i + 6).padEnd(6, '0'), 2)];
    return text;
}

function unpack(text: string, count: number): string | null {
    if (text.length !== Math.ceil(count / 6)) return null;
    let bits = '';
    for (const c of text) {
        const value = Digits.indexOf(c);
        if (value < 0) return null;
        bits += value.toString(2).padStart(6, '0');
    }
    return bits.slice(0, count);
}

export function writeLesson(l: Lesson): string {
    const fields = [`t=${l.transform}`, `i=${l.input}`, `w=${l.width}`, `h=${l.height}`, `th=${l.threshold}`,
        `m=${l.mode}`, `sp=${l.speed}`, `n=${l.steps}`];
    if (l.drawn && l.drawn.includes('1')) fields.push(`g=${pack(l.drawn)}`);
    return '#' + fields.join('&');
}

// The lesson of a fragment, null for none, or a short reason it cannot be read.
export function readLesson(fragment: string, ranges: Ranges): Lesson | null | { error: string } {
    const text = fragment.replace(/^#/, '');
    if (text === '') return null;
    const values = new Map<string, string>();
    for (const part of text.split('&')) {
        const [key, value, extra] = part.split('=');
        if (value === undefined || extra !== undefined || values.has(key)) return { error: 'the link is garbled' };
        values.set(key, value);
    }
    const whole = (key: string, low: number, high: number): number | null => {
        const value = values.get(key);
        if (value === undefined || !/^\d{1,7}$/.test(value)) return null;
        const n = Number(value);
        return n >= low && n <= high ? n : null;
    };
    const transform = whole('t', 0, ranges.transforms - 1);
    const input = whole('i', 0, ranges.inputs - 1);
    const mode = whole('m', 0, ranges.modes - 1);
    const speed = whole('sp', ranges.speed[0], ranges.speed[1]);
    const steps = whole('n', 0, MaxSteps);
    const grid = values.has('g');
    // A drawn grid may be any shape a picture was; a pattern's is square.
    const width = whole('w', grid ? 3 : ranges.size[0], grid ? LinkGridLimit : ranges.size[1]);
    const height = whole('h', grid ? 3 : ranges.size[0], grid ? LinkGridLimit : ranges.size[1]);
    const threshold = whole('th', 0, 255);
    if ([transform, input, mode, speed, steps, width, height, threshold].includes(null))
        return { error: 'a setting is missing or out of range' };
    if (!grid && width !== height) return { error: 'a setting is missing or out of range' };
    let drawn: string | null = null;
    if (grid) {
        if (input !== 0) return { error: 'a drawn grid needs the blank input' };
        drawn = unpack(values.get('g')!, (width! - 2) * (height! - 2));
        if (drawn === null) return { error: 'the drawn grid is damaged' };
    }
    return {
        transform: transform!, input: input!, width: width!, height: height!, threshold: threshold!,
        mode: mode!, speed: speed!, steps: steps!, drawn,
    };
}

// The grey levels of a drawn grid: 0 on the border and for clear cells, 100 for drawn ones.
export function drawnLevels(l: Lesson): number[] {
    const levels = new Array<number>(l.width * l.height).fill(0);
    let i = 0;
    for (let y = 1; y < l.height - 1; ++y)
        for (let x = 1; x < l.width - 1; ++x) levels[y * l.width + x] = l.drawn![i++] === '1' ? 100 : 0;
    return levels;
}
