// The browser edition's speed. Not a test: scripts/bench.sh --web runs it.
//  - a complete transform through the core's C API, WebAssembly under Node
//    against the same source built natively (build/bench/core_api_bench);
//  - in headless Chromium: a step plus its paint at 100 x 100, a paint of a
//    400 x 400 grid, both in the page's own WebAssembly engine, and as the
//    page shows them (through its worker, to the next display frame);
//    navigation to the first paint; the page's files compressed, and the one-file page;
//  - the animated demo in the page: its pace at speeds 1, 10 and 100 against
//    one step per `speed` ms, the frames it draws against the display's, and
//    how long a click on a control takes to show while it runs.
//  - the site and the course (course_bench.mjs): home's first paint, opening a
//    chapter, a step of its figure, and what they load, compressed.
//  - a slider moved on while a complete run of a 4000 x 3000 picture is in
//    flight (stale_bench.mjs): how soon its last value shows.
// Arguments name the parts to run (core, page, demo, size, course, stale); none runs them all.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { loadCore, Field } from '../src/generated/core.js';
import { openBrowser, openPage, settled } from '../tests/chromium.mjs';
import { courseBench } from './course_bench.mjs';
import { staleBench } from './stale_bench.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));
const pageFolder = `${top}/build/web`;
const names = ['city block', 'chamfer', 'Euclidean 4', 'Euclidean 8'];
// Untimed runs before the timed ones, for at least this long and this many:
// WebAssembly starts on V8's baseline compiler and moves to the optimising one
// only once a function has run hot for a while; five runs of a 400 x 400 grid
// were not always enough. The native benchmark is given the same warm-up.
const WarmupMs = 500;
const WarmupRuns = 5;
const parts = process.argv.slice(2);
const want = (part) => parts.length === 0 || parts.includes(part);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The machine's speed drifts (other work, clock changes), so the two builds
// take turns: each round times both, and each keeps its best round.
const Rounds = 5;

function wasmTimes(core, size, repetitions) {
    const disc = new Int32Array(size * size);
    const centre = (size - 1) / 2;
    const radius = 0.35 * size;
    for (let y = 1; y < size - 1; ++y)
        for (let x = 1; x < size - 1; ++x)
            if ((x - centre) ** 2 + (y - centre) ** 2 <= radius * radius) disc[y * size + x] = 100;
    const times = [];
    for (let transform = 0; transform < 4; ++transform) {
        core.set(Field.Mode, 1);
        core.set(Field.Transform, transform);
        core.loadGrey(disc, size, size, 70);
        core.set(Field.Mode, 0);
        const warmupEnd = performance.now() + WarmupMs;
        for (let i = 0; i < WarmupRuns || performance.now() < warmupEnd; ++i) core.reset();
        const runs = [];
        for (let i = 0; i < repetitions; ++i) {
            const start = performance.now();
            core.reset();
            runs.push(performance.now() - start);
        }
        times.push(median(runs));
    }
    return times;
}

function nativeTimes(size, repetitions) {
    const out = execFileSync(`${top}/build/bench/core_api_bench`, [size, repetitions, WarmupMs, WarmupRuns].map(String)).toString();
    return out.trim().split('\n').map((line) => Number(line.split(' ')[1]));
}

const core = want('core') ? await loadCore(readFileSync(`${top}/build-wasm/web/dervanel_core.wasm`)) : null;
if (core) {
    core.start();
    console.log(`Complete transform of a disc (ms, the best of ${Rounds} rounds of a median each; wasm under Node against native)`);
}
for (const [size, repetitions] of core ? [[400, 31], [2000, 7]] : []) {
    const best = (a, b) => a.map((value, t) => Math.min(value, b[t]));
    let wasm = Array(4).fill(Infinity);
    let native = Array(4).fill(Infinity);
    for (let round = 0; round < Rounds; ++round) {
        wasm = best(wasm, wasmTimes(core, size, repetitions));
        native = best(native, nativeTimes(size, repetitions));
    }
    for (let t = 0; t < 4; ++t)
        console.log(`  ${size} x ${size} ${names[t].padEnd(12)} wasm ${wasm[t].toFixed(2).padStart(8)}  native ${native[t].toFixed(2).padStart(8)}  ratio ${(wasm[t] / native[t]).toFixed(2)}`);
}

// Counts, in the page, the steps the worker reports and the display frames,
// and times clicks on the controls from the input event to the next frame.
function watchDemo() {
    const PageWorker = window.Worker;
    window.demoWatch = { steps: 0, answers: 0, frames: 0, clicks: [] };
    window.Worker = class extends PageWorker {
        constructor(...args) {
            super(...args);
            this.addEventListener('message', (event) => {
                if (!event.data?.state) return;
                window.demoWatch.steps = event.data.state.steps;
                if (event.data.frame) ++window.demoWatch.answers;
            });
        }
    };
    const frame = () => {
        ++window.demoWatch.frames;
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    addEventListener('click', (event) => {
        const handled = event.timeStamp;
        requestAnimationFrame(() => setTimeout(() => window.demoWatch.clicks.push(performance.now() - handled)));
    }, true);
}

async function demoPace(session) {
    const paces = [];
    for (const speed of [1, 10, 100]) {
        const page = await session.context.newPage();
        await page.addInitScript(watchDemo);
        // Euclidean 8 on 100 x 100: some 39000 steps, more than any run here takes.
        await page.goto(`${session.address}#t=3&i=1&w=100&h=100&th=70&m=2&sp=${speed}&n=0`);
        await settled(page);
        await page.click('#demo-button');
        await page.waitForTimeout(500);
        const take = () => page.evaluate(() => ({ now: performance.now(), ...window.demoWatch, clicks: undefined }));
        const before = await take();
        await page.waitForTimeout(speed === 100 ? 4000 : 2000);
        const after = await take();
        const seconds = (after.now - before.now) / 1000;
        let clicks = [];
        if (speed === 1) {
            for (let i = 0; i < 15; ++i) {
                await page.click('#erase');
                await page.waitForTimeout(150);
            }
            clicks = await page.evaluate(() => window.demoWatch.clicks);
        }
        paces.push({
            speed,
            steps: (after.steps - before.steps) / seconds,
            drawn: (after.answers - before.answers) / seconds,
            frames: (after.frames - before.frames) / seconds,
            click: clicks.length ? median(clicks) : null,
            worstClick: clicks.length ? Math.max(...clicks) : null,
        });
        await page.close();
    }
    return paces;
}

const session = want('page') || want('demo') ? await openBrowser(pageFolder) : null;
if (session && want('demo')) {
    try {
        const paces = await demoPace(session);
        console.log('\nThe animated demo in Chromium, Euclidean 8 on 100 x 100 (per second, over 2 s; 4 s at speed 100)');
        for (const p of paces)
            console.log(`  speed ${String(p.speed).padStart(3)}: ${p.steps.toFixed(0).padStart(5)} steps (asked ${1000 / p.speed}), ${p.drawn.toFixed(0)} frames drawn of ${p.frames.toFixed(0)} displayed`);
        const clicked = paces.find((p) => p.click !== null);
        console.log(`  a click on a control while it runs at speed 1, until the next frame: ${clicked.click.toFixed(1)} ms median, ${clicked.worstClick.toFixed(1)} ms at worst`);
    } finally {
        if (!want('page')) await session.close();
    }
}
if (session && want('page')) try {
    // The page's own engine: the core's module as the page fetched it.
    const page = await openPage(session, '#t=1&i=1&w=100&h=100&th=70&m=1&sp=1&n=0');
    const wasmFile = readdirSync(`${pageFolder}/assets`).find((f) => f.startsWith('dervanel_core') && f.endsWith('.wasm'));
    const inPage = await page.evaluate(async (url) => {
        const stub = () => 0;
        const { instance } = await WebAssembly.instantiateStreaming(fetch(url), {
            wasi_snapshot_preview1: { fd_close: stub, fd_seek: stub, fd_write: stub, proc_exit: stub },
        });
        const c = instance.exports;
        c._initialize();
        c.dervanel_start();
        const context = new OffscreenCanvas(600, 600).getContext('2d');
        // As the page's worker does: copied into a buffer used before.
        const rgba = new Uint8ClampedArray(600 * 600 * 4);
        const paint = () => {
            const pointer = c.dervanel_render(600, 600);
            rgba.set(new Uint8ClampedArray(c.memory.buffer, pointer, rgba.length));
            context.putImageData(new ImageData(rgba, 600, 600), 0, 0);
        };
        const timeOf = (work, count) => {
            const runs = [];
            for (let i = 0; i < count; ++i) {
                const start = performance.now();
                work();
                runs.push(performance.now() - start);
            }
            return runs.sort((a, b) => a - b)[Math.floor(runs.length / 2)];
        };
        c.dervanel_set(2, 100);
        const stepPaint = timeOf(() => {
            c.dervanel_step();
            paint();
        }, 200);
        c.dervanel_set(2, 400);
        const paint400 = timeOf(paint, 30);
        return { stepPaint, paint400 };
    }, `assets/${wasmFile}`);

    // Through the page: a press of the button until the view shows the step.
    const seen = await page.evaluate(async () => {
        const canvas = document.getElementById('view');
        const button = document.getElementById('demo-button');
        const runs = [];
        for (let i = 0; i < 60; ++i) {
            const start = performance.now();
            const shown = new Promise((resolve) => {
                const observer = new MutationObserver(() => {
                    if (canvas.dataset.ready === 'true') {
                        observer.disconnect();
                        resolve();
                    }
                });
                observer.observe(canvas, { attributes: true });
            });
            button.click();
            await shown;
            runs.push(performance.now() - start);
        }
        return runs.sort((a, b) => a - b)[Math.floor(runs.length / 2)];
    });
    await page.close();

    const navigations = [];
    for (let i = 0; i < 7; ++i) {
        const fresh = await session.context.newPage();
        const start = Date.now();
        await fresh.goto(session.address + '#explore');
        await settled(fresh);
        const wall = Date.now() - start;
        const paint = await fresh.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN);
        navigations.push({ wall, paint });
        await fresh.close();
    }

    console.log('\nIn Chromium (median ms)');
    console.log(`  one step and its paint, 100 x 100 grid, 600 x 600 view (engine + putImageData): ${inPage.stepPaint.toFixed(2)}`);
    console.log(`  a paint of a 400 x 400 grid (engine + putImageData): ${inPage.paint400.toFixed(2)}`);
    console.log(`  a press of the demo button until the view shows it (worker round trip and next frame): ${seen.toFixed(2)}`);
    console.log(`  navigation to first contentful paint: ${median(navigations.map((n) => n.paint)).toFixed(0)}`);
    console.log(`  navigation to the view drawn (goto until drawn, as the test driver sees it): ${median(navigations.map((n) => n.wall)).toFixed(0)}`);
} finally {
    await session.close();
}

if (want('size')) {
    let total = 0;
    const files = readdirSync(`${pageFolder}/assets`).filter((f) => /\.(js|wasm)$/.test(f));
    for (const f of files) total += gzipSync(readFileSync(`${pageFolder}/assets/${f}`), { level: 9 }).length;
    const html = gzipSync(readFileSync(`${pageFolder}/index.html`), { level: 9 }).length;
    console.log(`\nThe page's JavaScript and WebAssembly, gzip -9: ${(total / 1024).toFixed(1)} KB (${files.join(', ')}); index.html ${(html / 1024).toFixed(1)} KB`);
    // The one-file page holds the core once for each of its two workers.
    const single = readFileSync(`${top}/build/web-single/dervanel.html`);
    console.log(`The one-file page: ${(single.length / 1024).toFixed(1)} KB, gzip -9: ${(gzipSync(single, { level: 9 }).length / 1024).toFixed(1)} KB`);
}

if (want('course')) await courseBench(pageFolder);
if (want('stale')) await staleBench(pageFolder);
