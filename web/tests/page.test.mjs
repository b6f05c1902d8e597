// The built page in Debian's Chromium: its view against the companion tool's
// pictures of the same state, pixel for pixel, and the controls, drawing,
// pictures and links as a student uses them.
// Run: node --test web/tests/page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage, settled } from './chromium.mjs';
import {
    assertSamePicture, canvasRgb, expectPicturesRefused, label, pageFolder, png, rgbaInPage, rgbOf, scratch, tool,
    toolRender,
} from './page_support.mjs';
import { loadCore, Limit } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

test('the default page shows what the tool renders of the start-up state', async () => {
    const page = await openPage(session);
    assertSamePicture(await canvasRgb(page), toolRender(['--mode', 'step']), 'start-up view');
    assert.equal(await label(page), 'Start demo');
    assert.equal(await page.locator('#status').textContent(), '');
    await page.close();
});

test('the demo button and the space key step the demo; the view matches the tool mid-scan', async () => {
    const page = await openPage(session);
    await page.selectOption('#transform', { label: 'Euclidean chamfer' });
    await settled(page);
    for (let i = 0; i < 3; ++i) await page.click('#demo-button');
    assert.equal(await label(page), 'Next demo step');
    // Space steps wherever the focus is: on the view, and on a slider.
    await page.focus('#view');
    for (let i = 0; i < 20; ++i) await page.keyboard.press(' ');
    await page.focus('#speed');
    for (let i = 0; i < 17; ++i) await page.keyboard.press(' ');
    await settled(page);
    const steps = ['--transform', 'euclidean8', '--mode', 'step', '--steps', '40'];
    assertSamePicture(await canvasRgb(page), toolRender(steps), 'Euclidean chamfer after 40 steps');
    const status = execFileSync(tool, [...steps, '--format', 'json']).toString();
    assert.equal(await page.locator('#status').textContent(), JSON.parse(status).status);
    // A select uses the space key itself: no step.
    await page.focus('#mode');
    await page.keyboard.press(' ');
    await page.keyboard.press('Escape');
    await settled(page);
    assertSamePicture(await canvasRgb(page), toolRender(steps), 'after a space in a choice');
    await page.close();
});

test('the animated demo runs, pauses, continues and ends with the page answering', async () => {
    const page = await openPage(session);
    await page.selectOption('#mode', { label: 'Animated demo' });
    await settled(page);
    await page.fill('#speed', '20'); // a slow pace, so the pause lands mid-scan
    await page.click('#demo-button');
    assert.equal(await label(page), 'Pause demo');
    await page.waitForTimeout(200);
    await page.click('#demo-button');
    assert.equal(await label(page), 'Continue demo');
    await settled(page);
    const paused = await canvasRgb(page);
    await page.waitForTimeout(150);
    assertSamePicture(await canvasRgb(page), paused, 'paused view');
    assert.notDeepEqual(paused.rgb, toolRender(['--mode', 'step']).rgb, 'the demo moved before the pause');
    await page.fill('#speed', '1');
    await page.click('#demo-button');
    await page.waitForFunction(() => document.getElementById('demo-button').textContent === 'Reset demo', null, { timeout: 20000 });
    await settled(page);
    assertSamePicture(await canvasRgb(page), toolRender(['--mode', 'step', '--steps', 'all']), 'finished demo');
    // Still answering: a press resets.
    await page.click('#demo-button');
    await settled(page);
    assert.equal(await label(page), 'Start demo');
    assertSamePicture(await canvasRgb(page), toolRender(['--mode', 'step']), 'after the reset');
    await page.close();
});

test('drawing paints the cell under the pointer and restarts the demo; the right button clears', async () => {
    const page = await openPage(session);
    await page.selectOption('#input', { label: 'Blank (use mouse to draw)' });
    await settled(page);
    await page.click('#demo-button'); // one step, so the restart shows
    const cell = 40; // 600 pixels over 15 cells
    const box = await page.locator('#view').boundingBox();
    const point = (x, y) => ({ x: box.x + x * cell + cell / 2, y: box.y + y * cell + cell / 2 });
    // A press paints its cell; a drag paints the cells it crosses; the border ring stays.
    await page.mouse.move(point(3, 4).x, point(3, 4).y);
    await page.mouse.down();
    await page.mouse.move(point(6, 4).x, point(6, 4).y, { steps: 6 });
    await page.mouse.move(point(0, 4).x, point(0, 4).y, { steps: 2 });
    await page.mouse.up();
    await page.mouse.click(point(9, 9).x, point(9, 9).y);
    // The right button clears.
    await page.mouse.click(point(5, 4).x, point(5, 4).y, { button: 'right' });
    await settled(page);
    assert.equal(await label(page), 'Start demo');
    const grey = Array.from({ length: 15 }, (_, y) =>
        Array.from({ length: 15 }, (_, x) => ((y === 4 && [3, 4, 6].includes(x)) || (x === 9 && y === 9) ? 100 : 0)).join(' '),
    ).join('\n');
    const greyFile = join(scratch, 'drawn.txt');
    writeFileSync(greyFile, grey + '\n');
    assertSamePicture(await canvasRgb(page), toolRender(['--grey', greyFile, '--mode', 'step']), 'drawn grid');
    await page.close();
});

test('a PNG loads to the grid the tool reads from it, and the saved view is that picture', async () => {
    const file = join(scratch, 'gradient.png');
    writeFileSync(file, png(20, 17, (x, y) => [x * 12, y * 14, (x * y) % 256]));
    const page = await openPage(session);
    await page.setInputFiles('#picture', file);
    await page.waitForFunction(() => document.getElementById('view').height === 510);
    await settled(page);
    const expected = toolRender(['--picture', file, '--mode', 'step'], 600, 510);
    assertSamePicture(await canvasRgb(page), expected, 'loaded picture');
    const threshold = JSON.parse(execFileSync(tool, ['--picture', file, '--format', 'json']).toString()).threshold;
    assert.equal(await page.inputValue('#threshold'), String(threshold));

    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
    const saved = readFileSync(await download.path());
    const decoded = await page.evaluate(async ([base64, encode]) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        canvas.getContext('2d').drawImage(bitmap, 0, 0);
        const rgba = canvas.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height).data;
        return { width: bitmap.width, height: bitmap.height, data: eval(encode)(rgba) };
    }, [saved.toString('base64'), rgbaInPage]);
    assertSamePicture(rgbOf(decoded.width, decoded.height, decoded.data), expected, 'saved PNG');
    await page.close();
});

test('an unsuitable picture gives its message and changes nothing', async () => {
    const cases = [
        { name: 'corrupt.png', bytes: Buffer.from('\x89PNG\r\n\x1a\nnot really'), message: 'it is not a picture the browser can read' },
        { name: 'empty.png', bytes: Buffer.alloc(0), message: 'it is not a picture the browser can read' },
        { name: 'thin.png', bytes: png(2, 9, () => [255, 255, 255]), message: 'the picture is 2 x 9 pixels; it must be at least 3 x 3' },
        { name: 'huge.png', bytes: png(20000, 20000, null), message: 'a grid of 20000 x 20000 cells does not fit in memory' },
    ];
    const page = await openPage(session);
    await expectPicturesRefused(page, cases);
    await page.close();
});

// A grid whose short side would round to no pixel of a view with square
// cells: its view keeps the smallest view's side, draws as the tool draws it
// at that size, and repaints after a change. Past the largest side, a picture
// is refused as the tool refuses it.
test('long thin pictures draw and repaint; a side past the largest is refused', async () => {
    const page = await openPage(session);
    for (const [w, h] of [[3601, 3], [3, 3601]]) {
        const name = `thin-${w}x${h}.png`;
        const file = join(scratch, name);
        writeFileSync(file, png(w, h, (x, y) => ((x + y) % 40 < 20 ? [220, 220, 220] : [30, 30, 30])));
        await page.setInputFiles('#picture', file);
        await page.waitForFunction(([gw, gh]) => {
            const view = document.getElementById('view');
            return (view.width > view.height) === (gw > gh) && view.width !== view.height;
        }, [w, h]);
        await settled(page);
        const first = await canvasRgb(page);
        assert.equal(Math.max(first.width, first.height), 600, name);
        assertSamePicture(first, toolRender(['--picture', file, '--mode', 'step'], first.width, first.height), name);
        // A change of threshold repaints the view.
        await page.fill('#threshold', '10');
        await settled(page);
        const changed = await canvasRgb(page);
        assertSamePicture(changed, toolRender(['--picture', file, '--threshold', '10', '--mode', 'step'], first.width,
            first.height), `${name} after the threshold`);
        assert.notDeepEqual(changed.rgb, first.rgb, `${name}: the view repainted`);
    }
    await page.close();

    // A picture one past the core's largest side, read by the browser or by the core.
    const side = (await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`)))
        .limit(Limit.MaxGridSide);
    const pgm = Buffer.concat([Buffer.from(`P5\n${side + 1} 3\n255\n`), Buffer.alloc(3 * (side + 1), 200)]);
    const refused = `the picture is ${side + 1} x 3 pixels; the page takes at most ${side} a side`;
    const again = await openPage(session);
    await expectPicturesRefused(again, [
        { name: 'too-wide.png', bytes: png(side + 1, 3, () => [200, 200, 200]), message: refused },
        { name: 'too-wide.pgm', bytes: pgm, message: refused },
    ]);
    await again.close();
});

test('a link holds the settings, the steps and a drawn grid; a damaged one gives the defaults', async () => {
    const page = await openPage(session);
    await page.selectOption('#transform', { label: 'Euclidean city block' });
    await page.selectOption('#input', { label: 'Blank (use mouse to draw)' });
    await page.fill('#size', '20');
    await settled(page);
    const box = await page.locator('#view').boundingBox();
    await page.mouse.click(box.x + 7 * 30 + 15, box.y + 5 * 30 + 15);
    await page.mouse.click(box.x + 12 * 30 + 15, box.y + 14 * 30 + 15);
    for (let i = 0; i < 25; ++i) await page.click('#demo-button');
    await settled(page);
    const link = page.url();
    const view = await canvasRgb(page);
    const copy = await openPage(session, link.slice(link.indexOf('#')));
    assertSamePicture(await canvasRgb(copy), view, 'view from the link');
    for (const control of ['#transform', '#input', '#size', '#threshold', '#mode', '#speed'])
        assert.equal(await copy.inputValue(control), await page.inputValue(control), control);
    assert.equal(await label(copy), 'Next demo step');
    assert.equal(await copy.locator('#status').textContent(), await page.locator('#status').textContent());
    await page.close();
    await copy.close();

    const defaults = toolRender(['--mode', 'step']);
    for (const [fragment, said] of [
        ['#t=9&i=1&w=15&h=15&th=70&m=1&sp=1&n=0', /^Part of this link could not be read \(the transform 9, /],
        ['#garbage', /^This link could not be read/],
        ['#t=1&t=2', /^This link could not be read/],
    ]) {
        const damaged = await openPage(session, fragment);
        assert.match(await damaged.locator('#link-message').textContent(), said, fragment);
        assertSamePicture(await canvasRgb(damaged), defaults, `view for ${fragment}`);
        await damaged.close();
    }
});

// The step count the address holds, which the page writes once no request is on its way.
function stepsInLink(page) {
    return Number(new URL(page.url()).hash.match(/[#&]n=(\d+)/)[1]);
}

test('a speed change leaves the animated demo where it was, paused or running, and it goes on from there', async () => {
    const page = await openPage(session);
    await page.selectOption('#mode', { label: 'Animated demo' });
    await settled(page);
    await page.fill('#speed', '20');
    await page.click('#demo-button');
    await page.waitForTimeout(400);
    await page.click('#demo-button');
    await settled(page);
    const paused = await canvasRgb(page);
    // Paused: a slower pace keeps the demo, its view and its button.
    await page.fill('#speed', '300');
    await settled(page);
    assert.equal(await label(page), 'Continue demo');
    assert.equal(await page.inputValue('#speed'), '300');
    const reached = stepsInLink(page);
    assert.ok(reached > 5, `the demo ran before the pause: ${reached} steps`);
    assertSamePicture(await canvasRgb(page), paused, 'view after the speed change');
    assertSamePicture(paused, toolRender(['--mode', 'step', '--steps', String(reached)]), `view at step ${reached}`);
    // Running: a change of pace keeps it running, on from where it was.
    await page.click('#demo-button');
    await page.waitForTimeout(100);
    await page.fill('#speed', '250');
    assert.equal(await label(page), 'Pause demo');
    await page.waitForTimeout(700);
    await page.click('#demo-button');
    await page.fill('#speed', '251');
    await settled(page);
    const later = stepsInLink(page);
    // A restart would be back near the reset; the old pace of 20 ms would have gone some 40 steps on.
    assert.ok(later > reached && later <= reached + 25, `went on from step ${reached} to ${later}`);
    assertSamePicture(await canvasRgb(page), toolRender(['--mode', 'step', '--steps', String(later)]), `view at step ${later}`);
    await page.close();
});

test('a link sends its settings in a burst: each control and the view are what the tool makes of them', async () => {
    const transforms = ['cityblock', 'chamfer', 'euclidean4', 'euclidean8'];
    const inputs = ['blank', 'circular', 'rectangular', 'pixel'];
    const modes = ['complete', 'step', 'animated'];
    const cases = [
        { t: 3, i: 2, w: 21, th: 44, m: 1, sp: 250, n: 37, label: 'Next demo step' },
        { t: 2, i: 1, w: 12, th: 90, m: 2, sp: 7, n: 100, label: 'Continue demo' },
        { t: 0, i: 3, w: 30, th: 10, m: 0, sp: 999, n: 0, label: 'Start demo' },
        { t: 1, i: 1, w: 15, th: 70, m: 1, sp: 1, n: 0, label: 'Start demo' },
    ];
    for (const c of cases) {
        const fragment = `#t=${c.t}&i=${c.i}&w=${c.w}&h=${c.w}&th=${c.th}&m=${c.m}&sp=${c.sp}&n=${c.n}`;
        const page = await openPage(session, fragment);
        const controls = { '#transform': c.t, '#input': c.i, '#size': c.w, '#threshold': c.th, '#mode': c.m, '#speed': c.sp };
        for (const [control, value] of Object.entries(controls))
            assert.equal(await page.inputValue(control), String(value), `${fragment}: ${control}`);
        assert.equal(await label(page), c.label, fragment);
        assert.equal(await page.locator('#message').textContent(), '', fragment);
        const args = ['--transform', transforms[c.t], '--input', inputs[c.i], '--size', String(c.w), '--threshold', String(c.th),
            '--mode', modes[c.m], ...(c.m === 0 ? [] : ['--steps', String(c.n)])];
        assertSamePicture(await canvasRgb(page), toolRender(args), `view for ${fragment}`);
        const status = JSON.parse(execFileSync(tool, [...args, '--format', 'json']).toString()).status ?? ''; // null before any text
        assert.equal(await page.locator('#status').textContent(), status, `status for ${fragment}`);
        await page.close();
    }
});
