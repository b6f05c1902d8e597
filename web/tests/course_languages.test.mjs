// The course's build plugin and its French chapters: a French chapter
// compiles beside its English one and is listed with it; one whose figure,
// exercises or numbers differ from its English chapter's, or whose text runs
// past the French limit, stops the build; the English limit stays as it was.
// Run: node --test web/tests/course_languages.test.mjs
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const web = fileURLToPath(new URL('..', import.meta.url));
const ts = createRequire(join(web, 'package.json'))('typescript');
// The plugin, its types stripped, where it finds the page's node_modules.
const cache = join(web, 'node_modules', '.cache');
mkdirSync(cache, { recursive: true });
const made = [mkdtempSync(join(cache, 'course-plugin-'))];
after(() => made.forEach((folder) => rmSync(folder, { recursive: true, force: true })));
const compiled = join(made[0], 'course_plugin.mjs');
writeFileSync(compiled, ts.transpileModule(readFileSync(join(web, 'course_plugin.ts'), 'utf8'), {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
}).outputText);
const { course } = await import(pathToFileURL(compiled).href);

const englishChapter = readFileSync(join(web, 'course', '01-distance-map.md'), 'utf8');
const frenchChapter = readFileSync(join(web, 'tests', 'fixtures', 'course_fr', '01-distance-map.md'), 'utf8');

// A course folder of chapter 1 with the French text given (or none), and
// the plugin's modules of it.
function build(french, english = englishChapter) {
    const top = mkdtempSync(join(cache, 'course-'));
    made.push(top);
    mkdirSync(join(top, 'course'));
    writeFileSync(join(top, 'course', '01-distance-map.md'), english);
    if (french !== null) {
        mkdirSync(join(top, 'course', 'fr'));
        writeFileSync(join(top, 'course', 'fr', '01-distance-map.md'), french);
    }
    copyFileSync(join(web, '..', 'docs', 'guide.md'), join(top, 'guide.md'));
    const plugin = course(join(top, 'course'), join(top, 'guide.md'));
    const context = { addWatchFile() {} };
    return (id) => plugin.load.call(context, '\0' + id);
}

const words = (n) => Array.from({ length: n }, () => 'word').join(' ');

test('a French chapter compiles beside its English one, the list naming both', () => {
    const load = build(frenchChapter);
    const list = load('virtual:course');
    assert.match(list, /title: "A distance map"/);
    assert.match(list, /fr: \{ title: "Une carte des distances"/);
    assert.match(list, /virtual:course-chapter\/fr\/1/);
    const chapter = JSON.parse(load('virtual:course-chapter/fr/1').replace(/^export default /, '').replace(/;$/, ''));
    assert.equal(chapter.title, 'Une carte des distances');
    assert.equal(chapter.figure, 'distance-map');
    assert.equal(chapter.exercises.length, 1);
    assert.match(chapter.html, /dixièmes de pixel/);
    // Without French chapters the list is the English one alone, and the French guide is absent.
    assert.doesNotMatch(build(null)('virtual:course'), /fr:/);
    assert.equal(build(null)('virtual:guide-fr'), 'export default null;');
});

test('a French chapter that differs from its English one in what the page fills in stops the build', () => {
    const cases = [
        // what changed, the French text
        ['another figure', frenchChapter.replace('preset=distance-map', 'preset=city-block')],
        ['another exercise', frenchChapter.replace('kind=sign', 'kind=final-value')],
        ['an exercise more', frenchChapter + '\n::: exercise kind=sign transform=chamfer size=9\n'],
        ['another number', frenchChapter.replace('{{value 6,2}}', '{{value 6,1}}')],
        ['a number fewer', frenchChapter.replace('porte {{value 6,2}}', 'porte moins')],
    ];
    for (const [what, french] of cases)
        assert.throws(() => build(french)('virtual:course'), /fr\/01-distance-map\.md: its figure, exercises or numbers differ/, what);
});

test('a French chapter holds up to 345 words and an English one up to 300', () => {
    // Chapter 1 of `count` words in all: a first sentence, words, and its four numbers (a word each).
    const chapter = (title, first, count) => `# ${title}\n\n::: figure preset=distance-map\n\n${first} ${words(count - 6)} ` +
        '{{value 6,3}} {{value 6,2}} {{value 7,7}} {{value 7,7}}\n\n::: exercise kind=sign transform=chamfer size=9\n';
    const french = (count) => chapter('Une carte', 'Une phrase.', count);
    const english = (count) => chapter('A map', 'One sentence.', count);
    assert.doesNotThrow(() => build(french(345), english(300))('virtual:course'));
    assert.throws(() => build(french(346), english(300))('virtual:course'), /fr\/01-distance-map\.md: 346 words; a French chapter's text holds 100 to 345/);
    assert.throws(() => build(null, english(301))('virtual:course'), /01-distance-map\.md: 301 words; a chapter's text holds 100 to 300/);
});
