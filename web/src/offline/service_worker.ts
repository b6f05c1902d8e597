// The page's service worker (sw.js at the top of the built folder): it keeps
// every file of the build in one cache, so a page opened once opens again,
// and works, without the network. offline_plugin.ts compiles it and puts the
// build's list of files and its version in front of it as `Precache`.
//
// Every file comes from the cache first: the build's files are fixed for a
// version, and a new build is a new sw.js, which the browser fetches in the
// background, installs beside the old one with a cache of its own and lets
// take over once no tab shows the old version, deleting the old cache then.
// Until then an open tab keeps loading the files of its own version.
export {};

declare const self: ServiceWorkerGlobalScope;
declare const Precache: { version: string; files: string[] };

// Several copies of the page may live on one site under different paths:
// each folder's worker keeps to caches of its own scope.
const scope = self.registration.scope;
const scopePrefix = `dervanel ${scope} `;
const cacheName = scopePrefix + Precache.version;
const urlOf = (file: string) => new URL(file, self.location.href).href;
const kept = new Set(Precache.files.map(urlOf));
const indexUrl = urlOf('index.html');

// A server may send the core with a generic type; the browser compiles a
// WebAssembly module as it arrives only when the type says what it is.
const types: Record<string, string> = { '.wasm': 'application/wasm' };

async function stored(response: Response, url: string): Promise<Response> {
    const type = Object.entries(types).find(([ending]) => new URL(url).pathname.endsWith(ending))?.[1];
    if (!type || response.headers.get('Content-Type') === type) return response;
    const headers = new Headers(response.headers);
    headers.set('Content-Type', type);
    return new Response(await response.blob(), { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        // `no-cache` asks the server again (cheaply, when it can answer "not
        // modified"), so a file the browser cached for a build before is not
        // stored under this one. A missing file fails the install: the old
        // version stays, and the next visit tries again.
        await Promise.all([...kept].map(async (url) => {
            const response = await fetch(url, { cache: 'no-cache' });
            if (!response.ok) throw new Error(`${url}: ${response.status}`);
            await cache.put(url, await stored(response, url));
        }));
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith(scopePrefix) && name !== cacheName) await caches.delete(name);
        // The tab that registered the worker is served by it from now on, so
        // what it loads later (Explore, a chapter, the core) comes from the cache.
        await self.clients.claim();
    })());
});

// The page's own addresses (`./`, `./index.html`, with any query such as
// `?lang=…`) are answered with index.html from the cache. Another address in
// its folder may be another page of the site: it goes to the network, and
// only offline falls back to the page.

async function fromCache(url: string, request: Request): Promise<Response> {
    return (await (await caches.open(cacheName)).match(url)) ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    const url = new URL(request.url);
    url.hash = '';
    if (kept.has(url.href)) {
        event.respondWith(fromCache(url.href, request));
        return;
    }
    if (request.mode !== 'navigate' || !url.href.startsWith(scope)) return;
    url.search = '';
    const rest = url.href.slice(scope.length);
    if (rest === '' || url.href === indexUrl) event.respondWith(fromCache(indexUrl, request));
    else if (!rest.includes('/')) event.respondWith(fetch(request).catch(() => fromCache(indexUrl, request)));
});
