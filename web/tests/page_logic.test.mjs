// The page's own logic that needs no browser: the demo controller's
// transitions as the window makes them (the core's controller, reached
// through its binding), and the bridge to the core's worker under bursts of
// requests (a worker that records what it is sent stands in).
// Run: node --test web/tests/page_logic.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { DemoEffect, DemoEvent, DemoPhase, Field, loadCore } from '../src/generated/core.js';

const require = createRequire(new URL('../package.json', import.meta.url));
const ts = require('typescript');

// A module of the page's TypeScript, its types stripped, as a file of its own
// (the bridge finds its worker beside itself).
const scratch = mkdtempSync(join(tmpdir(), 'dervanel-page-logic-'));
async function load(name) {
    const source = readFileSync(new URL(`../src/${name}.ts`, import.meta.url), 'utf8');
    const { outputText } = ts.transpileModule(source, {
        compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
    });
    const file = join(scratch, `${name}.mjs`);
    writeFileSync(file, outputText);
    return import(pathToFileURL(file).href);
}

// The controller is the core's; the table below names its phases, events
// and effects as the page's words.
const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const phaseOf = {
    complete: DemoPhase.Complete, ready: DemoPhase.Ready, stepping: DemoPhase.Stepping,
    running: DemoPhase.Running, paused: DemoPhase.Paused, finished: DemoPhase.Finished,
};
const nameOf = (phase) => Object.keys(phaseOf).find((name) => phaseOf[name] === phase);
const Labels = ['start', 'nextStep', 'pause', 'continue', 'reset'];
// What a press asks of the core: a step, the reset, or nothing (the page's
// own clock runs the animation).
const effectName = (effect) => (effect === DemoEffect.Step ? 'step' : effect === DemoEffect.Reset ? 'reset' : 'none');
function next(state, event, animated) {
    const demoMode = animated ? 2 : 1;
    const [e, mode] = {
        press: [DemoEvent.Press, demoMode],
        restart: [DemoEvent.Restart, demoMode],
        finished: [DemoEvent.Finished, demoMode],
        modeComplete: [DemoEvent.ModeChanged, 0],
        modeDemo: [DemoEvent.ModeChanged, demoMode],
    }[event];
    const t = core.controlNext(phaseOf[state], e, mode);
    return { state: nameOf(t.phase), effect: effectName(t.effect) };
}
const buttonLabel = (state) => Labels[core.controlButton(phaseOf[state])];
const buttonEnabled = (state) => core.controlEnabled(phaseOf[state]);

// ---- the controller ----

// What the window does: the state a press or a change leaves, the demo
// button's label and whether it can be pressed, and what the press asks of
// the core. `animated` is whether the mode is "Animated demo".
const States = ['complete', 'ready', 'stepping', 'running', 'paused', 'finished'];
const Demo = ['ready', 'stepping', 'running', 'paused', 'finished'];
const transitions = [
    // state, event, animated -> state, label, button enabled, effect
    // Presses: start or step, pause, continue, reset; nothing in "Complete transform".
    ['ready', 'press', false, 'stepping', 'nextStep', true, 'step'],
    ['stepping', 'press', false, 'stepping', 'nextStep', true, 'step'],
    ['ready', 'press', true, 'running', 'pause', true, 'none'],
    ['running', 'press', true, 'paused', 'continue', true, 'none'],
    ['paused', 'press', true, 'running', 'pause', true, 'none'],
    ['finished', 'press', false, 'ready', 'start', true, 'reset'],
    ['finished', 'press', true, 'ready', 'start', true, 'reset'],
    ['complete', 'press', false, 'complete', 'start', false, 'none'],
    ['complete', 'press', true, 'complete', 'start', false, 'none'],
    // Switching to "Complete transform" from anywhere, and back to a demo from anywhere.
    ...States.flatMap((s) => [false, true].map((a) => [s, 'modeComplete', a, 'complete', 'start', false, 'none'])),
    ...States.flatMap((s) => [false, true].map((a) => [s, 'modeDemo', a, 'ready', 'start', true, 'none'])),
    // A restart (a setting, a drawn cell, a picture) starts the demo again; it
    // leaves "Complete transform" as it is.
    ...Demo.flatMap((s) => [false, true].map((a) => [s, 'restart', a, 'ready', 'start', true, 'none'])),
    ['complete', 'restart', false, 'complete', 'start', false, 'none'],
    // The demo's last step shown.
    ...Demo.flatMap((s) => [false, true].map((a) => [s, 'finished', a, 'finished', 'reset', true, 'none'])),
    ['complete', 'finished', false, 'complete', 'start', false, 'none'],
];

test('the controller makes every transition the window makes: state, label, button and effect', () => {
    for (const [state, event, animated, after, label, enabled, effect] of transitions) {
        const row = `${state} + ${event}${animated ? ' (animated)' : ''}`;
        const t = next(state, event, animated);
        assert.deepEqual([t.state, buttonLabel(t.state), buttonEnabled(t.state), t.effect], [after, label, enabled, effect], row);
    }
});

test('the demo button goes from "Complete transform" back to a demo that steps and runs', () => {
    // The sequences a student makes, each press after the switch answering.
    for (const animated of [false, true]) {
        let state = 'ready';
        for (const event of ['press', 'modeComplete', 'press', 'modeDemo']) state = next(state, event, animated).state;
        assert.equal(buttonEnabled(state), true, `animated ${animated}`);
        const t = next(state, 'press', animated);
        assert.deepEqual([t.state, t.effect], animated ? ['running', 'none'] : ['stepping', 'step']);
    }
});

// ---- the bridge ----

// Stands in for the core's worker: records each request it is sent and
// answers when the test says.
class RecordingWorker {
    static last = null;
    constructor(url) {
        this.url = String(url);
        this.sent = [];
        this.onmessage = null;
        RecordingWorker.last = this;
    }
    postMessage(message) {
        if (message.op !== 'recycle') this.sent.push(structuredClone(message));
    }
    answer() {
        this.onmessage({ data: { answered: this.sent.length } });
    }
}
globalThis.Worker = RecordingWorker;
const { CoreBridge } = await load('bridge');

function bridgeWithWorker() {
    const answers = [];
    const bridge = new CoreBridge((answer, epoch) => answers.push({ answer, epoch }));
    const worker = RecordingWorker.last;
    // Answers every request until none is waiting; returns all the worker was sent.
    const drain = () => {
        for (let guard = 0; bridge.busy && guard < 1000; ++guard) worker.answer();
        return worker.sent;
    };
    return { bridge, worker, answers, drain };
}

// What the core's state becomes after the requests, as the worker applies
// them: every setting as set, and each step on the grid of the settings before it.
function applied(requests) {
    const settings = {};
    let steps = 0;
    const steppedOn = [];
    for (const r of requests) {
        if (r.op === 'set') {
            settings[r.field] = r.value;
            if (r.field !== Field.Speed) steps = 0;
        } else if (r.op === 'step') {
            steps += r.count;
            steppedOn.push(JSON.stringify(settings));
        } else if (r.op === 'reset') steps = 0;
    }
    return { settings, steps, steppedOn: [...new Set(steppedOn)] };
}

// The settings a link brings, in the order the page sends them when it opens.
const linkBurst = [
    { op: 'set', field: Field.Mode, value: 1 },
    { op: 'set', field: Field.Transform, value: 3 },
    { op: 'set', field: Field.Input, value: 2 },
    { op: 'set', field: Field.Size, value: 21 },
    { op: 'set', field: Field.Threshold, value: 44 },
    { op: 'set', field: Field.Speed, value: 250 },
    { op: 'set', field: Field.Mode, value: 2 },
    { op: 'timeline', move: { to: 'step', step: 30 } },
];

test('a burst of settings, as a link sends them, reaches the core whole and in order', () => {
    for (const inFlight of [false, true]) {
        const { bridge, worker, drain } = bridgeWithWorker();
        if (inFlight) bridge.send({ op: 'start', width: 600, height: 600 }, 0);
        for (const r of linkBurst) bridge.send(r, 0);
        // One request at a time: nothing more goes before an answer.
        assert.equal(worker.sent.length, 1);
        const sent = drain().filter((r) => r.op !== 'start');
        assert.deepEqual(applied(sent), applied(linkBurst), `behind a request in flight: ${inFlight}`);
        // Nothing here repeats a field back to back: every request goes.
        assert.deepEqual(sent, linkBurst);
        assert.equal(bridge.busy, false);
    }
});

test('a slider dragged over many values costs one transform for the latest; steps behind values keep their place', () => {
    const cases = [
        {
            name: 'a drag of the size slider',
            requests: [12, 13, 14, 15, 16, 17].map((value) => ({ op: 'set', field: Field.Size, value })),
            posted: 2, // the first goes at once, the rest as one
        },
        {
            name: 'steps between slider values',
            requests: [
                { op: 'set', field: Field.Size, value: 10 },
                { op: 'set', field: Field.Size, value: 11 },
                { op: 'step', count: 1 },
                { op: 'step', count: 1 },
                { op: 'set', field: Field.Size, value: 12 },
                { op: 'step', count: 1 },
                { op: 'set', field: Field.Threshold, value: 30 },
                { op: 'set', field: Field.Size, value: 13 },
                { op: 'step', count: 3 },
            ],
            posted: 8, // each step between two settings runs on the first
        },
        {
            name: 'steps behind a speed change, which does not restart the demo',
            requests: [
                { op: 'step', count: 1 },
                { op: 'step', count: 2 },
                { op: 'set', field: Field.Speed, value: 40 },
                { op: 'set', field: Field.Speed, value: 50 },
                { op: 'step', count: 4 },
            ],
            posted: 4,
        },
        {
            name: 'a timeline dragged, then a move of another kind',
            requests: [
                { op: 'timeline', move: { to: 'step', step: 3 } },
                { op: 'timeline', move: { to: 'step', step: 9 } },
                { op: 'timeline', move: { to: 'step', step: 7 } },
                { op: 'timeline', move: { to: 'end' } },
                { op: 'timeline', move: { to: 'step', step: 2 } },
            ],
            posted: 4,
        },
    ];
    for (const c of cases) {
        const { bridge, drain } = bridgeWithWorker();
        for (const r of c.requests) bridge.send(r, 0);
        const sent = drain();
        assert.deepEqual(applied(sent), applied(c.requests), c.name);
        assert.equal(sent.length, c.posted, c.name);
        if (c.requests[0].op === 'timeline') {
            const moves = sent.map((r) => r.move.to === 'step' ? r.move.step : r.move.to);
            assert.deepEqual(moves, [3, 7, 'end', 2], c.name);
        }
    }
});

test('strokes of the pen paint in one go, in order; requests of another epoch never merge', () => {
    const { bridge, answers, drain } = bridgeWithWorker();
    const points = [[1, 1], [2, 1], [3, 2], [3, 3]].map(([x, y], i) => ({ x, y, set: i !== 2 }));
    bridge.send({ op: 'view', width: 600, height: 600 }, 0);
    for (const p of points) bridge.send({ op: 'paint', points: [p] }, 0);
    bridge.send({ op: 'set', field: Field.Size, value: 20 }, 0);
    bridge.send({ op: 'set', field: Field.Size, value: 22 }, 1);
    bridge.send({ op: 'step', count: 1 }, 1);
    bridge.send({ op: 'step', count: 1 }, 2);
    const sent = drain();
    assert.deepEqual(sent.map((r) => r.op), ['view', 'paint', 'set', 'set', 'step', 'step']);
    assert.deepEqual(sent[1].points, points);
    // Each answer comes back with the epoch of the request it answers.
    assert.deepEqual(answers.map((a) => a.epoch), [0, 0, 0, 1, 1, 2]);
});
