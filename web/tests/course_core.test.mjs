// The course's C API (web/core/course_api.h) under Node: what it refuses, and
// that a figure's records agree with the lessons' API on the same timeline.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { loadCore, Field } from '../src/generated/core.js';
import { Course, ExerciseKind } from '../src/generated/core.js';
import { Lessons } from '../src/generated/core.js';

const top = fileURLToPath(new URL('../..', import.meta.url));
const core = await loadCore(readFileSync(process.env.DERVANEL_CORE ?? `${top}/build-wasm/web/dervanel_core.wasm`));
const course = new Course(core);

test('without a timeline or out of range, the course API answers nothing and changes nothing', () => {
    core.start();
    course.close();
    assert.equal(course.position(), -1);
    assert.equal(course.go(3), -1);
    assert.equal(course.lineOfStep(1), -1);
    assert.equal(course.sentenceOfStep(1), '');
    assert.deepEqual(course.lineCells(2), []);
    assert.equal(course.lastStepOf(3, 3), -1);
    assert.equal(course.sum(3, 3), '');
    assert.deepEqual(course.pseudocode(4), []);
    assert.deepEqual(course.pseudocode(-1), []);
    for (const [kind, transform] of [[-1, 0], [6, 0], [0, 4], [0, -1]])
        assert.equal(course.makeExercise(kind, transform, 1, 8), null, `kind ${kind}, transform ${transform}`);
    assert.equal(course.mark('5'), false, 'no question yet');

    const end = course.open(0);
    assert.equal(course.go(end + 10), end, 'clamped to the end');
    assert.equal(course.go(-4), 0, 'clamped to the reset');
    assert.equal(course.lineOfStep(0), -1);
    assert.equal(course.lineOfStep(end + 1), -1);
    assert.equal(course.lastStepOf(15, 0), -1);
    assert.equal(course.lastStepOf(-1, 0), -1);
});

test('the line of a stage is the line the course\'s records give each step of that stage', () => {
    for (let transform = 0; transform < 4; ++transform) {
        core.start();
        core.set(Field.Transform, transform);
        core.set(Field.Mode, 1);
        const end = course.open(0);
        for (let step = 1; step <= end; ++step) {
            course.go(step - 1);
            const stage = core.get(Field.Stage);
            assert.equal(course.lineOfStage(transform, stage), course.lineOfStep(step), `transform ${transform}, step ${step}`);
        }
    }
    assert.equal(course.lineOfStage(9, 3), -1);
});

test('a cell\'s last step and a line\'s cells agree with the lessons\' story of the same grid', () => {
    const lessons = new Lessons(core);
    for (let transform = 0; transform < 4; ++transform) {
        core.start();
        core.set(Field.Transform, transform);
        const end = course.open(0);
        course.go(end);
        // The lessons' API records its own timeline of the same demo.
        const stories = [];
        for (const [x, y] of [[7, 7], [6, 4], [0, 7], [1, 1]]) stories.push([x, y, course.lastStepOf(x, y)]);
        course.close();
        core.set(Field.Mode, 1);
        lessons.open(0);
        for (const [x, y, last] of stories) {
            const story = lessons.story(x, y);
            assert.equal(last, story.changes.at(-1).step, `transform ${transform}, cell (${x}, ${y})`);
        }
        lessons.close();
    }
});

test('an exercise marks a true minus sign and a hyphen alike, and its working names the answer', () => {
    for (let seed = 1; seed < 6; ++seed) {
        const made = course.makeExercise(ExerciseKind.FinalValue, 1, seed, 9);
        core.complete();
        const value = core.cellValue(made.x, made.y);
        course.makeExercise(ExerciseKind.FinalValue, 1, seed, 9);
        assert.equal(course.mark(String(value)), true);
        assert.equal(course.mark(String(value).replace('-', '\u2212')), true);
        assert.equal(course.mark(` ${value} `), true, 'spaces around');
        assert.equal(course.mark(String(value + 1)), false);
        assert.ok(course.working().includes(course.valueText(value)), course.working());
        assert.doesNotMatch(course.working(), /-\d| - /, 'true minus signs');
    }
});
