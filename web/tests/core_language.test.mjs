// The built cores speak the language the page sets: French status texts and
// labels after setLanguage(French), English again after setLanguage(English);
// the teacher's module writes its worksheet in French too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, Field, LabelList, Language } from '../src/generated/core.js';
import { Teacher, WorksheetLevel } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));

// The status after a complete run and the transforms' labels, in the language set.
function texts(language) {
    core.setLanguage(language);
    core.start();
    core.set(Field.Mode, 0);
    core.complete();
    return { status: core.status(), transforms: core.labels(LabelList.Transforms) };
}

test('French replaces every English status text and label, and English comes back unchanged', () => {
    const english = texts(Language.English);
    const french = texts(Language.French);
    assert.equal(french.transforms.length, english.transforms.length);
    for (let i = 0; i < english.transforms.length; ++i) assert.notEqual(french.transforms[i], english.transforms[i]);
    assert.notEqual(french.status, english.status);
    assert.match(french.status, /Transformée de distance/);
    assert.deepEqual(texts(Language.English), english);
});

test('Doubled writes each text twice with a space between', () => {
    const english = texts(Language.English);
    const doubled = texts(Language.Doubled);
    assert.equal(doubled.status, `${english.status} ${english.status}`);
    assert.deepEqual(doubled.transforms, english.transforms.map((label) => `${label} ${label}`));
    core.setLanguage(Language.English);
});

test('the teacher\'s worksheet is written in the language set', async () => {
    const teacher = new Teacher(await loadCore(readFileSync(
        process.env.DERVANEL_TEACHER_CORE ?? `${top}/build-wasm/web/dervanel_teacher_core.wasm`)));
    const sheet = (language) => {
        teacher.setLanguage(language);
        return teacher.worksheet({ seed: 5, width: 12, height: 12, level: WorksheetLevel.Easy, transform: 1 }).html;
    };
    const english = sheet(Language.English);
    const french = sheet(Language.French);
    assert.match(english, /<html lang="en">/);
    assert.match(french, /<html lang="fr">/);
    assert.match(french, /<h1>Fiche d’exercices/);
    assert.doesNotMatch(french, /Worksheet:|Answers|The boxed cells/);
    assert.equal(sheet(Language.English), english);
    // A refusal is a text the page shows: in Doubled, twice.
    const refusal = () => teacher.worksheet({ seed: 5, width: 2, height: 2, level: WorksheetLevel.Easy, transform: 1 }).error;
    const once = refusal();
    teacher.setLanguage(Language.Doubled);
    assert.equal(refusal(), `${once} ${once}`);
    teacher.setLanguage(Language.English);
});
