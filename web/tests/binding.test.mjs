// The page core's binding against its description (web/core/binding.txt):
// the module exports every function the description lists and no other, and
// the page's modules call no other. The C headers are checked against it when
// the core compiles.
// Run: node --test web/tests/binding.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { ExportNames } from '../src/generated/binding.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const wasm = readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`);
const description = readFileSync(`${top}/web/core/binding.txt`, 'utf8');

test('the core exports every function of the description, and only those', () => {
    const exported = WebAssembly.Module.exports(new WebAssembly.Module(wasm))
        .filter((e) => e.kind === 'function' && e.name !== '_initialize')
        .map((e) => e.name);
    assert.deepEqual([...exported].sort(), [...ExportNames].sort());
    // Each export is one line of the description.
    const lines = description.split('\n').filter((l) => /^[a-z].*\bdervanel_\w+\(/.test(l));
    assert.equal(lines.length, ExportNames.length);
});

test('the page\'s modules call only functions the core exports', () => {
    for (const name of ['dervanel_core', 'lesson_core', 'error_core', 'course_core']) {
        const source = readFileSync(`${top}/web/src/${name}.js`, 'utf8');
        const calls = [...source.matchAll(/\.(dervanel_\w+)\(/g)].map((m) => m[1]);
        assert.ok(calls.length > 0, name);
        for (const call of calls)
            assert.ok(ExportNames.includes(call), `${name}.js calls ${call}`);
    }
});
