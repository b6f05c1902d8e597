// The page without the network, in Debian's Chromium: the folder build's web
// manifest and icons, its service worker (a page opened once reloads offline
// with its core, Explore, home and the course; a new build replaces the old
// cache), and the one-file build opened from disk, which loads nothing else.
// Run: node --test web/tests/offline.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, readdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { openBrowser, settled } from './chromium.mjs';
import { assertSamePicture, canvasRgb, pageFolder, scratch, toolRender } from './page_support.mjs';

const singleFile = process.env.DERVANEL_WEB_SINGLE ?? join(pageFolder, '..', 'web-single', 'dervanel.html');
// The page is relocatable: it is served here from a folder three levels down.
const Under = 'courses/2027/dervanel/';

let session;
before(async () => {
    const root = join(scratch, 'site');
    mkdirSync(join(root, 'courses', '2027'), { recursive: true });
    symlinkSync(pageFolder, join(root, Under.slice(0, -1)));
    session = await openBrowser(root);
});
after(async () => {
    await session.close();
});

function filesUnder(folder) {
    return readdirSync(folder, { recursive: true, withFileTypes: true }).filter((e) => e.isFile())
        .map((e) => relative(folder, join(e.parentPath, e.name))).sort();
}

async function newPage(context) {
    const page = await context.newPage();
    page.on('pageerror', (error) => {
        throw error;
    });
    return page;
}

// Waits until the service worker has kept every file and serves this page.
async function controlled(page) {
    const taken = await page.evaluate(() => Promise.race([
        (async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller)
                await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
            return true;
        })(),
        new Promise((done) => setTimeout(() => done(false), 10000)),
    ]));
    assert.ok(taken, 'the service worker serves the page within ten seconds');
}

async function homeShows(page) {
    await page.waitForFunction(() => !document.getElementById('home').hidden &&
        document.getElementById('home-picture').dataset.ready === 'true');
}

async function chapterShows(page, number) {
    await page.waitForFunction((n) => document.getElementById('learn').dataset.chapter === String(n) &&
        document.querySelector('#learn h1') !== null &&
        document.querySelector('.course-figure canvas.view')?.dataset.ready === 'true', number);
}

// Explore at its start, then five steps of the demo, as the tool draws them
// at the view's size.
async function exploreWorks(page) {
    const matchesTool = async (args, what) => {
        await settled(page);
        const shown = await canvasRgb(page);
        assertSamePicture(shown, toolRender(args, shown.width, shown.height), what);
    };
    await matchesTool(['--mode', 'step'], 'Explore at the start');
    for (let i = 0; i < 5; ++i) await page.click('#demo-button');
    await matchesTool(['--mode', 'step', '--steps', '5'], 'Explore after five steps');
}

// In the page: whether the registration of `scope` comes to have a new worker
// waiting ('waiting'), or an active one and none waiting ('activated'), within ten seconds.
async function registrationReaches({ scope, state }) {
    for (let i = 0; i < 200; ++i) {
        const r = await navigator.serviceWorker.getRegistration(scope);
        const taken = r.waiting === null && r.installing === null && r.active?.state === 'activated';
        if (state === 'waiting' ? r.waiting !== null : taken) return true;
        await new Promise((done) => setTimeout(done, 50));
    }
    return false;
}

function precacheOf(folder) {
    return JSON.parse(/^const Precache = (.*);$/m.exec(readFileSync(join(folder, 'sw.js'), 'utf8'))[1]);
}

test('the manifest parses, its colours are the page\'s, its and the head\'s icons are PNGs of their sizes, the page installs', async () => {
    const page = await newPage(session.context);
    await page.goto(session.address + Under);
    await homeShows(page);
    const found = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const response = await fetch(link.href);
        const manifest = await response.json();
        const decode = async (href, base) => {
            const url = new URL(href, base).href;
            const r = await fetch(url);
            const picture = await createImageBitmap(await r.blob());
            return { url, status: r.status, type: r.headers.get('Content-Type'), size: `${picture.width}x${picture.height}` };
        };
        const head = [...document.querySelectorAll('link[rel="icon"], link[rel="apple-touch-icon"]')]
            .map((l) => ({ href: l.getAttribute('href'), sizes: l.getAttribute('sizes') }));
        return {
            href: link.getAttribute('href'),
            url: link.href,
            manifest,
            icons: await Promise.all(manifest.icons.map((icon) => decode(icon.src, link.href))),
            head: await Promise.all(head.map(async (h) => ({ ...h, ...(await decode(h.href, location.href)) }))),
            themeMeta: document.querySelector('meta[name="theme-color"]').content,
            header: getComputedStyle(document.getElementById('site-header')).backgroundColor,
            paper: getComputedStyle(document.body).backgroundColor,
        };
    });
    const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(', ')})`;
    const m = found.manifest;
    assert.equal(m.name, 'Dervanel');
    assert.ok(m.short_name.length <= 12, 'a short name fits under an icon');
    assert.equal(m.display, 'standalone');
    // Every address relative, so the page opens from any folder it is copied to.
    for (const url of [found.href, m.start_url, m.scope, m.id, ...m.icons.map((i) => i.src), ...found.head.map((h) => h.href)])
        assert.ok(!/^(\/|[a-z]+:)/.test(url), `${url} is relative`);
    assert.equal(new URL(m.start_url, found.url).href, session.address + Under);
    assert.equal(rgb(m.theme_color), found.header, 'theme colour: the header\'s');
    assert.equal(found.themeMeta, m.theme_color);
    assert.equal(rgb(m.background_color), found.paper, 'background: the page\'s');
    // The sizes installing browsers ask for, each a PNG as big as it says.
    assert.deepEqual(m.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
    m.icons.forEach((icon, i) => {
        assert.equal(found.icons[i].status, 200, icon.src);
        assert.equal(found.icons[i].type, icon.type);
        assert.equal(found.icons[i].size, icon.sizes, icon.src);
    });
    assert.deepEqual(found.head.map((h) => h.size).sort(), ['180x180', '32x32']);
    for (const h of found.head) if (h.sizes) assert.equal(h.size, h.sizes, h.href);
    // And Chromium finds nothing that keeps it from installing the page.
    await controlled(page);
    const devtools = await session.context.newCDPSession(page);
    assert.deepEqual((await devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    await page.close();
});

test('a page opened once reloads offline through its service worker: Explore and its core, home and a chapter', async () => {
    const page = await newPage(session.context);
    await page.goto(session.address + Under + '#explore');
    await settled(page);
    await controlled(page);
    // One cache, of this build's version and this folder, holding every file of the build.
    const { version, files } = precacheOf(pageFolder);
    assert.deepEqual(files, filesUnder(pageFolder).filter((f) => f !== 'sw.js'), 'the precache lists every file the build wrote');
    const caches = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        const wasm = (await cache.keys()).find((r) => r.url.endsWith('.wasm'));
        return {
            names,
            urls: (await cache.keys()).map((r) => r.url).sort(),
            wasmType: (await cache.match(wasm)).headers.get('Content-Type'),
        };
    });
    assert.deepEqual(caches.names, [`dervanel ${session.address}${Under} ${version}`]);
    assert.deepEqual(caches.urls, files.map((f) => session.address + Under + f).sort());
    assert.equal(caches.wasmType, 'application/wasm');

    const served = [];
    // Not counted: the browser's own look for a new sw.js, which offline fails and leaves the old worker.
    const count = (request) => {
        if (!request.url.endsWith('/sw.js')) served.push(request.url);
    };
    session.server.on('request', count);
    await session.context.setOffline(true);
    try {
        const reloaded = await page.reload();
        assert.ok(reloaded.fromServiceWorker(), 'the page came from the service worker');
        await exploreWorks(page);
        await page.evaluate(() => (location.hash = ''));
        await homeShows(page);
        await page.evaluate(() => (location.hash = '#learn/1'));
        await chapterShows(page, 1);
        // A fresh tab offline, at another address of the page's folder.
        const other = await newPage(session.context);
        await other.goto(session.address + Under + 'index.html?from=offline#learn/2');
        await chapterShows(other, 2);
        await other.close();
        // Offline, any address of its folder opens the page.
        const beside = await newPage(session.context);
        await beside.goto(session.address + Under + 'notes.html#learn/3');
        await chapterShows(beside, 3);
        await beside.close();
        assert.deepEqual(served, [], 'nothing reached the server');
    } finally {
        await session.context.setOffline(false);
        session.server.off('request', count);
    }
    // Online, another page beside it is the server's.
    assert.equal((await page.goto(session.address + Under + 'notes.html')).status(), 404);
    await page.close();
});

test('a new build replaces the old cache once no tab shows the old one', async () => {
    // Served a folder down, so that the site's top is a page outside the worker's scope.
    const site = join(scratch, 'rebuilt');
    const folder = join(site, 'dervanel');
    cpSync(pageFolder, folder, { recursive: true, dereference: true });
    const browser = await openBrowser(site);
    const address = browser.address + 'dervanel/';
    try {
        const page = await newPage(browser.context);
        await page.goto(address);
        await homeShows(page);
        await controlled(page);
        const first = await page.evaluate(() => caches.keys());
        // A second build: another page and so another version in its sw.js.
        const precache = precacheOf(folder);
        const next = { ...precache, version: precache.version.split('').reverse().join('') };
        const rewrite = (file, change) => writeFileSync(join(folder, file), change(readFileSync(join(folder, file), 'utf8')));
        rewrite('index.html', (html) => html.replace('<title>', '<meta name="build" content="second">\n<title>'));
        rewrite('sw.js', (code) => code.replace(/^const Precache = .*;$/m, `const Precache = ${JSON.stringify(next)};`));
        // The open tab finds the new worker; it installs and waits while the tab shows the old build.
        await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
        assert.ok(await page.evaluate(registrationReaches, { scope: './', state: 'waiting' }), 'the new worker waits');
        await page.reload();
        await homeShows(page);
        assert.equal(await page.evaluate(() => document.querySelector('meta[name="build"]')), null, 'a reload keeps the old build');
        await page.close();
        // With the old tab gone, the new worker takes over, watched from a page outside its scope.
        const outside = await newPage(browser.context);
        await outside.goto(browser.address);
        assert.ok(await outside.evaluate(registrationReaches, { scope: './dervanel/', state: 'activated' }), 'the new worker took over');
        const left = await outside.evaluate(() => caches.keys());
        assert.deepEqual(left, [first[0].replace(precache.version, next.version)], 'the old cache is gone');
        await outside.goto(address);
        await homeShows(outside);
        assert.equal(await outside.evaluate(() => document.querySelector('meta[name="build"]')?.content), 'second');
        await outside.close();
    } finally {
        await browser.close();
    }
});

test('the one-file build opened from disk shows home, Explore, a chapter and the guide, and loads nothing else', async () => {
    assert.deepEqual(readdirSync(join(singleFile, '..')), ['dervanel.html'], 'one file');
    const address = pathToFileURL(singleFile).href;
    const elsewhere = [];
    const page = await newPage(session.context);
    page.on('request', (request) => {
        const url = request.url();
        if (!url.startsWith('data:') && !url.startsWith('blob:') && url.split('#')[0] !== address) elsewhere.push(url);
    });
    await page.goto(address);
    await homeShows(page);
    assert.equal(await page.evaluate(() => document.querySelector('link[rel="manifest"]')), null);
    await page.evaluate(() => (location.hash = '#explore'));
    await exploreWorks(page);
    await page.evaluate(() => (location.hash = '#learn/3'));
    await chapterShows(page, 3);
    await page.evaluate(() => (location.hash = '#guide'));
    await page.waitForFunction(() => document.querySelector('#guide h1') !== null);
    assert.deepEqual(elsewhere, [], 'files loaded beside the page');
    await page.close();
});
