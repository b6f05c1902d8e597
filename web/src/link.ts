// A lesson in a link: the settings, the steps taken since the reset and a
// drawn or loaded grid, in the address's fragment, so a reload or a shared
// link brings the same state back. The views shown with the lesson follow it
// in the same fragment (link_views). Nothing a link holds is taken on trust:
// each field out of range is named, takes its default, and the rest holds.
//
// A grid goes in `gl=`: every cell's grey level (border included), less the
// lowest, in as few bytes as the range needs, each as its difference from the
// cell before it (so smooth pictures and drawn shapes come out as long runs),
// compressed with deflate (the browser's own CompressionStream, whose zlib
// wrapper also carries a checksum, so a damaged grid is caught rather than
// loaded), in base64url. A drawn 100 x 100 grid takes about a hundred
// characters; a grey picture of 200 x 200 a few kilobytes to some tens.
// Links the page wrote before hold a drawn grid as `g=`, six interior cells
// to a character, drawn at 100: they open as before.
// It imports only the string tables, so the Node tests and the fuzzer load it alone.
import { t } from './i18n/language';

export interface Lesson {
    transform: number;
    input: number;
    width: number;
    height: number;
    threshold: number;
    mode: number;
    speed: number;
    steps: number;
    levels: ArrayLike<number> | null; // every cell's grey level, row by row, when the link holds the grid
}

export interface Ranges {
    transforms: number;
    inputs: number;
    modes: number;
    size: [number, number];
    speed: [number, number];
    threshold: [number, number]; // a pattern's grey range
    presets: number; // the failure lab's, each of which brings its own grid
    defaults: Omit<Lesson, 'levels'>; // the start-up state, for each field that cannot be read
}

// The largest grid a link holds, each way, and the smallest.
export const LinkGridLimit = 400;
const LinkGridLeast = 3;
// More steps than any grid a link holds needs.
const MaxSteps = 10_000_000;
export const BlankInput = 0;
const OldDrawnLevel = 100;
const GridFormat = 1;

export type LinkRead =
    | { kind: 'none' }
    | { kind: 'unreadable'; reason: string }
    | { kind: 'lesson'; lesson: Lesson; damaged: string[] };

// Whether a grid of this size can go in a link.
export function gridFitsLink(width: number, height: number): boolean {
    return width >= LinkGridLeast && height >= LinkGridLeast && width <= LinkGridLimit && height <= LinkGridLimit;
}

export function tooBigForLink(width: number, height: number): string {
    return t('link.tooBig', { width, height, limit: LinkGridLimit });
}

// The fragment of a lesson; `grid` is the text of encodeGrid for its levels,
// or null for a pattern's grid, which the settings make again.
export function writeLesson(l: Omit<Lesson, 'levels'>, grid: string | null): string {
    const fields = [`t=${l.transform}`, `i=${l.input}`, `w=${l.width}`, `h=${l.height}`, `th=${l.threshold}`,
        `m=${l.mode}`, `sp=${l.speed}`, `n=${l.steps}`];
    if (grid !== null) fields.push(`gl=${grid}`);
    return '#' + fields.join('&');
}

// --- the grid's bytes

function bytesFor(range: number): number {
    return range < 0x100 ? 1 : range < 0x10000 ? 2 : range < 0x1000000 ? 3 : 4;
}

function levelBytes(levels: ArrayLike<number>, width: number): Uint8Array {
    let low = Infinity;
    let high = -Infinity;
    for (let i = 0; i < levels.length; ++i) {
        low = Math.min(low, levels[i]);
        high = Math.max(high, levels[i]);
    }
    const size = bytesFor(high - low);
    const modulus = 2 ** (8 * size);
    const out = new Uint8Array(6 + size * levels.length);
    const view = new DataView(out.buffer);
    out[0] = GridFormat;
    view.setInt32(1, low);
    out[5] = size;
    for (let i = 0, at = 6; i < levels.length; ++i) {
        const before = i === 0 ? low : i % width === 0 ? levels[i - width] : levels[i - 1];
        let d = (((levels[i] - before) % modulus) + modulus) % modulus;
        for (let k = size - 1; k >= 0; --k, d = Math.floor(d / 256)) out[at + k] = d % 256;
        at += size;
    }
    return out;
}

// The levels of levelBytes's bytes, or null when they are not its bytes for
// a grid of this size.
function bytesLevels(bytes: Uint8Array, width: number, height: number): Int32Array | null {
    if (bytes.length < 6 || bytes[0] !== GridFormat) return null;
    const size = bytes[5];
    const cells = width * height;
    if (size < 1 || size > 4 || bytes.length !== 6 + size * cells) return null;
    const low = new DataView(bytes.buffer, bytes.byteOffset).getInt32(1);
    const modulus = 2 ** (8 * size);
    const levels = new Int32Array(cells);
    let high = low;
    for (let i = 0, at = 6; i < cells; ++i, at += size) {
        let d = 0;
        for (let k = 0; k < size; ++k) d = d * 256 + bytes[at + k];
        const before = i === 0 ? low : i % width === 0 ? levels[i - width] : levels[i - 1];
        const level = low + ((((before - low + d) % modulus) + modulus) % modulus);
        if (level > 0x7fffffff) return null;
        levels[i] = level;
        high = Math.max(high, level);
    }
    // Only the writer's own form: the least bytes, and the lowest level there.
    if (bytesFor(high - low) !== size || !levels.includes(low)) return null;
    return levels;
}

function toBase64Url(bytes: Uint8Array): string {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text: string): Uint8Array | null {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

async function deflate(bytes: Uint8Array): Promise<Uint8Array> {
    const stream = new Blob([bytes as Uint8Array<ArrayBuffer>]).stream().pipeThrough(new CompressionStream('deflate'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The inflated bytes, or null when they are damaged or would pass `limit`
// (a small link must not unpack to gigabytes).
async function inflate(bytes: Uint8Array, limit: number): Promise<Uint8Array | null> {
    try {
        const reader = new Blob([bytes as Uint8Array<ArrayBuffer>]).stream()
            .pipeThrough(new DecompressionStream('deflate')).getReader();
        const chunks: Uint8Array[] = [];
        let total = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done) break;
            total += value.length;
            if (total > limit) {
                reader.cancel().catch(() => {});
                return null;
            }
            chunks.push(value);
        }
        const out = new Uint8Array(total);
        let at = 0;
        for (const c of chunks) {
            out.set(c, at);
            at += c.length;
        }
        return out;
    } catch {
        return null;
    }
}

// The text of `gl=` for a grid's levels (width x height, row by row).
export async function encodeGrid(levels: ArrayLike<number>, width: number): Promise<string> {
    return toBase64Url(await deflate(levelBytes(levels, width)));
}

// The levels of a `gl=` text for a grid of this size, or null when it is damaged.
export async function decodeGrid(text: string, width: number, height: number): Promise<Int32Array | null> {
    const packed = fromBase64Url(text);
    if (!packed) return null;
    const bytes = await inflate(packed, 6 + 4 * width * height);
    return bytes && bytesLevels(bytes, width, height);
}

// An old link's drawn grid: six interior cells a character, 1 for drawn.
const Digits = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
function oldDrawnLevels(text: string, width: number, height: number): Int32Array | null {
    const count = (width - 2) * (height - 2);
    if (text.length !== Math.ceil(count / 6)) return null;
    const levels = new Int32Array(width * height);
    for (let i = 0; i < count; ++i) {
        const value = Digits.indexOf(text[Math.floor(i / 6)]);
        if (value < 0) return null;
        const bit = (value >> (5 - (i % 6))) & 1;
        const x = 1 + (i % (width - 2));
        const y = 1 + Math.floor(i / (width - 2));
        levels[y * width + x] = bit * OldDrawnLevel;
    }
    return levels;
}

// --- reading a link

// A value as the message shows it: short, whatever the link held.
function shown(value: string): string {
    if (/^-?\d{1,10}$/.test(value)) return value;
    return value.length > 12 ? `"${value.slice(0, 12)}…"` : `"${value}"`;
}

// Reads a fragment: nothing, a link too garbled to read at all, or its lesson
// with the names of the fields that took their default.
export async function readLink(fragment: string, ranges: Ranges): Promise<LinkRead> {
    const text = fragment.replace(/^#/, '');
    if (text === '') return { kind: 'none' };
    const values = new Map<string, string>();
    for (const part of text.split('&')) {
        const [key, value, extra] = part.split('=');
        if (value === undefined || extra !== undefined || values.has(key))
            return { kind: 'unreadable', reason: t('link.garbled') };
        values.set(key, value);
    }
    const damaged: string[] = [];
    const d = ranges.defaults;
    // A whole number from low to high, or the default with the field named.
    const whole = (key: string, name: string, low: number, high: number, fallback: number): number => {
        const value = values.get(key);
        if (value === undefined) {
            damaged.push(t('link.missing', { name }));
            return fallback;
        }
        const n = /^\d{1,9}$/.test(value) ? Number(value) : NaN;
        if (!(n >= low && n <= high)) {
            damaged.push(t('link.notWhole', { name, value: shown(value), low, high }));
            return fallback;
        }
        return n;
    };
    const transform = whole('t', t('link.transform'), 0, ranges.transforms - 1, d.transform);
    let input = whole('i', t('link.input'), 0, ranges.inputs - 1, d.input);
    const mode = whole('m', t('link.mode'), 0, ranges.modes - 1, d.mode);
    const speed = whole('sp', t('link.speed'), ranges.speed[0], ranges.speed[1], d.speed);
    const steps = whole('n', t('link.steps'), 0, MaxSteps, d.steps);
    const w = values.get('w');
    const h = values.get('h');
    const sizeDamage = (rule: string) => w === undefined || h === undefined ? t('link.sizeMissing')
        : t('link.sizeRule', { width: shown(w), height: shown(h), rule });
    const width = w !== undefined && /^\d{1,9}$/.test(w) ? Number(w) : NaN;
    const height = h !== undefined && /^\d{1,9}$/.test(h) ? Number(h) : NaN;

    // The grid, when the link holds one.
    let levels: Int32Array | null = null;
    const gridKey = values.has('gl') ? 'gl' : values.has('g') ? 'g' : null;
    if (values.has('gl') && values.has('g')) damaged.push(t('link.oldGrid'));
    const gridRule = t('link.gridRule', { low: LinkGridLeast, high: LinkGridLimit });
    let sizeNamed = false;
    if (gridKey) {
        if (!gridFitsLink(width, height)) {
            damaged.push(sizeDamage(gridRule));
            sizeNamed = true;
        } else {
            const g = values.get(gridKey)!;
            levels = gridKey === 'gl' ? await decodeGrid(g, width, height) : oldDrawnLevels(g, width, height);
            if (!levels) damaged.push(t('link.gridDamaged'));
        }
        // A grid is the blank input drawn on, or a picture, which is loaded there too.
        if (levels && input !== BlankInput) {
            if (values.get('i') === String(input)) damaged.push(t('link.inputWithGrid', { input }));
            input = BlankInput;
        }
    }
    // Without a grid of its own: a failure-lab preset brings one of any shape
    // (link_views reads it); a pattern's is square, in the size slider's range.
    const preset = values.get('p');
    const fromPreset = preset !== undefined && /^\d{1,5}$/.test(preset) && Number(preset) < ranges.presets;
    let size = { width, height };
    if (!levels) {
        const [low, high] = ranges.size;
        const squareRule = t('link.square');
        const rule = fromPreset ? (gridFitsLink(width, height) ? null : gridRule)
            : !(width >= low && width <= high && height >= low && height <= high) ? t('link.sizeRange', { low, high })
            : width !== height ? squareRule : null;
        if (rule) {
            if (!sizeNamed || rule === squareRule) damaged.push(sizeDamage(rule));
            size = { width: d.width, height: d.height };
        }
    }
    // The threshold lies in the grey range: a pattern's, or the grid's own.
    let low = ranges.threshold[0];
    let high = ranges.threshold[1];
    if (levels) {
        low = Infinity;
        high = -Infinity;
        for (const level of levels) {
            low = Math.min(low, level);
            high = Math.max(high, level);
        }
    }
    const th = values.get('th');
    let threshold: number | null = th !== undefined && /^-?\d{1,10}$/.test(th) ? Number(th) : NaN;
    if (th === undefined) damaged.push(t('link.missing', { name: t('link.threshold') }));
    else if (!(threshold >= low && threshold <= high))
        damaged.push(t('link.notWhole', { name: t('link.threshold'), value: shown(th), low, high }));
    if (!(threshold >= low && threshold <= high)) threshold = levels ? null : d.threshold;
    return {
        kind: 'lesson',
        lesson: {
            transform, input, width: size.width, height: size.height, threshold: threshold ?? PictureThreshold,
            mode, speed, steps, levels,
        },
        damaged,
    };
}

// The threshold of a grid whose own could not be read: the one the core
// gives a picture it loads.
export const PictureThreshold = -0x80000000;

// A lesson's link as the page writes it, its grid encoded: what the page
// writes back of a link it read (the tests and the fuzzer read it again).
export async function rewrite(l: Lesson): Promise<string> {
    const grid = l.levels ? await encodeGrid(l.levels, l.width) : null;
    return writeLesson(l, grid);
}
