// The page core's binding against its description (web/core/binding.txt):
// the modules export every function the description lists and no other, the
// page's code reaches them only through the generated classes, the
// hand-written part matches its types, and a description that disagrees with
// a header fails to compile or to be made.
// Run: node --test web/tests/binding.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { ExportNames, ModuleExportNames, Records, readRecordAt } from '../src/generated/binding.js';
import * as core from '../src/generated/core.js';
import { byHand } from '../src/core_by_hand.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const wasmFolder = `${top}/build-wasm/web`;
const description = readFileSync(`${top}/web/core/binding.txt`, 'utf8');
const makeBinding = `${top}/web/core/make_binding.py`;

function exportedFunctions(file) {
    return WebAssembly.Module.exports(new WebAssembly.Module(readFileSync(file)))
        .filter((e) => e.kind === 'function' && e.name !== '_initialize')
        .map((e) => e.name)
        .sort();
}

test('each module exports every function the description gives it, and only those', () => {
    const modules = [
        [process.env.DERVANEL_CORE ?? `${wasmFolder}/dervanel_core.wasm`, ExportNames],
        [process.env.DERVANEL_TEACHER_CORE ?? `${wasmFolder}/dervanel_teacher_core.wasm`, ModuleExportNames.teacher],
    ];
    for (const [file, names] of modules) assert.deepEqual(exportedFunctions(file), [...names].sort(), file);
    // Each export is one line of the description.
    const lines = description.split('\n').filter((l) => /^[a-z].*\bdervanel_\w+\(/.test(l));
    const teacherOnly = ModuleExportNames.teacher.filter((n) => !ExportNames.includes(n));
    assert.equal(lines.length, ExportNames.length + teacherOnly.length);
});

// The page's sources, but the generated module.
function pageSources(folder = `${top}/web/src`) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const path = `${folder}/${entry.name}`;
        if (entry.isDirectory()) return entry.name === 'generated' ? [] : pageSources(path);
        return /\.(ts|js)$/.test(entry.name) ? [path] : [];
    });
}

test('the page calls the core only through the generated classes', () => {
    for (const path of pageSources()) {
        const source = readFileSync(path, 'utf8');
        assert.doesNotMatch(source, /\bdervanel_\w+\(/, `${path} calls an export itself`);
        if (!path.endsWith('core_by_hand.js'))
            assert.doesNotMatch(source, /generated\/binding\.js/, `${path} imports the numbers past the core's module`);
    }
    const generated = readFileSync(`${top}/web/src/generated/core.js`, 'utf8');
    const calls = [...generated.matchAll(/\.(dervanel_\w+)\(/g)].map((m) => m[1]);
    for (const call of calls)
        assert.ok(ExportNames.includes(call) || ModuleExportNames.teacher.includes(call), `core.js calls ${call}`);
    // And every export has a method that calls it.
    const uncalled = [...new Set([...ExportNames, ...ModuleExportNames.teacher])].filter((name) => !calls.includes(name));
    assert.deepEqual(uncalled, []);
});

test('the hand-written methods are those their types declare, and each class gains them', () => {
    const types = readFileSync(`${top}/web/src/core_by_hand.d.ts`, 'utf8');
    for (const [name, methods] of Object.entries(byHand)) {
        const body = types.match(new RegExp(`export interface ${name}ByHand \\{([\\s\\S]*?)\\n\\}`));
        assert.ok(body, `${name}ByHand`);
        const declared = [...body[1].matchAll(/^ {4}(?:readonly )?(\w+)[(:]/gm)].map((m) => m[1]).sort();
        assert.deepEqual(Object.getOwnPropertyNames(methods).sort(), declared, name);
        for (const method of declared)
            assert.ok(Object.getOwnPropertyDescriptor(core[name].prototype, method), `${name}.${method}`);
    }
});

test('a record and the lists after it are read by their fields\' names', () => {
    const head = Records.StoryHead;
    const change = Records.StoryChange;
    const link = Records.StoryLink;
    // A head with two changes and one link, each int telling where it lies.
    const ints = new Int32Array(2 + head.ints + 2 * change.ints + link.ints).map((_, i) => 1000 + i);
    const at = 2; // records need not start at the buffer's start
    ints[at + head.fields.indexOf('changeCount')] = 2;
    ints[at + head.fields.indexOf('linkCount')] = 1;
    const story = readRecordAt(ints.buffer, 4 * at, head);
    assert.equal(story.x, 1000 + at + head.fields.indexOf('x'));
    assert.equal(story.changes.length, 2);
    assert.equal(story.chain.length, 1);
    const second = at + head.ints + change.ints;
    assert.equal(story.changes[1].after, 1000 + second + change.fields.indexOf('after'));
    assert.equal(story.chain[0].deltaY, 1000 + second + change.ints + link.fields.indexOf('deltaY'));
});

// Runs the generator on a description changed by `edit`; its status and message.
function makeFrom(edit, ...args) {
    const folder = mkdtempSync(`${tmpdir()}/binding-`);
    const changed = edit(description);
    assert.notEqual(changed, description, 'the edit changes the description');
    writeFileSync(`${folder}/binding.txt`, changed);
    const made = spawnSync('python3', [makeBinding, `${folder}/binding.txt`, ...args.map((a) => a.replace('FOLDER', folder))],
        { encoding: 'utf8' });
    return { folder, status: made.status, message: made.stderr };
}

// Compiles the checks made from a description changed by `edit`: its status and message.
function compileChecks(edit) {
    const made = makeFrom(edit, '--check', 'FOLDER/check.cpp');
    assert.equal(made.status, 0, made.message);
    const includes = ['web/core', 'app', 'view', 'engine', 'lesson'].flatMap((dir) => ['-I', `${top}/${dir}`]);
    const compiled = spawnSync(process.env.CXX ?? 'c++', ['-std=c++17', '-fsyntax-only', ...includes, `${made.folder}/check.cpp`],
        { encoding: 'utf8' });
    return { status: compiled.status, message: compiled.stderr };
}

test('the checks made from the description compile', () => {
    const checked = compileChecks((text) => text + '\n');
    assert.equal(checked.status, 0, checked.message);
});

test('a description that disagrees with a header does not compile', () => {
    const cases = [
        ['two fields of a record swapped', (t) => t.replace('step x y value stage', 'step y x value stage'), 'binding.txt: NextChange.x'],
        ['a field missing', (t) => t.replace('step x y value stage', 'step x y value'), 'binding.txt: record NextChange'],
        ['an argument\'s type', (t) => t.replace('int dervanel_get(int field)', 'int dervanel_get(unsigned field)'), 'dervanel_get'],
        ['a number', (t) => t.replace('Stepping 2 DemoPhase::Stepping', 'Stepping 3 DemoPhase::Stepping'), 'DemoPhase.Stepping'],
        ['a constant', (t) => t.replace('constant NoValue -2147483648', 'constant NoValue -1'), 'binding.txt: NoValue'],
    ];
    for (const [what, edit, message] of cases) {
        const checked = compileChecks(edit);
        assert.notEqual(checked.status, 0, what);
        assert.match(checked.message, new RegExp(message.replace(/[.()]/g, '\\$&')), what);
    }
});

test('a method the generator cannot make is refused with its line', () => {
    const cases = [
        ['an argument the method lacks', (t) => t.replace('Core.cellGrey(x, y)', 'Core.cellGrey(x)'), /cellGrey|no parameter/],
        ['a class not described', (t) => t.replace('Core.cellGrey(x, y)', 'Nowhere.cellGrey(x, y)'), /no class Nowhere/],
        ['a result of no kind', (t) => t.replace('Core.setCellValue(x, y, value) -> bool', 'Core.setCellValue(x, y, value) -> maybe'), /no such result/],
        ['a pointer without a kind', (t) => t.replace('Lessons.mismatchCells() -> cells', 'Lessons.mismatchCells()'), /needs a kind/],
        ['a method twice', (t) => t.replace('Core.cellGrey(x, y)', 'Core.cellValue(x, y)'), /twice/],
        ['too few arguments', (t) => t.replace('Core.fitView(box) = (box, 0) (box, 1)', 'Core.fitView(box) = (box) (box, 1)'), /takes 2 arguments/],
    ];
    for (const [what, edit, message] of cases) {
        const made = makeFrom(edit, '--module', 'FOLDER');
        assert.notEqual(made.status, 0, what);
        assert.match(made.message, /binding\.txt:\d+: /, what);
        assert.match(made.message, message, what);
    }
});

test('the module the page is built with is the one the description makes', () => {
    const folder = mkdtempSync(`${tmpdir()}/binding-`);
    execFileSync('python3', [makeBinding, `${top}/web/core/binding.txt`, '--module', folder]);
    const before = readdirSync(folder).map((f) => [f, readFileSync(`${folder}/${f}`, 'utf8')]);
    assert.deepEqual(before.map(([f]) => f).sort(), ['binding.d.ts', 'binding.js', 'core.d.ts', 'core.js']);
    for (const [f, text] of before) assert.equal(text, readFileSync(`${top}/web/src/generated/${f}`, 'utf8'), f);
});
