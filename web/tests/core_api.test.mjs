// The core's C API refuses what no control of the page could ask for, and
// leaves the state as it was.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { spawnSync } from 'node:child_process';
import { loadCore, Field, LabelList, Limit, PnmResult, Records } from '../src/generated/core.js';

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
const { errorCore, Figure, Measured, NoValue } = await import('../src/generated/core.js');
const { execFileSync } = await import('node:child_process');
const labText = readFileSync(`${top}/lesson/failure_lab_layouts.txt`, 'utf8');
const tool = process.env.DERVANEL_GRID ?? `${top}/build/tools/dervanel-grid`;
const errors = errorCore(core);

function toolJson(args) {
    return JSON.parse(execFileSync(tool, [...args, '--format', 'json']).toString());
}

test('the error layer is measured only for a finished transform that fits; a grid past its largest side never loads', () => {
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
    const widest = core.limit(Limit.MaxViewSide);
    for (const [w, h] of [[0, 600], [600, 0], [widest + 1, 10]]) assert.equal(errors.render(w, h), null, `${w} x ${h}`);
    // A grid past the exact map's largest side is never loaded: the measure stays.
    const side = core.limit(Limit.MaxGridSide);
    assert.equal(core.loadGrey(new Array((side + 1) * 3).fill(0), side + 1, 3, 70), false);
    assert.equal(errors.measure(), Measured.Done);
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
    const count = labText.match(/^layout /gm).length;
    assert.equal(errors.readLab(labText), count);
    assert.equal(errors.labText(0, 0), 'city-block-diagonal');
    assert.equal(errors.labText(0, 2), 'over 41 %');
    assert.equal(errors.labText(0, 3), 'City block transform: diagonal');
    assert.match(errors.labText(4, 1), /lopsided|left edge/);
    for (const [index, field] of [[count, 0], [-1, 0], [0, 4]]) assert.equal(errors.labText(index, field), null);
    const before = everything();
    assert.equal(errors.loadLab(count), false);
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

test('demos of their own in one instance run as instances of their own do, and leave the page\'s demo as it is', async () => {
    const { demoErrors } = await import('../src/generated/core.js');
    const other = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
    const otherErrors = errorCore(other);
    core.start();
    core.set(Field.Size, 10);
    core.set(Field.Mode, 0);
    const before = everything();
    const firstTenths = errors.tenths();
    const demos = [0, 1, 2, 3].map(() => core.newDemo());
    assert.equal(new Set(demos.map((d) => d.handle)).size, 4);
    for (const [transform, demo] of demos.entries()) {
        other.start();
        for (const d of [demo, other]) {
            assert.equal(d.set(Field.Size, 10), true);
            d.set(Field.Mode, 0);
            d.set(Field.Transform, transform);
        }
        const name = `transform ${transform}`;
        assert.deepEqual(demo.render(60, 60), other.render(60, 60), name);
        assert.equal(demo.status(), other.status(), name);
        assert.equal(demo.cellValue(5, 5), other.cellValue(5, 5), name);
        const mine = demoErrors(demo);
        assert.deepEqual(mine.tenths(), otherErrors.tenths(), name);
        assert.deepEqual(mine.difference(firstTenths, 50, 50), otherErrors.difference(firstTenths, 50, 50), name);
        // Stepped in step with a Euclidean leader.
        for (const d of [demo, other]) d.set(Field.Mode, 1);
        const steps = mine.follow(3, 4, 6, 4, 0);
        assert.equal(steps, otherErrors.follow(3, 4, 6, 4, 0), name);
        for (const field of [Field.Stage, Field.ScanX, Field.ScanY]) assert.equal(demo.get(field), other.get(field), name);
        assert.equal(demo.status(), other.status(), name);
        assert.equal(demo.finishPaint(), other.finishPaint(), name);
    }
    assert.deepEqual(everything(), before);

    // A copy of the page's demo steps on alone, as the page's would.
    core.set(Field.Mode, 1);
    for (let k = 0; k < 7; ++k) core.step();
    const atCopy = everything();
    const copy = core.copyDemo();
    for (let k = 0; k < 30; ++k) copy.step();
    assert.deepEqual(everything(), atCopy);
    for (let k = 0; k < 30; ++k) core.step();
    const w = core.get(Field.GridWidth);
    for (let i = 0; i < w * w; ++i) assert.equal(copy.cellValue(i % w, Math.floor(i / w)), core.cellValue(i % w, Math.floor(i / w)));
    assert.equal(copy.status(), core.status());

    // A freed handle, and one never given, name no demo; a new demo takes the freed one.
    const freed = demos[1].handle;
    for (const d of [...demos, copy]) d.free();
    for (const handle of [freed, 999, -1]) {
        assert.equal(core.c.dervanel_demo_get(handle, Field.GridWidth), 0, `handle ${handle}`);
        assert.equal(core.c.dervanel_demo_set(handle, Field.Size, 20), 0, `handle ${handle}`);
        assert.equal(core.c.dervanel_demo_render(handle, 10, 10), 0, `handle ${handle}`);
        assert.equal(core.c.dervanel_demo_copy(handle), -1, `handle ${handle}`);
    }
    const again = core.newDemo();
    assert.ok(again.handle >= 1 && again.handle <= 5);
    assert.equal(again.get(Field.GridWidth), 15);
    again.free();
});

// ---- the lessons ----
const { Lessons, Span, BreakKind } = await import('../src/generated/core.js');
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
    const count = labText.match(/^layout /gm).length;
    assert.equal(errors.readLab(labText), count);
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

// ---- requests just outside their range: the table the native tests read too ----
// (tests/data/core_api_edges.txt says what each line asks and in which state.)
const NoCell = -2147483648;

function edgeState() {
    lessons.close();
    core.start();
    core.set(Field.Mode, 1);
    assert.ok(errors.readLab(labText) > 0);
    assert.ok(lessons.open(40) > 40);
    assert.equal(errors.measure(), Measured.Unfinished);
}

// Everything a request could change: the settings and the rest of the state but
// the grid revision, every cell, the status line and the timeline's position.
function apiState() {
    const fields = [];
    for (let field = 0; field < Field.GridRevision; ++field) fields.push(core.get(field));
    const w = core.get(Field.GridWidth);
    const h = core.get(Field.GridHeight);
    const cells = [];
    for (let y = 0; y < h; ++y) for (let x = 0; x < w; ++x) cells.push(core.cellValue(x, y), ...core.cellVector(x, y), core.cellGrey(x, y));
    return { fields, cells, status: core.status(), position: core.c.dervanel_timeline_position() };
}

function edgeNumber(word) {
    const count = (has) => {
        let n = 0;
        while (has(n)) ++n;
        return n;
    };
    const bounds = {
        transforms: core.labels(LabelList.Transforms).length,
        inputs: core.labels(LabelList.Inputs).length,
        modes: core.labels(LabelList.Modes).length,
        buttons: core.labels(LabelList.DemoButton).length,
        captions: core.labels(LabelList.Captions).length,
        sizeMin: core.range(Field.Size, 0),
        sizeMax: core.range(Field.Size, 1),
        speedMin: core.range(Field.Speed, 0),
        speedMax: core.range(Field.Speed, 1),
        width: core.get(Field.GridWidth),
        height: core.get(Field.GridHeight),
        end: core.c.dervanel_timeline_end(),
        layouts: count((n) => errors.labText(n, 0) !== null),
        figures: Object.keys(Figure).length,
    };
    const [, name, offset] = word.match(/^(-?\w+?)([+-]\d+)?$/);
    return (name in bounds ? bounds[name] : Number(name)) + Number(offset ?? 0);
}

// Makes the request through the exported functions themselves; true when it
// was refused as the API says.
function refused(op, n) {
    const c = core.c;
    switch (op) {
        case 'set': return c.dervanel_set(n[0], n[1]) === 0;
        case 'cell':
            return c.dervanel_cell_value(n[0], n[1]) === 0 && c.dervanel_cell_vector(n[0], n[1], 0) === 0 &&
                c.dervanel_cell_vector(n[0], n[1], 1) === 0 && c.dervanel_cell_grey(n[0], n[1]) === 0 &&
                c.dervanel_exact_cell(n[0], n[1]) === NoCell && c.dervanel_error_cell(n[0], n[1]) === NoCell &&
                c.dervanel_set_cell_value(n[0], n[1], 7) === 0;
        case 'vector': return c.dervanel_cell_vector(n[0], n[1], n[2]) === 0;
        case 'follow': return c.dervanel_follow(n[0], n[1], n[2], n[3], 40) === 40;
        case 'go': return c.dervanel_timeline_go(n[0]) === 0;
        case 'run': return c.dervanel_timeline_run(n[0]) === 0;
        case 'break': return c.dervanel_timeline_break(n[0], n[1], n[2]) === 0;
        case 'story': return c.dervanel_cell_story(n[0], n[1]) === 0;
        case 'label': return c.dervanel_label(n[0], n[1]) === 0;
        case 'range': return c.dervanel_range(n[0], n[1]) === 0;
        case 'figure': return c.dervanel_error_figure(n[0]) === 0;
        case 'labtext': return c.dervanel_lab_text(n[0], n[1]) === 0;
        case 'labload': return c.dervanel_lab_load(n[0]) === 0;
        case 'stagename': return c.dervanel_stage_name(n[0]) === 0;
        case 'render': return c.dervanel_render(n[0], n[1]) === 0;
        case 'errorrender': return c.dervanel_error_render(n[0], n[1]) === 0;
        case 'paint': return c.dervanel_paint(n[0], n[1], n[2], n[3], 1) === 0;
        case 'cellunder':
            return c.dervanel_cell_under(n[0], n[1], n[2], n[3], 0) === -1 && c.dervanel_cell_under(n[0], n[1], n[2], n[3], 1) === -1;
        case 'celledge': return c.dervanel_cell_edge(n[0], n[1], n[2]) === -1;
        case 'buffer': return c.dervanel_buffer(n[0]) === 0;
        case 'mended': return c.dervanel_mended_set(n[0]) === 0 && c.dervanel_mended() === 0;
        default: throw new Error(`unknown request "${op}"`);
    }
}

test('requests with a number just outside their range are refused and change nothing (the native table)', () => {
    const lines = readFileSync(`${top}/tests/data/core_api_edges.txt`, 'utf8').split('\n')
        .filter((l) => l.length > 0 && !l.startsWith('#'));
    assert.ok(lines.length > 50);
    for (const line of lines) {
        edgeState();
        const [op, ...words] = line.split(/\s+/);
        const numbers = words.map(edgeNumber);
        const before = apiState();
        assert.equal(refused(op, numbers), true, line);
        assert.deepEqual(apiState(), before, line);
        if (op === 'cell') {
            // Once more with the exact and error maps there to read past.
            lessons.close();
            core.start();
            core.set(Field.Mode, 0);
            assert.equal(errors.measure(), Measured.Done);
            const measured = apiState();
            assert.equal(refused(op, numbers), true, `${line}, measured`);
            assert.deepEqual(apiState(), measured, `${line}, measured`);
        }
    }
    lessons.close();
});

test("every scan change of every cell's story adds a step of the cell's sign to the neighbour's value (as natively)", () => {
    // The records' sizes as the core declares them.
    const ChangeInts = Records.StoryChange.ints;
    const HeaderInts = Records.StoryHead.ints;
    const ScanKind = 1;
    for (let transform = 0; transform < core.labels(LabelList.Transforms).length; ++transform) {
        lessons.close();
        core.start();
        core.set(Field.Mode, 1);
        core.set(Field.Transform, transform);
        core.set(Field.Size, 11);
        assert.ok(lessons.open(0) > 0);
        const counts = { inside: 0, outside: 0 };
        for (let y = 0; y < 11; ++y)
            for (let x = 0; x < 11; ++x) {
                const pointer = core.c.dervanel_cell_story(x, y);
                const header = new Int32Array(core.c.memory.buffer, pointer, HeaderInts);
                const euclidean = header[2] !== 0;
                const changes = Array.from(new Int32Array(core.c.memory.buffer, pointer + 4 * HeaderInts, ChangeInts * header[6]));
                for (let at = 0; at < changes.length; at += ChangeInts) {
                    const [step, , kind, , after, , , , , fromX, fromY, neighbourValue, added] = changes.slice(at, at + ChangeInts);
                    if (kind !== ScanKind) continue;
                    const where = `transform ${transform}, cell ${x}, ${y}, step ${step}`;
                    assert.ok(lessons.go(step - 1));
                    assert.equal(core.cellValue(fromX, fromY), neighbourValue, where);
                    const [nx, ny] = core.cellVector(fromX, fromY);
                    assert.ok(lessons.go(step));
                    assert.equal(core.cellValue(x, y), after, where);
                    const [vx, vy] = core.cellVector(x, y);
                    // The weight, or the growth of the squared length from the neighbour's vector to the cell's.
                    const grown = euclidean ? vx * vx + vy * vy - nx * nx - ny * ny : Math.abs(added);
                    assert.equal(added, after > 0 ? grown : 0 - grown, where); // 0 - grown, never -0
                    assert.equal(neighbourValue + added, after, where);
                    ++counts[after > 0 ? 'inside' : 'outside'];
                }
            }
        assert.ok(counts.inside > 10 && counts.outside > 10, `transform ${transform}: ${JSON.stringify(counts)}`);
    }
    lessons.close();
});

// A grid's view in the page's box: square cells, the longer side filling it,
// and never thinner than the smallest view, so a long thin grid draws.
test('long thin grids load, fit a view of at least the smallest side and draw every row', () => {
    const thinnest = core.limit(Limit.MinViewSide);
    for (const [w, h] of [[3601, 3], [3, 3601], [4096, 3], [3600, 3]]) {
        core.start();
        // A bright inside between the border's rows or columns.
        const interior = (i) => i % w > 0 && i % w < w - 1 && i >= w && i < w * (h - 1);
        const levels = Array.from({ length: w * h }, (_, i) => (interior(i) ? 200 : 0));
        assert.equal(core.loadGrey(levels, w, h, 100), true, `${w} x ${h}`);
        const view = core.fitView(600);
        assert.equal(Math.max(view.width, view.height), 600, `${w} x ${h}`);
        assert.ok(Math.min(view.width, view.height) >= thinnest, `${w} x ${h}: ${view.width} x ${view.height}`);
        const rgba = core.render(view.width, view.height);
        assert.ok(rgba, `${w} x ${h} draws`);
        // The view of the bright line differs from the view of the border beside it.
        const across = w > h ? view.height : view.width;
        const pixel = (t) => {
            const x = w > h ? 300 : t, y = w > h ? t : 300;
            return Array.from(rgba.subarray(4 * (y * view.width + x), 4 * (y * view.width + x) + 3)).join();
        };
        assert.notEqual(pixel(Math.floor(across / 2)), pixel(0), `${w} x ${h}: the middle line shows`);
    }
});

// The page's core takes exactly the grids the tool takes.
test('the core and the tool share one largest side and cell count', () => {
    const side = core.limit(Limit.MaxGridSide);
    assert.equal(core.limit(Limit.MaxGridCells), side * side);
    const toolTakes = (w, h) => spawnSync(tool, ['--size', `${w}x${h}`, '--format', 'csv'], { stdio: 'ignore' }).status === 0;
    for (const [w, h] of [[side, 3], [3, side], [side + 1, 3], [3, side + 1]]) {
        core.start();
        const before = everything();
        const taken = core.loadGrey(new Array(w * h).fill(0), w, h, 70);
        assert.equal(taken, toolTakes(w, h), `${w} x ${h}`);
        if (!taken) assert.deepEqual(everything(), before, `${w} x ${h} refused`);
    }
    // The largest grid as a binary PGM, which the page once refused.
    const header = Buffer.from(`P5\n${side} ${side}\n255\n`);
    const pgm = Buffer.concat([header, Buffer.alloc(side * side, 90)]);
    assert.deepEqual(core.loadPnm(pgm, side * side), { result: PnmResult.Loaded, width: side, height: side });
    const wide = Buffer.concat([Buffer.from(`P5\n${side + 1} 3\n255\n`), Buffer.alloc((side + 1) * 3, 90)]);
    assert.deepEqual(core.loadPnm(wide, side * side), { result: PnmResult.TooLong, width: side + 1, height: 3 });
    core.start();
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

// The WebAssembly core's cell geometry as the native core's: every pixel of a
// view lies in the frame the edges give the cell the pointer finds there.
test('each pixel lies in the frame of the cell the pointer finds, in the edges the page reads', () => {
    const cases = [[15, 15, 600, 600], [32, 32, 719, 719], [30, 12, 600, 240], [4096, 3, 16, 600], [3, 3, 16, 16]];
    for (const [gridWidth, gridHeight, viewWidth, viewHeight] of cases) {
        const name = `${gridWidth} x ${gridHeight} over ${viewWidth} x ${viewHeight}`;
        assert.equal(core.loadGrey(new Array(gridWidth * gridHeight).fill(0), gridWidth, gridHeight, 1), true, name);
        const edges = lessons.cellEdges(gridWidth, gridHeight, viewWidth, viewHeight);
        for (const [axis, pixels, component] of [[edges.columns, viewWidth, 0], [edges.rows, viewHeight, 1]]) {
            assert.equal(axis[0], 0, name);
            assert.equal(axis.at(-1), pixels, name);
            for (let p = 0; p < pixels; ++p) {
                const cell = lessons.cellUnder(component ? 0 : p, component ? p : 0, viewWidth, viewHeight)[component];
                assert.ok(axis[cell] <= p && p < axis[cell + 1], `${name}: pixel ${p} in cell ${cell}`);
            }
        }
    }
    core.start();
});
