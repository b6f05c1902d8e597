// PNM pictures in the page: the core reads them with the canonical reader of
// "Load data", so each loads to the grid the tool reads from it, and one that
// breaks the format's rules gives the page's message and changes nothing.
// Run: node --test web/tests/pnm.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Field, loadCore, PnmResult } from '../src/generated/core.js';
import { openBrowser, openPage, settled } from './chromium.mjs';
import {
    assertSamePicture, canvasRgb, expectPicturesRefused, label, pageFolder, scratch, tool, toolRender,
} from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

// 20 x 17 pixels, so the view is 600 x 510 as for the PNG test's picture.
const Width = 20;
const Height = 17;
const level = (x, y, channel, maximum) => Math.round((((x * 13 + y * 7 + channel * 50) % 97) * maximum) / 96);

function plain(kind, channels, maximum) {
    const rows = [];
    for (let y = 0; y < Height; ++y) {
        const samples = [];
        for (let x = 0; x < Width; ++x)
            for (let c = 0; c < channels; ++c) samples.push(level(x, y, c, maximum));
        rows.push(samples.join(' '));
    }
    // A comment between the numbers of the header, as the format allows.
    return Buffer.from(`${kind}\n# made for the test\n${Width} ${Height}\n${maximum}\n${rows.join('\n')}\n`);
}

function binary(kind, channels, maximum) {
    const bytes = maximum > 255 ? 2 : 1;
    const raster = Buffer.alloc(Width * Height * channels * bytes);
    let at = 0;
    for (let y = 0; y < Height; ++y)
        for (let x = 0; x < Width; ++x)
            for (let c = 0; c < channels; ++c, at += bytes) {
                const v = level(x, y, c, maximum);
                if (bytes === 2) raster.writeUInt16BE(v, at);
                else raster[at] = v;
            }
    return Buffer.concat([Buffer.from(`${kind}\n${Width} ${Height}\n${maximum}\n`), raster]);
}

test('PGM and PPM pictures, plain and binary, load to the grids the tool reads from them', async () => {
    const cases = [
        { name: 'plain.pgm', bytes: plain('P2', 1, 15) },
        { name: 'wide.pgm', bytes: binary('P5', 1, 1000) },
        { name: 'plain.ppm', bytes: plain('P3', 3, 255) },
        { name: 'binary.pnm', bytes: binary('P6', 3, 255) },
    ];
    const page = await openPage(session);
    for (const c of cases) {
        const file = join(scratch, c.name);
        writeFileSync(file, c.bytes);
        await page.setInputFiles('#picture', file);
        await page.waitForFunction(() => document.getElementById('view').height === 510);
        await settled(page);
        const grid = JSON.parse(execFileSync(tool, ['--picture', file, '--format', 'json']).toString());
        await page.waitForFunction((t) => document.getElementById('threshold').value === String(t), grid.threshold);
        assertSamePicture(await canvasRgb(page), toolRender(['--picture', file, '--mode', 'step'], 600, 510), c.name);
        assert.equal(await page.locator('#message').textContent(), '', c.name);
        assert.equal(await label(page), 'Start demo', c.name);
        // Back to a drawn grid, so that the next picture's load shows.
        await page.selectOption('#input', '1');
        await settled(page);
    }
    await page.close();
});

test('a PNM picture that breaks the rules or is too small gives its message and changes nothing', async () => {
    const unreadable = 'it is not a readable PNM picture';
    const cases = [
        { name: 'short.pgm', bytes: binary('P5', 1, 255).subarray(0, 200), message: unreadable },
        { name: 'huge.pgm', bytes: Buffer.from('P5\n20000 20000\n255\n'), message: unreadable },
        { name: 'letters.ppm', bytes: Buffer.from('P3\n3 3\n255\n1 2 x\n'), message: unreadable },
        { name: 'nomax.pgm', bytes: Buffer.from('P2\n3 3\n0\n0 0 0 0 0 0 0 0 0\n'), message: unreadable },
        { name: 'thin.pgm', bytes: Buffer.from('P2\n2 9\n1\n' + '1 '.repeat(18)), message: 'the picture is 2 x 9 pixels; it must be at least 3 x 3' },
    ];
    const page = await openPage(session);
    // Each file is a bad picture by the tool's reading too.
    await expectPicturesRefused(page, cases, (file, c) =>
        assert.throws(() => execFileSync(tool, ['--picture', file, '--format', 'json'], { stdio: 'pipe' }), c.name));
    await page.close();
});

test('the core refuses a PNM picture over the caller\'s limit, says its size and keeps its grid', async () => {
    const top = fileURLToPath(new URL('../..', import.meta.url));
    const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
    core.start();
    const file = binary('P5', 1, 255);
    const grid = () => [core.get(Field.GridWidth), core.get(Field.GridHeight), core.get(Field.Threshold)];
    const before = grid();
    assert.deepEqual(core.loadPnm(file, Width * Height - 1), { result: PnmResult.TooLarge, width: Width, height: Height });
    assert.deepEqual(grid(), before);
    assert.deepEqual(core.loadPnm(file, Width * Height), { result: PnmResult.Loaded, width: Width, height: Height });
    assert.deepEqual(grid().slice(0, 2), [Width, Height]);
});
