// The core's C API refuses what no control of the page could ask for, and
// leaves the state as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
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

// How exact the transform is: the core's error API (web/core/error_api.h).
const { errorCore, Figure, Measured, NoValue } = await import('../src/error_core.js');
const { execFileSync } = await import('node:child_process');
const labText = readFileSync(`${top}/lesson/failure_lab_layouts.txt`, 'utf8');
const tool = process.env.DERVANEL_GRID ?? `${top}/build/tools/dervanel-grid`;
const errors = errorCore(core);

function toolJson(args) {
    return JSON.parse(execFileSync(tool, [...args, '--format', 'json']).toString());
}

test('the error layer is measured only for a finished transform that fits; a refusal drops the last measure', () => {
    core.start();
    core.set(Field.Mode, 1);
    core.step();
    assert.equal(errors.measure(), Measured.Unfinished);
    assert.equal(errors.render(600, 600), null);
    assert.equal(errors.exactCell(7, 7), NoValue);
    assert.equal(errors.figure(Figure.Cells), 0);
    core.complete();
    assert.equal(errors.measure(), Measured.Done);
    assert.notEqual(errors.exactCell(7, 7), NoValue);
    for (const [x, y] of [[-1, 0], [0, -1], [15, 0], [0, 15]]) assert.equal(errors.errorCell(x, y), NoValue, `${x}, ${y}`);
    assert.equal(errors.figure(99), 0);
    for (const [w, h] of [[0, 600], [600, 0], [8193, 10]]) assert.equal(errors.render(w, h), null, `${w} x ${h}`);
    // Beyond the exact map's 4096 cells a side: refused, the last measure dropped.
    assert.equal(core.loadGrey(new Array(4097 * 3).fill(0), 4097, 3, 70), true);
    core.set(Field.Mode, 0);
    assert.equal(errors.measure(), Measured.TooBig);
    assert.equal(errors.render(100, 100), null);
    assert.equal(errors.errorCell(1, 1), NoValue);
});

test("the figures, maps and worst cell are the tool's for each transform of the default grid", () => {
    for (const transform of [0, 1, 2, 3]) {
        core.start();
        core.set(Field.Mode, 0);
        core.set(Field.Transform, transform);
        assert.equal(errors.measure(), Measured.Done);
        const expected = toolJson(['--transform', String(transform), '--error']);
        const f = errors.figures();
        const figures = expected.figures;
        assert.deepEqual(
            [f.Cells, f.MaxOverTenths / 10, f.MaxUnderTenths / 10, f.WorstX, f.WorstY, f.WorstTenths / 10],
            [figures.cells, figures.maxOverPixels, figures.maxUnderPixels, figures.worstX, figures.worstY, figures.worstPixels],
            `transform ${transform}`);
        for (const name of ['MaxOverRelative', 'MaxUnderRelative', 'MeanPixels', 'RmsPixels', 'ShareOff']) {
            const key = name[0].toLowerCase() + name.slice(1);
            assert.ok(Math.abs(f[name] - figures[key]) <= 5e-5, `transform ${transform}: ${name}`);
        }
        const exact = toolJson(['--exact']).exactMap;
        for (let y = 0; y < 15; ++y)
            for (let x = 0; x < 15; ++x) {
                assert.equal(errors.errorCell(x, y), expected.errorMap[y][x], `error of ${x}, ${y}`);
                assert.equal(errors.exactCell(x, y), exact[y][x], `exact of ${x}, ${y}`);
            }
    }
});

test('the error layer is the picture the tool renders, legend band included', () => {
    core.start();
    core.set(Field.Input, 3);
    core.set(Field.Size, 11);
    core.set(Field.Transform, 3);
    core.set(Field.Mode, 0);
    assert.equal(errors.measure(), Measured.Done);
    const rgba = errors.render(450, 300);
    const legend = errors.legendHeight();
    const file = join(tmpdir(), `dervanel-core-error-${process.pid}.ppm`);
    execFileSync(tool, ['--input', 'pixel', '--size', '11', '--transform', 'euclidean8', '--error', '--view', '450x300',
        '--render', file]);
    const ppm = readFileSync(file);
    const rgb = ppm.subarray(ppm.length - 3 * 450 * (300 + legend));
    assert.equal(rgba.length, 4 * 450 * (300 + legend));
    const first = rgb.findIndex((v, i) => v !== rgba[4 * Math.floor(i / 3) + (i % 3)]);
    assert.equal(first, -1, `first differing byte ${first}`);
});

test('a follower keeps in step: same pass and cell, the end of the row while the leader works back, a reset when behind', () => {
    core.start();
    core.set(Field.Mode, 1);
    core.set(Field.Size, 12);
    core.set(Field.Transform, 0); // city block: one pass a row
    const place = () => [core.get(Field.Stage), core.get(Field.ScanX), core.get(Field.ScanY)];
    // Euclidean leaders (3) at: seeded; the forward scan of row 4 at cell 6; that row's return at cell 6;
    // the backward scan of row 7 at cell 3; complete.
    const cases = [
        { leader: [2, 0, 0], expected: [2, 0, 0] },
        { leader: [3, 6, 4], expected: [3, 6, 4] },
        { leader: [4, 6, 4], expected: [3, 1, 5] },
        { leader: [5, 3, 7], expected: [4, 3, 7] },
        { leader: [8, 0, 0], expected: [core.get(Field.CompleteStage)] },
    ];
    let steps = 0;
    for (const c of cases) {
        steps = errors.follow(3, ...c.leader, steps);
        assert.deepEqual(place().slice(0, c.expected.length), c.expected, `leader at ${c.leader}`);
    }
    // Behind the leader's place now: it starts again from the reset, counting anew.
    const ahead = steps;
    steps = errors.follow(3, 3, 2, 1, steps);
    assert.ok(steps < ahead);
    assert.deepEqual(place(), [3, 2, 1]);
    assert.equal(errors.follow(7, 3, 5, 5, steps), steps, 'no such transform');
    assert.deepEqual(place(), [3, 2, 1]);
});

test('the failure lab reads its layouts, loads each complete, and shows its claim; bad input changes nothing', () => {
    core.start();
    assert.equal(errors.readLab(labText), 5);
    assert.equal(errors.labText(0, 0), 'city-block-diagonal');
    assert.equal(errors.labText(0, 2), 'over 41 %');
    assert.match(errors.labText(4, 1), /lopsided|left edge/);
    for (const [index, field] of [[5, 0], [-1, 0], [0, 3]]) assert.equal(errors.labText(index, field), null);
    const before = everything();
    assert.equal(errors.loadLab(5), false);
    assert.equal(errors.loadLab(-1), false);
    assert.deepEqual(everything(), before);
    assert.equal(errors.loadLab(0), true);
    assert.deepEqual([core.get(Field.GridWidth), core.get(Field.GridHeight), core.get(Field.Transform), core.get(Field.Threshold)],
        [6, 6, 0, 70]);
    assert.equal(errors.measure(), Measured.Done);
    assert.ok(errors.figure(Figure.MaxOverRelative) >= 0.41);
    // Text that is not layouts leaves none.
    assert.equal(errors.readLab('layout x\nnonsense\n'), 0);
    assert.equal(errors.labText(0, 0), null);
    assert.equal(errors.loadLab(0), false);
});

test('a difference map of a transform against itself is neutral; against another it shows where they part', async () => {
    const other = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
    const otherErrors = errorCore(other);
    for (const c of [core, other]) {
        c.start();
        c.set(Field.Mode, 0);
        c.set(Field.Size, 10);
    }
    other.set(Field.Transform, 3);
    const same = errors.difference(errors.tenths(), 100, 100);
    const neutral = same.subarray(4 * (50 * 100 + 55), 4 * (50 * 100 + 55) + 4);
    assert.equal(neutral[0], neutral[1]);
    assert.equal(neutral[1], neutral[2]);
    const apart = errors.difference(otherErrors.tenths(), 100, 100);
    assert.notDeepEqual(apart.subarray(0, 4 * 100 * 100), same.subarray(0, 4 * 100 * 100));
    assert.equal(errors.difference(errors.tenths(), 0, 100), null);
});

// ---- the lessons ----
const { Lessons, Span, BreakKind } = await import('../src/lesson_core.js');
const lessons = new Lessons(core);

// The maps and the scan, which a move along the timeline sets.
function demoState() {
    const w = core.get(Field.GridWidth);
    const h = core.get(Field.GridHeight);
    const cells = [];
    for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x) cells.push(core.cellValue(x, y), ...core.cellVector(x, y));
    return { stage: core.get(Field.Stage), x: core.get(Field.ScanX), y: core.get(Field.ScanY), cells, status: core.status() };
}

test('the timeline reaches the state of a fresh run of that many steps, in every transform', () => {
    for (let transform = 0; transform < 4; ++transform) {
        core.start();
        core.set(Field.Transform, transform);
        core.set(Field.Size, 10);
        const end = lessons.open(0);
        // A fresh run of each step count to compare with, back and forth.
        for (const step of [end, 3, end - 1, 0, Math.floor(end / 2), 1]) {
            core.reset();
            for (let i = 0; i < step; ++i) core.step();
            const fresh = demoState();
            lessons.open(0);
            assert.equal(lessons.go(end), true);
            assert.equal(lessons.go(step), true, `transform ${transform}, step ${step}`);
            assert.deepEqual(demoState(), fresh, `transform ${transform}, step ${step}`);
            assert.equal(lessons.position(), step);
        }
        lessons.close();
    }
});

test('moves, breakpoints and cells the timeline cannot take are refused and change nothing', () => {
    core.start();
    const end = lessons.open(40);
    assert.equal(lessons.position(), 40);
    const before = demoState();
    const refused = [
        ['a step before the reset', () => lessons.go(-1)],
        ['a step past the end', () => lessons.go(end + 1)],
        ['a span that is none', () => lessons.run(3)],
        ['a breakpoint outside the grid', () => lessons.breakAt(BreakKind.AtCell, 15, 3)],
        ['a breakpoint left of the grid', () => lessons.breakAt(BreakKind.CellChanges, -1, 3)],
        ['a breakpoint kind that is none', () => lessons.breakAt(7, 3, 3)],
        // (7, 7) changes once, at step 87; the step that works on (3, 3) is long past.
        ['a change that already happened', () => lessons.go(90) && lessons.breakAt(BreakKind.CellChanges, 7, 7)],
    ];
    for (const [what, move] of refused) {
        lessons.go(40);
        assert.equal(move(), false, what);
        if (what !== 'a change that already happened') assert.deepEqual(demoState(), before, what);
        else assert.equal(lessons.position(), 90, what);
    }
    assert.equal(lessons.story(15, 0), null);
    assert.equal(lessons.story(0, -1), null);
    lessons.go(40);
    assert.deepEqual(demoState(), before);
    // Every stop that comes moves forward.
    for (const span of [Span.Row, Span.Pass, Span.Stage]) {
        lessons.go(40);
        assert.equal(lessons.run(span), true);
        assert.ok(lessons.position() > 40);
    }
    // At the end nothing comes.
    lessons.go(end);
    assert.equal(lessons.run(Span.Row), false);
    assert.equal(lessons.nextChange(), null);
});

test('"Complete transform" has no timeline; a closed timeline answers nothing', () => {
    core.start();
    core.set(Field.Mode, 0);
    const before = everything();
    assert.equal(lessons.open(5), null);
    assert.equal(lessons.isOpen, false);
    assert.equal(lessons.go(0), false);
    assert.equal(lessons.candidates(), null);
    assert.equal(lessons.story(7, 7), null);
    assert.equal(lessons.nextChange(), null);
    assert.deepEqual(everything(), before);
});

test('the story, the candidates and the next change agree with the engine', () => {
    core.start();
    lessons.open(0);
    const story = lessons.story(7, 7);
    assert.equal(story.sum, '43 = -5 + 14 + 14 + 10 + 10');
    assert.deepEqual([story.directSteps, story.diagonalSteps, story.reachesEdge], [2, 2, true]);
    const scan = story.changes.find((c) => c.kind === 'scan');
    assert.deepEqual([scan.step, scan.label, scan.neighbour, scan.neighbourValue, scan.added, scan.after],
        [87, 'forward raster scan', 'left', 33, 10, 43]);
    // Telling the story left the demo at the reset.
    assert.equal(lessons.position(), 0);
    // The next change found from step 80 is what the step makes.
    lessons.go(80);
    const next = lessons.nextChange();
    assert.equal(lessons.position(), 80);
    lessons.go(next.step - 1);
    const found = lessons.candidates();
    assert.deepEqual([found.x, found.y, found.result], [next.x, next.y, next.value]);
    assert.equal(found.candidates[found.winner].value, next.value);
    lessons.go(next.step);
    assert.equal(core.cellValue(next.x, next.y), next.value);
    // The pointer finds cells as painting does: 40 pixels a cell.
    assert.deepEqual(lessons.cellUnder(45, 85, 600, 600), [1, 2]);
    lessons.close();
});

test('the end and the candidates are known without recording a timeline, and match a recorded one', () => {
    for (const [transform, size] of [[0, 15], [1, 9], [2, 15], [3, 11]]) {
        core.start();
        lessons.close();
        core.set(Field.Mode, 1);
        core.set(Field.Transform, transform);
        core.set(Field.Size, size);
        const end = lessons.stepsToEnd();
        // Off the scans the rest of the record does not matter.
        const scanOnly = (c) => (c.scanStep ? c : { scanStep: false });
        const plain = [];
        for (let k = 0; k <= end; ++k) {
            plain.push(scanOnly(lessons.candidates()));
            core.step();
        }
        assert.equal(core.get(Field.Stage), core.get(Field.CompleteStage), `transform ${transform}: done at the end`);
        assert.equal(lessons.isOpen, false);
        assert.equal(lessons.open(0), end, `transform ${transform}`);
        for (const k of [0, 1, 2, size + 4, Math.floor(end / 2), end - 1, end]) {
            lessons.go(k);
            assert.deepEqual(scanOnly(lessons.candidates()), plain[k], `transform ${transform}, step ${k}`);
        }
        lessons.close();
    }
    core.set(Field.Mode, 0);
    assert.equal(lessons.stepsToEnd(), null);
    assert.equal(lessons.candidates(), null);
});

test('the grid revision moves with every change of the grey levels or the size, and only then', () => {
    core.start();
    assert.equal(errors.readLab(labText), 5);
    const revision = () => core.get(Field.GridRevision);
    const levels = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
    const newGrid = [
        ['start', () => core.start()],
        ['input', () => core.set(Field.Input, 2)],
        ['size', () => core.set(Field.Size, 12)],
        ['grey levels', () => core.loadGrey(levels, 5, 5, 40)],
        ['the same grey levels again', () => core.loadGrey(levels, 5, 5, 40)],
        ['pixels', () => core.loadPixels(new Uint8Array(4 * 4 * 3).fill(200), 4, 3)],
        ['PNM', () => core.loadPnm(Buffer.from('P2\n3 4\n9\n' + '5 '.repeat(12)), 100)],
        ['failure lab preset', () => errors.loadLab(1)],
        ['a painted cell', () => core.paint(300, 300, 600, 600, true)],
    ];
    for (const [name, change] of newGrid) {
        const before = revision();
        change();
        assert.notEqual(revision(), before, name);
    }
    const sameGrid = [
        ['steps', () => { core.step(); core.step(); }],
        ['reset', () => core.reset()],
        ['complete', () => core.complete()],
        ['finish paint', () => core.finishPaint()],
        ['transform, mode and speed', () => { core.set(Field.Transform, 3); core.set(Field.Mode, 0); core.set(Field.Speed, 5); }],
        ['threshold, which keeps the levels', () => core.set(Field.Threshold, 10)],
        ['the same cell painted again', () => core.paint(300, 300, 600, 600, true)],
        ['a press on the border', () => core.paint(1, 1, 600, 600, false)],
        ['a refused size and grids that do not fit', () => {
            core.set(Field.Size, 9);
            core.loadGrey([0, 0, 0, 0], 2, 2, 0);
            core.loadPixels(new Uint8Array(4), 20000, 20000);
        }],
        ['a timeline recorded and moved along', () => {
            core.set(Field.Mode, 1);
            assert.notEqual(lessons.open(0), null);
            assert.equal(lessons.go(3), true);
            lessons.close();
        }],
    ];
    for (const [name, keep] of sameGrid) {
        const before = revision();
        keep();
        assert.equal(revision(), before, name);
    }
});

test('grey levels loaded with the picture threshold take the threshold "Load data" gives those levels', () => {
    const width = 6;
    const height = 5;
    const rgba = new Uint8Array(4 * width * height);
    for (let i = 0; i < width * height; ++i) rgba.fill(17 + ((i * 37) % 200), 4 * i, 4 * i + 3);
    core.start();
    assert.equal(core.loadPixels(rgba, width, height), true);
    const picture = everything();
    const levels = [];
    for (let y = 0; y < height; ++y) for (let x = 0; x < width; ++x) levels.push(core.cellGrey(x, y));
    core.start();
    assert.equal(core.loadGrey(levels, width, height, -0x80000000), true); // DervanelPictureThreshold
    assert.deepEqual(everything(), { ...picture, fields: { ...picture.fields, GridRevision: core.get(Field.GridRevision) } });
    assert.equal(core.get(Field.Threshold), picture.fields.Threshold);
    assert.equal(core.loadGrey(levels, width, height, 3), true);
    assert.equal(core.get(Field.Threshold), 3, 'any other threshold is taken as it is');
});
