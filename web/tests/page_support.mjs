// What the page tests share: the built page and the companion tool, the tool's
// pictures, the canvas's pixels, and small pictures made on the spot.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync } from 'node:zlib';
import { settled } from './chromium.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));
export const pageFolder = process.env.DERVANEL_WEB ?? `${top}/build/web`;
export const tool = process.env.DERVANEL_GRID ?? `${top}/build/tools/dervanel-grid`;
export const scratch = mkdtempSync(join(tmpdir(), 'dervanel-web-test-'));

// The tool's JSON report of a state.
export function toolJson(args) {
    return JSON.parse(execFileSync(tool, [...args, '--format', 'json']).toString());
}

// The tool's picture of a state as RGB bytes, top row first: the cells at
// width x height, and `legend` rows below them where a layer draws its legend.
export function toolRender(args, width = 600, height = 600, legend = 0) {
    const file = join(scratch, 'render.ppm');
    execFileSync(tool, [...args, '--view', `${width}x${height}`, '--render', file]);
    const bytes = readFileSync(file);
    const rows = height + legend;
    // A binary PPM: a short text header, then the pixels.
    return { width, height: rows, rgb: bytes.subarray(bytes.length - 3 * width * rows) };
}

// The band of the legend below the error and nearest-edge layers' cells.
export const LegendHeight = 40;

// The tool's error layer of a state, and its nearest-edge layer, legend band included.
export const errorRender = (args, width, height) => toolRender([...args, '--error'], width, height, LegendHeight);
export const nearestRender = (args, width, height) => toolRender([...args, '--nearest'], width, height, LegendHeight);

// Moves Explore's timeline to `step` as its slider does, and waits for the page.
export async function goTo(page, step) {
    await page.locator('#timeline-step').evaluate((slider, to) => {
        slider.value = String(to);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
    }, step);
    await settled(page);
}

export const rgbaInPage = `(rgba) => {
    let text = '';
    for (let i = 0; i < rgba.length; i += 0x8000) text += String.fromCharCode(...rgba.subarray(i, i + 0x8000));
    return btoa(text);
}`;

export function rgbOf(width, height, base64) {
    const rgba = Buffer.from(base64, 'base64');
    const rgb = Buffer.alloc(3 * width * height);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) rgba.copy(rgb, j, i, i + 3);
    return { width, height, rgb };
}

// The pixels of a canvas of the page (the view unless told) as RGB bytes, top row first.
export async function canvasRgb(page, selector = '#view') {
    const { width, height, data } = await page.evaluate(([id, encode]) => {
        const canvas = document.querySelector(id);
        const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return { width: canvas.width, height: canvas.height, data: eval(encode)(rgba) };
    }, [selector, rgbaInPage]);
    return rgbOf(width, height, data);
}

export function assertSamePicture(actual, expected, what) {
    assert.equal(`${actual.width}x${actual.height}`, `${expected.width}x${expected.height}`, `${what}: size`);
    const first = actual.rgb.findIndex((v, i) => v !== expected.rgb[i]);
    if (first >= 0) {
        const pixel = Math.floor(first / 3);
        const at = (p) => Array.from(p.rgb.subarray(3 * pixel, 3 * pixel + 3)).join(',');
        assert.fail(`${what}: pixel (${pixel % actual.width}, ${Math.floor(pixel / actual.width)}) is ${at(actual)}, expected ${at(expected)}`);
    }
}

export async function label(page) {
    return page.locator('#demo-button').textContent();
}

// A small opaque PNG of width x height RGB pixels, or with `pixel` null a
// black one of one bit a pixel, which stays small at any size.
export function png(width, height, pixel) {
    const crcTable = Array.from({ length: 256 }, (_, n) => {
        let c = n;
        for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        return c >>> 0;
    });
    const crc = (bytes) => {
        let c = 0xffffffff;
        for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
        return (c ^ 0xffffffff) >>> 0;
    };
    const chunk = (type, data) => {
        const body = Buffer.concat([Buffer.from(type), data]);
        const length = Buffer.alloc(4);
        length.writeUInt32BE(data.length);
        const sum = Buffer.alloc(4);
        sum.writeUInt32BE(crc(body));
        return Buffer.concat([length, body, sum]);
    };
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set(pixel ? [8, 2, 0, 0, 0] : [1, 0, 0, 0, 0], 8);
    const rowBytes = pixel ? 1 + 3 * width : 1 + Math.ceil(width / 8);
    const rows = Buffer.alloc(height * rowBytes);
    for (let y = 0; pixel && y < height; ++y)
        for (let x = 0; x < width; ++x) rows.set(pixel(x, y), y * rowBytes + 1 + 3 * x);
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk('IHDR', header),
        chunk('IDAT', deflateSync(rows)),
        chunk('IEND', Buffer.alloc(0)),
    ]);
}

// Offers each file of `cases` ({ name, bytes, message }) to the page's picture
// chooser after one demo step: each must give its message and leave the view,
// the link, the status line and the demo button as they were. `beforeOffer`
// may check a file first (e.g. that the tool refuses it too).
export async function expectPicturesRefused(page, cases, beforeOffer = () => {}) {
    await page.click('#demo-button');
    await settled(page);
    const before = { view: await canvasRgb(page), link: page.url(), status: await page.locator('#status').textContent() };
    for (const c of cases) {
        const file = join(scratch, c.name);
        writeFileSync(file, c.bytes);
        beforeOffer(file, c);
        await page.setInputFiles('#picture', file);
        await page.waitForFunction(() => document.getElementById('message').textContent !== '');
        assert.equal(await page.locator('#message').textContent(), `Could not load "${c.name}": ${c.message}.`);
        await settled(page);
        assertSamePicture(await canvasRgb(page), before.view, `view after ${c.name}`);
        assert.equal(page.url(), before.link, `link after ${c.name}`);
        assert.equal(await page.locator('#status').textContent(), before.status, `status after ${c.name}`);
        assert.equal(await label(page), 'Next demo step', c.name);
        await page.evaluate(() => {
            document.getElementById('message').textContent = '';
        });
    }
}

// Inspects cell (x, y) of the 15 x 15 start-up view and waits for the
// inspector; the view is scrolled into sight first, as the header above
// Explore may have scrolled it off the top.
export async function inspect(page, x, y) {
    await page.check('#inspect');
    await page.locator('#view').scrollIntoViewIfNeeded();
    const box = await page.locator('#view').boundingBox();
    await page.mouse.click(box.x + ((x + 0.5) * box.width) / 15, box.y + ((y + 0.5) * box.height) / 15);
    await settled(page);
    await page.waitForFunction(() => !document.getElementById('inspector').hidden);
}

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// No serious or critical accessibility violation on the page as it stands, by axe.
export async function assertAccessible(page, what) {
    await page.addScriptTag({ path: axeSource });
    const violations = await page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ['violations'] });
        return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
            .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(violations, [], `${what}: serious or critical violations`);
}

// Explore running the 8-point Euclidean transform in "Complete transform",
// then picture `file` loaded: the big run the stale-work test and its
// benchmark start.
export async function loadPictureForCompleteRun(page, address, file) {
    await page.goto(address + '#explore');
    await settled(page);
    await page.selectOption('#transform', '3');
    await page.selectOption('#mode', '0');
    await settled(page);
    await page.setInputFiles('#picture', file);
}
