// The page's links in Debian's Chromium: what a link cannot give is said and
// the controls and the address agree on what is shown; a link opened in the
// same tab loads; a drawn grid and a grey picture go through a link and come
// back pixel for pixel; "Link to this state" says what it did, and refuses a
// grid too big for a link before anything is copied.
// Run: node --test web/tests/link_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openInSameTab, openPage, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, label, pageFolder, png, scratch, toolRender } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
    await session.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: session.address });
});
after(async () => {
    await session.close();
});

const text = (page, selector) => page.locator(selector).textContent();
const fragmentOf = (page) => new URL(page.url()).hash;
const field = (page, key) => new URLSearchParams(fragmentOf(page).slice(1)).get(key);
const controls = ['#transform', '#input', '#size', '#threshold', '#mode', '#speed'];

// What a reopened link must bring back: the view, the controls, the demo.
async function stateOf(page) {
    await settled(page);
    const values = {};
    for (const c of controls) values[c] = await page.inputValue(c);
    return { view: await canvasRgb(page), values, label: await label(page), status: await text(page, '#status') };
}

async function assertSameState(actual, expected, what) {
    assertSamePicture(actual.view, expected.view, what);
    assert.deepEqual({ ...actual, view: null }, { ...expected, view: null }, what);
}

test('a field out of range is named and takes its default; the slider and the address then agree', async () => {
    const plain = await openPage(session);
    const startup = await plain.inputValue('#threshold');
    await plain.close();
    const page = await openPage(session, '#t=1&i=1&w=15&h=15&th=150&m=1&sp=1&n=0');
    assert.equal(await text(page, '#link-message'), 'Part of this link could not be read (the threshold 150, which ' +
        'must be a whole number from 0 to 100); the page shows its default.');
    assert.equal(await page.inputValue('#threshold'), startup);
    assert.equal(field(page, 'th'), startup);
    // The message goes once the state it speaks of does.
    await page.selectOption('#transform', '2');
    await settled(page);
    assert.equal(await text(page, '#link-message'), '');
    await page.close();
});

test('each thing wrong is said: a dropped side by side beside the error layer\'s own refusal', async () => {
    const page = await openPage(session, '#t=1&i=1&w=15&h=15&th=70&m=1&sp=1&n=0&v=e&c=9');
    assert.equal(await text(page, '#link-message'),
        'Part of this link could not be read (the transforms side by side); the page shows its default.');
    assert.match(await text(page, '#message'), /^The error layer needs the finished transform/);
    assert.equal(await page.inputValue('#layer'), 'distances');
    await page.close();
});

test('a link opened in the same tab loads its state, as it would in a new one', async () => {
    const page = await openPage(session);
    for (const link of ['#t=2&i=2&w=20&h=20&th=60&m=1&sp=5&n=30', '#t=3&i=1&w=12&h=12&th=40&m=0&sp=9&n=0']) {
        await openInSameTab(page, link);
        assert.equal(fragmentOf(page), link);
        const fresh = await openPage(session, link);
        await assertSameState(await stateOf(page), await stateOf(fresh), link);
        await fresh.close();
    }
    await page.close();
});

// Drags the pen along a few lines across a grid of `cells` a side in the view.
async function drawLines(page, cells) {
    const box = await page.locator('#view').boundingBox();
    const at = (x, y) => [box.x + ((x + 0.5) * box.width) / cells, box.y + ((y + 0.5) * box.height) / cells];
    for (const [from, to] of [[[3, 5], [90, 12]], [[50, 3], [52, 96]], [[10, 80], [85, 40]], [[20, 20], [21, 21]]]) {
        await page.mouse.move(...at(...from));
        await page.mouse.down();
        await page.mouse.move(...at(...to), { steps: 40 });
        await page.mouse.up();
    }
    await settled(page);
}

test('a drawn 100 x 100 grid goes through a link and reopens equal, in a new tab and in the same one', async () => {
    const page = await openPage(session);
    await page.selectOption('#input', { label: 'Blank (use mouse to draw)' });
    await page.fill('#size', '100');
    await settled(page);
    await drawLines(page, 100);
    for (let i = 0; i < 40; ++i) await page.click('#demo-button');
    const drawn = await stateOf(page);
    const link = fragmentOf(page);
    assert.match(link, /&gl=[A-Za-z0-9_-]+/);
    assert.ok(link.length < 2000, `a drawn grid's link is short: ${link.length} characters`);
    const copy = await openPage(session, link);
    await assertSameState(await stateOf(copy), drawn, 'the drawn grid from its link');
    assert.equal(fragmentOf(copy), link, 'the reopened page writes the same link');
    await openInSameTab(copy, '#t=1&i=1&w=15&h=15&th=70&m=1&sp=1&n=0');
    await openInSameTab(copy, link);
    await assertSameState(await stateOf(copy), drawn, 'the drawn grid from its link in the same tab');
    await page.close();
    await copy.close();
});

test('a 200 x 200 grey picture goes through a link with every level, and reopens as the tool reads the picture', async () => {
    const file = join(scratch, 'grey-200.png');
    writeFileSync(file, png(200, 200, (x, y) => {
        const level = Math.round(127 + 120 * Math.sin(x / 9) * Math.cos(y / 13));
        return [level, (level + x) % 256, (level + 2 * y) % 256];
    }));
    const page = await openPage(session);
    await page.setInputFiles('#picture', file);
    await page.waitForFunction(() => location.hash.includes('&gl='));
    const loaded = await stateOf(page);
    assertSamePicture(loaded.view, toolRender(['--picture', file, '--mode', 'step']), 'the picture as the tool reads it');
    const copy = await openPage(session, fragmentOf(page));
    await assertSameState(await stateOf(copy), loaded, 'the picture from its link');
    assert.equal(await text(copy, '#link-message'), '');
    // A threshold outside the picture's levels gives way to the picture's own,
    // the one it loaded with.
    const damaged = await openPage(session, fragmentOf(page).replace(/&th=\d+/, '&th=999'));
    assert.match(await text(damaged, '#link-message'), /^Part of this link could not be read \(the threshold 999, which must be a whole number from 0 to \d+\)/);
    await assertSameState(await stateOf(damaged), loaded, 'the picture from a link with its threshold out of range');
    await page.close();
    await copy.close();
    await damaged.close();
});

test('"Link to this state" says that it copied; a grid too big for a link is refused before anything is copied', async () => {
    const page = await openPage(session);
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('copy-status').textContent !== '');
    assert.equal(await text(page, '#copy-status'), 'Link copied to the clipboard.');
    assert.equal(await page.locator('#copy-status').getAttribute('role'), 'status');
    // The copied link opens the same state, the bare page's included.
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.ok(copied.startsWith(`${session.address}#t=`), copied);
    const opened = await openPage(session, copied.slice(session.address.length));
    await assertSameState(await stateOf(opened), await stateOf(page), 'the copied link');
    await opened.close();
    // The state moves on: what was said of the copy goes.
    await page.selectOption('#transform', '2');
    await settled(page);
    assert.equal(await text(page, '#copy-status'), '');

    const file = join(scratch, 'wide-450.png');
    writeFileSync(file, png(450, 20, (x, y) => [x % 256, y * 10, 0]));
    await page.setInputFiles('#picture', file);
    await page.waitForFunction(() => document.getElementById('view').height < 100);
    await settled(page);
    assert.equal(fragmentOf(page), '', 'no state in the address that the page could not reopen');
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('copy-status').textContent !== '');
    assert.equal(await text(page, '#copy-status'), 'This state cannot go in a link: its grid is 450 x 20 cells, ' +
        'and a link holds at most 400 x 400. Nothing was copied.');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), copied, 'the clipboard holds what it held');
    await page.close();
});
