// The page's error layer, worst cell, transforms side by side and failure
// lab in Debian's Chromium, against the companion tool's pictures and
// reports of the same states.
// Run: node --test web/tests/error_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, errorRender, LegendHeight, pageFolder, scratch, tool, toolJson, toolRender } from './page_support.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

async function message(page) {
    return page.locator('#message').textContent();
}

test('the error layer is the tool\'s; refused while the transform runs; the worst cell is named with its values', async () => {
    const page = await openPage(session);
    await page.selectOption('#transform', { label: 'Euclidean chamfer' });
    await page.click('#demo-button');
    await settled(page);
    const running = await canvasRgb(page);
    await page.selectOption('#layer', 'error');
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    await settled(page);
    assert.equal(await message(page), 'The error layer needs the finished transform: run it to the end first.');
    assert.equal(await page.inputValue('#layer'), 'distances');
    assertSamePicture(await canvasRgb(page), running, 'view after the refusal');

    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    await page.selectOption('#layer', 'error');
    await page.waitForFunction(() => document.getElementById('view').height === 640);
    await settled(page);
    const state = ['--transform', 'euclidean8', '--mode', 'complete'];
    assertSamePicture(await canvasRgb(page), errorRender(state, 600, 600), 'error layer');
    const report = toolJson([...state, '--error']);
    const figures = await page.locator('#error-figures').innerText();
    // The interior's figures first, the ring's beside them.
    const { interiorFigures: inner, ringFigures: ring } = report;
    assert.match(figures, new RegExp(`Largest over-estimate\\s+${inner.maxOverPixels.toFixed(1)} pixels.*\\s+${ring.maxOverPixels.toFixed(1)} pixels`));
    assert.match(figures, new RegExp(`Worst cell\\s+\\(${inner.worstX}, ${inner.worstY}\\).*\\s+\\(${ring.worstX}, ${ring.worstY}\\)`));
    assert.match(await page.locator('#ring-why').textContent(), /border ring is not scanned/);

    await page.click('#worst-cell');
    const { worstX: x, worstY: y } = inner;
    const transform = toolJson(state).distanceMap[y][x];
    const exact = toolJson(['--exact']).exactMap[y][x];
    const error = report.errorMap[y][x];
    assert.equal(Math.round(inner.worstPixels * 10), error);
    const sign = (v) => (v > 0 ? `+${v}` : String(v));
    assert.equal(await page.locator('#worst-cell-text').textContent(),
        `Worst cell (${x}, ${y}): Euclidean chamfer ${sign(transform)}, exact ${sign(exact)}, error ${sign(error)} ` +
        `(${(error / 10).toFixed(1)} pixels).`);
    assert.equal(await page.locator('#worst-mark').isVisible(), true);
    // A restart leaves the layer: the transform is unfinished again.
    await page.selectOption('#mode', { label: 'Single step demo' });
    await settled(page);
    assert.equal(await page.inputValue('#layer'), 'distances');
    assert.equal(await page.locator('#worst-mark').isVisible(), false);
    await page.close();
});

test('transforms side by side keep in step with the main demo, each the tool\'s picture, with a difference map', async () => {
    const page = await openPage(session);
    await page.selectOption('#transform', { label: 'Euclidean chamfer' });
    await settled(page);
    // The panels are demos in the worker's one instance of the core: none is made for them.
    const workers = page.workers();
    assert.ok(workers.length > 0, 'the page runs its core in a worker');
    const countInstances = () => {
        self.instancesMade = 0;
        for (const name of ['instantiate', 'instantiateStreaming']) {
            const made = WebAssembly[name];
            WebAssembly[name] = (...args) => {
                ++self.instancesMade;
                return made(...args);
            };
        }
    };
    for (const worker of workers) await worker.evaluate(countInstances);
    await page.check('#compare input[value="0"]');
    await page.check('#compare input[value="2"]');
    await page.waitForFunction(() => document.querySelectorAll('#panels canvas').length === 2);
    const made = await Promise.all(workers.map((worker) => worker.evaluate(() => self.instancesMade)));
    assert.deepEqual(made, workers.map(() => 0), 'instances made for the panels');
    for (let i = 0; i < 40; ++i) await page.click('#demo-button');
    await settled(page);
    const main = ['--transform', 'euclidean8', '--mode', 'step', '--steps', '40'];
    assertSamePicture(await canvasRgb(page), toolRender(main), 'main view');
    const leader = toolJson(main);
    for (const [transform, name] of [[0, 'cityblock'], [2, 'euclidean4']]) {
        const steps = await page.locator(`#panel-${transform} ~ figcaption`).getAttribute('data-steps');
        const panel = ['--transform', name, '--mode', 'step', '--steps', steps];
        assertSamePicture(await canvasRgb(page, `#panel-${transform}`), toolRender(panel, 300, 300), name);
        // In step: the same pass, and the same scan cell where the pass works a row the same way.
        const follower = toolJson(panel);
        assert.equal(follower.scanY, leader.scanY, `${name}: scan row`);
        assert.equal(follower.scanX, leader.scanX, `${name}: scan column`);
    }

    await page.selectOption('#difference-a', '3');
    await page.selectOption('#difference-b', '0');
    await page.waitForFunction(() => !document.getElementById('difference').hidden);
    await settled(page);
    const difference = await canvasRgb(page, '#difference-view');
    assert.equal(`${difference.width}x${difference.height}`, `300x${300 + LegendHeight}`);
    // City block reaches diagonal cells by a staircase: the Euclidean map is nearer
    // there, so purple (blue above green) shows somewhere among the cells.
    let purple = 0;
    for (let i = 0; i < 300 * 300; ++i) {
        const [r, g, b] = difference.rgb.subarray(3 * i, 3 * i + 3);
        if (b > g + 30 && r > g) ++purple;
    }
    assert.ok(purple > 0, 'purple cells in the difference map');
    // A transform unchecked leaves the panels and the difference map with it.
    await page.uncheck('#compare input[value="0"]');
    await page.waitForFunction(() => document.querySelectorAll('#panels canvas').length === 1);
    await settled(page);
    assert.equal(await page.locator('#difference').isHidden(), true);
    await page.close();
});

test('a failure-lab preset loads its grid, transform and threshold complete, with the error layer and its why', async () => {
    const text = readFileSync(`${top}/lesson/failure_lab_layouts.txt`, 'utf8');
    const block = text.slice(text.indexOf('layout euclidean8-miss'));
    const why = block.match(/^why (.*)$/m)[1];
    const rows = block.slice(block.indexOf('grid\n') + 5, block.indexOf('\nend')).split('\n');
    const greyFile = join(scratch, 'lab.txt');
    writeFileSync(greyFile, rows.map((row) => [...row].map((c) => (c === '#' ? 100 : 0)).join(' ')).join('\n') + '\n');

    const page = await openPage(session);
    await page.click('#demo-button');
    await page.selectOption('#lab', { label: 'Euclidean chamfer: miss (over 0.1 pixels)' });
    await page.waitForFunction(() => document.getElementById('lab-why').textContent !== '');
    await settled(page);
    assert.equal(await page.locator('#lab-why').textContent(), why);
    assert.equal(await page.inputValue('#layer'), 'error');
    assert.equal(await page.inputValue('#transform'), '3');
    assert.equal(await page.inputValue('#mode'), '0');
    const view = await canvasRgb(page);
    const width = view.width;
    const height = view.height - LegendHeight;
    assert.deepEqual([width, height], [Math.round((600 * rows[0].length) / rows.length), 600]);
    assertSamePicture(view, errorRender(['--grey', greyFile, '--threshold', '70', '--transform', 'euclidean8'], width, height),
        'preset');
    await page.close();
});
