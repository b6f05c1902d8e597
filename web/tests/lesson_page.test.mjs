// The page's lessons in Debian's Chromium: the timeline dragged, stepped back
// by key and button, a cell inspected (its story's sum against the companion
// tool's --explain), the candidates at the scan cell with the winner framed on
// the view, and a prediction revealed, right and wrong.
// Run: node --test web/tests/lesson_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openInSameTab, openPage, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, label, pageFolder, toolRender, toolJson, inspect } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

// The start-up state in step mode, as the tool's arguments.
const stepMode = ['--mode', 'step'];

const end = toolJson(['--explain', '0,0']).end;

async function sliderValue(page) {
    return Number(await page.locator('#timeline-step').inputValue());
}

// The view, the status line and the timeline's text at step `steps`, against the tool's.
async function assertAtStep(page, steps, what) {
    await settled(page);
    const args = [...stepMode, '--steps', String(steps)];
    assertSamePicture(await canvasRgb(page), toolRender(args), what);
    assert.equal(await page.locator('#status').textContent(), toolJson(args).status ?? '', `${what}: status`);
    assert.equal(await sliderValue(page), steps, `${what}: timeline`);
    assert.match(await page.locator('#position').textContent(), new RegExp(`^Step ${steps} of ${end}\\b`), what);
}

test('the timeline dragged shows the tool\'s picture of that step; keys and buttons move one step', async () => {
    const page = await openPage(session);
    assert.equal(await page.locator('#timeline-step').getAttribute('max'), String(end));
    // A drag across the slider: many values on the way, the last one wins.
    const box = await page.locator('#timeline-step').boundingBox();
    await page.mouse.move(box.x + 2, box.y + box.height / 2);
    await page.mouse.down();
    for (const f of [0.9, 0.2, 0.6, 0.35]) await page.mouse.move(box.x + f * box.width, box.y + box.height / 2, { steps: 4 });
    await page.mouse.up();
    await settled(page);
    const dragged = await sliderValue(page);
    assert.ok(dragged > 60 && dragged < end - 60, `dragged to ${dragged}`);
    await assertAtStep(page, dragged, 'after the drag');
    assert.equal(await label(page), 'Next demo step');

    // Left on the view, then the button, each one step back; Right forward.
    await page.focus('#view');
    await page.keyboard.press('ArrowLeft');
    await assertAtStep(page, dragged - 1, 'Left');
    await page.click('#step-back');
    await assertAtStep(page, dragged - 2, 'the back button');
    await page.keyboard.press('ArrowRight');
    await assertAtStep(page, dragged - 1, 'Right');

    // To the end of the row: the next step works on the next row.
    const row = async () => Number((await page.locator('#position').textContent()).match(/row (\d+)$/)[1]);
    const rowBefore = await row();
    await page.click('#to-row-end');
    await settled(page);
    const rowEnd = await sliderValue(page);
    assert.ok(rowEnd > dragged - 1, 'the row ends further on');
    await assertAtStep(page, rowEnd, 'to the end of the row');
    assert.equal(await row(), rowBefore + 1);
    await page.keyboard.press('ArrowLeft');
    await assertAtStep(page, rowEnd - 1, 'a step back into the row');
    assert.equal(await row(), rowBefore);
    await page.click('#step-forward');
    await assertAtStep(page, rowEnd, 'the forward button');

    // A number field uses the arrows itself: the timeline stays.
    await page.focus('#predict-value');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Home');
    await assertAtStep(page, rowEnd, 'arrows in a number field');

    await page.focus('#view');
    await page.keyboard.press('End');
    await assertAtStep(page, end, 'End');
    assert.equal(await label(page), 'Reset demo');
    await page.keyboard.press('Home');
    await assertAtStep(page, 0, 'Home');
    assert.equal(await label(page), 'Start demo');
    // The space key still presses the demo button.
    await page.keyboard.press(' ');
    await assertAtStep(page, 1, 'space');
    await page.close();
});

test('in "Complete transform" a step back enters single steps one step before the end', async () => {
    const page = await openPage(session);
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    assert.equal(await page.locator('#position').textContent(), '');
    await page.focus('#view');
    await page.keyboard.press('ArrowLeft');
    await assertAtStep(page, end - 1, 'a step back from the complete transform');
    assert.equal(await page.locator('#mode').inputValue(), '1');
    assert.equal(await label(page), 'Next demo step');
    // Inspecting a cell also enters single steps, at the end.
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    await inspect(page, 7, 7);
    await assertAtStep(page, end, 'a cell inspected in the complete transform');
    assert.equal(await page.locator('#mode').inputValue(), '1');
    assert.equal(await page.locator('#inspector-title').textContent(), 'Cell (7, 7): 43 (4.3 px)');
    assert.equal(await label(page), 'Reset demo');
    // A link keeps the step; one past the end says so and stays at the reset.
    await openInSameTab(page, '#t=1&i=1&w=15&h=15&th=70&m=1&sp=1&n=57');
    await assertAtStep(page, 57, 'a link with 57 steps');
    await openInSameTab(page, `#t=1&i=1&w=15&h=15&th=70&m=1&sp=1&n=${end + 1}`);
    assert.match(await page.locator('#message').textContent(), new RegExp(`Step ${end + 1} is outside the timeline`));
    await assertAtStep(page, 0, 'a link past the end');
    await openInSameTab(page, '#t=1&i=1&w=15&h=15&th=70&m=1&sp=1&n=-3');
    assert.match(await page.locator('#link-message').textContent(), /could not be read \(the steps taken -3, /);
    await assertAtStep(page, 0, 'a link with a negative step');
    await page.close();
});

test('a move along the timeline pauses the animated demo where it stands', async () => {
    const page = await openPage(session);
    await page.selectOption('#mode', { label: 'Animated demo' });
    await settled(page);
    await page.fill('#speed', '20');
    await page.click('#demo-button');
    assert.equal(await label(page), 'Pause demo');
    await page.waitForTimeout(300);
    await page.focus('#view');
    await page.keyboard.press('ArrowLeft');
    await settled(page);
    assert.equal(await label(page), 'Continue demo');
    const paused = await sliderValue(page);
    assert.ok(paused > 0 && paused < end, `paused at ${paused}`);
    await page.waitForTimeout(150);
    await assertAtStep(page, paused, 'paused by a step back');
    // It goes on from there.
    await page.click('#demo-button');
    assert.equal(await label(page), 'Pause demo');
    await page.waitForFunction((at) => Number(document.getElementById('timeline-step').value) > at + 2, paused);
    await page.close();
});

test('an inspected cell tells its story as the tool does, and the scan cell shows its candidates', async () => {
    const page = await openPage(session);
    await inspect(page, 7, 7);
    const story = toolJson(['--explain', '7,7']);
    const title = await page.locator('#inspector-title').textContent();
    assert.equal(title, 'Cell (7, 7): 1', 'at the reset the cell holds its sign');
    // The sum's terms are the chain's steps from the seed, and add up.
    const sum = (await page.locator('#inspector-sum').textContent()).match(/^Sum: (-?\d+) = (.*?)( \(.*\))?$/);
    assert.ok(sum, 'a sum is shown');
    const seed = story.chain.at(-1).value;
    const added = story.chain.slice(0, -1).map((l) => l.added).reverse();
    assert.equal(sum[2], [String(seed), ...added.map((a) => `${a < 0 ? '-' : '+'} ${Math.abs(a)}`)].join(' '));
    assert.equal(Number(sum[1]), seed + added.reduce((a, b) => a + b, 0));
    assert.equal(Number(sum[1]), story.chain[0].value);
    assert.ok(Number(sum[1]) >= 43);
    const rows = page.locator('#story tbody tr');
    assert.equal(await rows.count(), story.changes.length);

    // A story entry jumps the timeline to its step.
    const change = story.changes.find((c) => c.kind === 'scan');
    await page.locator('#story tbody button', { hasText: new RegExp(`^${change.step}$`) }).click();
    await assertAtStep(page, change.step, 'a story entry');
    assert.equal(await page.locator('#inspector-title').textContent(), `Cell (7, 7): ${change.after} (${(change.after / 10).toFixed(1)} px)`);

    // Run to the cell: the next step works on it; the candidates and the winner.
    await page.keyboard.press('Home');
    await settled(page);
    await page.click('#break-at');
    await assertAtStep(page, change.step - 1, 'the breakpoint at the cell');
    const found = toolJson([...stepMode, '--steps', String(change.step - 1), '--candidates']);
    const table = page.locator('#candidates tbody tr');
    assert.equal(await table.count(), found.candidates.length);
    const winner = found.candidates[found.winner];
    const winnerRow = page.locator('#candidates tr.winner');
    assert.equal(await winnerRow.count(), 1);
    assert.match(await winnerRow.textContent(), new RegExp(`^${winner.neighbour} \\(${winner.x}, ${winner.y}\\)`));
    assert.match(await winnerRow.textContent(), new RegExp(`${winner.neighbourValue} \\+ ${winner.step} = ${found.result}`));
    // The winner framed over the view, the view itself as the tool draws it.
    assert.equal(await page.locator('#overlay').getAttribute('data-winner'), `${winner.x},${winner.y}`);
    const framed = await page.evaluate(([x, y]) => {
        const o = document.getElementById('overlay');
        const left = Math.ceil((x * o.width) / 15);
        const top = Math.ceil((y * o.height) / 15);
        return o.getContext('2d').getImageData(left + 1, top + 1, 1, 1).data[3];
    }, [winner.x, winner.y]);
    assert.ok(framed > 0, 'the winner has a frame');
    await page.close();
});

test('a prediction is revealed with its arithmetic, right and wrong; bad input changes nothing', async () => {
    const page = await openPage(session);
    await page.check('#predict');
    await settled(page);
    const ask = async () => {
        const question = await page.locator('#predict-question').textContent();
        const [, step, x, y] = question.match(/^Step (\d+) changes cell \((\d+), (\d+)\)/).map(Number);
        const key = toolJson([...stepMode, '--steps', String(step - 1), '--candidates']);
        assert.deepEqual([key.x, key.y], [x, y], 'the predicted cell is the next step\'s scan cell');
        assert.equal(await page.locator('#overlay').getAttribute('data-predicted'), `${x},${y}`);
        return { step, key };
    };
    const first = await ask();
    // Asking leaves the demo where it was.
    await assertAtStep(page, 0, 'a prediction asked');
    await page.fill('#predict-value', String(first.key.result));
    await page.click('#reveal');
    await settled(page);
    await assertAtStep(page, first.step, 'the reveal');
    assert.equal(await page.locator('#predict-verdict').getAttribute('data-right'), 'true');
    assert.match(await page.locator('#predict-verdict').textContent(), /^Right/);
    assert.equal(await page.locator('#reveal-table tr.winner').count(), 1);

    const second = await ask();
    await page.fill('#predict-value', String(second.key.result + 1));
    await page.keyboard.press('Enter');
    await settled(page);
    await assertAtStep(page, second.step, 'the second reveal');
    assert.equal(await page.locator('#predict-verdict').getAttribute('data-right'), 'false');
    assert.match(await page.locator('#predict-verdict').textContent(),
        new RegExp(`takes ${second.key.result} \\(${(second.key.result / 10).toFixed(1)} px\\), not ${second.key.result + 1}`));

    // Not a number: nothing is revealed.
    await page.fill('#predict-value', '');
    await page.click('#reveal');
    await settled(page);
    await assertAtStep(page, second.step, 'a reveal with nothing typed');
    assert.match(await page.locator('#predict-verdict').textContent(), /whole number/);

    // A breakpoint that never hits: a message, and the demo stays. Past its
    // scan step the cell never changes again.
    await inspect(page, 7, 7);
    await page.focus('#view');
    await page.keyboard.press('End');
    await assertAtStep(page, end, 'End');
    await page.click('#break-change');
    await settled(page);
    assert.match(await page.locator('#message').textContent(), /never hits/);
    await assertAtStep(page, end, 'a breakpoint that never hits');
    await page.close();
});
