// The page's element ids: every id the TypeScript looks up is declared in
// src/page_elements.ts and stands where it says (index.html, or the module of
// the screen that builds it); no other module looks an element up by its id;
// and a lookup of an element the document lacks fails at once, naming it.
// Run: node --test web/tests/page_elements.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadModule } from './ts_module.mjs';

const web = fileURLToPath(new URL('..', import.meta.url));
const src = join(web, 'src');
const elements = await loadModule('page_elements');
const page = readFileSync(join(web, 'index.html'), 'utf8');

function typescriptFiles(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const path = join(folder, entry.name);
        if (entry.isDirectory()) return entry.name === 'generated' ? [] : typescriptFiles(path);
        return entry.name.endsWith('.ts') ? [path] : [];
    });
}

// An element's id as HTML or an element's properties give it.
const givesId = (text, id) => text.includes(`id="${id}"`) || text.includes(`id: '${id}'`);

test('each id of index.html is there, once', () => {
    for (const id of elements.PageIds) {
        assert.equal(page.split(`id="${id}"`).length - 1, 1, `index.html holds id="${id}" once`);
    }
});

test("each screen's id is given by the module that builds the screen", () => {
    for (const [module, ids] of Object.entries(elements.ScreenIds)) {
        const source = readFileSync(join(src, `${module}.ts`), 'utf8');
        for (const id of ids) {
            assert.ok(givesId(source, id), `${module}.ts gives the id ${id}`);
            assert.ok(!page.includes(`id="${id}"`), `${id} is not also in index.html`);
        }
    }
});

test('no id is declared twice', () => {
    const all = [...elements.PageIds, ...Object.values(elements.ScreenIds).flat()];
    assert.deepEqual(all.filter((id, i) => all.indexOf(id) !== i), []);
});

test('only page_elements.ts looks an element up by its id', () => {
    const lookups = /getElementById\s*\(|querySelector(All)?\s*(<[^>]*>)?\s*\(\s*[`'"]#/;
    const offenders = typescriptFiles(src)
        .filter((file) => !file.endsWith('page_elements.ts'))
        .flatMap((file) => readFileSync(file, 'utf8').split('\n')
            .map((line, i) => [`${relative(src, file)}:${i + 1}`, line])
            .filter(([, line]) => lookups.test(line)));
    assert.deepEqual(offenders, []);
});

test("the side by side panels' ids are the error page's own", () => {
    const source = readFileSync(join(src, 'error_page.ts'), 'utf8');
    assert.match(source, /canvas\.id = panelId\(/);
    assert.equal(elements.panelId(3), 'panel-3');
});

// A document holding the given ids only.
function documentWith(ids) {
    return { getElementById: (id) => (ids.has(id) ? { id } : null) };
}

test('a lookup of a missing element, and the start-up check, name what is missing', () => {
    const all = new Set(elements.PageIds);
    const cases = [
        { missing: [], lookup: 'view', lookupThrows: false },
        { missing: ['view'], lookup: 'view', lookupThrows: true },
        { missing: ['status', 'worst-mark'], lookup: 'status', lookupThrows: true },
        { missing: [], lookup: 'lesson-next', lookupThrows: true }, // a screen not built yet
    ];
    for (const { missing, lookup, lookupThrows } of cases) {
        globalThis.document = documentWith(new Set([...all].filter((id) => !missing.includes(id))));
        try {
            if (lookupThrows) assert.throws(() => elements.pageElement(lookup), new RegExp(`"${lookup}"`));
            else assert.equal(elements.pageElement(lookup).id, lookup);
            if (missing.length === 0) elements.checkPageElements();
            else {
                assert.throws(() => elements.checkPageElements(), (error) =>
                    missing.every((id) => error.message.includes(`"${id}"`)));
            }
        } finally {
            delete globalThis.document;
        }
    }
});
