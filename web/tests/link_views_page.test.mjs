// The newest views in the page's link (the error layer, the side by side with
// its difference map, a failure-lab preset, the cell inspected and
// predict-then-reveal), the worst cell opened in the inspector, and the
// keyboard's cell cursor, in Debian's Chromium.
// Run: node --test web/tests/link_views_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, pageFolder } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

const text = (page, selector) => page.locator(selector).textContent();

// The fragment of a page's address, once its views have been written to it.
async function fragment(page, key) {
    await page.waitForFunction((k) => location.hash.includes(`&${k}=`), key);
    return new URL(page.url()).hash;
}

// What a reload must bring back of the views.
async function viewsOf(page) {
    await settled(page);
    return {
        layer: await page.inputValue('#layer'),
        lab: await page.inputValue('#lab'),
        panels: await page.locator('#panels canvas').evaluateAll((cs) => cs.map((c) => c.id)),
        difference: (await page.locator('#difference').isHidden()) ? null
            : [await page.inputValue('#difference-a'), await page.inputValue('#difference-b')],
        inspector: (await page.locator('#inspector').isHidden()) ? null : await text(page, '#inspector-title'),
        predict: await page.isChecked('#predict'),
        mode: await page.inputValue('#mode'),
        position: await text(page, '#position'),
    };
}

// A fresh page with the transform complete and the error layer shown.
async function openOnErrorLayer() {
    const page = await openPage(session);
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    await page.selectOption('#layer', 'error');
    await settled(page);
    return page;
}

// Where the middle of cell (x, y) of the view is on the screen.
async function cellPoint(page, x, y) {
    const { width, cellsHeight, box, grid } = await page.evaluate(() => {
        const c = document.getElementById('view');
        const r = c.getBoundingClientRect();
        // The error layer's legend lies below the cells.
        const legend = document.getElementById('layer').value === 'error' ? 40 : 0;
        const size = location.hash.match(/&w=(\d+)&h=(\d+)/).slice(1).map(Number);
        return { width: c.width, cellsHeight: c.height - legend, box: { x: r.x, y: r.y }, grid: size };
    });
    return { x: box.x + ((x + 0.5) * width) / grid[0], y: box.y + ((y + 0.5) * cellsHeight) / grid[1] };
}

test('a link with the error layer, the side by side, a preset and an inspected cell comes back on reload', async () => {
    const page = await openPage(session);
    await page.selectOption('#lab', { label: 'Euclidean chamfer: miss (over 0.1 pixels)' });
    await page.waitForFunction(() => document.getElementById('lab-why').textContent !== '');
    await page.check('#compare input[value="0"]');
    await page.waitForFunction(() => document.querySelectorAll('#panels canvas').length === 1);
    await page.selectOption('#difference-a', '3');
    await page.selectOption('#difference-b', '0');
    await page.waitForFunction(() => !document.getElementById('difference').hidden);
    // Inspecting the complete transform moves to single steps at the end:
    // the error layer and the preset stay. A press on a panel inspects its
    // cell in the view.
    await page.check('#inspect');
    await page.locator('#panel-0').scrollIntoViewIfNeeded();
    const panel = await page.locator('#panel-0').boundingBox();
    const [w, h] = await page.evaluate(() => location.hash.match(/&w=(\d+)&h=(\d+)/).slice(1).map(Number));
    await page.mouse.click(panel.x + (2.5 * panel.width) / w, panel.y + (1.5 * panel.height) / h);
    await page.waitForFunction(() => !document.getElementById('inspector').hidden);
    await page.check('#predict');
    const link = await fragment(page, 'pr');
    const views = await viewsOf(page);
    assert.deepEqual({ ...views, position: undefined }, {
        layer: 'error', lab: views.lab, panels: ['panel-0'], difference: ['3', '0'],
        inspector: views.inspector, predict: true, mode: '1', position: undefined,
    });
    assert.notEqual(views.lab, '');
    assert.match(views.inspector, /^Cell \(2, 1\): /);
    for (const part of ['&v=e', '&c=0', '&d=3.0', `&p=${views.lab}`, '&x=2.1', '&pr=1'])
        assert.ok(link.includes(part), `${part} in ${link}`);
    const picture = await canvasRgb(page);

    const copy = await openPage(session, link);
    await copy.waitForFunction(() => !document.getElementById('inspector').hidden &&
        document.querySelectorAll('#panels canvas').length === 1);
    assert.deepEqual(await viewsOf(copy), views);
    assertSamePicture(await canvasRgb(copy), picture, 'view from the link');
    assert.equal(await text(copy, '#message'), '');
    assert.equal(await text(copy, '#link-message'), '');
    assert.equal(await fragment(copy, 'pr'), link, 'the reloaded page writes the same link');
    await page.close();
    await copy.close();
});

test('a tampered view takes its default with a short message; the rest of the link holds', async () => {
    const page = await openOnErrorLayer();
    await page.check('#compare input[value="0"]');
    await page.waitForFunction(() => document.querySelectorAll('#panels canvas').length === 1);
    const link = await fragment(page, 'c');
    await page.close();
    const cases = [
        // what, the link's change, the part named, its default shown
        ['layer', '&v=q', 'the view layer', async (p) => assert.equal(await p.inputValue('#layer'), 'distances')],
        ['side by side: the main transform', '&c=1', 'the transforms side by side', null],
        ['side by side: too many', '&c=0.2.3.0', 'the transforms side by side', null],
        ['difference of a transform not shown', '&d=1.2', 'the difference map', null],
        ['preset past the list', '&p=999', 'the failure lab preset', async (p) => assert.equal(await p.inputValue('#lab'), '')],
        ['cell outside the grid', '&x=15.3', 'the inspected cell', async (p) => assert.equal(await p.locator('#inspector').isHidden(), true)],
        ['cell not a number', '&x=3.-1', 'the inspected cell', null],
        ['predict', '&pr=yes', 'predict-then-reveal', async (p) => assert.equal(await p.isChecked('#predict'), false)],
    ];
    for (const [what, tamper, part, shows] of cases) {
        const key = tamper.slice(1, tamper.indexOf('='));
        const base = link.replace(new RegExp(`&${key}=[^&]*`), '');
        const p = await openPage(session, base + tamper);
        await settled(p);
        assert.equal(await text(p, '#link-message'),
            `Part of this link could not be read (${part}); the page shows its default.`, what);
        if (shows) await shows(p);
        // The rest of the link holds.
        if (key !== 'v') assert.equal(await p.inputValue('#layer'), 'error', `${what}: layer`);
        if (key !== 'c') assert.equal(await p.locator('#panels canvas').count(), 1, `${what}: panels`);
        await p.close();
    }
});

test('"Go to worst cell" opens it in the inspector with its chain; the error layer and the frame stay', async () => {
    const page = await openOnErrorLayer();
    await page.click('#worst-cell');
    await page.waitForFunction(() => !document.getElementById('inspector').hidden);
    await settled(page);
    const [x, y] = (await page.locator('#worst-cell-text').getAttribute('data-cell')).split(',').map(Number);
    const title = await text(page, '#inspector-title');
    const value = Number(title.match(new RegExp(`^Cell \\(${x}, ${y}\\): (-?\\d+) \\(`))[1]);
    // The chain's terms add up to the cell's value.
    const sum = (await text(page, '#inspector-sum')).match(/^Sum: (-?\d+) = (.*?)( \(.*\))?$/);
    const terms = sum[2].replace(/([+-]) /g, '$1').split(' ').map(Number);
    assert.equal(Number(sum[1]), value);
    assert.equal(terms.reduce((a, b) => a + b, 0), value);
    assert.match(await text(page, '#worst-cell-text'), new RegExp(`^Worst cell \\(${x}, ${y}\\): .* ${value > 0 ? '\\+' : ''}${value},`));
    assert.equal(await page.inputValue('#layer'), 'error');
    assert.equal(await page.locator('#worst-mark').isVisible(), true);
    // The inspected cell is framed where the worst cell is, below the legend's reach.
    const mark = await page.locator('#worst-mark').boundingBox();
    const inspected = await cellPoint(page, x, y);
    assert.ok(inspected.x > mark.x && inspected.x < mark.x + mark.width && inspected.y > mark.y &&
        inspected.y < mark.y + mark.height, 'the inspected cell inside the worst cell\'s frame');
    // The overlay frames the inspected cell among the cells, not stretched over the legend.
    const framed = await page.evaluate(([cx, cy]) => {
        const o = document.getElementById('overlay');
        const [w, h] = location.hash.match(/&w=(\d+)&h=(\d+)/).slice(1).map(Number);
        const middle = Math.floor(((cx + 0.5) * o.width) / w);
        const top = Math.ceil((cy * (o.height - 40)) / h);
        const bottom = Math.ceil(((cy + 1) * (o.height - 40)) / h);
        const g = o.getContext('2d');
        return [top, bottom - 1].map((row) => Array.from(g.getImageData(middle, row, 1, 1).data).join(','));
    }, [x, y]);
    assert.deepEqual(framed, ['255,255,255,255', '255,255,255,255'], 'the frame\'s top and bottom edges');
    await page.close();
});

test('from the keyboard: the view\'s arrows move a cell cursor, Enter inspects; the timeline keeps its keys elsewhere', async () => {
    const page = await openPage(session);
    await page.check('#inspect');
    // Tabbed to, the view shows and reads out where its cursor starts.
    await page.focus('#timeline-step');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'view');
    assert.equal(await text(page, '#cell-cursor'), 'Cell (7, 7): the arrow keys move to a cell, Enter inspects it.');
    assert.equal(await page.locator('#overlay').getAttribute('data-cursor'), '7,7');
    const position = await text(page, '#position');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowRight']) await page.keyboard.press(key);
    assert.equal(await text(page, '#cell-cursor'), 'Cell (9, 8): press Enter to inspect it.');
    assert.equal(await page.locator('#overlay').getAttribute('data-cursor'), '9,8');
    assert.equal(await text(page, '#position'), position, 'the arrows leave the timeline alone');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('inspector').hidden);
    await settled(page);
    assert.match(await text(page, '#inspector-title'), /^Cell \(9, 8\): /);
    assert.equal(await text(page, '#cell-cursor'), 'Cell (9, 8) inspected.');
    // The cursor stays on the grid.
    for (let i = 0; i < 20; ++i) await page.keyboard.press('ArrowUp');
    assert.equal(await page.locator('#overlay').getAttribute('data-cursor'), '9,0');
    // With the drawing tool the arrows step the timeline again.
    await page.check('#draw');
    await page.focus('#view');
    await page.keyboard.press('ArrowRight');
    await settled(page);
    assert.notEqual(await text(page, '#position'), position);
    await page.close();
});
