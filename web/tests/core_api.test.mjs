// The core's C API refuses what no control of the page could ask for, and
// leaves the state as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, Field, LabelList } from '../src/dervanel_core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));

// Everything a refused call could have changed.
function everything() {
    const fields = Object.fromEntries(Object.entries(Field).map(([name, id]) => [name, core.get(id)]));
    const w = core.get(Field.GridWidth);
    const h = core.get(Field.GridHeight);
    const cells = [];
    for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x) cells.push(core.cellGrey(x, y), core.cellValue(x, y));
    return { fields, cells, status: core.status() };
}

test('settings outside what the controls give are refused and change nothing', () => {
    core.start();
    core.step();
    const before = everything();
    const refused = [
        [Field.Transform, -1], [Field.Transform, 4], [Field.Input, 4], [Field.Mode, 3],
        [Field.Size, 9], [Field.Size, 401], [Field.Size, 100000], [Field.Speed, 0], [Field.Speed, 1001],
        [Field.Stage, 3], [Field.GridWidth, 20], [99, 1],
    ];
    for (const [field, value] of refused) {
        assert.equal(core.set(field, value), false, `field ${field} = ${value}`);
        assert.deepEqual(everything(), before, `field ${field} = ${value}`);
    }
    assert.equal(core.set(Field.Size, 400), true);
    assert.equal(core.get(Field.GridHeight), 400);
});

test('grids too small or too big to hold are refused and change nothing', () => {
    core.start();
    const before = everything();
    assert.equal(core.loadGrey([0, 0, 0, 0], 2, 2, 0), false);
    assert.equal(core.loadPixels(new Uint8Array(4 * 2 * 5), 2, 5), false);
    // 4 GiB of memory at most: a 20000 x 20000 grid's 6.4 GB do not fit.
    assert.equal(core.loadPixels(new Uint8Array(4), 20000, 20000), false);
    assert.deepEqual(everything(), before);
});

test('a press on the border ring or outside the grid paints nothing', () => {
    core.start();
    core.set(Field.Input, 0);
    const before = everything();
    // 15 cells over 600 pixels: 40 pixels a cell.
    for (const [x, y] of [[5, 300], [300, 599], [-1, 300], [300, 600], [700, 700]])
        assert.equal(core.paint(x, y, 600, 600, true), false, `${x}, ${y}`);
    assert.deepEqual(everything(), before);
    assert.equal(core.paint(45, 85, 600, 600, true), true);
    assert.equal(core.cellGrey(1, 2), core.get(Field.GreyMax));
});

test('the labels lists end, and the demo button has its five texts', () => {
    core.start();
    assert.equal(core.labels(LabelList.Transforms).length, 4);
    assert.equal(core.labels(LabelList.Inputs).length, 4);
    assert.equal(core.labels(LabelList.Modes).length, 3);
    assert.deepEqual(core.labels(LabelList.DemoButton),
        ['Start demo', 'Next demo step', 'Pause demo', 'Continue demo', 'Reset demo']);
    assert.equal(core.label(9, 0), null);
});
