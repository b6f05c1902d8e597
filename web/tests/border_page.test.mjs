// The border ring apart from the scans in the page: the error figures and
// "Go to worst cell" take the interior first with the ring's own beside them,
// every failure-lab claim holds of the figures the page shows for it, and the
// inspector tells a ring cell's rule in place of a chain.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { pageFolder, toolJson } from './page_support.mjs';

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session?.close();
});

// The figures table as { name: [interior, ring] }.
async function figures(page) {
    return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#error-figures-body tr')].map((r) =>
        [r.cells[0].textContent, [r.cells[1].textContent, r.cells[2].textContent]])));
}

test('every failure-lab claim holds of the interior figures the page shows, and the worst cell is inside', async () => {
    const page = await openPage(session);
    const presets = await page.evaluate(() =>
        [...document.getElementById('lab').options].filter((o) => o.value !== '').map((o) => ({ value: o.value, text: o.text })));
    assert.ok(presets.length >= 5, 'the lab\'s presets');
    for (const preset of presets) {
        await page.selectOption('#lab', preset.value);
        await settled(page);
        await page.waitForFunction(() => !document.getElementById('error-figures').hidden);
        const shown = await figures(page);
        const [, side, amount, unit] = preset.text.match(/\((over|under) ([\d.]+) (%|pixels)\)$/);
        const row = side === 'over' ? 'Largest over-estimate' : 'Largest under-estimate';
        // "0.2 pixels (18.2 %)": the interior's column.
        const [, pixels, percent] = shown[row][0].match(/^([\d.]+) pixels \(([\d.]+) %\)$/);
        const measured = Number(unit === '%' ? percent : pixels);
        assert.ok(measured >= Number(amount), `${preset.text}: the interior shows ${shown[row][0]}`);
        assert.notEqual(shown[row][1], '', `${preset.text}: the ring's figure beside it`);
        assert.match(await page.locator('#ring-why').textContent(), /border ring/);
        // "Go to worst cell" goes to an interior cell.
        await page.click('#worst-cell');
        await settled(page);
        const [x, y] = (await page.locator('#worst-cell-text').getAttribute('data-cell')).split(',').map(Number);
        const { w, h } = await page.evaluate(() => {
            const cells = document.getElementById('view');
            return { w: Number(cells.dataset.gridWidth), h: Number(cells.dataset.gridHeight) };
        });
        assert.ok(x > 0 && y > 0 && x < w - 1 && y < h - 1, `${preset.text}: worst cell (${x}, ${y}) of ${w} x ${h} is not on the ring`);
        assert.match(shown['Worst cell'][0], new RegExp(`^\\(${x}, ${y}\\)`), `${preset.text}: the table's worst cell`);
    }
    await page.close();
});

test('the figures are the tool\'s, interior and ring, and the two add up to the whole grid', async () => {
    const page = await openPage(session, '#t=3&i=1&w=15&h=15&th=70&m=0&sp=1&n=0');
    await page.selectOption('#layer', 'error');
    await page.waitForFunction(() => !document.getElementById('error-figures').hidden);
    await settled(page);
    const report = toolJson(['--transform', 'euclidean8', '--mode', 'complete', '--error']);
    const shown = await figures(page);
    const pixels = (v) => `${v.toFixed(1)} pixels`;
    assert.ok(shown['Largest over-estimate'][0].startsWith(pixels(report.interiorFigures.maxOverPixels)));
    assert.ok(shown['Largest over-estimate'][1].startsWith(pixels(report.ringFigures.maxOverPixels)));
    assert.equal(shown['Cells with an edge point'][0], String(report.interiorFigures.cells));
    assert.equal(shown['Cells with an edge point'][1], String(report.ringFigures.cells));
    assert.equal(report.interiorFigures.cells + report.ringFigures.cells, report.figures.cells);
    await page.close();
});

test('the inspector tells a ring cell\'s rule, with its arithmetic, in place of a chain', async () => {
    const page = await openPage(session, '#t=1&i=1&w=15&h=15&th=70&m=0&sp=1&n=0');
    const map = toolJson(['--transform', 'chamfer', '--mode', 'complete']).distanceMap;
    for (const [x, y, fromX, fromY, step] of [[0, 5, 1, 5, 10], [7, 14, 7, 13, 10], [0, 0, 1, 1, 14]]) {
        await page.evaluate(([cx, cy]) => {
            document.getElementById('view').dispatchEvent(new CustomEvent('dervanel-cell', { detail: { x: cx, y: cy } }));
        }, [x, y]);
        await page.waitForFunction(([cx, cy]) =>
            document.getElementById('inspector-title').textContent.startsWith(`Cell (${cx}, ${cy})`), [x, y]);
        await page.keyboard.press('End');
        await settled(page);
        const said = await page.locator('#inspector-sum').textContent();
        assert.equal(said, `On the border ring, which the scans do not reach: the border pass fills it last from its ` +
            `inner neighbour (${fromX}, ${fromY}), one ${step === 10 ? 'step' : 'corner step'} (${step}) further out: ` +
            `${map[fromY][fromX]} - ${step} = ${map[y][x]}.`, `cell (${x}, ${y})`);
        assert.equal(map[fromY][fromX] - step, map[y][x], 'the rule adds up');
    }
    // An interior cell keeps its chain.
    await page.evaluate(() => {
        document.getElementById('view').dispatchEvent(new CustomEvent('dervanel-cell', { detail: { x: 7, y: 7 } }));
    });
    await page.waitForFunction(() => document.getElementById('inspector-sum').textContent.startsWith('Sum: '));
    await page.close();
});
