// Honest state in Explore: the status and a verdict go with the state they
// told of, a request that changes the mode behind its control says so, and
// the size and input controls name a picture or a preset they cannot show.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { pageFolder, png, scratch } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

const text = (page, selector) => page.locator(selector).textContent();

test('the status of a finished transform goes when the transform changes', async () => {
    const page = await openPage(session);
    await page.focus('#view');
    await page.keyboard.press('End');
    await settled(page);
    const finished = await text(page, '#status');
    assert.notEqual(finished, '', 'the end has its status');
    await page.selectOption('#transform', { label: 'Euclidean chamfer' });
    await settled(page);
    assert.notEqual(await text(page, '#status'), finished, 'the old status is gone');
    await page.close();
});

test('a verdict goes once the demo moves on from the step it revealed', async () => {
    const page = await openPage(session);
    await page.check('#predict');
    await settled(page);
    await page.fill('#predict-value', '7');
    await page.click('#reveal');
    await settled(page);
    assert.notEqual(await text(page, '#predict-verdict'), '');
    await page.click('#step-forward');
    await settled(page);
    assert.equal(await text(page, '#predict-verdict'), '', 'no verdict about a step no longer shown');
    assert.equal(await page.locator('#reveal-table tr').count(), 0);
    await page.close();
});

test('a preset and a cell inspected say that they changed the mode; size and input name the preset', async () => {
    const page = await openPage(session);
    const [value, name] = await page.evaluate(() => {
        const o = document.getElementById('lab').options[1];
        return [o.value, o.text.replace(/ \(.*\)$/, '')];
    });
    await page.selectOption('#lab', value);
    await settled(page);
    await page.waitForFunction(() => document.getElementById('note').textContent !== '');
    assert.match(await text(page, '#note'), /^The mode is now "Complete transform": a failure-lab preset/);
    const { width, height } = await page.evaluate(() => ({
        width: Number(document.getElementById('view').dataset.gridWidth),
        height: Number(document.getElementById('view').dataset.gridHeight),
    }));
    assert.equal(await text(page, '#size-value'), `preset, ${width} x ${height}`);
    assert.equal(await page.evaluate(() => {
        const input = document.getElementById('input');
        return input.options[input.selectedIndex].text;
    }), `Failure-lab preset: ${name}`);
    // Inspecting a cell of the finished transform goes to the steps, and says so.
    await page.evaluate(() => {
        document.getElementById('view').dispatchEvent(new CustomEvent('dervanel-cell', { detail: { x: 1, y: 1 } }));
    });
    await page.waitForFunction(() => document.getElementById('note').textContent.includes('story'));
    assert.equal(await text(page, '#note'), 'The mode is now "Single step demo": a cell\'s story is told over the steps.');
    assert.equal(await page.inputValue('#mode'), '1');
    // A pattern chosen again, at the preset's size, which the slider cannot show; the note is gone.
    await page.selectOption('#input', { label: 'Circular function' });
    await settled(page);
    assert.equal(await text(page, '#size-value'), `grid, ${width} x ${height}`);
    assert.equal(await page.inputValue('#input'), '1');
    assert.equal(await text(page, '#note'), '');
    // And at a size it can.
    await page.evaluate(() => {
        const size = document.getElementById('size');
        size.value = '12';
        size.dispatchEvent(new Event('input'));
    });
    await settled(page);
    assert.equal(await text(page, '#size-value'), '12');
    await page.close();
});

test('a picture the slider cannot show is named by size and input', async () => {
    const file = join(scratch, 'wide.png');
    writeFileSync(file, png(30, 12, (x, y) => [x * 8, y * 20, 90]));
    const page = await openPage(session);
    await page.setInputFiles('#picture', file);
    await page.waitForFunction(() => document.getElementById('size-value').textContent.startsWith('picture'));
    assert.equal(await text(page, '#size-value'), 'picture, 30 x 12');
    assert.equal(await page.evaluate(() => {
        const input = document.getElementById('input');
        return input.options[input.selectedIndex].text;
    }), 'Picture: wide.png');
    await page.close();
});
