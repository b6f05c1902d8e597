// The page's links without a browser (web/src/link.ts): a lesson and its
// grid, drawn or grey, round-trip at every shape; links the page wrote before
// open as before; every damaged field is named and takes its default while
// the rest holds; a damaged grid is caught, however it was damaged.
// Run: node --test web/tests/link.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { deflateSync } from 'node:zlib';
import { loadModule } from './ts_module.mjs';

const { readLink, rewrite, writeLesson, encodeGrid, PictureThreshold, LinkGridLimit } = await loadModule('link');
const { damagedText } = await loadModule('link_views');

// Four transforms, five inputs, three modes, the sliders' ranges, and a
// start-up state; the tests' own, not the core's.
const defaults = { transform: 0, input: 1, width: 15, height: 15, threshold: 70, mode: 1, speed: 20, steps: 0 };
const ranges = { transforms: 4, inputs: 5, modes: 3, size: [10, 400], speed: [1, 1000], threshold: [0, 100], presets: 6, defaults };

// A grid with a zero border: `cell(x, y)` inside.
function grid(width, height, cell) {
    const levels = new Int32Array(width * height);
    for (let y = 1; y < height - 1; ++y) for (let x = 1; x < width - 1; ++x) levels[y * width + x] = cell(x, y);
    return levels;
}
// A drawn grid: a ring and a diagonal at 100, the rest clear.
const drawn = (width, height) => grid(width, height, (x, y) =>
    (x === y || Math.hypot(x - width / 2, y - height / 2) < Math.min(width, height) / 3 ? 100 : 0));
// A grey picture: a gradient with a speckle, every level from 0 to 255 used.
const picture = (width, height) => grid(width, height, (x, y) => (x * 7 + y * 3 + ((x * y) % 11) * 13) % 256);

function lessonOf(width, height, levels, threshold) {
    return { transform: 3, input: 0, width, height, threshold, mode: 2, speed: 7, steps: 41, levels };
}

async function read(fragment) {
    const result = await readLink(fragment, ranges);
    if (result.kind === 'lesson' && result.lesson.levels) result.lesson.levels = Array.from(result.lesson.levels);
    return result;
}

test('a grid round-trips at every shape, drawn or grey, whether or not its interior is a multiple of six', async () => {
    const cases = [
        // what, width, height, levels, threshold
        ['3 x 3, one cell drawn', 3, 3, drawn(3, 3), 50],
        ['9 x 4 drawn', 9, 4, drawn(9, 4), 70],
        ['15 x 15 drawn', 15, 15, drawn(15, 15), 100],
        ['15 x 15 grey', 15, 15, picture(15, 15), 128],
        ['a picture\'s shape, 37 x 23', 37, 23, picture(37, 23), 127],
        ['a thin picture, 400 x 3', 400, 3, picture(400, 3), 0],
        ['100 x 100 drawn', 100, 100, drawn(100, 100), 70],
        ['200 x 200 grey', 200, 200, picture(200, 200), 127],
        ['levels wider than two bytes, some below zero', 6, 5, grid(6, 5, (x, y) => (x - 3) * 4_000_000 + y), -5],
        ['every level the same', 12, 12, new Int32Array(144).fill(42), 42],
    ];
    for (const [what, width, height, levels, threshold] of cases) {
        const lesson = lessonOf(width, height, levels, threshold);
        const link = await rewrite(lesson);
        assert.deepEqual(await read(link), { kind: 'lesson', lesson: { ...lesson, levels: Array.from(levels) }, damaged: [] }, what);
    }
});

test('a link is compact: a drawn 100 x 100 grid in a few hundred characters, a 200 x 200 picture in kilobytes', async () => {
    const drawnLink = await encodeGrid(drawn(100, 100), 100);
    const pictureLink = await encodeGrid(picture(200, 200), 200);
    assert.ok(drawnLink.length < 400, `${drawnLink.length} characters`);
    assert.ok(pictureLink.length < 40_000 * 4 / 3 / 2, `${pictureLink.length} characters for 40000 cells`);
    assert.match(pictureLink, /^[A-Za-z0-9_-]+$/, 'nothing a link would need to escape');
});

test('links the page wrote before open as before: patterns, and drawn grids six cells a character', async () => {
    // Written by the page before grids were compressed.
    const old9x4 = '#t=2&i=0&w=9&h=4&th=70&m=1&sp=20&n=5&g=oAQ';
    const expected = new Array(36).fill(0);
    for (const [x, y] of [[1, 1], [3, 1], [7, 2]]) expected[y * 9 + x] = 100;
    assert.deepEqual(await read(old9x4), {
        kind: 'lesson', damaged: [],
        lesson: { transform: 2, input: 0, width: 9, height: 4, threshold: 70, mode: 1, speed: 20, steps: 5, levels: expected },
    });
    const old20 = '#t=1&i=0&w=20&h=20&th=70&m=1&sp=1&n=25&g=gABQACIAEEAICAQBAgAhAASAAMAAMAASAAhABAgCAQEAIIAEQACgAB';
    const diagonals = await read(old20);
    assert.deepEqual(diagonals.damaged, []);
    for (let y = 1; y < 19; ++y)
        for (let x = 1; x < 19; ++x)
            assert.equal(diagonals.lesson.levels[y * 20 + x], x === y || x + y === 19 ? 100 : 0, `cell (${x}, ${y})`);
    // Written again, it takes the new form and reads back the same.
    assert.deepEqual(await read(await rewrite(diagonals.lesson)), diagonals);
    const pattern = '#t=1&i=2&w=30&h=30&th=55&m=0&sp=300&n=0';
    assert.deepEqual(await read(pattern), {
        kind: 'lesson', damaged: [],
        lesson: { transform: 1, input: 2, width: 30, height: 30, threshold: 55, mode: 0, speed: 300, steps: 0, levels: null },
    });
    assert.equal(await rewrite((await read(pattern)).lesson), pattern);
    assert.deepEqual(await read(''), { kind: 'none' });
});

// A fragment of the lesson with its fields changed; undefined drops one.
function fragment(change, base = { t: 3, i: 1, w: 20, h: 20, th: 70, m: 1, sp: 5, n: 12 }) {
    const fields = { ...base, ...change };
    return '#' + Object.entries(fields).filter(([, v]) => v !== undefined).map(([k, v]) => `${k}=${v}`).join('&');
}

test('every field out of range is named with what it may be, takes its default, and the rest holds', async () => {
    const cases = [
        // what, the change, the part named, the lesson's fields that follow
        ['threshold above a pattern\'s range', { th: 150 }, 'the threshold 150, which must be a whole number from 0 to 100', { threshold: 70 }],
        ['threshold below it', { th: -1 }, 'the threshold -1, which must be a whole number from 0 to 100', { threshold: 70 }],
        ['threshold not a number', { th: '7x' }, 'the threshold "7x", which must be a whole number from 0 to 100', { threshold: 70 }],
        ['threshold missing', { th: undefined }, 'the threshold, which is missing', { threshold: 70 }],
        ['transform past the list', { t: 9 }, 'the transform 9, which must be a whole number from 0 to 3', { transform: 0 }],
        ['input past the list', { i: 5 }, 'the input 5, which must be a whole number from 0 to 4', { input: 1 }],
        ['mode past the list', { m: 3 }, 'the demo mode 3, which must be a whole number from 0 to 2', { mode: 1 }],
        ['speed of zero', { sp: 0 }, 'the demo speed 0, which must be a whole number from 1 to 1000', { speed: 20 }],
        ['steps below zero', { n: -4 }, 'the steps taken -4, which must be a whole number from 0 to 10000000', { steps: 0 }],
        ['a long value, cut short', { n: 'x'.repeat(500) }, 'the steps taken "xxxxxxxxxxxx…", which must be a whole number from 0 to 10000000', { steps: 0 }],
        ['a pattern that is not square', { w: 20, h: 15 }, 'the grid\'s size 20 x 15, which must be square for a pattern', { width: 15, height: 15 }],
        ['a pattern too big', { w: 401, h: 401 }, 'the grid\'s size 401 x 401, which must be from 10 to 400', { width: 15, height: 15 }],
        ['a pattern too small', { w: 5, h: 5 }, 'the grid\'s size 5 x 5, which must be from 10 to 400', { width: 15, height: 15 }],
        ['size missing', { h: undefined }, 'the grid\'s size, which is missing', { width: 15, height: 15 }],
    ];
    const whole = await read(fragment({}));
    assert.deepEqual(whole.damaged, []);
    for (const [what, change, part, follows] of cases) {
        const result = await read(fragment(change));
        assert.equal(result.kind, 'lesson', what);
        assert.deepEqual(result.damaged, [part], what);
        assert.deepEqual(result.lesson, { ...whole.lesson, ...follows }, `${what}: the default, and the rest holds`);
    }
    // Several things wrong: each is said, in one message.
    const several = await read(fragment({ t: 9, th: 150, sp: 'fast' }));
    assert.equal(damagedText(several.damaged), 'Part of this link could not be read (the transform 9, which must be a ' +
        'whole number from 0 to 3; the demo speed "fast", which must be a whole number from 1 to 1000; the threshold ' +
        '150, which must be a whole number from 0 to 100); the page shows their defaults.');
    // A link that is not a link at all.
    for (const garbled of ['#garbage', '#t=1&t=2', '#t=1=2', '#&'])
        assert.deepEqual(await read(garbled), { kind: 'unreadable', reason: 'the link is garbled' }, garbled);
});

test('a damaged grid is named and the pattern\'s fields hold; a grid\'s threshold lies in its own levels', async () => {
    const levels = picture(24, 24);
    const good = await encodeGrid(levels, 24);
    const flipped = good.slice(0, 20) + (good[20] === 'A' ? 'B' : 'A') + good.slice(21);
    const bomb = Buffer.from(deflateSync(Buffer.concat([Buffer.from([1, 0, 0, 0, 0, 1]), Buffer.alloc(50_000_000)])))
        .toString('base64url');
    const grey = { i: 0, w: 24, h: 24, th: 60 };
    const damaged = 'the grid, which is damaged';
    const cases = [
        // what, the change, the parts named, the lesson's fields that follow
        ['a character changed (the checksum)', { gl: flipped }, [damaged], {}],
        ['cut short', { gl: good.slice(0, -3) }, [damaged], {}],
        ['not base64url', { gl: good.slice(0, 8) + '*' + good.slice(9) }, [damaged], {}],
        ['another size\'s grid', { w: 30, h: 30, gl: good }, [damaged], { width: 30, height: 30 }],
        ['a small link unpacking to 50 MB', { gl: bomb }, [damaged], {}],
        ['bigger than a link holds', { w: 401, h: 3, gl: good },
            ['the grid\'s size 401 x 3, which must be from 3 to 400 each way for a grid'], { width: 15, height: 15 }],
        ['a damaged grid not square', { w: 30, h: 20, gl: good },
            [damaged, 'the grid\'s size 30 x 20, which must be square for a pattern'], { width: 15, height: 15 }],
        ['a grid of unreadable size beside a preset', { w: 'b5', gl: good, p: 2 },
            ['the grid\'s size "b5" x 24, which must be from 3 to 400 each way for a grid'], { width: 15, height: 15 }],
        ['an old grid, damaged', { gl: undefined, g: 'AB' }, [damaged], {}],
        ['a grid with a pattern\'s input', { i: 3, gl: good }, ['the input 3, which must be blank (0) with a grid'],
            { levels: Array.from(levels) }],
        ['a threshold above the grid\'s levels', { th: 300, gl: good },
            [`the threshold 300, which must be a whole number from 0 to ${Math.max(...levels)}`],
            { levels: Array.from(levels), threshold: PictureThreshold }],
    ];
    const base = { transform: 3, input: 0, width: 24, height: 24, threshold: 60, mode: 1, speed: 5, steps: 12, levels: null };
    for (const [what, change, parts, follows] of cases) {
        const result = await read(fragment({ ...grey, ...change }));
        assert.deepEqual(result.damaged, parts, what);
        assert.deepEqual(result.lesson, { ...base, ...follows }, what);
    }
    // A grid the page could have written, as it wrote it, holds.
    assert.deepEqual((await read(fragment({ ...grey, gl: good }))).damaged, []);
    assert.equal(LinkGridLimit, 400);
});

test('a lesson without a grid writes the fields the page has always written', () => {
    assert.equal(writeLesson({ ...defaults }, null), '#t=0&i=1&w=15&h=15&th=70&m=1&sp=20&n=0');
    assert.equal(writeLesson({ ...defaults, input: 0 }, 'abc'), '#t=0&i=0&w=15&h=15&th=70&m=1&sp=20&n=0&gl=abc');
});
