// Saves a screenshot of the built page: node screenshot.mjs FOLDER FILE.png
import { openBrowser, openPage } from './chromium.mjs';

const session = await openBrowser(process.argv[2]);
try {
    const page = await openPage(session);
    await page.screenshot({ path: process.argv[3] });
} finally {
    await session.close();
}
