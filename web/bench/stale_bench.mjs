// How soon a slider's last value shows on a big grid while a complete run is
// in flight: a 4000 x 3000 picture under the Euclidean 8-point transform in
// "Complete transform", the threshold moved once, then, a frame later, five
// times more; the time from the last move until the view shows the last
// value. Not a test: scripts/bench.sh --web stale runs it (web_bench.mjs);
// `node web/bench/stale_bench.mjs FOLDER` times the page built in FOLDER.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser, settled } from '../tests/chromium.mjs';
import { loadPictureForCompleteRun, png, scratch } from '../tests/page_support.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const Rounds = 7;

export async function staleBench(pageFolder) {
    const file = join(scratch, 'bench-4000x3000.png');
    writeFileSync(file, png(4000, 3000, (x, y) => {
        const level = (x * 7 + y * 3) % 256;
        return [level, level, level];
    }));
    const session = await openBrowser(pageFolder);
    try {
        const page = await session.context.newPage();
        await loadPictureForCompleteRun(page, session.address, file);
        await settled(page);
        // Time for a worker standing by to follow, where there is one.
        await page.waitForTimeout(3000);
        const times = [];
        for (let round = 0; round < Rounds; ++round) {
            times.push(await page.evaluate(async (round) => {
                const slider = document.getElementById('threshold');
                const low = Number(slider.min) + 10 * (round % 2);
                const move = (value) => {
                    slider.value = String(value);
                    slider.dispatchEvent(new Event('input', { bubbles: true }));
                };
                const values = [low + 11, low + 22, low + 33, low + 44, low + 55, low + 66];
                move(values[0]);
                await new Promise((resolve) => requestAnimationFrame(resolve));
                for (const value of values.slice(1)) move(value);
                const start = performance.now();
                const view = document.getElementById('view');
                await new Promise((resolve) => {
                    const check = () => view.dataset.ready === 'true' &&
                        document.getElementById('threshold-value').textContent.includes(String(values.at(-1)))
                        ? resolve() : requestAnimationFrame(check);
                    check();
                });
                return performance.now() - start;
            }, round));
            await page.waitForTimeout(3000);
        }
        console.log('\nA slider moved on while a complete run of a 4000 x 3000 picture (Euclidean 8) is in flight (median ms)');
        console.log(`  the last of five more values shown, from its move: ${median(times).toFixed(0)} (rounds: ${times.map((t) => t.toFixed(0)).join(', ')})`);
    } finally {
        await session.close();
    }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await staleBench(process.argv[2]);
