// Pictures are decoded off the page's thread: while a 16-megapixel picture
// loads, no task on the page's thread takes 50 ms or more (the browser's own
// long-task observer says, not a timer); a picture the worker cannot decode
// is refused with its message and leaves everything as it was.
// Run: node --test web/tests/picture_thread.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { expectPicturesRefused, pageFolder, png, scratch } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

// A GIF whose screen is 4000 x 4000 pixels, holding one black pixel: the
// browser decodes it to the whole screen.
const bigScreenGif = Buffer.from([
    ...Buffer.from('GIF89a'), 0xa0, 0x0f, 0xa0, 0x0f, 0x80, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff,
    0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3b,
]);

test('a 16-megapixel picture loads without a long task on the page\'s thread, and the page answers meanwhile', async () => {
    for (const [name, bytes] of [['black-4000.png', png(4000, 4000, null)], ['screen-4000.gif', bigScreenGif]]) {
        const file = join(scratch, name);
        writeFileSync(file, bytes);
        const page = await openPage(session);
        await page.evaluate(() => {
            window.longTasks = [];
            new PerformanceObserver((list) => {
                for (const entry of list.getEntries()) window.longTasks.push(Math.round(entry.duration));
            }).observe({ type: 'longtask' });
        });
        await page.setInputFiles('#picture', file);
        // A click while it loads is answered: the demo takes its step.
        await page.click('#demo-button');
        // Loaded: the picture is the input.
        await page.waitForFunction(() => document.getElementById('input').value === '0', null, { timeout: 60000 });
        await settled(page);
        assert.equal(await page.locator('#message').textContent(), '', name);
        assert.equal(new URL(page.url()).hash, '', `${name}: a grid no link holds leaves the address without a state`);
        assert.deepEqual(await page.evaluate(() => window.longTasks), [], `${name}: long tasks on the page's thread (ms)`);
        await page.close();
    }
});

test('a picture whose header reads but whose data the worker cannot decode is refused and changes nothing', async () => {
    const good = png(40, 30, (x, y) => [x * 6, y * 8, 90]);
    // The header and the start of the data, cut off: the size is known, the pixels are not.
    const cut = good.subarray(0, 33 + 30);
    const page = await openPage(session);
    await expectPicturesRefused(page, [
        { name: 'cut-short.png', bytes: cut, message: 'it is not a picture the browser can read' },
        { name: 'not-a-picture.gif', bytes: Buffer.from('GIF89a\x10\x00\x10\x00garbage'), message: 'it is not a picture the browser can read' },
    ]);
    await page.close();
});
