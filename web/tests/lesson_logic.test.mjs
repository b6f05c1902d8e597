// The page's lesson rules that need no browser: which keys move the timeline
// where, the texts of where it stands and of the arithmetic, how a prediction
// is judged, where a move leaves the demo's controller, the views a link
// keeps and the keyboard's cell cursor.
// Run: node --test web/tests/lesson_logic.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { DemoPhase, loadCore } from '../src/generated/core.js';
import { loadModule as load } from './ts_module.mjs';

const { timelineKey } = await load('timeline_keys');
const { positionText, sumText, verdictText } = await load('lesson_texts');
const { judgePrediction } = await load('prediction');
// Where a move leaves the controller is the core's rule, in the page's words.
const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const phaseNames = Object.fromEntries(Object.entries(DemoPhase).map(([name, phase]) => [phase, name.toLowerCase()]));
const afterMove = (position, end, animated) => phaseNames[core.controlAfterMove(position, end, animated ? 2 : 1)];
const { readViews, writeViews, damagedText, DefaultViews } = await load('link_views');
const { cursorKey, keepOnGrid, moveCursor } = await load('cell_cursor');

test('the timeline\'s keys work wherever the focus is, except in a control that uses them', () => {
    const cases = [
        // key, focus, with a modifier, move
        ['ArrowLeft', { tag: 'BODY' }, false, 'back'],
        ['ArrowRight', { tag: 'CANVAS' }, false, 'forward'],
        ['Home', { tag: 'BUTTON' }, false, 'reset'],
        ['End', { tag: 'INPUT', type: 'checkbox' }, false, 'end'],
        ['ArrowLeft', { tag: 'INPUT', type: 'file' }, false, 'back'],
        ['ArrowLeft', { tag: 'INPUT', type: 'range' }, false, null],
        ['Home', { tag: 'INPUT', type: 'number' }, false, null],
        ['End', { tag: 'INPUT', type: 'text' }, false, null],
        ['ArrowRight', { tag: 'INPUT', type: 'radio' }, false, null],
        ['ArrowRight', { tag: 'INPUT' }, false, null],
        ['ArrowLeft', { tag: 'SELECT' }, false, null],
        ['ArrowLeft', { tag: 'TEXTAREA' }, false, null],
        ['ArrowLeft', { tag: 'DIV', editable: true }, false, null],
        ['ArrowLeft', { tag: 'BODY' }, true, null], // Alt+Left: the browser's back
        [' ', { tag: 'BODY' }, false, null], // the space key keeps its own job
        ['ArrowUp', { tag: 'BODY' }, false, null],
    ];
    for (const [key, target, modifier, move] of cases)
        assert.equal(timelineKey(key, target, modifier), move, `${key} on ${JSON.stringify(target)}`);
});

test('the timeline names the step, the pass and the row', () => {
    assert.equal(positionText(37, 341, 'forward raster scan', 3), 'Step 37 of 341 · forward raster scan, row 3');
    assert.equal(positionText(0, 341, 'threshold and seed', null), 'Step 0 of 341 · threshold and seed');
    assert.equal(positionText(341, 341, '', null), 'Step 341 of 341');
    assert.equal(positionText(0, null, 'complete', null), '');
    assert.equal(sumText(33, 10, 43), '33 + 10 = 43');
    assert.equal(sumText(-15, -10, -25), '-15 - 10 = -25');
    const candidate = { texts: { bestBefore: '43' } };
    assert.equal(verdictText({ ...candidate, verdict: 'better' }), 'better than 43');
    assert.equal(verdictText({ ...candidate, verdict: 'tie' }), 'equal to 43: the earlier stays');
    assert.equal(verdictText({ ...candidate, verdict: 'worse' }), 'not better than 43');
});

test('a prediction is right only for the value the step leaves; anything but a whole number is asked again', () => {
    const cell = { x: 8, y: 8 };
    assert.deepEqual(judgePrediction('37', cell, 37), { right: true, text: 'Right: cell (8, 8) takes 37.' });
    assert.deepEqual(judgePrediction(' +37 ', cell, 37), { right: true, text: 'Right: cell (8, 8) takes 37.' });
    assert.deepEqual(judgePrediction('-5', cell, 5), { right: false, text: 'Not quite: cell (8, 8) takes 5, not -5.' });
    for (const typed of ['', ' ', '3.5', '1e2', 'abc', '--3'])
        assert.ok('error' in judgePrediction(typed, cell, 0), `"${typed}"`);
});

test('a move along the timeline leaves the controller ready, stepping, paused or finished', () => {
    assert.equal(afterMove(0, 341, false), 'ready');
    assert.equal(afterMove(0, 341, true), 'ready');
    assert.equal(afterMove(12, 341, false), 'stepping');
    assert.equal(afterMove(12, 341, true), 'paused');
    assert.equal(afterMove(341, 341, true), 'finished');
});

// A 15 x 15 grid shown with the Euclidean chamfer (3) of four transforms; six presets.
const limits = { transforms: 4, mainTransform: 3, maxCompared: 3, presets: 6, width: 15, height: 15 };
const lesson = '#t=3&i=1&w=15&h=15&th=70&m=1&sp=20&n=341';

test('a link\'s views round-trip; a link without them, as the page wrote before, gets the defaults', () => {
    const views = { ...DefaultViews, layer: 'error', compared: [0, 2], difference: [3, 0], preset: 5, inspected: { x: 14, y: 0 }, predict: true };
    const written = writeViews(views);
    assert.equal(written, '&v=e&c=0.2&d=3.0&p=5&x=14.0&pr=1');
    assert.deepEqual(readViews(lesson + written, limits), { views, damaged: [] });
    assert.equal(writeViews(DefaultViews), '');
    assert.deepEqual(readViews(lesson, limits), { views: DefaultViews, damaged: [] });
});

test('the page\'s own transform and the nearest-edge layer round-trip in a link\'s views', () => {
    for (const [variant, nearest, written] of [['exact', false, '&tv=e'], ['mended', true, '&tv=m&ne=1'], [null, true, '&ne=1']]) {
        const views = { ...DefaultViews, variant, nearest };
        assert.equal(writeViews(views), written);
        assert.deepEqual(readViews(lesson + written, limits), { views, damaged: [] }, written);
    }
});

// Side by side the mended 8-point rule is a transform of its own (4), so
// that with the mended rule on, the defined 8-point rule (3) may be shown beside it.
test('with the mended rule on, the defined 8-point rule may be beside it, and the mended rule beside the defined one', () => {
    const mendedLimits = { ...limits, transforms: 5, mended: { of: 3, as: 4 } };
    const cases = [
        // the link's views, what they read as (null: the side by side is damaged)
        ['&tv=m&c=3', { variant: 'mended', compared: [3] }],
        ['&tv=m&c=3&d=4.3', { variant: 'mended', compared: [3], difference: [4, 3] }],
        ['&c=4', { compared: [4] }],
        ['&c=4&d=3.4', { compared: [4], difference: [3, 4] }],
        ['&tv=m&c=4', null],
        ['&c=3', null],
        ['&tv=e&c=3', null],
    ];
    for (const [written, read] of cases) {
        const { views, damaged } = readViews(lesson + written, mendedLimits);
        if (read === null) assert.deepEqual(damaged, ['the transforms side by side'], written);
        else assert.deepEqual({ views, damaged }, { views: { ...DefaultViews, ...read }, damaged: [] }, written);
    }
});

test('a view that cannot be read takes its default and is named; the others hold', () => {
    const cases = [
        // the field, the part named
        ['v=x', 'the view layer'],
        ['c=3', 'the transforms side by side'], // the main transform
        ['c=0.0', 'the transforms side by side'],
        ['c=0.1.2.0', 'the transforms side by side'],
        ['c=4', 'the transforms side by side'],
        ['c=', 'the transforms side by side'],
        ['d=1.2', 'the difference map'], // not shown
        ['d=3.3', 'the difference map'],
        ['d=3.0.2', 'the difference map'],
        ['p=6', 'the failure lab preset'],
        ['p=-1', 'the failure lab preset'],
        ['x=15.0', 'the inspected cell'],
        ['x=0.15', 'the inspected cell'],
        ['x=1', 'the inspected cell'],
        ['x=1.2e1', 'the inspected cell'],
        ['x=99999999.1', 'the inspected cell'],
        ['pr=2', 'predict-then-reveal'],
        ['tv=x', 'the exact or mended transform'],
        ['tv=', 'the exact or mended transform'],
        ['ne=2', 'the nearest-edge layer'],
    ];
    // Beside the part tampered: a layer, a side by side and (but for a side
    // by side tampered, which it needs) a difference map that hold.
    const held = { v: ['v=e', 'layer', 'error'], c: ['c=0', 'compared', [0]], d: ['d=3.0', 'difference', [3, 0]] };
    const names = { v: 'layer', c: 'compared', d: 'difference', p: 'preset', x: 'inspected', pr: 'predict', tv: 'variant', ne: 'nearest' };
    for (const [field, part] of cases) {
        const key = field.slice(0, field.indexOf('='));
        const kept = Object.entries(held).filter(([k]) => k !== key && !(key === 'c' && k === 'd'));
        const { views, damaged } = readViews([lesson, ...kept.map(([, [f]]) => f), field].join('&'), limits);
        assert.deepEqual(damaged, [part], field);
        assert.deepEqual(views[names[key]], DefaultViews[names[key]], `${field}: the default`);
        for (const [, [, name, value]] of kept) assert.deepEqual(views[name], value, `${field}: ${name} holds`);
    }
    // A side by side that cannot be read takes its difference map with it.
    assert.deepEqual(readViews(`${lesson}&c=9&d=3.0`, limits).damaged, ['the transforms side by side', 'the difference map']);
    assert.equal(damagedText(['the view layer']), 'Part of this link could not be read (the view layer); the page shows its default.');
    assert.equal(damagedText(['a', 'b']), 'Part of this link could not be read (a; b); the page shows their defaults.');
    assert.equal(damagedText([]), '');
});

test('the view\'s cell cursor moves with the arrows while inspecting and stays on the grid', () => {
    assert.equal(cursorKey('ArrowUp', true), 'up');
    assert.equal(cursorKey('Enter', true), 'inspect');
    assert.equal(cursorKey('ArrowUp', false), null); // drawing: the arrows are the timeline's
    assert.equal(cursorKey('ArrowLeft', true, true), null);
    assert.equal(cursorKey('Home', true), null); // Home and End keep their timeline moves
    const grid = { width: 4, height: 3 };
    assert.deepEqual(moveCursor({ x: 0, y: 0 }, 'left', grid), { x: 0, y: 0 });
    assert.deepEqual(moveCursor({ x: 0, y: 0 }, 'right', grid), { x: 1, y: 0 });
    assert.deepEqual(moveCursor({ x: 3, y: 2 }, 'down', grid), { x: 3, y: 2 });
    assert.deepEqual(moveCursor({ x: 3, y: 2 }, 'up', grid), { x: 3, y: 1 });
    assert.deepEqual(keepOnGrid({ x: 9, y: 9 }, grid), { x: 3, y: 2 }); // the grid was made smaller
});
