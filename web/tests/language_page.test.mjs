// The page in its languages, in Debian's headless Chromium: how it picks one
// (?lang=, the header's menu, the choice kept, the browser's languages), that
// in French no screen shows a text of the English table, that with every
// text doubled nothing is clipped, overlaps or scrolls sideways, and axe-core
// in both languages.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser } from './chromium.mjs';
import { pageFolder, assertAccessible, inspect } from './page_support.mjs';
import { loadModule } from './ts_module.mjs';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { loadCore } from '../src/generated/core.js';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const frenchFolder = new URL('../course/fr/', import.meta.url);
const frenchChapters = existsSync(frenchFolder) ? readdirSync(frenchFolder) : [];
const frenchGuide = existsSync(new URL('../../docs/guide.fr.md', import.meta.url));

const { en, SameInEveryLanguage } = await loadModule('i18n/en');
const { fr } = await loadModule('i18n/fr');
// Every English text the page can show: its own, from its table, and the core's.
// The core's, from its table (but those French writes alike), a conversion
// (%s, %i) read as a value.
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? fileURLToPath(new URL('../../build-wasm/web/dervanel_core.wasm', import.meta.url))));
const coreTexts = [];
for (let i = 0, text; (text = core.tableText(i, false)) !== null; ++i) {
    if (core.tableText(i, true) !== text) coreTexts.push(text.replace(/%%/g, '%').replace(/%[a-z]/g, '{value}'));
}
const englishTexts = [...Object.values(en), ...coreTexts];

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

async function open(address, size = { width: 1366, height: 768 }) {
    const page = await session.context.newPage();
    page.on('pageerror', (error) => {
        throw error;
    });
    await page.setViewportSize(size);
    await page.goto(session.address + address);
    return page;
}

const chapterReady = async (page) => {
    await page.waitForFunction(() => {
        const view = document.querySelector('.course-figure canvas.view');
        const text = document.querySelector('.chapter-text');
        const numbers = text && (text.dataset.numbers === 'ready' || !text.querySelector('.core-number'));
        const exercises = [...document.querySelectorAll('.exercise')];
        return view?.dataset.ready === 'true' && numbers && exercises.every((e) => e.dataset.ready === 'true');
    });
};
const viewReady = (page) => page.waitForFunction(() => document.getElementById('view')?.dataset.ready === 'true');

// Every screen, ready to be read: its fragment and what it waits for.
const screens = [
    ['home', '#', (page) => page.waitForFunction(() => document.getElementById('home-picture').dataset.ready === 'true')],
    ['Learn', '#learn', (page) => page.waitForSelector('.chapter-list')],
    ...[1, 2, 3, 4, 5, 6, 7].map((n) => [`chapter ${n}`, `#learn/${n}?seed=5`, chapterReady]),
    ['Explore with its panels open', '#t=3&i=1&w=15&h=15&th=70&m=1&sp=1&n=40', async (page) => {
        await viewReady(page);
        await inspect(page, 1, 7);
        await page.check('#predict');
        await page.click('#compare input[value="0"]');
        await page.waitForSelector('#panel-0');
        await page.selectOption('#layer', 'error');
        await viewReady(page);
    }],
    ['Explore finished, with its error figures', '#t=1&i=1&w=15&h=15&th=70&m=0&sp=1', async (page) => {
        await viewReady(page);
        await page.selectOption('#layer', 'error');
        await page.waitForSelector('#error-figures:not([hidden])');
        await viewReady(page);
    }],
    ['Explore in projector mode', '#explore', async (page) => {
        await viewReady(page);
        await page.click('#projector');
        await page.waitForFunction(() => document.getElementById('projector').getAttribute('aria-pressed') === 'true');
        await viewReady(page);
    }],
    ['the guide', '#guide', (page) => page.waitForSelector('#guide article')],
    ['the lesson screen', '#lesson', (page) => page.waitForSelector('#lesson-file')],
    ['the lesson screen playing a sequence', '#lesson', async (page) => {
        await page.waitForSelector('#lesson-file');
        await page.setInputFiles('#lesson-file', fileURLToPath(new URL('../../docs/lesson-chamfer.txt', import.meta.url)));
        await page.waitForFunction(() => document.getElementById('lesson-view')?.dataset.entry === '0');
    }],
    ['the worksheet screen', '#worksheet', (page) => page.waitForFunction(() =>
        document.getElementById('worksheet-preview')?.dataset.made)],
];

async function openScreen(lang, fragment, ready, size) {
    const page = await open(`?lang=${lang}${fragment}`, size);
    await ready(page);
    return page;
}

// Every text a screen shows or gives a reader: text nodes, elements' whole
// texts, names and hints in attributes, and the title.
// A chapter's own prose (not its exercises or links) counts once the
// chapter has a French text (web/course/fr/), the guide's once it has one (docs/guide.fr.md).
async function shownTexts(page, withProse = true) {
    return page.evaluate((prose) => {
        const texts = [{ where: 'title', text: document.title }];
        for (const e of document.querySelectorAll('body *')) {
            if (e.closest('[hidden], script, style')) continue;
            if (!prose && (e.closest('#guide article') || (e.closest('.chapter-text') && !e.closest('.exercise, .chapter-nav')))) continue;
            const where = e.id ? `#${e.id}` : e.tagName.toLowerCase() + (e.className && typeof e.className === 'string' ? `.${e.className.split(' ')[0]}` : '');
            for (const name of ['aria-label', 'title', 'placeholder', 'alt', 'aria-valuetext'])
                if (e.hasAttribute(name)) texts.push({ where: `${where} [${name}]`, text: e.getAttribute(name) });
            for (const node of e.childNodes) if (node.nodeType === Node.TEXT_NODE) texts.push({ where, text: node.textContent });
            if (e.textContent.length < 400) texts.push({ where, text: e.textContent });
        }
        return texts.map((t) => ({ where: t.where, text: t.text.trim() })).filter((t) => t.text !== '');
    }, withProse);
}

// An English text as a test: the whole text, or a text made from a template
// whose own words ({name} left out) are at least two, enough to tell it from
// a sentence of the core's.
function englishMatchers() {
    const same = new Set(SameInEveryLanguage);
    const whole = new Set(englishTexts.filter((e) => !e.includes('{')).map((e) => e.trim()).filter((e) => !same.has(e)));
    const templates = englishTexts.filter((e) => e.includes('{') && (e.replace(/\{\w+\}/g, '').match(/[A-Za-z]{2,}/g) ?? []).length >= 2)
        .map((e) => new RegExp(`^${e.trim().replace(/[.*+?^$()|[\]\\]/g, '\\$&').replace(/\{\w+\}/g, '.+?')}$`));
    return (text) => whole.has(text) || templates.some((r) => r.test(text));
}

test('the language comes from ?lang=, else the choice kept, else the browser\'s first language, else English', async () => {
    const cases = [
        // address, kept choice, browser's languages, language shown, the header's Home
        ['?lang=fr#learn', null, ['en-GB'], 'fr', 'Accueil'],
        ['?lang=en#learn', 'fr', ['fr-FR'], 'en', 'Home'],
        ['#learn', 'fr', ['en-GB'], 'fr', 'Accueil'],
        ['#learn', 'en', ['fr-FR'], 'en', 'Home'],
        ['#learn', null, ['fr-CA', 'en'], 'fr', 'Accueil'],
        ['#learn', null, ['en-US', 'fr'], 'en', 'Home'],
        ['?lang=x-doubled#learn', null, ['en-GB'], 'en', 'Home Home'],
        ['?lang=de#learn', null, ['en-GB'], 'en', 'Home'],
    ];
    for (const [address, kept, browser, lang, home] of cases) {
        const page = await session.context.newPage();
        await page.addInitScript(([k, b]) => {
            Object.defineProperty(navigator, 'languages', { get: () => b });
            if (k) localStorage.setItem('dervanel-language', k);
            else localStorage.removeItem('dervanel-language');
        }, [kept, browser]);
        await page.goto(session.address + address);
        await page.waitForSelector('.chapter-list');
        const what = `${address}, kept ${kept}, browser ${browser}`;
        assert.equal(await page.evaluate(() => document.documentElement.lang), lang, what);
        assert.equal((await page.locator('#site-header nav a[data-screen=home]').textContent()).trim(), home, what);
        assert.equal(await page.locator('#learn h1').textContent(), lang === 'fr' ? 'Apprendre' : home === 'Home' ? 'Learn' : 'Learn Learn', what);
        await page.evaluate(() => localStorage.removeItem('dervanel-language'));
        await page.close();
    }
});

test('the header\'s menu names each language in its own words, is reached by the keyboard and reloads the page in the one chosen', async () => {
    const page = await open('#guide');
    await page.waitForSelector('#guide article');
    const menu = page.locator('#language');
    assert.deepEqual(await menu.locator('option').allTextContents(), ['English', 'Français']);
    assert.equal(await menu.inputValue(), 'en');
    await page.focus('#site-header nav a[data-screen=guide]');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'language');
    await Promise.all([page.waitForEvent('load'), menu.selectOption('fr')]);
    await page.waitForSelector('#guide article');
    const url = new URL(page.url());
    assert.equal(url.searchParams.get('lang'), 'fr');
    assert.equal(url.hash, '#guide', 'the fragment is kept');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    assert.equal(await page.title(), 'Guide · Dervanel');
    assert.equal(await page.locator('#language').inputValue(), 'fr');
    // The choice is kept for an address without ?lang=.
    const later = await open('#learn');
    await later.waitForSelector('.chapter-list');
    assert.equal(await later.locator('#learn h1').textContent(), 'Apprendre');
    await Promise.all([later.waitForEvent('load'), later.locator('#language').selectOption('en')]);
    await later.waitForSelector('.chapter-list');
    assert.equal(await later.locator('#learn h1').textContent(), 'Learn');
    assert.equal(await later.evaluate(() => localStorage.getItem('dervanel-language')), 'en');
    await later.evaluate(() => localStorage.removeItem('dervanel-language'));
    await page.close();
    await later.close();
});

test('the address Explore writes for its state keeps the language asked for', async () => {
    const page = await openScreen('fr', '#explore', viewReady);
    await page.selectOption('#transform', '2');
    await page.waitForFunction(() => /[#&]t=2/.test(location.hash));
    const url = new URL(page.url());
    assert.equal(url.searchParams.get('lang'), 'fr');
    await page.close();
});

test('the workers\' texts are in the page\'s language, served and in the one-file page opened from disk', async () => {
    const single = pathToFileURL(join(pageFolder, '..', 'web-single', 'dervanel.html')).href;
    for (const top of [session.address, single]) {
        const chapter = await session.context.newPage();
        await chapter.goto(`${top}?lang=fr#learn/1?seed=5`);
        await chapterReady(chapter);
        await chapter.click('.figure-controls button:first-child');
        await chapter.waitForFunction(() => document.querySelector('.course-figure input[type=range]').value === '0');
        await chapter.waitForFunction((said) => document.querySelector('.figure-sentence').textContent === said, fr['figure.resetSentence']);
        await chapter.close();
        const explore = await session.context.newPage();
        await explore.goto(`${top}?lang=fr#t=3&i=1&w=15&h=15&th=70&m=1&sp=1&n=40`);
        await viewReady(explore);
        await explore.selectOption('#layer', 'error');
        await explore.waitForFunction(() => document.getElementById('message').textContent !== '');
        assert.equal(await explore.locator('#message').textContent(), fr['worker.layerNeedsEnd'], `${top}: Explore's worker`);
        await explore.close();
    }
});

test('in French no screen shows a text of the English table', async () => {
    const english = englishMatchers();
    for (const [name, fragment, ready] of screens) {
        const page = await openScreen('fr', fragment, ready);
        const chapter = /^#learn\/(\d+)/.exec(fragment)?.[1];
        const prose = chapter ? frenchChapters.some((f) => f.startsWith(chapter.padStart(2, '0') + '-'))
            : fragment !== '#guide' || frenchGuide;
        const left = (await shownTexts(page, prose)).filter((t) => english(t.text));
        assert.deepEqual(left.map((t) => `${t.where}: ${t.text}`), [], `${name} in French`);
        await page.close();
    }
});

test('in French a chapter or the guide with no French text yet is marked as English, its exercises as French', async () => {
    for (const [fragment, ready, english] of [
        ['#learn/1?seed=5', chapterReady, !frenchChapters.some((f) => f.startsWith('01-'))],
        ['#guide', (page) => page.waitForSelector('#guide article'), !frenchGuide],
    ]) {
        const page = await openScreen('fr', fragment, ready);
        const langs = await page.evaluate(() => ({
            text: (document.querySelector('.chapter-text') ?? document.querySelector('#guide article')).lang,
            title: document.querySelector('#learn h1, #guide h1')?.closest('[lang]')?.lang,
            exercise: document.querySelector('.exercise')?.closest('[lang]')?.lang,
        }));
        assert.equal(langs.text, english ? 'en' : '', fragment);
        if (fragment.startsWith('#learn')) {
            assert.equal(langs.title, english ? 'en' : 'fr', `${fragment}: its title`);
            assert.equal(langs.exercise, 'fr', `${fragment}: its exercise`);
        }
        await page.close();
    }
});

// What a screen shows cut off or on top of each other, and how far it scrolls sideways.
async function layoutFaults(page) {
    return page.evaluate(() => {
        const faults = [];
        const shown = (e) => e.getClientRects().length > 0 && !e.closest('[hidden]') && getComputedStyle(e).visibility !== 'hidden';
        const name = (e) => e.id ? `#${e.id}` : `${e.tagName.toLowerCase()} "${(e.textContent || e.getAttribute('aria-label') || '').trim().slice(0, 40)}"`;
        const doc = document.documentElement;
        if (doc.scrollWidth > doc.clientWidth) faults.push(`the page scrolls sideways: ${doc.scrollWidth} in ${doc.clientWidth}`);
        for (const e of document.querySelectorAll('body *')) {
            if (!shown(e) || e.matches('.hidden-label, .hidden-label *, canvas, svg *, option')) continue;
            const style = getComputedStyle(e);
            const hides = ['hidden', 'clip'].includes(style.overflowX) || style.textOverflow === 'ellipsis';
            const hasText = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '');
            // A box that hides what overflows it, or text running out of a box that lets it.
            if (e.clientWidth > 0 && e.scrollWidth > e.clientWidth + 1 && (hides || (hasText && style.overflowX === 'visible')))
                faults.push(`${name(e)} is cut off: ${e.scrollWidth} in ${e.clientWidth}`);
            if (hasText && e.clientHeight > 0 && hides && e.scrollHeight > e.clientHeight + 1 && style.overflowY !== 'auto' && style.overflowY !== 'scroll')
                faults.push(`${name(e)} is cut off below: ${e.scrollHeight} in ${e.clientHeight}`);
        }
        const controls = [...document.querySelectorAll('button, input, select, textarea, a[href], summary')]
            .filter((e) => shown(e) && !e.closest('.hidden-label'));
        // The part of a box a scrolling or clipping ancestor lets show.
        const visible = (e, r) => {
            let box = { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
            for (let a = e.parentElement; a; a = a.parentElement) {
                if (getComputedStyle(a).overflow === 'visible') continue;
                const c = a.getBoundingClientRect();
                box = { left: Math.max(box.left, c.left), top: Math.max(box.top, c.top), right: Math.min(box.right, c.right), bottom: Math.min(box.bottom, c.bottom) };
            }
            return box;
        };
        const rects = controls.map((e) => [...e.getClientRects()].map((r) => visible(e, r)).filter((r) => r.right - r.left > 0 && r.bottom - r.top > 0));
        for (let i = 0; i < controls.length; ++i) {
            for (let j = i + 1; j < controls.length; ++j) {
                if (controls[i].contains(controls[j]) || controls[j].contains(controls[i])) continue;
                const overlap = rects[i].some((a) => rects[j].some((b) =>
                    Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1));
                if (overlap) faults.push(`${name(controls[i])} overlaps ${name(controls[j])}`);
            }
        }
        return faults;
    });
}

for (const size of [{ width: 1366, height: 768 }, { width: 390, height: 844 }]) {
    test(`with every text doubled, nothing is cut off, overlaps or scrolls sideways at ${size.width} x ${size.height}`, async () => {
        for (const [name, fragment, ready] of screens) {
            const page = await openScreen('x-doubled', fragment, ready, size);
            assert.deepEqual(await layoutFaults(page), [], `${name}, doubled, at ${size.width} x ${size.height}`);
            await page.close();
        }
    });
}

test('axe-core finds no serious or critical fault on any screen, in French and in English', async () => {
    for (const lang of ['fr', 'en']) {
        for (const [name, fragment, ready] of screens) {
            const page = await openScreen(lang, fragment, ready);
            await assertAccessible(page, `${name} in ${lang}`);
            await page.close();
        }
    }
});
