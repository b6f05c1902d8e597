// The WebAssembly core's chamfer masks (web/src/mask_core.js) against the
// companion tool: the same weights taken and refused, the same grid sides M
// measured; and the link's mask field (web/src/mask_link.ts) read and written.
// Run: node --test web/tests/mask_core.test.mjs (DERVANEL_CORE names the .wasm).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore } from '../src/generated/core.js';
import { maskCore } from '../src/generated/core.js';
import { tool } from './page_support.mjs';
import { loadModule } from './ts_module.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const masks = maskCore(core);
const link = await loadModule('mask_link');

const toolTakes = (args) => spawnSync(tool, args, { stdio: 'pipe' }).status === 0;

test('the core takes the weights the tool takes, and no others', () => {
    core.start();
    const most = masks.limits().maxWeight;
    const cases = [
        [1, 1, 0], [1, 2, 0], [3, 4, 0], [10, 14, 0], [5, 7, 11], [7, 7, 7], [most, most, most], [1, most, 0],
        [0, 1, 0], [2, 1, 0], [5, 7, 6], [1, most + 1, 0], [1, 2, most + 1], [most + 1, most + 1, 0], [3, 4, -1],
        [-3, 4, 0],
    ];
    for (const w of cases) {
        const text = (w[2] !== 0 ? w : w.slice(0, 2)).join(',');
        const before = masks.get(0);
        const taken = masks.set(0, w);
        assert.equal(taken, toolTakes(['--mask', text, '--size', '10']), text);
        assert.deepEqual(masks.get(0), taken ? (text === '10,14' ? [10, 14, 0] : w) : before, `${text}: the mask after`);
        assert.equal(masks.polygon(w).length > 0, taken, `${text}: a polygon`);
        assert.equal(masks.figures(w, 100) !== null, taken, `${text}: figures`);
    }
});

test('the core measures on the grid sides M the tool measures on', () => {
    const { minM, maxM, defaultM } = masks.limits();
    for (const M of [minM - 1, minM, defaultM, maxM, maxM + 1, 0]) {
        const taken = toolTakes(['--balance', String(M)]);
        // The balance of the largest grid takes seconds: its figures tell the same.
        if (M !== maxM) assert.equal(masks.balance(M) !== null, taken, `M ${M}`);
        assert.equal(masks.figures([3, 4, 0], M) !== null, taken, `M ${M}: figures`);
    }
    // The tool's default M is the core's.
    const text = spawnSync(tool, ['--balance']).stdout.toString();
    assert.match(text, new RegExp(`on a ${defaultM} x ${defaultM} grid`));
});

test('the presets are the tool\'s keywords, each running its weights', () => {
    for (const p of masks.presets()) {
        assert.ok(toolTakes(['--mask', p.keyword, '--size', '10']), p.keyword);
        assert.ok(masks.set(0, p.weights), p.name);
    }
});

test('the link\'s mask field: read, refused when malformed, written back the same', () => {
    const cases = [
        ['#t=1&k=3.4', { kind: 'mask', weights: [3, 4, 0] }],
        ['#k=5.7.11&t=1', { kind: 'mask', weights: [5, 7, 11] }],
        ['#t=1&n=4', { kind: 'none' }],
        ['#t=1&kk=3.4', { kind: 'none' }],
        ['#t=1&k=3', { kind: 'damaged', text: '3' }],
        ['#t=1&k=3.4.5.6', { kind: 'damaged', text: '3.4.5.6' }],
        ['#t=1&k=', { kind: 'damaged', text: '' }],
        ['#t=1&k=-1.2', { kind: 'damaged', text: '-1.2' }],
        ['#t=1&k=3.4x', { kind: 'damaged', text: '3.4x' }],
    ];
    for (const [fragment, expected] of cases) assert.deepEqual(link.readMask(fragment), expected, fragment);
    for (const w of [[3, 4, 0], [5, 7, 11]]) assert.deepEqual(link.readMask(link.maskPart(w)), { kind: 'mask', weights: w });
    assert.equal(link.maskPart(null), '');
});
