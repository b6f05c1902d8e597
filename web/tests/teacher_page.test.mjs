// The teacher's screens in Debian's Chromium: a lesson sequence played entry
// by entry, each view equal to dervanel-grid --render of the entry's options;
// a malformed sequence refused with its line and nothing changed; a lesson
// link; the keyboard alone; Explore's "Add this state"; presentation mode;
// the worksheet equal to the tool's --worksheet byte for byte; axe-core.
// Run: node --test web/tests/teacher_page.test.mjs (after scripts/web.sh --build).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser } from './chromium.mjs';
import { assertAccessible, assertSamePicture, canvasRgb, pageFolder, scratch, tool } from './page_support.mjs';

const top = fileURLToPath(new URL('../..', import.meta.url));
const lessonFile = `${top}/docs/lesson-chamfer.txt`;

let session;
before(async () => {
    session = await openBrowser(pageFolder);
});
after(async () => {
    await session.close();
});

async function open(fragment, size = { width: 1366, height: 768 }) {
    const page = await session.context.newPage();
    page.on('pageerror', (error) => {
        throw error;
    });
    await page.setViewportSize(size);
    await page.goto(session.address + fragment);
    return page;
}

// The entries' states as the tool reads them: the file's "state:" lines.
function statesOf(text) {
    return text.split('\n').filter((line) => line.startsWith('state:')).map((line) => line.slice(6).trim().split(/\s+/));
}

// The tool's --render of a state, whatever its height (an error layer adds its legend).
function toolPicture(state) {
    const file = join(scratch, 'entry.ppm');
    execFileSync(tool, [...state, '--render', file]);
    const bytes = readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString('latin1'));
    const width = Number(header[1]);
    const height = Number(header[2]);
    return { width, height, rgb: bytes.subarray(bytes.length - 3 * width * height) };
}

async function shownEntry(page, entry) {
    await page.waitForFunction((e) => document.getElementById('lesson-view')?.dataset.entry === String(e), entry);
    return canvasRgb(page, '#lesson-view');
}

async function openSequence(page, path) {
    await page.waitForSelector('#lesson-file');
    await page.setInputFiles('#lesson-file', path);
}

test('a sequence file plays entry by entry, each view as the tool renders its state, titles and sentences beside it', async () => {
    const text = readFileSync(lessonFile, 'utf8');
    const states = statesOf(text);
    assert.ok(states.length >= 4 && states.some((s) => s.includes('--error')) && states.some((s) => s.includes('--break-pass')));
    const page = await open('#lesson');
    await openSequence(page, lessonFile);
    for (let i = 0; i < states.length; ++i) {
        if (i > 0) await page.click('#lesson-next');
        assertSamePicture(await shownEntry(page, i), toolPicture(states[i]), `entry ${i + 1} (${states[i].join(' ')})`);
        assert.match(await page.locator('#lesson-position').textContent(), new RegExp(`^Entry ${i + 1} of ${states.length}`));
    }
    assert.equal(await page.locator('#lesson-next').isDisabled(), true);
    assert.equal(await page.locator('#lesson-title').textContent(), 'How exact is it?');
    assert.match(await page.locator('#lesson-sentence').textContent(), /^Against the exact distance/);
    await page.click('#lesson-previous');
    assertSamePicture(await shownEntry(page, states.length - 2), toolPicture(states[states.length - 2]), 'back one');
    await assertAccessible(page, 'the lesson screen');
    await page.close();
});

test('a malformed sequence is refused with its line, and the sequence played stays as it was', async () => {
    const page = await open('#lesson');
    await openSequence(page, lessonFile);
    await page.click('#lesson-next');
    const before = await shownEntry(page, 1);
    const cases = [
        ['bad-option.txt', 'title: A\ntext: B\nstate: --size 11\n\ntitle: C\ntext: D\nstate: --render x.png\n',
            /line 5: '--render' cannot be part of a state/],
        ['bad-size.txt', '# a comment\ntitle: A\ntext: B\nstate: --size 2\n', /line 2: --size: /],
        ['no-title.txt', 'text: B\nstate: --size 11\n', /line 1: /],
        ['never-hits.txt', 'title: A\ntext: B\nstate: --size 11 --mode step --steps all --break-at 5,5\n',
            /line 1: --break-at 5,5: the breakpoint never hits/],
    ];
    for (const [name, body, message] of cases) {
        const path = join(scratch, name);
        execFileSync('sh', ['-c', 'cat > "$1"', 'sh', path], { input: body });
        // The tool refuses the same file, naming the same line.
        assert.throws(() => execFileSync(tool, ['--sequence', path, '--render', join(scratch, 'slides')], { stdio: 'pipe' }),
            (e) => message.test(e.stderr.toString()), name);
        await openSequence(page, path);
        await page.waitForFunction(() => document.getElementById('lesson-message').textContent !== '');
        assert.match(await page.locator('#lesson-message').textContent(), message, name);
        assert.match(await page.locator('#lesson-message').textContent(), /Nothing was changed/);
        assertSamePicture(await shownEntry(page, 1), before, `${name}: the view`);
        assert.equal(await page.locator('#lesson-title').textContent(), 'The seeding');
        await page.evaluate(() => (document.getElementById('lesson-message').textContent = ''));
    }
    await page.close();
});

test('the whole sequence travels in a link, and the keyboard alone plays it', async () => {
    const page = await open('#lesson');
    await openSequence(page, lessonFile);
    await shownEntry(page, 0);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.click('#lesson-copy-link');
    await page.waitForFunction(() => document.getElementById('lesson-share-note').textContent !== '');
    const note = await page.locator('#lesson-share-note').textContent();
    const link = note.startsWith('Copy this link: ') ? note.slice(16) : await page.evaluate(() => navigator.clipboard.readText());
    assert.match(link, /#lesson=[A-Za-z0-9_-]+$/);
    await page.close();

    const states = statesOf(readFileSync(lessonFile, 'utf8'));
    const linked = await open(link.slice(link.indexOf('#')));
    assertSamePicture(await shownEntry(linked, 0), toolPicture(states[0]), 'the link\'s first entry');
    // Tab to Next, press it; then the arrow keys, announced in the live position line.
    let reached = '';
    for (let i = 0; i < 20 && reached !== 'lesson-next'; ++i) {
        await linked.keyboard.press('Tab');
        reached = await linked.evaluate(() => document.activeElement?.id ?? '');
    }
    assert.equal(reached, 'lesson-next', 'Tab reaches Next');
    await linked.keyboard.press('Enter');
    await shownEntry(linked, 1);
    await linked.keyboard.press('ArrowRight');
    await linked.keyboard.press('ArrowRight');
    assertSamePicture(await shownEntry(linked, 3), toolPicture(states[3]), 'two arrows on');
    // With the focus left on the body, as a click on the view leaves it.
    await linked.evaluate(() => document.activeElement.blur());
    await linked.keyboard.press('ArrowLeft');
    await shownEntry(linked, 2);
    assert.equal(await linked.locator('#lesson-position').getAttribute('aria-live'), 'polite');
    assert.match(await linked.locator('#lesson-position').textContent(), /^Entry 3 of 5: After the forward pass/);
    assert.equal(await linked.locator('#lesson-next').getAttribute('aria-keyshortcuts'), 'ArrowRight');

    // Presentation mode fills the window, and Escape leaves it.
    await linked.click('#lesson-present');
    const box = await linked.locator('#lesson-player').boundingBox();
    assert.deepEqual([box.width, box.height], [1366, 768]);
    await linked.keyboard.press('ArrowRight');
    await shownEntry(linked, 3);
    await linked.keyboard.press('Escape');
    await linked.waitForFunction(() => !document.getElementById('lesson-player').classList.contains('presenting'));
    const damaged = await open('#lesson=@@@');
    await damaged.waitForFunction(() => document.getElementById('lesson-message')?.textContent !== '');
    assert.match(await damaged.locator('#lesson-message').textContent(), /damaged/);
    await damaged.close();
    await linked.close();
});

test('"Add this state" in Explore appends its state, which plays as the tool renders it; the sequence saves as a file', async () => {
    const first = await open('#t=0&i=1&w=13&h=13&th=70&m=1&sp=10&n=40');
    await first.waitForFunction(() => document.getElementById('view').dataset.ready === 'true');
    await first.evaluate(() => localStorage.removeItem('dervanel-lesson-draft'));
    await first.click('#add-state');
    await first.waitForFunction(() => /entry 1 /.test(document.getElementById('teacher-note').textContent));
    await first.close();
    const second = await open('#t=3&i=2&w=11&h=11&th=50&m=0&sp=10&n=0');
    await second.waitForFunction(() => document.getElementById('view').dataset.ready === 'true');
    await second.click('#add-state');
    await second.waitForFunction(() => /entry 2 /.test(document.getElementById('teacher-note').textContent));
    await second.close();
    const page = await open('#lesson');
    await page.waitForSelector('#lesson-draft');
    const draft = await page.locator('#lesson-draft').inputValue();
    const states = statesOf(draft);
    assert.deepEqual(states.map((s) => s.join(' ')), [
        '--size 13 --input circular --threshold 70 --transform cityblock --mode step --steps 40',
        '--size 11 --input rectangular --threshold 50 --transform euclidean8 --mode complete',
    ]);
    await page.click('#lesson-play-draft');
    assertSamePicture(await shownEntry(page, 0), toolPicture(states[0]), 'the first state added');
    await page.click('#lesson-next');
    assertSamePicture(await shownEntry(page, 1), toolPicture(states[1]), 'the second state added');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#lesson-save-draft')]);
    const saved = join(scratch, 'saved-lesson.txt');
    await download.saveAs(saved);
    assert.equal(readFileSync(saved, 'utf8'), draft);
    execFileSync(tool, ['--sequence', saved, '--render', join(scratch, 'saved-slides')]);
    await page.close();
});

test('the page\'s worksheet is the tool\'s --worksheet byte for byte, for a seed and for Explore\'s grid', async () => {
    const page = await open('#worksheet');
    await page.waitForFunction(() => document.getElementById('worksheet-preview')?.dataset.made === '1/9');
    await page.fill('#worksheet-seed', '42');
    await page.fill('#worksheet-size', '11');
    await page.selectOption('#worksheet-level', '2');
    await page.selectOption('#worksheet-transform', '3');
    await page.waitForFunction(() => document.getElementById('worksheet-preview').dataset.made === '42/11');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#worksheet-save')]);
    const saved = join(scratch, 'page-sheet.html');
    await download.saveAs(saved);
    const toolSheet = join(scratch, 'tool-sheet.html');
    execFileSync(tool, ['--worksheet', toolSheet, '--seed', '42', '--size', '11', '--level', 'hard', '--transform', 'euclidean8']);
    assert.ok(readFileSync(saved).equals(readFileSync(toolSheet)), 'the saved sheet equals the tool\'s');
    // The preview shows the same text, and "Open in a new tab" opens it.
    assert.equal(await page.locator('#worksheet-preview').getAttribute('srcdoc'), readFileSync(toolSheet, 'utf8'));
    const [tab] = await Promise.all([page.context().waitForEvent('page'), page.click('#worksheet-open')]);
    await tab.waitForLoadState();
    assert.equal(await tab.evaluate(async () => (await fetch(location.href)).text()), readFileSync(toolSheet, 'utf8'));
    await tab.close();
    await assertAccessible(page, 'the worksheet screen');

    // Explore's "Print a worksheet" offers Explore's grid: the tool's --input and --threshold.
    await page.goto(session.address + '#t=0&i=2&w=12&h=12&th=60&m=1&sp=10&n=3');
    await page.waitForFunction(() => document.getElementById('view').dataset.ready === 'true');
    await page.click('#print-worksheet');
    await page.waitForFunction(() => document.getElementById('worksheet-grid')?.value === 'explore' &&
        document.getElementById('worksheet-preview').dataset.made?.endsWith('/12'));
    const [second] = await Promise.all([page.waitForEvent('download'), page.click('#worksheet-save')]);
    await second.saveAs(saved);
    execFileSync(tool, ['--worksheet', toolSheet, '--seed', '42', '--size', '12', '--level', 'hard', '--transform',
        'cityblock', '--input', 'rectangular', '--threshold', '60']);
    assert.ok(readFileSync(saved).equals(readFileSync(toolSheet)), 'Explore\'s grid: the saved sheet equals the tool\'s');
    await page.close();
});
