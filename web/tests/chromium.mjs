// Debian's Chromium, headless, driven by playwright-core, with a fresh profile (the
// persistent context's folder)
// and nothing that reaches for the network; and the built page served beside it.
import { chromium } from 'playwright-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../serve.mjs';

export async function openBrowser(folder) {
    const profile = mkdtempSync(join(tmpdir(), 'dervanel-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.DERVANEL_CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: [
            '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
        ],
        viewport: { width: 1000, height: 800 },
        acceptDownloads: true,
    });
    const server = await serve(folder);
    return {
        context,
        server,
        address: `http://127.0.0.1:${server.address().port}/`,
        async close() {
            await context.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A page of the edition, open and showing its first view.
// With no fragment, Explore as its header link opens it: the defaults.
export async function openPage(session, fragment = '#explore') {
    const page = await session.context.newPage();
    page.on('pageerror', (error) => {
        throw error;
    });
    await page.goto(session.address + fragment);
    await settled(page);
    return page;
}

// Waits until the view shows every change asked for.
export async function settled(page) {
    await page.waitForFunction(() => document.getElementById('view').dataset.ready === 'true');
}

// Opens a link in a page's own tab, as one typed into its address bar: the
// page loads it afresh.
export async function openInSameTab(page, fragment) {
    await Promise.all([page.waitForEvent('load'), page.evaluate((f) => {
        location.hash = f;
    }, fragment)]);
    await settled(page);
}
