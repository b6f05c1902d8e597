// Explore's lessons with a chamfer mask of the learner's own and the mended
// 8-point rule, in Debian's Chromium, against the companion tool's reports of
// the same states: a 5-7-11 mask's story, candidates and pseudocode in its
// half steps, knight's moves among them, and the mended rule side by side
// with the defined one, each panel with the tool's --error figures, and the
// mended rule's offers from across the edge marked in its candidates.
// Run: node --test web/tests/mask_lessons_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { openBrowser, openPage, settled } from './chromium.mjs';
import { assertAccessible, inspect, pageFolder, tool, toolJson } from './page_support.mjs';
import { exactCore, Field, Lessons, loadCore } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

const Mask = '5,7,11';

async function goTo(page, step) {
    await page.locator('#timeline-step').evaluate((slider, to) => {
        slider.value = String(to);
        slider.dispatchEvent(new Event('input', { bubbles: true }));
    }, step);
    await settled(page);
}

async function position(page) {
    return Number(await page.inputValue('#timeline-step'));
}

// "39 = 17 + 22" or with true minus signs: the left side and the sum of the right's terms.
function readSum(text) {
    const [said, terms] = text.replaceAll('\u2212', '-').split(' = ');
    let added = 0;
    let sign = 1;
    for (const term of terms.split(' ')) {
        if (term === '+' || term === '-') sign = term === '+' ? 1 : -1;
        else added += sign * Number(term);
    }
    return { said: Number(said), added };
}

async function maskPage() {
    const page = await openPage(session, '#explore');
    await page.selectOption('#transform', { label: 'Chamfer transform' });
    await page.selectOption('#mode', { label: 'Single step demo' });
    await settled(page);
    for (const [id, value] of [['#mask-direct', 5], ['#mask-diagonal', 7], ['#mask-knight', 11]]) await page.fill(id, String(value));
    await page.click('#mask-use');
    await settled(page);
    return page;
}

// The tool's story of a cell with the mask: the first cell of the grid
// whose chain comes through a knight's move, scanning from the centre.
function knightCell() {
    for (let y = 7; y < 14; ++y)
        for (let x = 7; x < 14; ++x) {
            const story = toolJson(['--mask', Mask, '--explain', `${x},${y}`]);
            if (story.reachesEdge && story.knightMoves > 0) return { x, y, story };
        }
    throw new Error('no chain comes through a knight\'s move');
}

test('a 5-7-11 mask: the story adds up to the value shown, through a knight\'s move; the candidates pick the next value; the pseudocode names the weights', async () => {
    const page = await maskPage();
    const { x, y } = knightCell();
    const lengths = toolJson(['--mask', Mask]).distanceMap;
    const toolLines = execFileSync(tool, ['--mask', Mask, '--explain', `${x},${y}`]).toString().split('\n');
    const unitSentence = toolLines[1];

    // The finished cell: its value in half steps with the length the view shows, the chain summing to it.
    const end = Number(await page.locator('#timeline-step').getAttribute('max'));
    await goTo(page, end);
    await inspect(page, x, y);
    const title = await page.locator('#inspector-title').textContent();
    const shown = title.match(/^Cell \(\d+, \d+\): (-?\d+) half steps, that is (-?\d+) \(/);
    assert.ok(shown, title);
    assert.equal(Number(shown[2]), lengths[y][x], 'the length is the view\'s');
    assert.equal(await page.locator('#inspector-unit').textContent(), unitSentence, 'the unit said once, as the tool says it');
    const sumText = await page.locator('#inspector-sum').textContent();
    const chain = sumText.match(/^Sum: (.*) \((.*)\)$/);
    assert.ok(chain, sumText);
    const sum = readSum(chain[1]);
    assert.equal(sum.said, Number(shown[1]), 'the chain reaches the value shown');
    assert.equal(sum.added, sum.said, 'its steps add up');
    assert.match(chain[2], /knight's move/);

    // The step that works on it: the candidates include knight's moves, and
    // the one taken is the value the next step leaves.
    await goTo(page, 0);
    await inspect(page, x, y);
    await page.click('#break-at');
    await settled(page);
    const before = await position(page);
    const rows = await page.locator('#candidates tbody tr').evaluateAll((trs) =>
        trs.map((tr) => ({ cells: [...tr.cells].map((td) => td.textContent), winner: tr.classList.contains('winner') })));
    const heads = await page.locator('#candidates thead th').allTextContents();
    assert.deepEqual(heads.slice(1, 3), ["Value (the mask's half steps)", "Weight (the mask's half steps)"]);
    const knights = rows.filter((r) => /^(two|one)-\w+-(two|one)-/.test(r.cells[0]));
    assert.ok(knights.length > 0, `knight's moves among ${rows.map((r) => r.cells[0]).join('; ')}`);
    const taken = rows.find((r) => r.winner);
    assert.ok(taken, 'a candidate is taken');
    const best = Number(taken.cells[3].replaceAll('\u2212', '-').split(' = ')[1]);
    const report = toolJson(['--mask', Mask, '--candidates', '--steps', String(before)]);
    assert.equal(best, report.result, 'the tool\'s winner');
    await page.click('#step-forward');
    await settled(page);
    const after = await page.locator('#inspector-title').textContent();
    assert.ok(after.startsWith(`Cell (${x}, ${y}): ${best} half steps`), after);

    // The running pseudocode names the mask's steps as its unit sentence does.
    const code = await page.locator('#pseudocode-lines').textContent();
    for (const adds of unitSentence.match(/adds (\d+), a diagonal one (\d+) and a knight's move (\d+)/).slice(1))
        assert.ok(code.includes(`\u00b1 ${adds}`), `${adds} in ${code}`);
    await assertAccessible(page, 'the inspector with a mask');
    await page.close();
});

test('Predict with a mask asks for the mask\'s half steps and judges them', async () => {
    const page = await maskPage();
    await goTo(page, 90);
    await page.check('#predict');
    await settled(page);
    const question = await page.locator('#predict-question').textContent();
    const asked = question.match(/^Step (\d+) changes cell \((\d+), (\d+)\)\. What value will it hold, in the mask's half steps\?$/);
    assert.ok(asked, question);
    const [step, x, y] = asked.slice(1).map(Number);
    // The tool's candidates at the step before it: the value the cell takes, in half steps.
    const report = toolJson(['--mask', Mask, '--candidates', '--steps', String(step - 1)]);
    assert.deepEqual([report.x, report.y], [x, y]);
    await page.fill('#predict-value', String(report.result));
    await page.click('#reveal');
    await settled(page);
    const verdict = await page.locator('#predict-verdict').textContent();
    assert.ok(verdict.startsWith(`Right: cell (${x}, ${y}) takes ${report.result} half steps, that is `), verdict);
    await page.close();
});

// The figures the page shows for a transform: the rows of the tool's --error interior figures.
function figureTexts(f) {
    return [
        `Cells with an edge point${f.cells}`,
        `Largest over-estimate${f.maxOverPixels.toFixed(1)} pixels`,
        `Largest under-estimate${f.maxUnderPixels.toFixed(1)} pixels`,
        `Mean error${f.meanPixels.toFixed(3)} pixels`,
        `RMS error${f.rmsPixels.toFixed(3)} pixels`,
        `Worst cell(${f.worstX}, ${f.worstY})`,
    ];
}

function assertFigures(text, toolFigures, what) {
    const flat = text.replace(/\s+/g, '');
    for (const row of figureTexts(toolFigures)) assert.ok(flat.includes(row.replace(/\s+/g, '')), `${what}: ${row} in ${text}`);
}

test('the mended rule beside the defined 8-point rule, each with the tool\'s --error figures and its own name', async () => {
    const defined = toolJson(['--transform', 'euclidean8', '--mode', 'complete', '--error']).interiorFigures;
    const mended = toolJson(['--transform', 'euclidean8-mended', '--mode', 'complete', '--error']).interiorFigures;
    assert.notDeepEqual(defined, mended, 'the start-up grid tells them apart');
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Complete transform' });
    await page.selectOption('#transform', { label: 'Euclidean chamfer' });
    await settled(page);
    await page.selectOption('#layer', 'error');
    await settled(page);
    const cases = [
        { main: 'Euclidean chamfer', mainFigures: defined, beside: '4', besideName: 'Euclidean 8-point, mended', besideFigures: mended },
        { main: 'Euclidean 8-point, mended', mainFigures: mended, beside: '3', besideName: 'Euclidean chamfer', besideFigures: defined },
    ];
    for (const c of cases) {
        await page.selectOption('#transform', { label: c.main });
        // "Go to worst cell" inspects the cell, over the steps: back to the finished transform.
        await page.selectOption('#mode', { label: 'Complete transform' });
        await settled(page);
        if (await page.inputValue('#layer') !== 'error') {
            await page.selectOption('#layer', 'error');
            await settled(page);
        }
        await page.check(`#compare input[value="${c.beside}"]`);
        await page.waitForFunction((id) => {
            const t = document.getElementById(`panel-figures-${id}`);
            return t && !t.hidden;
        }, c.beside);
        assertFigures(await page.locator('#error-figures').innerText(), c.mainFigures, c.main);
        const panel = page.locator(`#panel-figures-${c.beside}`);
        assertFigures(await panel.innerText(), c.besideFigures, c.besideName);
        assert.equal(await panel.locator('caption').textContent(), `${c.besideName}: error figures of the interior`);
        assert.ok((await page.locator(`#panel-${c.beside}`).getAttribute('aria-label')).startsWith(c.besideName));
        await page.click('#worst-cell');
        // It inspects the worst cell too: its answer comes before the next change.
        await settled(page);
        const worst = await page.locator('#worst-cell-text').textContent();
        assert.ok(worst.startsWith(`Worst cell (${c.mainFigures.worstX}, ${c.mainFigures.worstY}): ${c.main} `), worst);
        await page.uncheck(`#compare input[value="${c.beside}"]`);
        await settled(page);
    }
    // A new grid: each panel measures its own finished transform again.
    const args = ['--mode', 'complete', '--size', '21', '--error'];
    const definedThen = toolJson(['--transform', 'euclidean8', ...args]).interiorFigures;
    assert.notDeepEqual(definedThen, defined, 'the new grid has figures of its own');
    await page.selectOption('#mode', { label: 'Complete transform' });
    await page.check('#compare input[value="3"]');
    await settled(page);
    await page.fill('#size', '21');
    await settled(page);
    await page.waitForFunction(() => document.getElementById('panel-figures-3')?.hidden === false);
    assertFigures(await page.locator('#panel-figures-3').innerText(), definedThen, 'the defined rule on the new grid');
    assertFigures(await page.locator('#error-figures').innerText(),
        toolJson(['--transform', 'euclidean8-mended', ...args]).interiorFigures, 'the mended rule on the new grid');
    await assertAccessible(page, 'the mended rule side by side');
    await page.close();
});

// The core's first step of the start-up grid at which the mended rule offers
// a diagonal neighbour's magnitude from across the edge.
function stepWithAnOfferFromAcross() {
    const lessons = new Lessons(core);
    core.start();
    core.set(Field.Mode, 1);
    core.set(Field.Transform, 3);
    exactCore(core).setMended(true);
    const end = lessons.open(0);
    for (let step = 0; step < end; ++step) {
        lessons.go(step);
        const c = lessons.candidates();
        const offers = c?.scanStep && !c.edgeCell ? c.candidates.filter((candidate) => candidate.fromMagnitude) : [];
        if (offers.length > 0) {
            lessons.close();
            return { step, x: c.x, y: c.y, offers };
        }
    }
    throw new Error('the mended rule offers nothing from across the edge');
}

test('the mended rule\'s candidates mark an offer from across the edge and add its step to the magnitude', async () => {
    const { step, x, y, offers } = stepWithAnOfferFromAcross();
    const page = await openPage(session, '#explore');
    await page.selectOption('#mode', { label: 'Single step demo' });
    await page.selectOption('#transform', { label: 'Euclidean 8-point, mended' });
    await settled(page);
    await goTo(page, step);
    await inspect(page, x, y);
    const rows = await page.locator('#candidates tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
    const marked = rows.filter((r) => r[0].endsWith(", across the edge: its magnitude, with the cell's sign"));
    const place = (k) => `${k.neighbour} (${k.x}, ${k.y})`;
    assert.deepEqual(marked.map((r) => r[0].split(',').slice(0, 2).join(',')), offers.map(place), 'the core\'s offers from across, and only they');
    offers.forEach((offer, i) => {
        // "|-25| + 30 = 55": the magnitude with the cell's sign, then the step, to the value the core offers.
        const sum = marked[i][3].replaceAll('\u2212', '-').match(/^(-?)\|(-?\d+)\| [+-] \d+ = (-?\d+)$/);
        assert.ok(sum, marked[i][3]);
        assert.equal(Number(sum[2]), offer.neighbourValue, marked[i][3]);
        assert.equal(sum[1] === '', offer.neighbourValue < 0, 'the cell\'s sign, the neighbour\'s other one');
        assert.equal(Number(sum[3]), offer.value, marked[i][3]);
    });
    await page.close();
});
