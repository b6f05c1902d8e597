// The teacher's C API under Node: the worksheet is the tool's --worksheet
// byte for byte across transforms, levels, seeds and built-in inputs, and
// refused where the tool refuses; a refused sequence keeps the one read
// before; a state of the page's settings written as options reads back and
// draws as the tool's --render of those options.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadCore, LabelList } from '../src/generated/core.js';
import { Teacher } from '../src/generated/core.js';
import { scratch, tool } from './page_support.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_TEACHER_CORE ?? `${top}/build-wasm/web/dervanel_teacher_core.wasm`));
const teacher = new Teacher(core);
const keywords = { transform: ['cityblock', 'chamfer', 'euclidean4', 'euclidean8'],
    input: ['blank', 'circular', 'rectangular', 'pixel'], mode: ['complete', 'step', 'animated'], level: ['easy', 'medium', 'hard'] };

function toolRun(args) {
    try {
        execFileSync(tool, args, { stdio: 'pipe' });
        return { ok: true };
    } catch (e) {
        return { ok: false, stderr: e.stderr.toString() };
    }
}

test('the worksheet is the tool\'s byte for byte, and refused where the tool refuses it', () => {
    const cases = [
        { seed: 1, width: 9, height: 9, level: 1, transform: 1 },
        { seed: 0, width: 3, height: 3, level: 0, transform: 0 },
        { seed: 2147483647, width: 32, height: 32, level: 2, transform: 3 },
        { seed: 77, width: 12, height: 7, level: 0, transform: 2 },
        { seed: 5, width: 15, height: 15, level: 1, transform: 1, input: 1, threshold: 70 },
        { seed: 9, width: 11, height: 11, level: 2, transform: 3, input: 2, threshold: 40 },
        { seed: 3, width: 33, height: 33, level: 1, transform: 1 },
        { seed: 3, width: 9, height: 9, level: 1, transform: 1, input: 0, threshold: 70 },
    ];
    const file = join(scratch, 'core-sheet.html');
    let refusals = 0;
    for (const c of cases) {
        const args = ['--worksheet', file, '--seed', String(c.seed), '--size', `${c.width}x${c.height}`,
            '--level', keywords.level[c.level], '--transform', keywords.transform[c.transform]];
        if (c.input !== undefined) args.push('--input', keywords.input[c.input], '--threshold', String(c.threshold));
        const made = teacher.worksheet(c);
        const run = toolRun(args);
        const what = args.slice(2).join(' ');
        if (run.ok) {
            assert.ok('html' in made, `${what}: made`);
            assert.ok(Buffer.from(made.html, 'utf8').equals(readFileSync(file)), `${what}: the tool's bytes`);
        } else {
            ++refusals;
            assert.ok('error' in made, `${what}: refused as the tool refuses it`);
            assert.ok(run.stderr.includes(made.error), `${what}: "${made.error}" in "${run.stderr.trim()}"`);
        }
    }
    assert.equal(refusals, 3, 'the grid too large, the 3 x 3 grid and the blank grid are refused');
    for (const bad of [{ seed: 1, width: 2, height: 9, level: 1, transform: 1 }, { seed: 1, width: 9, height: 9, level: 3, transform: 1 },
        { seed: 1, width: 9, height: 9, level: 1, transform: 4 }, { seed: 2147483648, width: 9, height: 9, level: 1, transform: 1 }])
        assert.ok('error' in teacher.worksheet(bad), JSON.stringify(bad));
});

test('a refused sequence names its line and keeps the sequence read before', () => {
    const good = readFileSync(`${top}/docs/lesson-chamfer.txt`, 'utf8');
    const read = teacher.readSequence(good);
    assert.equal(read.entries.length, 5);
    const refused = [
        ['title: A\ntext: B\nstate: --grey levels.txt\n', /^line 1: --grey: the page cannot open a file/],
        ['title: A\ntext: B\nstate: --size 11\n\ntitle: C\ntext: D\nstate: --size 11 --break-pass\n',
            /^line 5: --break-pass: the breakpoint stops the steps of a demo/],
        ['title: A\ntext: B\nstate: --transform nine\n', /^line 1: --transform/],
        ['title: A\ntitle: B\n', /^line 2: /],
    ];
    for (const [text, message] of refused) {
        const answer = teacher.readSequence(text);
        assert.match(answer.error ?? '', message, text);
        assert.deepEqual(teacher.entries(), read.entries, `${text}: the entries kept`);
    }
    assert.equal(teacher.show(5, 64, 64), null);
    assert.equal(teacher.show(0, 8, 64), null);
});

test('a state of the page\'s settings reads back as options and draws as the tool\'s --render of them', () => {
    const settings = [
        { transform: 0, input: 1, width: 15, height: 15, threshold: 70, mode: 1, steps: 0 },
        { transform: 1, input: 2, width: 13, height: 13, threshold: 90, mode: 1, steps: 57 },
        { transform: 2, input: 3, width: 10, height: 10, threshold: 70, mode: 2, steps: 300 },
        { transform: 3, input: 1, width: 20, height: 12, threshold: 30, mode: 0, steps: 0 },
    ];
    const file = join(scratch, 'state.ppm');
    for (const s of settings) {
        const options = teacher.stateOptions(s);
        const read = teacher.readSequence(`title: T\ntext: S\nstate: ${options}\n`);
        assert.equal(read.entries?.[0].state, options, options);
        const shown = teacher.show(0, 120, 96);
        execFileSync(tool, [...options.split(' '), '--view', '120x96', '--render', file]);
        const bytes = readFileSync(file);
        const rgb = bytes.subarray(bytes.length - 3 * 120 * 96);
        assert.equal(shown.height, 96);
        const same = rgb.every((v, i) => shown.rgba[Math.floor(i / 3) * 4 + (i % 3)] === v);
        assert.ok(same, `${options}: the tool's picture`);
    }
    assert.equal(teacher.stateOptions({ ...settings[0], transform: 4 }), null);
    assert.equal(teacher.stateOptions({ ...settings[0], width: 2 }), null);
    assert.equal(core.label(LabelList.Transforms, 0) !== null, true);
});
