// Projector mode: kept in the link, every text on every cell at least 4.5:1
// (computed on the canvas), texts larger than the window's on a big screen,
// larger status text; turned off, the view is the window's pixels again.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, pageFolder, toolRender } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

// WCAG's relative luminance and contrast, written here from the definition.
function luminance([r, g, b]) {
    const lin = (c) => {
        const v = c / 255;
        return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
function contrast(a, b) {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
}

async function sizedPage(fragment) {
    const page = await openPage(session, fragment);
    await page.setViewportSize({ width: 1600, height: 1000 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await page.waitForFunction(() => {
        const v = document.getElementById('view');
        return v.width >= Math.round(v.getBoundingClientRect().width) - 1 && v.dataset.ready === 'true';
    });
    await settled(page);
    return page;
}

test('a link opens projector mode: every cell\'s text stands out at least 4.5:1, and the texts are large', async () => {
    for (const fragment of ['#t=1&i=1&w=15&h=15&th=70&m=0&sp=1&n=0&pj=1', '#t=3&i=1&w=15&h=15&th=70&m=1&sp=1&n=100&pj=1']) {
        const page = await sizedPage(fragment);
        assert.equal(await page.getAttribute('#projector', 'aria-pressed'), 'true');
        assert.match(page.url(), /&pj=1$/, 'the link keeps the mode');
        const { width, height, rgb } = await canvasRgb(page);
        let cellsWithText = 0;
        let tallest = 0;
        for (let cy = 0; cy < 15; ++cy)
            for (let cx = 0; cx < 15; ++cx) {
                const counts = new Map();
                let top = Infinity, bottom = -1;
                const x0 = Math.ceil((cx * width) / 15) + 1, x1 = Math.ceil(((cx + 1) * width) / 15) - 1;
                const y0 = Math.ceil((cy * height) / 15) + 1, y1 = Math.ceil(((cy + 1) * height) / 15) - 1;
                for (let y = y0; y < y1; ++y)
                    for (let x = x0; x < x1; ++x) {
                        const i = 3 * (y * width + x);
                        const key = `${rgb[i]},${rgb[i + 1]},${rgb[i + 2]}`;
                        counts.set(key, (counts.get(key) ?? 0) + 1);
                    }
                const [background, ...inks] = [...counts.entries()].sort((a, b) => b[1] - a[1]).map(([k]) => k.split(',').map(Number));
                assert.ok(inks.length <= 1, `cell (${cx}, ${cy}): one text colour, not ${inks.length}`);
                if (inks.length === 0) continue;
                ++cellsWithText;
                const ratio = contrast(background, inks[0]);
                assert.ok(ratio >= 4.5, `cell (${cx}, ${cy}): ${inks[0]} on ${background} is ${ratio.toFixed(2)}:1`);
                for (let y = y0; y < y1; ++y)
                    for (let x = x0; x < x1; ++x) {
                        const i = 3 * (y * width + x);
                        if (`${rgb[i]},${rgb[i + 1]},${rgb[i + 2]}` === inks[0].join(',')) {
                            top = Math.min(top, y);
                            bottom = Math.max(bottom, y);
                        }
                    }
                tallest = Math.max(tallest, bottom - top + 1);
            }
        assert.ok(cellsWithText > 100, `${fragment}: texts in ${cellsWithText} cells`);
        // The window's largest font draws digits 13 pixels high; here the texts grow with the cells.
        assert.ok(tallest > 13, `${fragment}: texts ${tallest} pixels high`);
        const statusSize = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('status')).fontSize));
        assert.ok(statusSize >= 24, `status text at ${statusSize} px`);
        await page.close();
    }
});

test('the projector\'s view is the tool\'s --labels large picture, pixel for pixel', async () => {
    const page = await sizedPage('#t=1&i=1&w=15&h=15&th=70&m=0&sp=1&n=0&pj=1');
    const shown = await canvasRgb(page);
    assertSamePicture(shown, toolRender(['--transform', 'chamfer', '--mode', 'complete', '--labels', 'large'],
        shown.width, shown.height), 'the projector\'s view');
    await page.close();
});

test('projector mode turned off gives the window\'s pixels and leaves the link as before', async () => {
    const page = await sizedPage('#t=1&i=1&w=15&h=15&th=70&m=0&sp=1&n=0&pj=1');
    await page.click('#projector');
    await settled(page);
    await page.waitForFunction(() => !location.hash.includes('pj='));
    assert.equal(await page.getAttribute('#projector', 'aria-pressed'), 'false');
    const shown = await canvasRgb(page);
    assertSamePicture(shown, toolRender(['--transform', 'chamfer', '--mode', 'complete'], shown.width, shown.height),
        'the window\'s view');
    await page.close();
});
