// Registers the service worker that keeps the page's files (sw.js, beside
// index.html, written by the build), so a page opened once works offline and
// can be installed.
// Only a page served over http(s) has one: the one-file build, opened from
// disk, holds everything itself, and browsers give no page served over plain
// http from another machine a service worker at all (`serviceWorker` is missing there).
const served = /^https?:$/.test(location.protocol);
if (import.meta.env.PROD && import.meta.env.MODE !== 'single' && served && 'serviceWorker' in navigator) {
    // After the page has loaded, so that keeping its files never slows its first paint.
    window.addEventListener('load', () => {
        navigator.serviceWorker.register('./sw.js').catch((error: unknown) => {
            console.warn('The page will not work offline:', error);
        });
    });
}
