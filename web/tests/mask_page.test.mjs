// The chamfer mask's chooser in Explore, in Debian's Chromium: the view of a
// mask against the tool's picture of it (--mask A,B[,C] --render), the
// polygon and figures against the core's and the tool's (--balance), weights
// refused out loud with the mask kept, the mask in the link, and the error
// layer and the transforms side by side on the same mask.
// Run: node --test web/tests/mask_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, errorRender, pageFolder, tool, toolJson, toolRender } from './page_support.mjs';
import { loadCore } from '../src/generated/core.js';
import { maskCore } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const masks = maskCore(core);

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

async function weights(page) {
    return Promise.all(['#mask-direct', '#mask-diagonal', '#mask-knight'].map((id) => page.inputValue(id)));
}

// Types weights into the chooser and uses them, as a learner does, the
// knight's move left empty when ''.
async function typeWeights(page, direct, diagonal, knight) {
    for (const [id, value] of [['#mask-direct', direct], ['#mask-diagonal', diagonal], ['#mask-knight', knight]])
        await page.fill(id, String(value));
    await page.click('#mask-use');
    await settled(page);
}

// The tool's own figures of a mask on an M x M grid: its --balance report.
function toolFigures(mask, M) {
    const text = execFileSync(tool, ['--mask', mask, '--balance', String(M)]).toString();
    const own = text.match(/relative error ([\d.]+)%, worst deviation ([\d.]+) M \(([\d.]+) pixels\)/);
    const balanced = text.match(/diagonal: ([\d.]+)\n/);
    const overM = text.match(/worst deviation: ([\d.]+) M/);
    return { relativePercent: own[1], overM: own[2], pixels: own[3], balancedDiagonal: balanced[1], balancedOverM: overM[1] };
}

async function pageFigures(page) {
    return page.evaluate(() => ({ ...document.getElementById('mask-group').dataset }));
}

async function completePage() {
    const page = await openPage(session);
    await page.selectOption('#transform', { label: 'Chamfer transform' });
    await page.selectOption('#mode', { label: 'Complete transform' });
    await settled(page);
    return page;
}

test('a preset or weights of your own: the view is the tool\'s, the polygon and figures the core\'s and the tool\'s', async () => {
    const page = await completePage();
    assert.equal(await page.locator('#mask-group').isVisible(), true);
    const cases = [
        { preset: '3-4', mask: '3,4' },
        { preset: '5-7-11', mask: '5,7,11' },
        { typed: [2, 3, ''], mask: '2,3' },
        { typed: [4, 6, 9], mask: '4,6,9' }, // a 5 x 5 mask of the learner's own
        { preset: 'Chessboard', mask: '1,1' },
    ];
    for (const c of cases) {
        if (c.preset) {
            await page.selectOption('#mask-preset', { label: c.preset });
            await settled(page);
        } else await typeWeights(page, ...c.typed);
        const w = c.mask.split(',').map(Number);
        const asWeights = [w[0], w[1], w[2] ?? 0];
        assert.deepEqual(await weights(page), [String(w[0]), String(w[1]), w[2] ? String(w[2]) : ''], `${c.mask}: inputs`);
        assertSamePicture(await canvasRgb(page), toolRender(['--mask', c.mask]), `${c.mask}: view`);
        const vertices = await page.locator('#mask-polygon').getAttribute('data-vertices');
        assert.equal(Number(vertices), masks.polygon(asWeights).length, `${c.mask}: polygon`);
        const points = (await page.locator('#mask-polygon').getAttribute('points')).trim().split(/\s+/);
        assert.equal(points.length, Number(vertices), `${c.mask}: points drawn`);
        const tool = toolFigures(c.mask, 100);
        const figures = await pageFigures(page);
        assert.equal((100 * Number(figures.relativeError)).toFixed(2), tool.relativePercent, `${c.mask}: relative error`);
        assert.equal(Number(figures.worstOverM).toFixed(4), tool.overM, `${c.mask}: worst deviation over M`);
        assert.equal(Number(figures.worstDeviation).toFixed(3), tool.pixels, `${c.mask}: worst deviation`);
        const words = await page.locator('#mask-figures').textContent();
        assert.ok(words.includes(`relative error ${Number(tool.relativePercent).toFixed(1)} %`), `${c.mask}: ${words}`);
        assert.ok(words.includes('on a 100 x 100 grid'), words);
    }
    // The chooser belongs to the chamfer transform alone.
    await page.selectOption('#transform', { label: 'City block transform' });
    await settled(page);
    assert.equal(await page.locator('#mask-group').isVisible(), false);
    assertSamePicture(await canvasRgb(page), toolRender(['--transform', 'cityblock']), 'city block, the mask kept aside');
    await page.selectOption('#transform', { label: 'Chamfer transform' });
    await settled(page);
    assertSamePicture(await canvasRgb(page), toolRender(['--mask', '1,1']), 'the chamfer on its mask again');
    await page.close();
});

test('Balance finds the tool\'s balanced weights for an M and runs them; the figures follow M', async () => {
    const page = await completePage();
    for (const M of [50, 200]) {
        await page.fill('#mask-m', String(M));
        await page.dispatchEvent('#mask-m', 'change');
        await settled(page);
        await page.click('#mask-balance');
        await settled(page);
        const tool = toolFigures('3,4', M);
        const balanced = await page.evaluate(() => ({ ...document.getElementById('mask-balanced').dataset }));
        assert.equal(Number(balanced.diagonal).toFixed(4), tool.balancedDiagonal, `M ${M}: diagonal`);
        assert.equal(Number(balanced.overM).toFixed(4), tool.balancedOverM, `M ${M}: deviation`);
        assert.match(await page.locator('#mask-balanced').textContent(), new RegExp(`M = ${M}: direct 1, diagonal ${tool.balancedDiagonal}`));
        const [direct, diagonal] = (await weights(page)).map(Number);
        assert.deepEqual([direct, diagonal, 0], masks.balance(M).weights, `M ${M}: the weights run`);
        // The balanced preset's scale: its real diagonal times its direct weight, rounded.
        const preset = masks.presets().find((p) => p.keyword === 'balanced').weights;
        assert.equal(direct, preset[0]);
        assert.ok(Math.abs(diagonal / direct - Number(tool.balancedDiagonal)) <= 0.5 / direct + 5e-5, `M ${M}: ${diagonal}`);
        assertSamePicture(await canvasRgb(page), toolRender(['--mask', `${direct},${diagonal}`]), `M ${M}: view`);
        const figures = await pageFigures(page);
        assert.equal(Number(figures.m), M);
        assert.equal(Number(figures.worstOverM).toFixed(4), toolFigures(`${direct},${diagonal}`, M).overM, `M ${M}: the mask's figures`);
    }
    // An M the tool refuses is refused here too, and the figures stay.
    const before = await pageFigures(page);
    await page.fill('#mask-m', '1');
    await page.dispatchEvent('#mask-m', 'change');
    assert.match(await page.locator('#message').textContent(), /^The grid side M 1 was not taken: it must be a whole number from 2 to 1000\.$/);
    assert.equal(await page.inputValue('#mask-m'), '200');
    assert.deepEqual(await pageFigures(page), before);
    assert.throws(() => execFileSync(tool, ['--balance', '1'], { stdio: 'pipe' }), 'the tool refuses that M too');
    await page.close();
});

test('weights the tool refuses are refused with a message, the mask and the demo kept', async () => {
    const page = await openPage(session);
    await page.selectOption('#transform', { label: 'Chamfer transform' });
    await page.selectOption('#mask-preset', { label: '3-4' });
    await settled(page);
    for (let i = 0; i < 30; ++i) await page.click('#demo-button');
    await settled(page);
    const view = await canvasRgb(page);
    const link = page.url();
    const status = await page.locator('#status').textContent();
    const refused = [[7, 5, ''], [3, 4, 2], [0, 1, ''], [3, 10001, ''], ['2.5', 4, ''], [3, '', '']];
    for (const [direct, diagonal, knight] of refused) {
        const asked = [direct, diagonal, knight].filter((w) => w !== '').join(',');
        await page.evaluate(() => {
            document.getElementById('message').textContent = '';
        });
        await typeWeights(page, direct, diagonal, knight);
        await page.waitForFunction(() => document.getElementById('message').textContent !== '');
        assert.match(await page.locator('#message').textContent(),
            /^The mask .* was not taken: its weights must be whole numbers with 1 ≤ direct ≤ diagonal ≤ knight ≤ 10000 .*The mask stays 3, 4\.$/, asked);
        assert.deepEqual(await weights(page), ['3', '4', ''], `${asked}: the inputs show the mask kept`);
        assertSamePicture(await canvasRgb(page), view, `${asked}: view`);
        assert.equal(page.url(), link, `${asked}: link`);
        assert.equal(await page.locator('#status').textContent(), status, `${asked}: status`);
        // The tool refuses the same weights.
        if (!String(asked).includes('.') && asked.split(',').length >= 2)
            assert.throws(() => execFileSync(tool, ['--mask', asked], { stdio: 'pipe' }), asked);
    }
    assertSamePicture(view, toolRender(['--mask', '3,4', '--mode', 'step', '--steps', '30']), 'the demo where it was');
    await page.close();
});

test('the mask is kept in the link, through steps and the timeline, and comes back from it', async () => {
    const page = await openPage(session);
    await page.selectOption('#transform', { label: 'Chamfer transform' });
    await settled(page);
    assert.doesNotMatch(page.url(), /[#&]k=/, 'no mask of its own: the link as before');
    await page.selectOption('#mask-preset', { label: '5-7-11' });
    await settled(page);
    for (let i = 0; i < 50; ++i) await page.click('#demo-button');
    await page.click('#step-back');
    await settled(page);
    const state = ['--mask', '5,7,11', '--mode', 'step', '--steps', '49'];
    assertSamePicture(await canvasRgb(page), toolRender(state), 'after a step back');
    const link = page.url();
    assert.match(link, /&k=5\.7\.11(&|$)/);
    assert.match(link, /&n=49(&|$)/);

    const again = await openPage(session, new URL(link).hash);
    assert.deepEqual(await weights(again), ['5', '7', '11']);
    assertSamePicture(await canvasRgb(again), toolRender(state), 'the link opened again');
    assert.equal(again.url(), link);
    // A reset keeps the mask.
    await again.click('#to-stage-end');
    await again.selectOption('#mode', { label: 'Complete transform' });
    await settled(again);
    assertSamePicture(await canvasRgb(again), toolRender(['--mask', '5,7,11']), 'finished after a mode change');
    // 10/14 is the chamfer transform as it is: its link as before.
    await again.selectOption('#mask-preset', { label: '10/14' });
    await settled(again);
    assert.doesNotMatch(again.url(), /[#&]k=/, '10/14');
    await again.close();

    // A mask the link cannot give is named; the chamfer transform runs as it is.
    const damaged = await openPage(session, new URL(link).hash.replace('k=5.7.11', 'k=5.x'));
    assert.match(await damaged.locator('#message').textContent(), /^The link's chamfer mask "5\.x" could not be read/);
    assert.deepEqual(await weights(damaged), ['10', '14', '']);
    assertSamePicture(await canvasRgb(damaged), toolRender(['--mode', 'step', '--steps', '49']), 'the plain chamfer');
    await damaged.close();
    await page.close();
});

test('the error layer and the transforms side by side read the mask as lengths', async () => {
    const page = await completePage();
    await page.selectOption('#mask-preset', { label: '5-7-11' });
    await settled(page);
    await page.selectOption('#layer', 'error');
    await page.waitForFunction(() => document.getElementById('view').height === 640);
    await settled(page);
    assertSamePicture(await canvasRgb(page), errorRender(['--mask', '5,7,11'], 600, 600), 'error layer');
    const report = toolJson(['--mask', '5,7,11', '--error']);
    const { worstX: x, worstY: y } = report.interiorFigures;
    const length = toolJson(['--mask', '5,7,11']).distanceMap[y][x];
    await page.click('#worst-cell');
    assert.match(await page.locator('#worst-cell-text').textContent(), new RegExp(`^Worst cell \\(${x}, ${y}\\): Chamfer transform \\+?${length},`));
    await page.selectOption('#layer', 'distances');
    await settled(page);

    // The chamfer beside city block, on the mask the page runs. (Going to the
    // worst cell went on in single steps.)
    await page.selectOption('#mode', { label: 'Complete transform' });
    await page.selectOption('#transform', { label: 'City block transform' });
    await settled(page);
    await page.check('#compare input[value="1"]');
    await page.waitForFunction(() => document.querySelectorAll('#panels canvas').length === 1);
    await settled(page);
    assertSamePicture(await canvasRgb(page, '#panel-1'), toolRender(['--mask', '5,7,11'], 300, 300), 'the chamfer panel');
    await page.close();
});

test('the projector\'s view of a mask from a link is the tool\'s --labels large picture', async () => {
    const page = await openPage(session, '#t=1&i=1&w=15&h=15&th=70&m=0&sp=1&n=0&pj=1&k=3.4');
    assert.deepEqual(await weights(page), ['3', '4', '']);
    const shown = await canvasRgb(page);
    assertSamePicture(shown, toolRender(['--mask', '3,4', '--labels', 'large'], shown.width, shown.height), 'the projector\'s view');
    assert.match(page.url(), /&pj=1&k=3\.4$/);
    await page.close();
});
