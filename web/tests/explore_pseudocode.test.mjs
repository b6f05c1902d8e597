// Explore's pseudocode in Debian's Chromium: the highlighted line follows the
// timeline, the step buttons, the reset and a change of transform, its text the
// line the core's course timeline records for that step; a press on a line
// marks on the overlay the cells the core says it changed in this pass, the
// marks following the steps; G goes to the step that last set the cell
// inspected; all of it from the keyboard; axe-core with the pseudocode shown.
// Run: node --test web/tests/explore_pseudocode.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { goTo, pageFolder } from './page_support.mjs';
import { loadCore, Field } from '../src/generated/core.js';
import { Course } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const course = new Course(core);
const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const CityBlock = 0;
const Chamfer = 1;
const Euclidean8 = 3;

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

// The start-up grid's timeline for `transform` in this process's core, as the course records it.
function startupTimeline(transform) {
    core.start();
    core.set(Field.Transform, transform);
    return course.open(0);
}

async function position(page) {
    return Number(await page.locator('#timeline-step').inputValue());
}

// The running line's text, '' for none; one line at most carries aria-current.
async function runningLine(page) {
    const lines = page.locator('#pseudocode-lines button[aria-current="step"]');
    const count = await lines.count();
    assert.ok(count <= 1, 'one running line at most');
    return count === 0 ? '' : await lines.first().textContent();
}

function expectedLine(transform, step) {
    const line = course.lineOfStep(step);
    return line < 0 ? '' : course.pseudocode(transform)[line];
}

function cellsText(cells) {
    return cells.map(([x, y]) => `${x},${y}`).sort();
}

async function markedCells(page) {
    const text = await page.locator('#overlay').getAttribute('data-line-cells');
    return (text ?? '').split(' ').filter((c) => c).sort();
}

test('the highlighted line follows the timeline, the buttons, the reset and a change of transform, as the core records it', async () => {
    const page = await openPage(session);
    const end = startupTimeline(Chamfer);
    assert.deepEqual(await page.locator('#pseudocode-lines button').allTextContents(), course.pseudocode(Chamfer));
    for (const step of [1, 2, 17, 40, 120, 200, end - 1, end]) {
        await goTo(page, step);
        assert.equal(await runningLine(page), expectedLine(Chamfer, step), `step ${step}`);
    }
    await page.click('#step-back');
    await settled(page);
    assert.equal(await position(page), end - 1);
    assert.equal(await runningLine(page), expectedLine(Chamfer, end - 1), 'a step back');
    await page.keyboard.press('Home');
    await settled(page);
    assert.equal(await runningLine(page), '', 'the reset runs no line');
    await page.click('#step-forward');
    await settled(page);
    assert.equal(await runningLine(page), expectedLine(Chamfer, 1), 'a step forward');
    for (const transform of [CityBlock, Euclidean8]) {
        await page.selectOption('#transform', String(transform));
        await settled(page);
        startupTimeline(transform);
        assert.deepEqual(await page.locator('#pseudocode-lines button').allTextContents(), course.pseudocode(transform));
        assert.equal(await runningLine(page), '', 'a new transform starts at its reset');
        await goTo(page, 60);
        assert.equal(await runningLine(page), expectedLine(transform, 60), `transform ${transform}, step 60`);
    }
    await page.close();
});

test('a press on a line marks the cells the core says it changed in this pass, and the marks follow the steps', async () => {
    const page = await openPage(session);
    startupTimeline(Chamfer);
    const forwardLine = 2;
    await goTo(page, 40);
    await page.locator('#pseudocode-lines button').nth(forwardLine).click();
    await settled(page);
    assert.equal(await page.locator('#pseudocode-lines button').nth(forwardLine).getAttribute('aria-pressed'), 'true');
    course.go(40);
    const at40 = cellsText(course.lineCells(forwardLine));
    assert.ok(at40.length > 0);
    assert.deepEqual(await markedCells(page), at40);
    for (const step of [41, 90, 1]) {
        await goTo(page, step);
        course.go(step);
        assert.deepEqual(await markedCells(page), cellsText(course.lineCells(forwardLine)), `at step ${step}`);
    }
    await page.locator('#pseudocode-lines button').nth(forwardLine).click();
    await settled(page);
    assert.deepEqual(await markedCells(page), [], 'a second press clears the marks');
    await page.close();
});

test('G goes to the step that last set the cell inspected, from the keyboard alone; no serious violation', async () => {
    const page = await openPage(session);
    startupTimeline(Chamfer);
    // "Inspect a cell", then the view's cursor from the keyboard.
    await page.check('#inspect');
    await page.locator('#view').focus();
    await page.keyboard.press('ArrowDown'); // the cursor shows on the middle cell first
    await page.keyboard.press('Enter');
    await settled(page);
    const [x, y] = (await page.locator('#overlay').getAttribute('data-cursor')).split(',').map(Number);
    await page.keyboard.press('g');
    await settled(page);
    const step = course.lastStepOf(x, y);
    assert.ok(step > 0);
    assert.equal(await position(page), step, `cell (${x}, ${y})`);
    assert.equal(await runningLine(page), expectedLine(Chamfer, step));
    // A line from the keyboard: Tab reaches the lines, Enter presses one.
    const first = page.locator('#pseudocode-lines button').first();
    await first.focus();
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await settled(page);
    course.go(step);
    assert.deepEqual(await markedCells(page), cellsText(course.lineCells(2)));
    await page.addScriptTag({ path: axeSource });
    const violations = await page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ['violations'] });
        return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(violations, []);
    await page.close();
});
