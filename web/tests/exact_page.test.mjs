// The page's own transforms and the nearest-edge layer in Debian's Chromium,
// against the companion tool's pictures and reports of the same states: the
// exact distance stepped a column and a row at a time, the mended 8-point
// rule, the nearest-edge layer with its count, and their link.
// Run: node --test web/tests/exact_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { assertAccessible, assertSamePicture, canvasRgb, errorRender, goTo, LegendHeight, nearestRender, pageFolder, scratch, tool, toolJson, toolRender } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

async function view(page) {
    return page.locator('#view').evaluate((c) => ({ width: c.width, height: c.height }));
}

const fragmentOf = (page) => new URL(page.url()).hash;

async function waitForLink(page, text) {
    await page.waitForFunction((t) => location.hash.includes(t), text);
}

// Every step of the grid's first pass and of its second, and the end, against
// the tool's stepped pictures and its last step's work; the column's table is
// the tool's distances down it.
test('the exact transform stepped is the tool\'s at every kind of step, and complete is --exact --render', async () => {
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Single step demo' });
    await settled(page);
    await page.selectOption('#transform', { label: 'Exact (pass by pass)' });
    await settled(page);
    const { width, height } = await view(page);
    const grid = await page.locator('#view').evaluate((c) => Number(c.dataset.gridWidth) + Number(c.dataset.gridHeight));
    const end = Number(await page.locator('#timeline-step').getAttribute('max'));
    assert.equal(end, grid, 'a column a step, then a row a step');
    for (const step of [0, 1, 7, end / 2 + 3, end - 1]) {
        await goTo(page, step);
        const args = ['--transform', 'exact', '--mode', 'step', '--steps', String(step)];
        assertSamePicture(await canvasRgb(page), toolRender(args, width, height), `step ${step}`);
        const report = toolJson(args);
        const last = report.lastStep;
        if (last === null) assert.equal(await page.locator('#exact-column').isVisible(), false, 'nothing to show at step 0');
        else if ('column' in last) {
            const rows = await page.locator('#exact-column tbody tr').evaluateAll((trs) => trs.map((tr) =>
                [...tr.querySelectorAll('td')].map((td) => td.textContent)));
            const text = (v) => (v === null ? 'none' : String(v));
            assert.deepEqual(rows, last.cells.map((v, y) => [text(v), ...(last.gap.length ? [text(last.gap[y])] : [])]), `column at step ${step}`);
        } else {
            assert.equal(await page.locator('#exact-row-figure').isVisible(), last.parabolas.length > 0, `figure at step ${step}`);
            assert.equal(await page.locator('#exact-row .parabola').count(), last.parabolas.length, `parabolas at step ${step}`);
            assert.equal(await page.locator('#exact-envelope li').count(), last.envelope.length, `envelope pieces at step ${step}`);
        }
    }
    // Stepped to the end by the demo button, as by the timeline.
    await goTo(page, end - 1);
    await page.click('#demo-button');
    await settled(page);
    assert.equal(Number(await page.locator('#timeline-step').inputValue()), end);
    const exact = toolRender(['--exact'], width, height);
    assertSamePicture(await canvasRgb(page), exact, 'the end');
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    assertSamePicture(await canvasRgb(page), exact, '"Complete transform"');
    assert.match(await page.locator('#status').textContent(), /Exact distance complete/);
    await assertAccessible(page, 'the exact transform');
    // Its error would be nought everywhere: the error layer is refused and the view stays.
    await page.selectOption('#layer', 'error');
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    await settled(page);
    assert.equal(await page.locator('#message').textContent(), 'The exact transform is the exact distance: its error is nought in every cell.');
    assertSamePicture(await canvasRgb(page), exact, 'after the refusal');
    await page.close();
});

test('the mended rule is the tool\'s, and choosing a window transform again leaves it', async () => {
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Complete transform' });
    await page.selectOption('#transform', { label: 'Euclidean 8-point, mended' });
    await settled(page);
    const { width, height } = await view(page);
    assertSamePicture(await canvasRgb(page), toolRender(['--transform', 'euclidean8-mended', '--mode', 'complete'], width, height), 'mended');
    assert.equal(await page.inputValue('#transform'), 'mended');
    // Its own error layer and figures, the tool's.
    const state = ['--transform', 'euclidean8-mended', '--mode', 'complete'];
    await page.selectOption('#layer', 'error');
    await page.waitForFunction(() => document.getElementById('view').height > document.getElementById('view').width);
    await settled(page);
    assertSamePicture(await canvasRgb(page), errorRender(state, width, height), 'mended error layer');
    const inner = toolJson([...state, '--error']).interiorFigures;
    assert.match(await page.locator('#error-figures').innerText(), new RegExp(`Largest over-estimate\\s+${inner.maxOverPixels.toFixed(1)} pixels`));
    await page.selectOption('#layer', 'distances');
    await page.selectOption('#transform', { label: 'Euclidean chamfer' });
    await settled(page);
    assertSamePicture(await canvasRgb(page), toolRender(['--transform', 'euclidean8', '--mode', 'complete'], width, height), 'the defined rule again');
    await page.close();
});

// The layer against the tool's, its count against the tool's report, for a
// transform with a vector and one without; refused while the transform runs.
test('the nearest-edge layer and its count are the tool\'s; refused before the end', async () => {
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Single step demo' });
    await page.click('#demo-button');
    await settled(page);
    // The refusal unticks the box again, maybe before a check could see it ticked.
    await page.click('#nearest-layer');
    await page.waitForFunction(() => document.getElementById('message').textContent !== '');
    await settled(page);
    assert.equal(await page.locator('#message').textContent(), 'The nearest-edge layer needs the finished transform: run it to the end first.');
    assert.equal(await page.isChecked('#nearest-layer'), false);
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    for (const [label, keyword] of [['Euclidean chamfer', 'euclidean8'], ['Chamfer transform', 'chamfer'], ['Euclidean 8-point, mended', 'euclidean8-mended']]) {
        await page.selectOption('#transform', { label });
        await settled(page);
        if (!(await page.isChecked('#nearest-layer'))) await page.check('#nearest-layer');
        await page.waitForFunction(() => document.getElementById('nearest-count').textContent !== '');
        await settled(page);
        const { width, height } = await view(page);
        const state = ['--transform', keyword, '--mode', 'complete'];
        assertSamePicture(await canvasRgb(page), nearestRender(state, width, height - LegendHeight), `nearest layer of ${keyword}`);
        const n = toolJson([...state, '--nearest']).notNearestCount;
        assert.equal(await page.locator('#nearest-count').textContent(), `${n} cell${n === 1 ? '' : 's'} whose own point is not the nearest`, keyword);
    }
    await assertAccessible(page, 'the nearest-edge layer');
    // One layer at a time: the error layer unticks the nearest edge's, which takes its place again.
    const state = ['--transform', 'euclidean8-mended', '--mode', 'complete'];
    await page.selectOption('#layer', 'error');
    await settled(page);
    assert.equal(await page.isChecked('#nearest-layer'), false);
    const { width, height } = await view(page);
    assertSamePicture(await canvasRgb(page), errorRender(state, width, height - LegendHeight), 'error layer after the nearest one');
    await page.check('#nearest-layer');
    await settled(page);
    assert.equal(await page.inputValue('#layer'), 'distances');
    assertSamePicture(await canvasRgb(page), nearestRender(state, width, height - LegendHeight), 'nearest layer after the error one');
    await page.close();
});

test('the arrow from an inspected cell goes to its points, named as the tool names them', async () => {
    const page = await openPage(session, '#explore');
    await page.selectOption('#transform', { label: 'Euclidean chamfer' });
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    await page.check('#nearest-layer');
    await page.waitForFunction(() => document.getElementById('nearest-count').textContent !== '');
    await settled(page);
    const plain = await canvasRgb(page);
    const report = toolJson(['--transform', 'euclidean8', '--mode', 'complete', '--nearest']);
    // A cell whose own point is not the nearest, else the middle one.
    let cell = { x: Math.floor(report.width / 2), y: Math.floor(report.height / 2) };
    report.notNearest.forEach((row, y) => row.forEach((m, x) => {
        if (m) cell = { x, y };
    }));
    await page.check('#inspect');
    await page.locator('#view').evaluate((canvas, c) => {
        canvas.dispatchEvent(new CustomEvent('dervanel-cell', { detail: c }));
    }, cell);
    await page.waitForFunction(() => document.getElementById('nearest-cell').textContent !== '');
    await settled(page);
    const exact = report.exactNearest[cell.y][cell.x];
    const own = report.transformNearest[cell.y][cell.x];
    const text = await page.locator('#nearest-cell').textContent();
    assert.ok(text.startsWith(`Cell (${cell.x}, ${cell.y}): nearest edge point (${exact[0]}, ${exact[1]})`), text);
    if (own && (own[0] !== exact[0] || own[1] !== exact[1])) assert.ok(text.includes(`own is (${own[0]}, ${own[1]})`), text);
    const arrowed = await canvasRgb(page);
    assert.notDeepEqual(arrowed.rgb, plain.rgb, 'the arrow is drawn');
    await page.close();
});

test('a link keeps the exact transform at its step and the nearest-edge layer; an old link opens as before', async () => {
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Single step demo' });
    await page.selectOption('#transform', { label: 'Exact (pass by pass)' });
    await settled(page);
    await goTo(page, 5);
    await waitForLink(page, 'tv=e');
    await waitForLink(page, 'n=5');
    const link = fragmentOf(page);
    const shown = await canvasRgb(page);
    const copy = await openPage(session, link);
    assert.equal(await copy.inputValue('#transform'), 'exact');
    assert.equal(Number(await copy.locator('#timeline-step').inputValue()), 5);
    assertSamePicture(await canvasRgb(copy), shown, 'reopened exact step');
    await copy.close();

    await page.selectOption('#transform', { label: 'Euclidean 8-point, mended' });
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    await page.check('#nearest-layer');
    await waitForLink(page, 'ne=1');
    await waitForLink(page, 'tv=m');
    const layered = await canvasRgb(page);
    const again = await openPage(session, fragmentOf(page));
    await again.waitForFunction(() => document.getElementById('nearest-count').textContent !== '');
    await settled(again);
    assert.equal(await again.inputValue('#transform'), 'mended');
    assert.equal(await again.isChecked('#nearest-layer'), true);
    assertSamePicture(await canvasRgb(again), layered, 'reopened mended nearest layer');
    await again.close();

    // Without the new fields, the window's transform as before.
    const old = await openPage(session, fragmentOf(page).replace(/&tv=m|&ne=1/g, ''));
    assert.equal(await old.inputValue('#transform'), '3');
    assert.equal(await old.isChecked('#nearest-layer'), false);
    const { width, height } = await view(old);
    assertSamePicture(await canvasRgb(old), toolRender(['--transform', 'euclidean8', '--mode', 'complete'], width, height), 'old link');
    await old.close();
    await page.close();
});

test('the animated demo runs the exact transform to its end and finishes as any transform does', async () => {
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Animated demo' });
    await page.selectOption('#transform', { label: 'Exact (pass by pass)' });
    await settled(page);
    const end = Number(await page.locator('#timeline-step').getAttribute('max'));
    const resetLabel = 'Reset demo'; // the window's button at the end
    await page.click('#demo-button');
    await page.waitForFunction((e) => Number(document.getElementById('timeline-step').value) === e, end);
    await page.waitForFunction((label) => document.getElementById('demo-button').textContent === label, resetLabel);
    await settled(page);
    const { width, height } = await view(page);
    assertSamePicture(await canvasRgb(page), toolRender(['--exact'], width, height), 'the end');
    // The reset goes back to step 0, the grid split at the threshold.
    await page.click('#demo-button');
    await settled(page);
    assert.equal(Number(await page.locator('#timeline-step').inputValue()), 0);
    assertSamePicture(await canvasRgb(page), toolRender(['--transform', 'exact', '--mode', 'step'], width, height), 'after the reset');
    await page.close();
});

test('a long row draws the parabolas of its envelope\'s pieces alone, and lists every piece', async () => {
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Single step demo' });
    await page.locator('#size').fill('100');
    await settled(page);
    await page.selectOption('#transform', { label: 'Exact (pass by pass)' });
    await settled(page);
    const step = 100 + 40;
    await goTo(page, step);
    const last = toolJson(['--transform', 'exact', '--mode', 'step', '--size', '100', '--steps', String(step)]).lastStep;
    assert.ok(last.parabolas.length > 60, 'a row with many parabolas');
    assert.equal(await page.locator('#exact-row .parabola').count(), new Set(last.envelope.map((p) => p.column)).size);
    assert.equal(await page.locator('#exact-envelope li').count(), last.envelope.length);
    assert.match(await page.locator('#exact-row-caption').textContent(), new RegExp(`of ${last.parabolas.length}\\)$`));
    await page.close();
});
