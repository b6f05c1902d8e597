// The site and its course in Debian's Chromium: home, Learn and every chapter
// with its live figure, the pseudocode line following the steps, a press on a
// cell going to the step that set it, exercises marked right and wrong (the
// answers worked out here by the core through its other API), a seed kept
// over a reload, back and forward, an old state link opening Explore as the
// tool renders it, a keyboard-only walk, and axe-core on every screen.
// Run: node --test web/tests/course_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, pageFolder, toolRender, assertAccessible } from './page_support.mjs';
import { loadCore, Field, LabelList } from '../src/generated/core.js';
import { Course, ExerciseKind } from '../src/generated/core.js';
import { Lessons } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const course = new Course(core);
const lessons = new Lessons(core);
const chapterCount = readdirSync(`${top}/web/course`).filter((f) => /^\d+-.*\.md$/.test(f)).length;
const CityBlock = 0;
const Chamfer = 1;

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

// The start-up grid's timeline for `transform`, in this process's core.
function startupTimeline(transform) {
    core.start();
    core.set(Field.Transform, transform);
    return course.open(0);
}

async function open(fragment) {
    const page = await session.context.newPage();
    page.on('pageerror', (error) => {
        throw error;
    });
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.goto(session.address + fragment);
    return page;
}

async function figureReady(page) {
    await page.waitForFunction(() => {
        const view = document.querySelector('.course-figure canvas.view');
        const text = document.querySelector('.chapter-text');
        const numbers = text && (text.dataset.numbers === 'ready' || !text.querySelector('.core-number'));
        return view?.dataset.ready === 'true' && numbers;
    });
}

async function exercisesReady(page) {
    // Every exercise of the chapter, once there are any: right after a reload there are none yet.
    await page.waitForFunction(() => {
        const all = [...document.querySelectorAll('.exercise')];
        return all.length > 0 && all.every((e) => e.dataset.ready === 'true');
    });
}

async function position(page) {
    return Number(await page.locator('.course-figure input[type=range]').inputValue());
}

async function currentLine(page) {
    const lines = page.locator('.pseudocode button[aria-current="step"]');
    assert.ok((await lines.count()) <= 1, 'one running line at most');
    return (await lines.count()) === 0 ? -1 : Number(await lines.first().getAttribute('data-line'));
}

test('home says what it teaches, shows the core\'s picture and leads to Learn and Explore', async () => {
    const page = await open('');
    assert.equal(await page.locator('#home').isVisible(), true);
    assert.equal(await page.locator('h1:visible').count(), 1);
    assert.match(await page.locator('#home .lede').textContent(), /signed distance transform/);
    await page.waitForFunction(() => document.getElementById('home-picture').dataset.ready === 'true');
    // The picture is the core's finished start-up chamfer map.
    const { side, shown } = await page.evaluate(() => {
        const c = document.getElementById('home-picture');
        return { side: c.width, shown: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.filter((_, i) => i % 4 !== 3)) };
    });
    const expected = toolRender([], side, side);
    assert.deepEqual(Buffer.from(shown).equals(expected.rgb), true, 'home picture is the tool\'s render');
    assert.equal(await page.locator('#home a[href="#learn"]').count(), 1);
    assert.equal(await page.locator('#home a[href="#explore"]').count(), 1);
    assert.deepEqual(await page.locator('#site-header nav a').allTextContents(), ['Home', 'Learn', 'Explore', 'Guide']);
    await assertAccessible(page, 'home');
    await page.click('#home .way-in.primary');
    await page.waitForSelector('.chapter-list');
    assert.equal(await page.locator('.chapter-list li').count(), chapterCount);
    assert.ok(chapterCount >= 7);
    await assertAccessible(page, 'learn');
    await page.click('#site-header a[href="#guide"]');
    await page.waitForSelector('#guide article');
    assert.equal(await page.locator('h1:visible').textContent(), 'Dervanel: a guide for teachers');
    await assertAccessible(page, 'guide');
    await page.close();
});

test('every chapter shows its figure, its pseudocode and its exercises, with no serious violation', async () => {
    for (let n = 1; n <= chapterCount; ++n) {
        const page = await open(`#learn/${n}`);
        await figureReady(page);
        await exercisesReady(page);
        assert.equal(await page.locator('h1:visible').count(), 1, `chapter ${n}: one heading`);
        assert.ok((await page.locator('.pseudocode button').count()) >= 5, `chapter ${n}: pseudocode`);
        assert.ok((await page.locator('.exercise').count()) >= 1, `chapter ${n}: an exercise`);
        assert.equal(await page.locator('.core-number', { hasText: '…' }).count(), 0, `chapter ${n}: numbers filled`);
        const words = (await page.locator('.chapter-text').evaluate((t) => {
            const copy = t.cloneNode(true);
            copy.querySelectorAll('.exercise, nav').forEach((e) => e.remove());
            return copy.textContent;
        })).split(/\s+/).filter((w) => /\w/.test(w)).length;
        assert.ok(words >= 100 && words <= 300, `chapter ${n}: ${words} words`);
        assert.match(await page.locator('.course-figure canvas.view').getAttribute('aria-label'), /grid, step \d+ of \d+/);
        await assertAccessible(page, `chapter ${n}`);
        await page.close();
    }
});

test('a chapter\'s numbers are the core\'s', async () => {
    const page = await open('#learn/3');
    await figureReady(page);
    startupTimeline(Chamfer);
    course.go(course.end());
    const text = await page.locator('.chapter-text').textContent();
    assert.ok(text.includes(`its sum is ${course.sum(6, 4)}`), 'the sum of cell (6, 4)');
    assert.ok(text.includes(`ends at ${course.value(7, 7)}:`), 'the centre\'s value');
    await page.close();
});

test('stepping moves the highlighted line; a line marks its cells; a press on a cell goes to its step', async () => {
    const end = startupTimeline(CityBlock);
    const page = await open('#learn/2');
    await figureReady(page);
    assert.equal(await currentLine(page), -1, 'no line has run at the reset');
    const lines = course.pseudocode(CityBlock);
    for (let step = 1; step <= 4; ++step) {
        await page.getByRole('button', { name: 'Step \u25b6' }).click();
        await figureReady(page);
        assert.equal(await position(page), step);
        const line = course.lineOfStep(step);
        assert.equal(await currentLine(page), line, `step ${step}`);
        assert.equal(await page.locator('.pseudocode button[aria-current="step"]').textContent(), lines[line]);
        assert.equal(await page.locator('.figure-sentence').textContent(), course.sentenceOfStep(step), `step ${step}: said`);
    }
    await page.getByRole('button', { name: '\u25c0 Step back' }).click();
    await figureReady(page);
    assert.equal(await currentLine(page), course.lineOfStep(3));
    assert.equal(await page.locator('.figure-position').textContent(), `Step 3 of ${end} \u00b7 City block transform`);

    // The line of the forward scan marks the cells it changed so far.
    course.go(3);
    const scanLine = course.lineOfStep(3);
    await page.locator(`.pseudocode button[data-line="${scanLine}"]`).click();
    await figureReady(page);
    assert.equal(await page.locator(`.pseudocode button[data-line="${scanLine}"]`).getAttribute('aria-pressed'), 'true');

    // A press on cell (5, 7): to the step that last set it, its line and its words.
    const last = course.lastStepOf(5, 7);
    assert.ok(last > 3);
    const box = await page.locator('.course-figure canvas.view').boundingBox();
    await page.mouse.click(box.x + ((5 + 0.5) * box.width) / 15, box.y + ((7 + 0.5) * box.height) / 15);
    await figureReady(page);
    assert.equal(await position(page), last);
    assert.equal(await currentLine(page), course.lineOfStep(last));
    assert.equal(await page.locator('.figure-sentence').textContent(), course.sentenceOfStep(last));
    assert.match(course.sentenceOfStep(last), /^Cell \(5, 7\)/);
    await page.close();
});

test("a line's marks over the figure fill the cells the core changed, each over the pixels a press finds in it", async () => {
    startupTimeline(CityBlock);
    const page = await open('#learn/2');
    await figureReady(page);
    // Far enough into the forward scan for its line to have changed cells.
    const step = 60;
    await page.locator('.course-figure input[type=range]').fill(String(step));
    await figureReady(page);
    assert.equal(await position(page), step);
    course.go(step);
    const scanLine = course.lineOfStep(step);
    const marked = course.lineCells(scanLine);
    assert.ok(marked.length > 1);
    await page.locator(`.pseudocode button[data-line="${scanLine}"]`).click();
    await figureReady(page);
    const view = await page.evaluate(() => {
        const v = document.querySelector('.course-figure canvas.view');
        return { width: v.width, height: v.height };
    });
    const edges = lessons.cellEdges(15, 15, view.width, view.height);
    // Each cell's first and last pixel, and the middle of a cell not marked.
    const isMarked = new Set(marked.map(([x, y]) => `${x},${y}`));
    const probes = marked.flatMap(([x, y]) => [
        { x: edges.columns[x], y: edges.rows[y], marked: true },
        { x: edges.columns[x + 1] - 1, y: edges.rows[y + 1] - 1, marked: true },
    ]);
    const [ux, uy] = [7, 12];
    assert.ok(!isMarked.has(`${ux},${uy}`));
    probes.push({ x: (edges.columns[ux] + edges.columns[ux + 1]) >> 1, y: (edges.rows[uy] + edges.rows[uy + 1]) >> 1, marked: false });
    const alphas = await page.evaluate((points) => {
        const g = document.querySelector('.course-figure canvas.marks').getContext('2d');
        return points.map((p) => g.getImageData(p.x, p.y, 1, 1).data[3]);
    }, probes);
    probes.forEach((p, i) => assert.equal(alphas[i] > 0, p.marked, `pixel ${p.x},${p.y}`));
    await page.close();
});

// The answer to exercise `index` of chapter `chapter` with `seed`, worked out
// by the core's lessons API on the grid the course's API made.
function expectedAnswer(kind, transform, seed, size) {
    const made = course.makeExercise(kind, transform, seed, size);
    const next = lessons.candidates();
    assert.equal(next.x, made.x);
    assert.equal(next.y, made.y);
    return { made, result: next.result };
}

test('an exercise answered right and wrong gets its verdict and shows the arithmetic; a seed holds over a reload', async () => {
    const seed = 4242;
    // Chapter 3's first exercise: the next value of a chamfer step on an 8 x 8 grid.
    const { made, result } = expectedAnswer(ExerciseKind.NextValue, Chamfer, seed, 8);
    const page = await open(`#learn/3?seed=${seed}`);
    await exercisesReady(page);
    const first = page.locator('.exercise').first();
    assert.equal(await first.locator('label.question').textContent(), made.question);
    await first.locator('input[type=text]').fill(String(result + 10));
    await first.getByRole('button', { name: 'Check' }).click();
    await page.waitForFunction(() => document.querySelector('.exercise').dataset.verdict === 'false');
    assert.match(await first.locator('.verdict').textContent(), /^Not quite\./);
    await first.locator('input[type=text]').fill(String(result).replace('-', '\u2212'));
    await first.getByRole('button', { name: 'Check' }).click();
    await page.waitForFunction(() => document.querySelector('.exercise').dataset.verdict === 'true');
    assert.match(await first.locator('.verdict').textContent(), /^Right\./);
    assert.ok((await first.locator('.working').textContent()).length > 20, 'the arithmetic is shown');

    // The second: which neighbour wins, as a choice; the core's winner is right.
    const second = page.locator('.exercise').nth(1);
    const finalValue = course.makeExercise(ExerciseKind.FinalValue, Chamfer, seed + 1, 7);
    assert.equal(await second.locator('label.question').textContent(), finalValue.question);

    await page.reload();
    await exercisesReady(page);
    assert.equal(await page.locator('.exercise label.question').first().textContent(), made.question);
    // "New question" makes another, and the address fixes it for a reload.
    await page.locator('.exercise').first().getByRole('button', { name: 'New question' }).click();
    await exercisesReady(page);
    const fresh = await page.locator('.exercise label.question').first().textContent();
    const fixed = new URL(page.url()).hash;
    assert.match(fixed, /^#learn\/3\?seed=\d+$/);
    await page.reload();
    await exercisesReady(page);
    assert.equal(await page.locator('.exercise label.question').first().textContent(), fresh);
    await page.close();
});

test('a choice question accepts the core\'s winner and refuses another neighbour', async () => {
    const seed = 77;
    const made = course.makeExercise(ExerciseKind.Neighbour, CityBlock, seed + 1, 8);
    const next = lessons.candidates();
    const winner = next.candidates[next.winner].neighbour;
    const loser = made.choices.find((c) => !next.candidates.some((k) => k.neighbour === c && k.value === next.result));
    const page = await open(`#learn/2?seed=${seed}`);
    await exercisesReady(page);
    const exercise = page.locator('.exercise').nth(1);
    assert.equal(await exercise.locator('legend').textContent(), made.question);
    await exercise.getByLabel(loser, { exact: true }).check();
    await exercise.getByRole('button', { name: 'Check' }).click();
    await page.waitForFunction(() => document.querySelectorAll('.exercise')[1].dataset.verdict === 'false');
    await exercise.getByLabel(winner, { exact: true }).check();
    await exercise.getByRole('button', { name: 'Check' }).click();
    await page.waitForFunction(() => document.querySelectorAll('.exercise')[1].dataset.verdict === 'true');
    // Progress is kept in this browser, and cleared on request.
    await page.goto(session.address + '#learn');
    await page.waitForSelector('.chapter-list');
    assert.match(await page.locator('.chapter-list li').nth(1).textContent(), /Seen · 1 of 2 answers right/);
    await page.getByRole('button', { name: 'Clear my progress' }).click();
    assert.match(await page.locator('.chapter-list li').nth(1).textContent(), /Not opened yet/);
    await page.close();
});

test('back and forward move between home, Learn, a chapter and Explore', async () => {
    const page = await open('');
    await page.click('#site-header a[href="#learn"]');
    await page.waitForSelector('.chapter-list');
    await page.click('.chapter-list a[href="#learn/2"]');
    await figureReady(page);
    await page.click('#site-header a[href="#explore"]');
    await settled(page);
    assert.equal(await page.locator('#explore').isVisible(), true);
    const visible = async () => page.evaluate(() => ['home', 'learn', 'explore'].find((id) => !document.getElementById(id).hidden));
    await page.goBack();
    await figureReady(page);
    assert.equal(await page.locator('#learn h1').textContent(), 'City block, one step at a time');
    await page.goBack();
    await page.waitForSelector('.chapter-list');
    await page.goBack();
    assert.equal(await visible(), 'home');
    await page.goForward();
    await page.waitForSelector('.chapter-list');
    assert.equal(await visible(), 'learn');
    await page.close();
});

test('an old state link still opens Explore in its state, as the tool renders it; Explore has no serious violation', async () => {
    const page = await openPage(session, '#t=1&i=1&w=15&h=15&th=70&m=1&sp=1&n=57');
    assert.equal(await page.locator('#explore').isVisible(), true);
    assert.equal(await page.locator('#home').isVisible(), false);
    assertSamePicture(await canvasRgb(page), toolRender(['--mode', 'step', '--steps', '57']), 'Explore from an old link');
    assert.equal(await page.locator('#site-header a[aria-current="page"]').textContent(), 'Explore');
    await assertAccessible(page, 'Explore');
    await page.close();
});

test('a chapter and its exercise from the keyboard alone', async () => {
    const seed = 9;
    const { result } = expectedAnswer(ExerciseKind.NextValue, CityBlock, seed, 8);
    startupTimeline(CityBlock);
    const page = await open(`#learn/2?seed=${seed}`);
    await figureReady(page);
    await exercisesReady(page);
    // Tab to the Step button and press it twice.
    const focused = () => page.evaluate(() => document.activeElement?.textContent ?? '');
    for (let i = 0; i < 30 && (await focused()) !== 'Step \u25b6'; ++i) await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await figureReady(page);
    await page.keyboard.press('Enter');
    await figureReady(page);
    assert.equal(await position(page), 2);
    assert.equal(await currentLine(page), course.lineOfStep(2));
    // The view: the first arrow shows a cursor on the centre cell, the next
    // ones move it; Enter goes to the cell's step.
    await page.locator('.course-figure canvas.view').focus();
    for (const key of ['ArrowLeft', 'ArrowLeft', 'ArrowUp']) await page.keyboard.press(key);
    await page.keyboard.press('Enter');
    await figureReady(page);
    assert.equal(await position(page), course.lastStepOf(6, 6), 'cell (6, 6): one left and one up from the centre');
    // Tab on to the first exercise's answer, type it, Enter checks it.
    for (let i = 0; i < 40 && !(await page.evaluate(() => document.activeElement?.matches('.exercise input[type=text]'))); ++i)
        await page.keyboard.press('Tab');
    await page.keyboard.type(String(result));
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('.exercise').dataset.verdict === 'true');
    await page.close();
});

test('words beside the figure at 1366 x 768, the figure first on a phone, and no sideways scrolling at 390', async () => {
    const page = await open('#learn/2');
    await figureReady(page);
    const figure = await page.locator('.course-figure').boundingBox();
    const text = await page.locator('.chapter-text').boundingBox();
    assert.ok(text.x >= figure.x + figure.width, 'the text beside the figure');
    assert.ok(figure.y + figure.height <= 768, 'the whole figure on screen');
    assert.ok((await page.locator('.pseudocode').boundingBox()).y < 768, 'its pseudocode on screen');
    await page.close();
    for (const fragment of ['', '#learn', '#guide', ...Array.from({ length: chapterCount }, (_, i) => `#learn/${i + 1}`)]) {
        const phone = await session.context.newPage();
        await phone.setViewportSize({ width: 390, height: 844 });
        await phone.goto(session.address + fragment);
        await phone.waitForSelector(fragment.startsWith('#learn/') ? '.course-figure' : 'h1:visible');
        if (fragment.startsWith('#learn/')) {
            await figureReady(phone);
            await exercisesReady(phone);
            const f = await phone.locator('.course-figure').boundingBox();
            const t = await phone.locator('.chapter-text').boundingBox();
            assert.ok(f.y + f.height <= t.y, `${fragment}: the figure first`);
        }
        const [scroll, client] = await phone.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
        assert.ok(scroll <= client, `${fragment || 'home'}: ${scroll} px wide in ${client}`);
        await phone.close();
    }
});

test('drawing on a figure changes its grid as the core paints it and starts the figure again', async () => {
    const page = await open('#learn/2');
    await figureReady(page);
    await page.getByRole('button', { name: 'End' }).click();
    await figureReady(page);
    await page.getByRole('button', { name: 'Draw' }).click();
    assert.equal(await page.getByRole('button', { name: 'Draw' }).getAttribute('aria-pressed'), 'true');
    const box = await page.locator('.course-figure canvas.view').boundingBox();
    const side = await page.locator('.course-figure canvas.view').evaluate((c) => c.width);
    await page.mouse.click(box.x + (2.5 * box.width) / 15, box.y + (2.5 * box.height) / 15);
    await figureReady(page);
    assert.equal(await position(page), 0, 'the figure starts again');
    // The same stroke in this process's core: the grid's cell (2, 2) joins the object.
    startupTimeline(CityBlock);
    course.close();
    assert.equal(core.paint(Math.floor(2.5 * side / 15), Math.floor(2.5 * side / 15), side, side, true), true);
    assert.equal(core.cellGrey(2, 2), core.get(Field.GreyMax));
    const end = course.open(0);
    assert.equal(await page.locator('.course-figure input[type=range]').getAttribute('max'), String(end));
    const shown = await page.locator('.course-figure canvas.view').evaluate((c) =>
        Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data));
    core.finishPaint();
    assert.deepEqual(Buffer.from(shown).equals(Buffer.from(core.render(side, side))), true, 'the figure is the core\'s picture of the drawn grid');
    await page.close();
});

test('drawing from the keyboard paints the cell under the cursor, as a press in the middle of its pixels does', async () => {
    const page = await open('#learn/2');
    await figureReady(page);
    await page.getByRole('button', { name: 'Draw' }).click();
    const view = page.locator('.course-figure canvas.view');
    const side = await view.evaluate((c) => c.width);
    await view.focus();
    // The first arrow puts the cursor on the middle cell, (7, 7); then on to (2, 2).
    for (const key of ['ArrowUp', ...Array(5).fill('ArrowLeft'), ...Array(5).fill('ArrowUp')]) await page.keyboard.press(key);
    await page.keyboard.press('Enter');
    await figureReady(page);
    assert.equal(await position(page), 0, 'the figure starts again');
    startupTimeline(CityBlock);
    course.close();
    const edges = lessons.cellEdges(15, 15, side, side);
    const middle = (axis, k) => (axis[k] + axis[k + 1] - 1) >> 1;
    assert.equal(core.paint(middle(edges.columns, 2), middle(edges.rows, 2), side, side, true), true);
    assert.equal(core.cellGrey(2, 2), core.get(Field.GreyMax));
    core.finishPaint();
    const shown = await view.evaluate((c) => Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data));
    assert.ok(Buffer.from(shown).equals(Buffer.from(core.render(side, side))), 'the figure is the core\'s picture of the grid drawn');
    await page.close();
});

test('chapter 1 shows the distances\' colour key under its figure, the core\'s ramp with its words; chapter 2 none', async () => {
    const page = await open('#learn/1');
    await figureReady(page);
    await page.waitForSelector('.course-figure .figure-key .key-ramp');
    core.start();
    core.set(Field.Transform, Chamfer);
    const scale = core.get(Field.ColourScale);
    const words = core.labels(LabelList.Units);
    const expected = Array.from(core.distanceKey(256));
    const shown = await page.evaluate(() => {
        const key = document.querySelector('.course-figure .figure-key');
        const ramp = key.querySelector('canvas');
        return {
            visible: !key.hidden && key.getBoundingClientRect().height > 0,
            below: key.getBoundingClientRect().top >= document.querySelector('.course-figure canvas.view').getBoundingClientRect().bottom,
            rgba: Array.from(ramp.getContext('2d').getImageData(0, 0, ramp.width, 1).data),
            ticks: [...key.querySelectorAll('.key-ticks span')].map((s) => s.textContent),
        };
    });
    assert.equal(shown.visible, true);
    assert.equal(shown.below, true, 'the key is under the view');
    assert.deepEqual(shown.rgba, expected, 'the ramp is the core\'s');
    const px = `${(scale / 10).toFixed(1)} px`;
    assert.deepEqual(shown.ticks, [`\u2212${px} ${words[0]}`, `0 ${words[1]}`, `+${px} ${words[2]}`]);
    await page.close();
    const second = await open('#learn/2');
    await figureReady(second);
    assert.equal(await second.locator('.course-figure .figure-key').count(), 0);
    await second.close();
});
