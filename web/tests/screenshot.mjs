// Saves a screenshot of the built page: node screenshot.mjs FOLDER FILE.png [#LINK] [WIDTHxHEIGHT]
// With a size, the window has that size and the whole page is saved; without
// one, the first 960 x 660 pixels of a 1000 x 800 window.
import { openBrowser, openPage } from './chromium.mjs';

const [folder, file, fragment = '', size = ''] = process.argv.slice(2);
const session = await openBrowser(folder);
try {
    const page = await openPage(session, fragment);
    if (size) {
        const [width, height] = size.split('x').map(Number);
        await page.setViewportSize({ width, height });
        await page.waitForTimeout(300);
        await page.waitForFunction(() => document.getElementById('view').dataset.ready === 'true');
        await page.screenshot({ path: file, fullPage: true });
    } else await page.screenshot({ path: file, clip: { x: 0, y: 0, width: 960, height: 660 } });
} finally {
    await session.close();
}
