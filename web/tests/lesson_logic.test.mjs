// The page's lesson rules that need no browser: which keys move the timeline
// where, the texts of where it stands and of the arithmetic, how a prediction
// is judged, and where a move leaves the demo's controller.
// Run: node --test web/tests/lesson_logic.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../package.json', import.meta.url));
const ts = require('typescript');

// A module of the page's TypeScript, its types stripped (it imports no other).
async function load(name) {
    const source = readFileSync(new URL(`../src/${name}.ts`, import.meta.url), 'utf8');
    const { outputText } = ts.transpileModule(source, {
        compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
    });
    return import(`data:text/javascript,${encodeURIComponent(outputText)}`);
}

const { timelineKey } = await load('timeline_keys');
const { positionText, sumText, verdictText } = await load('lesson_texts');
const { judgePrediction } = await load('prediction');
const { afterMove } = await load('controller');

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
    const candidate = { bestBefore: 43 };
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
