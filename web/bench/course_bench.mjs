// The site's and the course's speed in headless Chromium: home's first paint,
// opening a chapter until its figure and numbers show, one step of a chapter's
// figure with its pseudocode line and its words, and the compressed size of
// everything home and a chapter load. Not a test: scripts/bench.sh --web
// course runs it (web_bench.mjs).
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { openBrowser } from '../tests/chromium.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export async function courseBench(pageFolder) {
    const session = await openBrowser(pageFolder);
    try {
        const loaded = new Set();
        session.context.on('request', (request) => {
            // The service worker's own fetches keep the whole build: not what home loads.
            if (request.url().startsWith(session.address) && !request.serviceWorker()) loaded.add(new URL(request.url()).pathname);
        });
        const paints = [];
        for (let i = 0; i < 7; ++i) {
            const page = await session.context.newPage();
            await page.goto(session.address);
            await page.waitForFunction(() => document.getElementById('home-picture').dataset.ready === 'true');
            paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));
            await page.close();
        }
        const homeFiles = [...loaded];

        const page = await session.context.newPage();
        await page.setViewportSize({ width: 1366, height: 768 });
        await page.goto(session.address);
        // Opening a chapter from another: the hash changes until its figure,
        // its exercises and the numbers of its text show.
        const openings = await page.evaluate(async () => {
            const ready = () => {
                const view = document.querySelector('.course-figure canvas.view');
                const text = document.querySelector('.chapter-text');
                return view?.dataset.ready === 'true' && text && (text.dataset.numbers === 'ready' || !text.querySelector('.core-number')) &&
                    [...document.querySelectorAll('.exercise')].every((e) => e.dataset.ready === 'true');
            };
            const until = (check) => new Promise((resolve) => {
                const poll = () => (check() ? resolve() : requestAnimationFrame(poll));
                poll();
            });
            const times = [];
            for (let i = 0; i < 13; ++i) {
                const chapter = 2 + (i % 2);
                const start = performance.now();
                location.hash = `#learn/${chapter}`;
                await until(() => document.getElementById('learn').dataset.chapter === String(chapter) && ready());
                times.push(performance.now() - start);
            }
            return times;
        });
        // One step: a press until the view, the running line and the words show it.
        const steps = await page.evaluate(async () => {
            const view = document.querySelector('.course-figure canvas.view');
            const step = [...document.querySelectorAll('.course-figure button')].find((b) => b.textContent === 'Step \u25b6');
            const sentence = document.querySelector('.figure-sentence');
            const slider = document.querySelector('.course-figure input[type=range]');
            const times = [];
            for (let i = 0; i < 60; ++i) {
                const before = Number(slider.value);
                const start = performance.now();
                const shown = new Promise((resolve) => {
                    const observer = new MutationObserver(() => {
                        if (view.dataset.ready === 'true' && Number(slider.value) === before + 1) {
                            observer.disconnect();
                            resolve();
                        }
                    });
                    observer.observe(view, { attributes: true });
                });
                step.click();
                await shown;
                // The line and the words are set before the view is marked ready.
                if (!document.querySelector('.pseudocode [aria-current="step"]') || sentence.textContent === '') throw new Error('no line or words');
                times.push(performance.now() - start);
            }
            return times;
        });
        await page.close();
        const all = [...loaded];
        const size = (files) => files.reduce((sum, f) => sum + gzipSync(readFileSync(`${pageFolder}${f === '/' ? '/index.html' : f}`), { level: 9 }).length, 0);

        console.log('\nThe site and the course in Chromium (median ms)');
        console.log(`  home's first contentful paint: ${median(paints).toFixed(0)} (goal 500)`);
        console.log(`  opening a chapter until its figure, exercises and numbers show: ${median(openings).toFixed(1)} (goal 200)`);
        console.log(`  one step of a figure with its line and words, until shown: ${median(steps).toFixed(2)} (goal 16)`);
        console.log(`  gzip -9 of what home loads: ${(size(homeFiles) / 1024).toFixed(1)} KB; home, a chapter and its workers: ${(size(all) / 1024).toFixed(1)} KB (goal 400)`);
    } finally {
        await session.close();
    }
}
