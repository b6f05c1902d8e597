// Work a newer request makes stale is abandoned. The journal of requests a
// worker standing by is made from gives the core the state the requests gave
// it; the bridge drops a run in flight when a newer value of its setting comes
// and hands the newest to the worker standing by; and in the page, a complete
// run of a 4000 x 3000 picture never answers once the threshold slider has
// moved on, and only the slider's last value is run.
// Run: node --test web/tests/stale_runs.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { errorCore, Field, loadCore } from '../src/generated/core.js';
import { loadModule, loadModuleFile } from './ts_module.mjs';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { loadPictureForCompleteRun, pageFolder, png, scratch } from './page_support.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));
const wasm = readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`);
const { RequestJournal } = await loadModule('request_journal');
const journalFields = { speed: Field.Speed, gridFields: [Field.Input, Field.Size] };

// The requests as the worker applies them to its core (worker.ts), for those
// the journal's cases use.
const ViewBox = 600;
function apply(core, r) {
    const view = core.fitView(ViewBox);
    switch (r.op) {
        case 'start': return core.start();
        case 'set': return core.set(r.field, r.value);
        case 'reset': return core.reset();
        case 'step':
            for (let i = 0; i < r.count && core.get(Field.Stage) < core.get(Field.CompleteStage); ++i) core.step();
            return;
        case 'paint':
            for (const p of r.points) core.paint(p.x, p.y, view.width, view.height, p.set);
            return;
        case 'grey': return core.loadGrey(r.levels, r.width, r.height, r.threshold);
        case 'view': return;
    }
    throw new Error(`no model of ${r.op}`);
}

// Everything a later request could read of the core's state; but the grid's
// revision, which counts the changes a worker has seen, to tell its own grids apart.
function stateOf(core) {
    const errors = errorCore(core);
    const fields = Object.fromEntries(Object.entries(Field).filter(([name]) => name !== 'GridRevision')
        .map(([name, id]) => [name, core.get(id)]));
    return { fields, status: core.status(), tenths: Array.from(errors.tenths()), grey: Array.from(errors.greyLevels()) };
}

const set = (field, value) => ({ op: 'set', field, value });
const stroke = (...points) => ({ op: 'paint', points: points.map(([x, y]) => ({ x, y, set: true })) });
const grey = { op: 'grey', levels: Array.from({ length: 12 * 9 }, (_, i) => (i * 37) % 100), width: 12, height: 9, threshold: 50 };

test('the journal keeps what makes the state: replayed, its requests leave the core as all of them did', async () => {
    const cases = [
        ['a slider dragged, with steps between', [set(Field.Mode, 1), set(Field.Threshold, 30), { op: 'step', count: 40 },
            set(Field.Threshold, 60), { op: 'step', count: 7 }, set(Field.Threshold, 80), { op: 'step', count: 3 }]],
        ['a stroke between two sizes keeps both', [set(Field.Mode, 1), set(Field.Input, 0), set(Field.Size, 20),
            stroke([300, 300], [310, 300]), set(Field.Size, 24), set(Field.Size, 26), { op: 'step', count: 50 }]],
        ['a stroke between two thresholds', [set(Field.Input, 0), stroke([200, 250]), set(Field.Threshold, 10),
            stroke([400, 250]), set(Field.Threshold, 90), set(Field.Threshold, 20)]],
        ['a grid loaded over strokes', [set(Field.Input, 0), stroke([250, 250]), stroke([350, 350]), grey,
            set(Field.Transform, 3), set(Field.Transform, 2)]],
        ['the speed keeps the steps, a reset drops them', [set(Field.Mode, 1), { op: 'step', count: 30 },
            set(Field.Speed, 40), { op: 'step', count: 5 }, set(Field.Speed, 80), { op: 'reset' }, { op: 'step', count: 9 }]],
        ['views: the last box', [{ op: 'view', box: 500 }, set(Field.Mode, 1), { op: 'view', box: 400 }, { op: 'step', count: 12 }]],
    ];
    for (const [what, requests] of cases) {
        const all = [{ op: 'start', box: ViewBox }, ...requests];
        const journal = new RequestJournal(journalFields);
        const whole = await loadCore(wasm);
        for (const r of all) {
            journal.add(r);
            apply(whole, r);
        }
        const replayed = await loadCore(wasm);
        for (const r of journal.entries) apply(replayed, r);
        assert.ok(journal.entries.length < all.length, `${what}: the journal drops something`);
        assert.deepEqual(stateOf(replayed), stateOf(whole), what);
    }
});

test('the journal keeps its own copy of a buffer that posting hands over', () => {
    const rgba = new Uint8ClampedArray([1, 2, 3, 255]);
    const kept = new RequestJournal(journalFields).kept({ op: 'pixels', rgba, width: 1, height: 1, name: 'p' });
    structuredClone(rgba, { transfer: [rgba.buffer] });
    assert.deepEqual(Array.from(kept.rgba), [1, 2, 3, 255]);
});

// ---- the bridge, with workers that record what they are sent ----

class RecordingWorker {
    static made = [];
    constructor() {
        this.sent = [];
        this.answered = 0;
        this.terminated = false;
        RecordingWorker.made.push(this);
    }
    postMessage(message) {
        if (message.op !== 'recycle') this.sent.push(structuredClone(message));
    }
    terminate() {
        this.terminated = true;
    }
    // Answers its next request, with the grid of `side` x `side` cells.
    answer(side) {
        const r = this.sent[this.answered++];
        this.onmessage({ data: { state: { gridWidth: side, gridHeight: side, threshold: r.value }, answerTo: r } });
    }
}

test('a newer value drops the run in flight: its answer never comes, and the worker standing by runs only the newest', async () => {
    globalThis.Worker = RecordingWorker;
    globalThis.requestAnimationFrame = (f) => setTimeout(f, 0);
    const { CoreBridge, StandbyCells } = await loadModuleFile('bridge');
    const side = Math.ceil(Math.sqrt(StandbyCells));
    const answers = [];
    const epochs = [];
    const bridge = new CoreBridge((answer, epoch) => {
        answers.push(answer.answerTo);
        epochs.push(epoch);
    }, new RequestJournal(journalFields));
    const [first] = RecordingWorker.made.slice(-1);
    bridge.send({ op: 'start', box: ViewBox }, 0);
    first.answer(side); // a big grid: a worker stands by, given the journal
    const standby = RecordingWorker.made.at(-1);
    assert.notEqual(standby, first);
    assert.deepEqual(standby.sent.map((r) => r.op), ['start']);
    standby.answer(side); // it has followed: its answer is not the page's
    // Each value restarts the demo, as the page counts: an epoch of its own.
    bridge.send(set(Field.Threshold, 10), 1);
    for (const [i, value] of [20, 30, 40, 50, 60].entries()) bridge.send(set(Field.Threshold, value), 2 + i);
    assert.equal(first.terminated, true, 'the stale run is stopped');
    await new Promise((resolve) => setTimeout(resolve, 0)); // past the frame the newest waits for
    const thresholds = (w) => w.sent.filter((r) => r.op === 'set').map((r) => r.value);
    assert.deepEqual(thresholds(first), [10]);
    assert.deepEqual(thresholds(standby), [60], 'only the newest value reaches the worker standing by');
    standby.answer(side);
    assert.deepEqual(answers.map((r) => r.op === 'set' ? r.value : r.op), ['start', 60]);
    assert.deepEqual(epochs, [0, 6]);
    // A new worker stands by, made from the journal: the stale value is not in it.
    const next = RecordingWorker.made.at(-1);
    assert.notEqual(next, standby);
    next.answer(side); // given one at a time, as the running worker takes them
    assert.deepEqual(next.sent.map((r) => r.op === 'set' ? r.value : r.op), ['start', 60]);
    assert.equal(bridge.busy, false);
});

test('the run dropped leaves the journal, whatever waited behind it', async () => {
    globalThis.Worker = RecordingWorker;
    const { CoreBridge, StandbyCells } = await loadModuleFile('bridge');
    const side = Math.ceil(Math.sqrt(StandbyCells));
    const bridge = new CoreBridge(() => {}, new RequestJournal(journalFields));
    const [first] = RecordingWorker.made.slice(-1);
    bridge.send({ op: 'start', box: ViewBox }, 0);
    first.answer(side);
    const standby = RecordingWorker.made.at(-1);
    standby.answer(side);
    bridge.send(set(Field.Threshold, 10), 1);
    bridge.send(stroke([300, 300]), 1); // a stroke waits behind the run
    bridge.send(set(Field.Threshold, 20), 2);
    assert.equal(first.terminated, true);
    await new Promise((resolve) => setTimeout(resolve, 0));
    standby.answer(side);
    standby.answer(side);
    const next = RecordingWorker.made.at(-1);
    for (let i = 0; i < 3; ++i) next.answer(side);
    assert.deepEqual(next.sent.map((r) => r.op === 'set' ? r.value : r.op), ['start', 'paint', 20]);
});

test('a worker standing by that made another state (a grid too big for its memory) is let go, and none takes over', async () => {
    globalThis.Worker = RecordingWorker;
    const { CoreBridge, StandbyCells } = await loadModuleFile('bridge');
    const side = Math.ceil(Math.sqrt(StandbyCells));
    const answers = [];
    const bridge = new CoreBridge((answer) => answers.push(answer.answerTo), new RequestJournal(journalFields));
    const [worker] = RecordingWorker.made.slice(-1);
    bridge.send({ op: 'start', box: ViewBox }, 0);
    worker.answer(side);
    const standby = RecordingWorker.made.at(-1);
    standby.answer(15); // its grid is not the running worker's
    assert.equal(standby.terminated, true);
    bridge.send(set(Field.Threshold, 10), 1);
    bridge.send(set(Field.Threshold, 20), 2);
    assert.equal(worker.terminated, false, 'the run in flight is kept');
    worker.answer(side);
    worker.answer(side);
    assert.equal(RecordingWorker.made.at(-1), standby, 'no other stands by');
    assert.deepEqual(answers.map((r) => r.op === 'set' ? r.value : r.op), ['start', 10, 20]);
});

test('on a small grid no worker stands by, and a newer value waits for the run in flight', async () => {
    globalThis.Worker = RecordingWorker;
    const { CoreBridge } = await loadModuleFile('bridge');
    const before = RecordingWorker.made.length;
    const answers = [];
    const bridge = new CoreBridge((answer) => answers.push(answer.answerTo), new RequestJournal(journalFields));
    const [worker] = RecordingWorker.made.slice(-1);
    bridge.send({ op: 'start', box: ViewBox }, 0);
    worker.answer(15);
    bridge.send(set(Field.Threshold, 10), 0);
    bridge.send(set(Field.Threshold, 20), 0);
    bridge.send(set(Field.Threshold, 30), 0);
    worker.answer(15);
    worker.answer(15);
    assert.equal(RecordingWorker.made.length, before + 1);
    assert.equal(worker.terminated, false);
    assert.deepEqual(answers.map((r) => r.op === 'set' ? r.value : r.op), ['start', 10, 30]);
});

// ---- the page ----

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

test('in the page, a complete run of a 4000 x 3000 picture is dropped when the threshold moves on, and only its last value runs', async () => {
    const file = join(scratch, 'stale-4000x3000.png');
    writeFileSync(file, png(4000, 3000, (x, y) => {
        const level = (x * 7 + y * 3) % 256;
        return [level, level, level];
    }));
    const page = await session.context.newPage();
    page.on('pageerror', (error) => {
        throw error;
    });
    // Every worker's messages, in the order the page sees them.
    await page.addInitScript(() => {
        const Native = window.Worker;
        window.coreLog = [];
        let workers = 0;
        window.Worker = class extends Native {
            constructor(...args) {
                super(...args);
                const id = ++workers;
                const post = this.postMessage.bind(this);
                this.postMessage = (message, transfer) => {
                    if (message.op !== 'recycle')
                        window.coreLog.push({ id, kind: 'post', op: message.op, field: message.field, value: message.value });
                    post(message, transfer);
                };
                this.addEventListener('message', (event) => window.coreLog.push({
                    id, kind: 'answer', threshold: event.data.state?.threshold, gridWidth: event.data.state?.gridWidth,
                }));
                const terminate = this.terminate.bind(this);
                this.terminate = () => {
                    window.coreLog.push({ id, kind: 'terminate' });
                    terminate();
                };
            }
        };
    });
    await loadPictureForCompleteRun(page, session.address, file);
    await page.waitForFunction(() => window.coreLog.some((e) => e.kind === 'answer' && e.gridWidth === 4000), null,
        { timeout: 60000 });
    await settled(page);
    // The worker standing by has followed every request.
    await page.waitForFunction(() => {
        const ids = new Set(window.coreLog.map((e) => e.id));
        const standby = Math.max(...ids);
        const of = (kind) => window.coreLog.filter((e) => e.id === standby && e.kind === kind).length;
        return ids.size >= 2 && of('post') > 0 && of('answer') === of('post');
    }, null, { timeout: 60000 });
    const [stale, ...later] = await page.evaluate(() => {
        const slider = document.getElementById('threshold');
        const low = Number(slider.min);
        return [low + 11, low + 22, low + 33, low + 44, low + 55, low + 66];
    });
    const mark = await page.evaluate(async ([first, rest]) => {
        const slider = document.getElementById('threshold');
        const move = (value) => {
            slider.value = String(value);
            slider.dispatchEvent(new Event('input', { bubbles: true }));
        };
        const mark = window.coreLog.length;
        move(first);
        // The run starts in its worker; then the slider moves on, five times.
        await new Promise((resolve) => requestAnimationFrame(resolve));
        for (const value of rest) move(value);
        return mark;
    }, [stale, later]);
    await page.waitForFunction((last) => document.getElementById('threshold-value').textContent.includes(String(last)) &&
        document.getElementById('view').dataset.ready === 'true', later.at(-1), { timeout: 60000 });
    await settled(page);
    const log = (await page.evaluate(() => window.coreLog)).slice(mark);
    const thresholdPosts = log.filter((e) => e.kind === 'post' && e.op === 'set' && e.field === Field.Threshold);
    const staleWorker = thresholdPosts[0].id;
    assert.equal(thresholdPosts[0].value, stale);
    const stopped = log.findIndex((e) => e.id === staleWorker && e.kind === 'terminate');
    assert.ok(stopped > 0, 'the worker of the stale run is stopped');
    assert.equal(log.filter((e) => e.id === staleWorker && e.kind === 'answer').length, 0, 'the stale run never answers');
    // Of the five later values only the last is ever sent to a worker, and no answer holds another.
    assert.deepEqual([...new Set(thresholdPosts.slice(1).map((e) => e.value))], [later.at(-1)]);
    const answered = log.filter((e) => e.kind === 'answer').map((e) => e.threshold);
    for (const value of [stale, ...later.slice(0, -1)]) assert.ok(!answered.includes(value), `an answer for ${value}`);
    // Answered on the picture's grid: the worker that took over held the state.
    const last = log.filter((e) => e.kind === 'answer' && e.threshold === later.at(-1));
    assert.ok(last.length > 0 && last.every((e) => e.gridWidth === 4000), JSON.stringify(last));
    await page.close();
});
