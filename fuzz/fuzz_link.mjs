// Fuzzes the page's link reader (web/src/link.ts and link_views.ts) under
// Node: a seeded run of mutated links (from the seeds in a corpus folder, and
// links of random lessons with random grids, written as the page writes them)
// for a bounded count or time. Every input must read without throwing, give
// a state inside every range, and, read again after the page writes it back,
// give the same state with nothing named as damaged. The link reader is
// TypeScript, so this is not a libFuzzer target; it is run beside them.
//
// Usage: node fuzz/fuzz_link.mjs [--seconds N] [--runs N] [--seed N] [--artifacts DIR] CORPUS [INPUT...]
// With INPUT files, replays each once (past faults) and stops.
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadModule } from '../web/tests/ts_module.mjs';

const { readLink, rewrite, gridFitsLink, PictureThreshold } = await loadModule('link');
const { readViews, writeViews, damagedText } = await loadModule('link_views');

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const at = args.indexOf(name);
    if (at < 0) return fallback;
    const [value] = args.splice(at, 2).slice(1);
    return value;
};
const seconds = Number(option('--seconds', '60'));
const runs = Number(option('--runs', 'Infinity'));
let seed = Number(option('--seed', '1')) >>> 0 || 1;
const artifacts = option('--artifacts', 'build-fuzz/fuzz/artifacts');
const [corpusDir, ...replays] = args;
if (!corpusDir) {
    console.error('usage: fuzz_link.mjs [--seconds N] [--runs N] [--seed N] [--artifacts DIR] CORPUS [INPUT...]');
    process.exit(2);
}

// The page's own ranges: four transforms, five inputs, three modes, the
// sliders, six failure-lab presets and a start-up state.
const defaults = { transform: 1, input: 1, width: 15, height: 15, threshold: 70, mode: 1, speed: 1, steps: 0 };
const ranges = { transforms: 4, inputs: 5, modes: 3, size: [10, 400], speed: [1, 1000], threshold: [0, 100], presets: 6, defaults };
const viewLimits = (l) => ({ transforms: 4, mainTransform: l.transform, maxCompared: 3, presets: 6, width: l.width, height: l.height });

// xorshift32: the same seed gives the same run on any machine.
function random() {
    seed ^= seed << 13;
    seed >>>= 0;
    seed ^= seed >>> 17;
    seed ^= seed << 5;
    seed >>>= 0;
    return seed / 0x100000000;
}
const below = (n) => Math.floor(random() * n);
const pick = (list) => list[below(list.length)];

const edgeNumbers = ['0', '1', '-1', '2', '3', '9', '10', '15', '99', '100', '101', '255', '256', '399', '400', '401',
    '1000', '1001', '65535', '2147483647', '2147483648', '-2147483648', '4294967296', '9999999999', '1e3', '0x10', '', '00', '+5'];
const keys = ['t', 'i', 'w', 'h', 'th', 'm', 'sp', 'n', 'g', 'gl', 'v', 'c', 'd', 'p', 'x', 'pr', 'zz'];
const linkCharacters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.=&#%+/*~ ';

// A random lesson with a random grid (drawn, grey, wide-ranged), as the page writes it.
async function randomLink() {
    const width = 3 + below(below(4) === 0 ? 60 : 12);
    const height = 3 + below(below(4) === 0 ? 60 : 12);
    const kind = below(3);
    const levels = new Int32Array(width * height);
    for (let i = 0; i < levels.length; ++i)
        levels[i] = kind === 0 ? pick([0, 100]) : kind === 1 ? below(256) : below(1 << 30) - (1 << 29);
    let low = Infinity;
    let high = -Infinity;
    for (const l of levels) {
        low = Math.min(low, l);
        high = Math.max(high, l);
    }
    const lesson = {
        transform: below(4), input: 0, width, height, threshold: low + below(high - low + 1), mode: below(3),
        speed: 1 + below(1000), steps: below(5000), levels,
    };
    const views = { layer: pick(['distances', 'error']), compared: [], difference: null, preset: null, inspected: null, predict: below(2) === 1 };
    if (below(2)) views.inspected = { x: below(width), y: below(height) };
    return (await rewrite(lesson)) + writeViews(views);
}

function mutate(text) {
    const parts = text.replace(/^#/, '').split('&');
    switch (below(9)) {
        case 0: { // a character changed
            const at = below(text.length + 1);
            return text.slice(0, at) + pick(linkCharacters) + text.slice(at + 1);
        }
        case 1: { // a character inserted or removed
            const at = below(text.length + 1);
            return below(2) ? text.slice(0, at) + pick(linkCharacters) + text.slice(at) : text.slice(0, at) + text.slice(at + 1);
        }
        case 2: { // a field's value replaced by a number near an edge
            const i = below(parts.length);
            parts[i] = `${parts[i].split('=')[0]}=${pick(edgeNumbers)}`;
            return '#' + parts.join('&');
        }
        case 3: // a field dropped
            parts.splice(below(parts.length), 1);
            return '#' + parts.join('&');
        case 4: // a field added, or added twice
            parts.splice(below(parts.length + 1), 0, `${pick(keys)}=${pick(edgeNumbers)}`);
            return '#' + parts.join('&');
        case 5: { // cut short anywhere, grids included
            return text.slice(0, below(text.length + 1));
        }
        case 6: { // a grid's text changed in the middle
            const i = parts.findIndex((p) => p.startsWith('gl=') || p.startsWith('g='));
            if (i < 0) return text;
            const value = parts[i].slice(parts[i].indexOf('=') + 1);
            const at = below(value.length + 1);
            parts[i] = parts[i].slice(0, parts[i].indexOf('=') + 1) + value.slice(0, at) + pick(linkCharacters.slice(0, 64)) + value.slice(at + 1);
            return '#' + parts.join('&');
        }
        case 7: { // a field of another link
            const other = pick(corpus).replace(/^#/, '').split('&');
            parts.splice(below(parts.length + 1), 0, pick(other));
            return '#' + parts.join('&');
        }
        default: { // the fields shuffled
            for (let i = parts.length - 1; i > 0; --i) {
                const j = below(i + 1);
                [parts[i], parts[j]] = [parts[j], parts[i]];
            }
            return '#' + parts.join('&');
        }
    }
}

const inRange = (n, low, high) => Number.isInteger(n) && n >= low && n <= high;

// Reads an input and checks what it gives; throws with the reason on a fault.
async function check(input) {
    const read = await readLink(input, ranges);
    if (read.kind === 'none' || read.kind === 'unreadable') {
        if (read.kind === 'unreadable' && typeof read.reason !== 'string') throw new Error('an unreadable link gives a reason');
        return;
    }
    const l = read.lesson;
    const { views, damaged } = readViews(input, viewLimits(l));
    damagedText([...read.damaged, ...damaged]);
    const problems = [];
    if (!inRange(l.transform, 0, 3)) problems.push('transform');
    if (!inRange(l.input, 0, 4)) problems.push('input');
    if (!inRange(l.mode, 0, 2)) problems.push('mode');
    if (!inRange(l.speed, 1, 1000)) problems.push('speed');
    if (!inRange(l.steps, 0, 10_000_000)) problems.push('steps');
    let low = 0;
    let high = 100;
    if (l.levels) {
        if (!gridFitsLink(l.width, l.height) || l.levels.length !== l.width * l.height || l.input !== 0) problems.push('grid');
        low = Math.min(...l.levels);
        high = Math.max(...l.levels);
    } else if (views.preset !== null) {
        if (!gridFitsLink(l.width, l.height)) problems.push('a preset\'s size');
    } else if (l.width !== l.height || !inRange(l.width, 10, 400)) problems.push('size');
    const ownThreshold = l.levels && l.threshold === PictureThreshold;
    if (!ownThreshold && !inRange(l.threshold, low, high)) problems.push('threshold');
    if (problems.length > 0) throw new Error(`out of range: ${problems.join(', ')}`);
    if (ownThreshold) return;
    // Written back as the page writes it, the link reads back the same, whole.
    const again = (await rewrite(l)) + writeViews(views);
    const reread = await readLink(again, ranges);
    if (reread.kind !== 'lesson' || reread.damaged.length > 0) throw new Error(`written back, it reads as ${JSON.stringify(reread.damaged ?? reread)}`);
    const a = { ...l, levels: l.levels && Array.from(l.levels) };
    const b = { ...reread.lesson, levels: reread.lesson.levels && Array.from(reread.lesson.levels) };
    if (JSON.stringify(a) !== JSON.stringify(b)) throw new Error('written back, it reads as another lesson');
    const rereadViews = readViews(again, viewLimits(reread.lesson));
    if (rereadViews.damaged.length > 0 || JSON.stringify(rereadViews.views) !== JSON.stringify(views))
        throw new Error('written back, its views read otherwise');
}

async function runOne(input) {
    try {
        await check(input);
        return null;
    } catch (error) {
        return error;
    }
}

function keep(input, error) {
    mkdirSync(artifacts, { recursive: true });
    const file = join(artifacts, `fuzz_link-fault-${Date.now()}.txt`);
    writeFileSync(file, input);
    console.error(`fuzz_link: ${error.stack ?? error}\ninput kept in ${file}`);
}

const corpus = readdirSync(corpusDir).map((name) => readFileSync(join(corpusDir, name), 'utf8'));
if (replays.length > 0) {
    let failed = 0;
    for (const file of replays) {
        const error = await runOne(readFileSync(file, 'utf8'));
        if (error) {
            console.error(`${file}: ${error.message}`);
            failed = 1;
        }
    }
    console.log(`fuzz_link: ${replays.length} inputs replayed, ${failed ? 'faults found' : 'no faults'}`);
    process.exit(failed);
}

const started = performance.now();
let count = 0;
let slowest = 0;
while (count < runs && performance.now() - started < seconds * 1000) {
    let input = below(8) === 0 ? await randomLink() : pick(corpus);
    for (let k = 1 + below(4); k > 0; --k) input = mutate(input);
    if (below(16) === 0) input = pick(corpus) + '&' + mutate(pick(corpus)).replace(/^#/, '');
    const t = performance.now();
    const error = await runOne(input);
    slowest = Math.max(slowest, performance.now() - t);
    ++count;
    if (error) {
        keep(input, error);
        console.log(`fuzz_link: fault after ${count} inputs`);
        process.exit(1);
    }
}
// One input that keeps a user waiting is a fault too.
if (slowest > 1000) {
    console.error(`fuzz_link: an input took ${Math.round(slowest)} ms`);
    process.exit(1);
}
console.log(`fuzz_link: ${count} inputs in ${Math.round((performance.now() - started) / 1000)} s, no faults; slowest ${Math.round(slowest)} ms`);
