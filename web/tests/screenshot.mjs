// Saves a screenshot of the built page: node screenshot.mjs FOLDER FILE.png [#LINK]
import { openBrowser, openPage } from './chromium.mjs';

const [folder, file, fragment = ''] = process.argv.slice(2);
const session = await openBrowser(folder);
try {
    const page = await openPage(session, fragment);
    await page.screenshot({ path: file, clip: { x: 0, y: 0, width: 960, height: 660 } });
} finally {
    await session.close();
}
