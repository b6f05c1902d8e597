// The wasm core replays the known answers of tests/data/transforms.txt through
// its C API: every recorded state of single steps, and the end a complete run
// leaves, as the native engine's tests check them.
// Run: node --test web/tests/known_answers.test.mjs (DERVANEL_CORE names the .wasm).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, Field } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const corePath = process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`;
const core = await loadCore(readFileSync(corePath));

const SingleStepDemo = 1;
const CompleteTransform = 0;

// The file's format is described at its top.
function readCases(path) {
    const lines = readFileSync(path, 'utf8').split('\n').filter((l) => l.length > 0 && !l.startsWith('#'));
    let at = 0;
    const next = () => {
        if (at >= lines.length) throw new Error('the file ends early');
        return lines[at++];
    };
    const expect = (keyword) => {
        const line = next();
        if (!line.startsWith(keyword)) throw new Error(`expected "${keyword}", got "${line}"`);
        return line.slice(keyword.length + 1);
    };
    const rows = (h, parse) => Array.from({ length: h }, () => next().trim().split(/\s+/).map(parse)).flat();
    const setting = (settings, key) => settings.split(' ').find((w) => w.startsWith(`${key}=`))?.slice(key.length + 1);
    const cases = [];
    while (at < lines.length) {
        const name = next().slice('case '.length);
        const settings = expect('settings');
        const picture = setting(settings, 'picture');
        const [width, height] = (picture ?? setting(settings, 'size')).split('x').map(Number);
        const c = {
            name,
            transform: Number(setting(settings, 'transform')),
            input: picture ? -1 : Number(setting(settings, 'input')),
            width,
            height,
        };
        expect('grey');
        c.grey = rows(height, Number);
        c.threshold = Number(expect('threshold'));
        c.snapshots = [];
        let line = next();
        while (line === 'snapshot') {
            const s = { calls: Number(expect('calls')), stage: Number(expect('stage')) };
            [s.scanX, s.scanY] = expect('scan').split(' ').map(Number);
            s.status = expect('status');
            expect('distance');
            s.distances = rows(height, Number);
            line = next();
            if (line === 'offsets') {
                s.offsets = rows(height, (pair) => pair.split(',').map(Number)).flat();
                line = next();
            }
            c.snapshots.push(s);
        }
        if (line !== 'end') throw new Error(`${name}: expected "end", got "${line}"`);
        cases.push(c);
    }
    return cases;
}

const cases = readCases(`${top}/tests/data/transforms.txt`);

// The case's input, transform and threshold in the given mode, from a fresh start.
function build(c, mode) {
    core.start();
    core.set(Field.Mode, SingleStepDemo);
    core.set(Field.Transform, c.transform);
    // A built-in input at a size the size slider gives; other grids load as grey levels.
    if (c.input >= 0 && c.width === c.height && core.set(Field.Size, c.width)) {
        core.set(Field.Input, c.input);
        core.set(Field.Threshold, c.threshold);
        assert.deepEqual(grid(c, (x, y) => core.cellGrey(x, y)), c.grey, `${c.name}: input pattern`);
    } else {
        assert.ok(core.loadGrey(c.grey, c.width, c.height, c.threshold), `${c.name}: grey levels load`);
    }
    core.set(Field.Mode, mode);
}

function grid(c, cell) {
    const values = [];
    for (let y = 0; y < c.height; ++y) for (let x = 0; x < c.width; ++x) values.push(cell(x, y));
    return values;
}

function expectState(c, expected, where) {
    const actual = {
        stage: core.get(Field.Stage),
        scan: [core.get(Field.ScanX), core.get(Field.ScanY)],
        status: core.status(),
        distances: grid(c, (x, y) => core.cellValue(x, y)),
    };
    const wanted = {
        stage: expected.stage,
        scan: [expected.scanX, expected.scanY],
        status: expected.status,
        distances: expected.distances,
    };
    if (expected.offsets) {
        actual.offsets = grid(c, (x, y) => core.cellVector(x, y)).flat();
        wanted.offsets = expected.offsets;
    }
    assert.deepEqual(actual, wanted, `${c.name}, ${where}`);
}

test('the file holds every transform with its stages', () => {
    assert.equal(cases.length, 14);
    assert.deepEqual(new Set(cases.map((c) => c.transform)), new Set([0, 1, 2, 3]));
});

for (const c of cases) {
    test(`${c.name}: single steps pass through every recorded state`, () => {
        build(c, SingleStepDemo);
        let calls = 0;
        for (const expected of c.snapshots) {
            for (; calls < expected.calls; ++calls) core.step();
            expectState(c, expected, `after ${calls} single steps (stage ${expected.stage})`);
        }
    });

    test(`${c.name}: "Complete transform" leaves the recorded end`, () => {
        const summaries = [
            'Signed weighted distance transform using the city-block metric',
            'Signed weighted distance transform using the chamfer metric',
            'Signed 4-point (city-block) Euclidean distance transform',
            'Signed 8-point (chamfer) Euclidean distance transform',
        ];
        build(c, CompleteTransform);
        const finished = { ...c.snapshots.at(-1), status: summaries[c.transform] };
        expectState(c, finished, '"Complete transform" from the reset');
    });
}
