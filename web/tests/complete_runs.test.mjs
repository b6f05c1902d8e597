// The WebAssembly core on the engine's complete-run cases: altered states,
// noisy pictures, switching to "Complete transform" in the middle of a demo,
// rows wider than a block of the row kernels. The expected states are the
// native core's, from the table tests/web/complete_run_table.cpp writes at
// build time (build/tests/complete_runs.txt; DERVANEL_COMPLETE_RUNS names it).
// Run: node --test web/tests/complete_runs.test.mjs (DERVANEL_CORE names the .wasm).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, Field } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const tablePath = process.env.DERVANEL_COMPLETE_RUNS ?? `${top}/build/tests/complete_runs.txt`;
const SingleStepDemo = 1;

// The file's format is described at the top of the program that writes it.
function readTable(path) {
    const lines = readFileSync(path, 'utf8').split('\n').filter((l) => l.length > 0 && !l.startsWith('#'));
    let at = 0;
    const take = (key) => {
        const line = lines[at++];
        if (line === undefined || !(line === key || line.startsWith(`${key} `)))
            throw new Error(`line ${at}: expected "${key}", got "${line}"`);
        return line.slice(key.length + 1);
    };
    const numbers = (text) => (text.length > 0 ? text.split(' ').map(Number) : []);
    const state = (head) => {
        const [stage, scanX, scanY] = numbers(head);
        return { stage, scan: [scanX, scanY], status: take('status') };
    };
    const maps = () => ({ cells: numbers(take('cells')), vectors: numbers(take('vectors')) });
    const grids = [];
    while (at < lines.length) {
        const [name, width, height, threshold] = take('grid').split(' ');
        const grid = { name, width: Number(width), height: Number(height), threshold: Number(threshold), transforms: [] };
        grid.grey = numbers(take('grey'));
        grids.push(grid);
        while (at < lines.length && lines[at].startsWith('transform ')) {
            const transform = { transform: Number(take('transform')), runs: [] };
            transform.stepped = { ...state(take('stepped')), ...maps() };
            grid.transforms.push(transform);
            while (at < lines.length && lines[at].startsWith('run ')) {
                const [steps, count, ...rest] = numbers(take('run'));
                const altered = Array.from({ length: count }, (_, i) => rest.slice(3 * i, 3 * i + 3));
                const run = { steps, altered, ...state(take('state')) };
                if (lines[at] === 'as stepped') {
                    ++at;
                    Object.assign(run, { cells: transform.stepped.cells, vectors: transform.stepped.vectors });
                } else Object.assign(run, maps());
                transform.runs.push(run);
            }
        }
    }
    return grids;
}

const grids = readTable(tablePath);

function coreState(grid) {
    const cells = [];
    const vectors = [];
    for (let y = 0; y < grid.height; ++y)
        for (let x = 0; x < grid.width; ++x) {
            cells.push(core.cellValue(x, y));
            vectors.push(...core.cellVector(x, y));
        }
    return { stage: core.get(Field.Stage), scan: [core.get(Field.ScanX), core.get(Field.ScanY)], status: core.status(), cells, vectors };
}

// Where two states part, in words, so that a failure on a grid of 42000 cells stays readable.
function firstDifference(grid, actual, expected) {
    for (const key of ['stage', 'status']) if (actual[key] !== expected[key]) return `${key}: ${actual[key]}, expected ${expected[key]}`;
    if (actual.scan.join() !== expected.scan.join()) return `scan ${actual.scan}, expected ${expected.scan}`;
    for (const [key, per] of [['cells', 1], ['vectors', 2]]) {
        const i = actual[key].findIndex((v, i) => v !== expected[key][i]);
        if (i >= 0) {
            const cell = Math.floor(i / per);
            return `${key} of (${cell % grid.width}, ${Math.floor(cell / grid.width)}): ${actual[key][i]}, expected ${expected[key][i]}`;
        }
        if (actual[key].length !== expected[key].length) return `${key}: ${actual[key].length} values`;
    }
    return null;
}

test('the table holds every grid of the native complete-run tests, with altered runs', () => {
    assert.ok(grids.length >= 20);
    // The widest row the core takes: one whole block of the row kernels, to its last column.
    assert.ok(grids.some((g) => g.width === 4096), 'a row of one whole block');
    const runs = grids.flatMap((g) => g.transforms.flatMap((t) => t.runs));
    assert.ok(runs.some((r) => r.altered.length > 0));
    assert.ok(runs.filter((r) => r.altered.length === 0).length > 500);
});

for (const grid of grids) {
    test(`${grid.name}: single steps and complete runs from the middle leave the native states`, () => {
        for (const t of grid.transforms) {
            core.start();
            assert.ok(core.loadGrey(grid.grey, grid.width, grid.height, grid.threshold));
            core.set(Field.Mode, SingleStepDemo);
            core.set(Field.Transform, t.transform);
            while (core.get(Field.Stage) < core.get(Field.CompleteStage)) core.step();
            const stepped = firstDifference(grid, coreState(grid), t.stepped);
            assert.equal(stepped, null, `transform ${t.transform}, stepped to the end`);
            for (const run of t.runs) {
                core.reset();
                for (let i = 0; i < run.steps; ++i) core.step();
                for (const [x, y, value] of run.altered) assert.ok(core.setCellValue(x, y, value));
                core.switchToComplete();
                const where = `transform ${t.transform}, "Complete transform" after ${run.steps} steps` +
                    (run.altered.length > 0 ? `, ${run.altered.length} cells altered` : '');
                assert.equal(firstDifference(grid, coreState(grid), run), null, where);
                core.set(Field.Mode, SingleStepDemo);
                core.set(Field.Transform, t.transform);
            }
        }
    });
}
