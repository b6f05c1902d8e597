// The page says each quantity in one unit: no raw "large value" (400000000),
// far vector component (20000) or what the scans make of it (1999...) in any
// text or table after the lessons' panels have shown each transform at each
// stage, and the Euclidean squared lengths named as such.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { pageFolder, inspect } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

const Raw = /\b(400000000|399999\d*|20000|1999\d*|-?19990)\b/;

async function pageText(page) {
    return page.evaluate(() => document.body.innerText);
}

test('no raw far value in any text or table, for every transform at every stage', async () => {
    const saidFar = new Set();
    for (const transform of [0, 1, 2, 3]) {
        const page = await openPage(session, `#t=${transform}&i=1&w=15&h=15&th=70&m=1&sp=1&n=2`);
        await page.check('#predict');
        await settled(page);
        // Steps: the seeding, early in the first scan (far cells all about), mid-way, the end.
        for (const step of [2, 5, 40, 200, 'end']) {
            await page.evaluate((to) => {
                const slider = document.getElementById('timeline-step');
                slider.value = to === 'end' ? slider.max : String(to);
                slider.dispatchEvent(new Event('input'));
            }, step);
            await settled(page);
            for (const [x, y] of [[0, 0], [1, 7], [13, 1]]) {
                await inspect(page, x, y);
                const text = await pageText(page);
                assert.doesNotMatch(text, Raw, `transform ${transform}, step ${step}, cell (${x}, ${y})`);
                if (/\bfar\b/.test(text)) saidFar.add(transform);
            }
            if (step !== 'end') {
                await page.fill('#predict-value', '1');
                await page.click('#reveal');
                await settled(page);
                assert.doesNotMatch(await pageText(page), Raw, `transform ${transform}, a reveal after step ${step}`);
            }
        }
        await page.close();
    }
    // The cells no distance has reached yet were there, and named.
    assert.deepEqual([...saidFar].sort(), [0, 1, 2, 3]);
});

test('the Euclidean squared lengths are named as such, vectors in pixels, in the inspector and Predict', async () => {
    const page = await openPage(session, '#t=3&i=1&w=15&h=15&th=70&m=1&sp=1&n=40');
    await inspect(page, 3, 3);
    const title = await page.locator('#inspector-title').textContent();
    assert.match(title, /^Cell \(3, 3\): -?\d+, that is -?\(\d+\.\d px\)², in hundredths of a square pixel, vector (\(-?\d+\.\d|\(0), .* px$|far$/);
    await page.check('#predict');
    await settled(page);
    assert.match(await page.locator('#predict-question').textContent(), /squared length .* hundredths of a square pixel/);
    await page.fill('#predict-value', '0');
    await page.click('#reveal');
    await settled(page);
    assert.match(await page.locator('#predict-verdict').textContent(), /takes -?\d+, that is -?\(\d+\.\d px\)², in hundredths of a square pixel/);
    assert.match(await page.locator('#reveal-table thead').textContent(), /Squared length \(hundredths of a square pixel\)/);
    // Once the roots are taken, tenths of a pixel.
    await page.keyboard.press('End');
    await settled(page);
    assert.match(await page.locator('#inspector-title').textContent(), /^Cell \(3, 3\): -?\d+ \(-?\d+\.\d px\), vector /);
    await page.close();
});
