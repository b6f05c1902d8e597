// Explore's layout in Debian's headless Chromium: what explains the view sits
// beside it on a laptop and after it on a phone, nothing scrolls sideways or
// is cut off, the colour key is the core's own ramp, and axe-core finds no
// serious or critical fault.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { pageFolder, inspect } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

async function sized(width, height, fragment = '#explore') {
    const page = await openPage(session, fragment);
    await page.setViewportSize({ width, height });
    // The layout, then the view asked for at its new size.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.waitForFunction(() => {
        const v = document.getElementById('view');
        const shown = v.getBoundingClientRect().width;
        return shown > 0 && v.width >= Math.round(shown) - 1 && v.dataset.ready === 'true';
    });
    await settled(page);
    return page;
}

async function boxes(page, selectors) {
    return page.evaluate((list) => Object.fromEntries(list.map((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return [s, { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }];
    })), selectors);
}

function onScreen(box, width, height, what) {
    assert.ok(box.width > 0 && box.height > 0, `${what} is shown`);
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
        `${what} lies inside the ${width} x ${height} window: ${JSON.stringify(box)}`);
}

async function noSidewaysScroll(page, what) {
    const { scroll, client } = await page.evaluate(() => ({
        scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth,
    }));
    assert.ok(scroll <= client, `${what}: the page is ${scroll} pixels wide in a window of ${client}`);
}

// Every table fits its box, or sits in one that scrolls sideways to show it.
async function noClippedTable(page, what) {
    const clipped = await page.evaluate(() => [...document.querySelectorAll('table')].filter((t) => {
        if (t.getClientRects().length === 0) return false;
        const box = t.closest('.table-scroll');
        const room = (box ?? t.parentElement).getBoundingClientRect();
        const r = t.getBoundingClientRect();
        if (r.right <= room.right + 0.5) return false;
        return !box || getComputedStyle(box).overflowX !== 'auto' || box.scrollWidth <= box.clientWidth;
    }).map((t) => t.id || t.className));
    assert.deepEqual(clipped, [], `${what}: tables cut off`);
}

test('at 1366 x 768 the view, its step, its status and the Predict panel are on screen together', async () => {
    const page = await sized(1366, 768);
    await page.click('#demo-button');
    await page.check('#predict');
    await settled(page);
    const b = await boxes(page, ['#view', '#position', '#status', '#predict-question', '#reveal', '#timeline-buttons', '#distance-key']);
    for (const [what, box] of Object.entries(b)) onScreen(box, 1366, 768, what);
    // Beside the view, not under it; the view square and as tall as the window lets it be.
    assert.ok(b['#status'].left >= b['#view'].right, 'the status is beside the view');
    assert.ok(b['#predict-question'].left >= b['#view'].right, 'Predict is beside the view');
    assert.equal(Math.round(b['#view'].width), Math.round(b['#view'].height), 'cells square');
    assert.ok(b['#view'].height >= 500, `the view fills the window's height: ${b['#view'].height}`);
    await noSidewaysScroll(page, '1366 x 768');
    // The inspector of a cell, too.
    await page.uncheck('#predict');
    await inspect(page, 7, 7);
    onScreen((await boxes(page, ['#inspector-title']))['#inspector-title'], 1366, 768, 'the inspector');
    await page.close();
});

test('on a phone the view and its status come first, then the panels, with nothing sideways', async () => {
    const page = await sized(390, 844);
    await page.click('#step-forward');
    await settled(page);
    await page.evaluate(() => window.scrollTo(0, 0));
    const b = await boxes(page, ['#view', '#status', '#lesson', '#controls', '#timeline-buttons']);
    onScreen(b['#view'], 390, 844, 'the view');
    assert.ok(b['#status'].top >= b['#view'].bottom && b['#status'].top < 844, 'the status follows the view on screen');
    assert.ok(b['#lesson'].top >= b['#status'].bottom, 'the panels after the status');
    assert.ok(b['#controls'].top >= b['#status'].bottom, 'the controls after the status');
    await noSidewaysScroll(page, '390 x 844');
    await page.close();
});

test('the view grows with the window up to its height, and stays crisp', async () => {
    const page = await sized(1920, 1080);
    const { shown, pixels } = await page.evaluate(() => {
        const v = document.getElementById('view');
        return { shown: v.getBoundingClientRect().width, pixels: v.width };
    });
    assert.ok(shown > 800, `the view at 1920 x 1080 is ${shown} pixels`);
    // The core draws as many pixels as are shown: never a stretched picture.
    assert.ok(pixels >= Math.round(shown), `${pixels} pixels drawn for ${shown} shown`);
    await page.close();
});

test('tables scroll inside their panel rather than being cut off, at every width', async () => {
    for (const [width, height] of [[1366, 768], [390, 844]]) {
        const page = await sized(width, height, '#t=3&i=1&w=15&h=15&th=70&m=1&sp=1&n=40');
        await inspect(page, 1, 7);
        await page.check('#predict');
        await page.fill('#predict-value', '5');
        await page.click('#reveal');
        await page.waitForFunction(() => document.getElementById('predict-verdict').textContent !== '');
        await settled(page);
        await noClippedTable(page, `${width} x ${height}`);
        await noSidewaysScroll(page, `${width} x ${height} with the inspector`);
        await page.close();
    }
});

test('the colour key shows the core\'s ramp and its scale for the grid', async () => {
    const page = await sized(1366, 768);
    const key = await page.evaluate(() => {
        const ramp = document.getElementById('key-ramp');
        const data = ramp.getContext('2d').getImageData(0, 0, ramp.width, 1).data;
        return {
            ends: [[...data.slice(0, 3)], [...data.slice(data.length - 4, data.length - 1)]],
            low: document.getElementById('key-low').textContent,
            high: document.getElementById('key-high').textContent,
            units: document.getElementById('key-units').textContent,
        };
    });
    // 15 x 15 saturates at 2.5 x (15 + 15) tenths: 7.5 pixels either side.
    assert.match(key.low, /7\.5 px/);
    assert.match(key.high, /7\.5 px/);
    assert.match(key.units, /tenths of a pixel/);
    // Dark red outside, dark blue inside, as the view's ramp.
    assert.ok(key.ends[0][0] > 100 && key.ends[0][2] < 50, `outside end ${key.ends[0]}`);
    assert.ok(key.ends[1][2] > 100 && key.ends[1][0] < 50, `inside end ${key.ends[1]}`);
    await page.evaluate(() => {
        const size = document.getElementById('size');
        size.value = '20';
        size.dispatchEvent(new Event('input'));
    });
    await settled(page);
    assert.match(await page.locator('#key-high').textContent(), /10\.0 px/, 'the key follows the grid');
    await page.close();
});

test('axe-core finds no serious or critical fault in Explore, at rest and with its panels open', async () => {
    const axe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
    const page = await sized(1366, 768, '#t=3&i=1&w=15&h=15&th=70&m=1&sp=1&n=40');
    await page.addScriptTag({ path: axe });
    const check = async (what) => {
        const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
        const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
        assert.deepEqual(bad, [], what);
    };
    await check('at rest');
    await inspect(page, 1, 7);
    await page.check('#predict');
    await page.click('#compare input[value="0"]');
    await page.waitForSelector('#panel-0');
    await settled(page);
    await check('with the inspector, Predict and a panel side by side');
    await page.click('#projector');
    await settled(page);
    await check('in projector mode');
    await page.close();
});
