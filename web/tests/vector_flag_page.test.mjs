// The 8-point Euclidean value taken across the edge, shown: the inspector
// flags a cell whose value is not the length of its vector and names the step
// that took it, and a mark over the view picks out every such cell, as many as
// dervanel-grid --error counts.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { pageFolder, toolJson } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

async function inspectCell(page, x, y) {
    await page.evaluate(([cx, cy]) => {
        document.getElementById('view').dispatchEvent(new CustomEvent('dervanel-cell', { detail: { x: cx, y: cy } }));
    }, [x, y]);
    await page.waitForFunction(([cx, cy]) =>
        document.getElementById('inspector-title').textContent.startsWith(`Cell (${cx}, ${cy})`), [x, y]);
    await settled(page);
}

test('the inspector flags a cell whose value is not the length of its vector, naming the step', async () => {
    const page = await openPage(session, '#t=3&i=1&w=15&h=15&th=70&m=0&sp=1&n=0');
    const state = ['--transform', 'euclidean8', '--mode', 'complete'];
    const report = toolJson([...state, '--error']);
    assert.ok(report.valueNotVectorLength > 0, 'the tool counts such cells');
    // The cell, and one at its vector's length.
    await inspectCell(page, 5, 2);
    await page.keyboard.press('End');
    await settled(page);
    const flag = await page.locator('#inspector-flag').textContent();
    const title = await page.locator('#inspector-title').textContent();
    const [, value] = title.match(/^Cell \(5, 2\): (-?\d+) /);
    const [, said, against] = flag.match(/^Its value is not the length of its vector: ([\d.]+) px against ([\d.]+) px\./);
    assert.equal(Number(said), Math.abs(Number(value)) / 10);
    assert.notEqual(said, against);
    const [, step] = flag.match(/ Step (\d+) \([^)]+\) took it from the [a-z-]+ neighbour \(\d+, \d+\)/);
    // The step named is one of the cell's story.
    const story = toolJson([...state.slice(0, 2), '--mode', 'step', '--explain', '5,2']);
    assert.ok(story.changes.some((c) => c.step === Number(step)), `step ${step} changed the cell`);
    await inspectCell(page, 7, 7);
    assert.equal(await page.locator('#inspector-flag').textContent(), '', 'a cell at its vector\'s length');
    await page.close();
});

test('a mark picks out every such cell, as many as the tool counts; none for the weighted transforms', async () => {
    for (const [t, name] of [[3, 'euclidean8'], [2, 'euclidean4'], [1, 'chamfer']]) {
        const page = await openPage(session, `#t=${t}&i=1&w=15&h=15&th=70&m=0&sp=1&n=0`);
        await page.check('#mark-mismatches');
        await page.waitForFunction(() => (document.getElementById('overlay').dataset.marked ?? '') !== '');
        await settled(page);
        const marked = Number(await page.locator('#overlay').getAttribute('data-marked'));
        const report = toolJson(['--transform', name, '--mode', 'complete', '--error']);
        assert.equal(marked, report.valueNotVectorLength ?? 0, name);
        assert.match(await page.locator('#mismatch-count').textContent(), new RegExp(`^${marked} interior cell`));
        await page.close();
    }
});
