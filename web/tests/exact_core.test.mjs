// The WebAssembly core's own transforms and nearest-edge map (web/core/exact_api.h)
// under Node, against the companion tool's reports of the same grids: every
// step of the exact distance, and every cell's points for every transform.
// Run: node --test web/tests/exact_core.test.mjs (after scripts/web.sh --build).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, Field, LabelList } from '../src/generated/core.js';
import { exactCore, ExactNone, ExactNotReached } from '../src/generated/core.js';
import { toolJson } from './page_support.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const exact = exactCore(core);
const LargeValue = 400000000; // what the tool prints for a cell not reached yet
const keywords = ['cityblock', 'chamfer', 'euclidean4', 'euclidean8'];

// Grids of the tool's options and the same through the core's settings.
const grids = [
    { args: [], settings: [] },
    { args: ['--input', '2', '--size', '12'], settings: [[Field.Input, 2], [Field.Size, 12]] },
    { args: ['--input', '3', '--size', '11', '--threshold', '40'], settings: [[Field.Input, 3], [Field.Size, 11], [Field.Threshold, 40]] },
];

function makeGrid(settings, mode) {
    core.start();
    exact.setMended(false);
    core.set(Field.Mode, mode);
    for (const [field, value] of settings) assert.ok(core.set(field, value));
}

test('every step of the exact distance holds what the tool prints at that step', () => {
    for (const { args, settings } of grids) {
        makeGrid(settings, 1);
        const w = core.get(Field.GridWidth);
        const h = core.get(Field.GridHeight);
        const end = exact.open(0);
        assert.equal(end, w + h);
        for (let step = 0; step <= end; ++step) {
            assert.ok(exact.go(step));
            const report = toolJson(['--transform', 'exact', '--mode', 'step', '--steps', String(step), ...args]);
            // Not reached yet: the tool prints the far end of the cell's side.
            const printed = report.distanceMap.map((row) => row.map((v) => (Math.abs(v) === LargeValue ? 'not reached' : v)));
            const shown = printed.map((row, y) => row.map((_, x) => {
                const v = exact.value(x, y);
                return v === ExactNone ? null : v === ExactNotReached ? 'not reached' : v;
            }));
            assert.deepEqual(shown, printed, `${args.join(' ')} step ${step}`);
            const work = exact.step();
            const last = report.lastStep;
            if (last === null) assert.equal(work, null);
            else if ('column' in last) {
                const none = (v) => (v === ExactNone ? null : v);
                assert.deepEqual({ column: work.column, cells: work.cells.map(none), gap: work.gap.map(none) },
                    { column: last.column, cells: last.cells, gap: last.gap }, `${args.join(' ')} step ${step}`);
            } else {
                assert.equal(work.row, last.row);
                assert.deepEqual(work.parabolas.map((p) => p.column / 2), last.parabolas.map((p) => p.column), `step ${step} parabolas`);
                assert.deepEqual(work.envelope.map((p) => [p.fromCell, p.column / 2]), last.envelope.map((p) => [p.fromCell, p.column]), `step ${step} envelope`);
            }
        }
    }
});

test('every cell\'s nearest edge points and the count are the tool\'s, for every transform and the mended rule', () => {
    const transforms = core.labels(LabelList.Transforms).length;
    for (const { args, settings } of grids)
        for (let t = 0; t <= transforms; ++t) {
            const mended = t === transforms;
            makeGrid(settings, 0);
            core.set(Field.Transform, mended ? 3 : t);
            if (mended) exact.setMended(true);
            core.finishPaint();
            assert.equal(exact.nearestMeasure(), 1);
            const report = toolJson(['--nearest', '--mode', 'complete', '--transform', mended ? 'euclidean8-mended' : keywords[t], ...args]);
            const pixels = (p) => (p ? [p.x / 2, p.y / 2] : null);
            const cells = report.exactNearest.map((row, y) => row.map((_, x) => exact.nearestCell(x, y)));
            const what = `${args.join(' ')} ${mended ? 'mended' : keywords[t]}`;
            assert.deepEqual(cells.map((row) => row.map((c) => pixels(c.exact))), report.exactNearest, `${what}: exact`);
            assert.deepEqual(cells.map((row) => row.map((c) => pixels(c.own))), report.transformNearest, `${what}: own`);
            assert.deepEqual(cells.map((row) => row.map((c) => (c.missed ? 1 : 0))), report.notNearest, `${what}: marks`);
            assert.equal(exact.nearestMissed(), report.notNearestCount, what);
        }
});
