// The lessons of the core's C API (web/core/lesson_api.h) with JavaScript
// values: the timeline, the candidates at the scan cell, a cell's story and
// the next change to predict. Types in lesson_core.d.ts.

import { Span, BreakKind, Records, readRecord } from './generated/binding.js';
export { Span, BreakKind };

const Verdicts = ['better', 'tie', 'worse'];
const ChangeKinds = ['seeding', 'scan', 'roots', 'border'];
// The core's records, a head and then its entries, by their fields' names.
const { CandidatesHead, CandidateEntry, StoryHead, StoryChange, StoryLink, NextChange } = Records;

// A base the mended rule took from across the edge: the neighbour's magnitude
// with the cell's sign, "|-25|" inside, "-|25|" outside, as the tool writes it.
function magnitudeText(plain, inside) {
    return `${inside ? '' : '-'}|${plain}|`;
}

export class Lessons {
    // `core`: what loadCore (dervanel_core.js) gave.
    constructor(core) {
        this.core = core;
        this.c = core.c;
    }

    ints(pointer, count) {
        return Array.from(new Int32Array(this.c.memory.buffer, pointer, count));
    }

    // The timeline's end, or null in "Complete transform" mode.
    open(steps) {
        const end = this.c.dervanel_timeline_open(steps);
        return end < 0 ? null : end;
    }

    close() { this.c.dervanel_timeline_close(); }
    get isOpen() { return this.c.dervanel_timeline_end() >= 0; }
    position() { return this.c.dervanel_timeline_position(); }
    end() { return this.c.dervanel_timeline_end(); }
    // The end a timeline would have, or null in "Complete transform" mode; nothing is recorded.
    stepsToEnd() {
        const end = this.c.dervanel_steps_to_end();
        return end < 0 ? null : end;
    }
    go(step) { return this.c.dervanel_timeline_go(step) !== 0; }
    run(span) { return this.c.dervanel_timeline_run(span) !== 0; }
    breakAt(kind, x = 0, y = 0) { return this.c.dervanel_timeline_break(kind, x, y) !== 0; }

    cellUnder(x, y, viewWidth, viewHeight) {
        return [0, 1].map((component) => this.c.dervanel_cell_under(x, y, viewWidth, viewHeight, component));
    }

    // A number in words, in its unit (lesson_api.h's forms).
    quantity(form, a, b = 0) { return this.core.text(this.c.dervanel_quantity_text(form, a, b)); }
    holdsSquared(stage) { return this.c.dervanel_value_unit(stage) === 2; }
    // A chamfer mask of the learner's own: its values are its half steps.
    holdsHalfSteps(stage) { return this.c.dervanel_value_unit(stage) === 3; }
    // That mask's unit said once; '' without one.
    unitSentence() { return this.core.text(this.c.dervanel_value_unit_sentence()); }
    // A value held at `stage`, in words: long, or for a table whose heading
    // names the unit. Signs are plain numbers.
    valueText(value, stage, long) {
        const forms = [[0, 0], [0, 1], [3, 2], [0, 6]][this.c.dervanel_value_unit(stage)];
        return this.quantity(forms[long ? 1 : 0], value);
    }
    vectorText([x, y]) { return this.quantity(4, x, y); }

    // The border ring's rule for a ring cell, in words; '' for an interior one.
    borderRule(x, y) { return this.core.text(this.c.dervanel_border_rule_text(x, y)); }

    // Why a cell's value is not the length of its vector; '' when it is.
    mismatchText(x, y) { return this.core.text(this.c.dervanel_mismatch_text(x, y)); }
    // Every interior cell whose value is not the length of its vector, as [x, y] pairs.
    mismatchCells() {
        const pointer = this.c.dervanel_mismatch_cells();
        const [count] = this.ints(pointer, 1);
        const flat = this.ints(pointer, 1 + 2 * count).slice(1);
        return Array.from({ length: count }, (_, i) => [flat[2 * i], flat[2 * i + 1]]);
    }

    // The open timeline beside the pseudocode: the line step `step` ran (-1
    // for none), the cells line `line` changed in its latest run up to the
    // position, and the last step that changed a cell (0 none, -1 outside).
    stepLine(step) { return this.c.dervanel_timeline_step_line(step); }
    lineCells(line) {
        const pointer = this.c.dervanel_timeline_line_cells(line);
        const [count] = this.ints(pointer, 1);
        const flat = this.ints(pointer, 1 + 2 * count).slice(1);
        return Array.from({ length: count }, (_, i) => [flat[2 * i], flat[2 * i + 1]]);
    }
    lastStepOf(x, y) { return this.c.dervanel_timeline_cell_last_step(x, y); }

    stageName(stage) { return this.core.text(this.c.dervanel_stage_name(stage)); }
    neighbourName(dx, dy) { return this.core.text(this.c.dervanel_neighbour_name(dx, dy)); }

    candidates() {
        const pointer = this.c.dervanel_candidates();
        if (pointer === 0) return null;
        const h = readRecord(CandidatesHead, this.ints(pointer, CandidatesHead.ints));
        const all = this.ints(pointer, CandidatesHead.ints + h.count * CandidateEntry.ints);
        const candidates = [];
        for (let i = 0; i < h.count; ++i) {
            const k = readRecord(CandidateEntry, all, CandidatesHead.ints + i * CandidateEntry.ints);
            candidates.push({
                x: k.x, y: k.y, diagonal: k.diagonal !== 0, neighbour: this.neighbourName(k.x - h.x, k.y - h.y),
                neighbourValue: k.neighbourValue, step: k.step, value: k.value,
                neighbourVector: [k.neighbourVx, k.neighbourVy], delta: [k.deltaX, k.deltaY], vector: [k.vx, k.vy],
                bestBefore: k.bestBefore, verdict: Verdicts[k.verdict], fromMagnitude: k.fromMagnitude !== 0,
                texts: {
                    neighbourValue: this.valueText(k.neighbourValue, h.stage, false),
                    neighbourPlain: k.fromMagnitude
                        ? magnitudeText(this.quantity(0, k.neighbourValue), h.addsStep !== 0) : this.quantity(0, k.neighbourValue),
                    value: this.quantity(0, k.value),
                    bestBefore: this.quantity(0, k.bestBefore), neighbourVector: this.vectorText([k.neighbourVx, k.neighbourVy]),
                    delta: this.quantity(5, k.deltaX, k.deltaY), vector: this.vectorText([k.vx, k.vy]),
                },
            });
        }
        return {
            scanStep: h.scanStep !== 0, euclidean: h.euclidean !== 0, stage: h.stage, stageName: this.stageName(h.stage),
            x: h.x, y: h.y, cellValue: h.cellValue, cellVector: [h.cellVx, h.cellVy], edgeCell: h.edgeCell !== 0,
            addsStep: h.addsStep !== 0, winner: h.winner < 0 ? null : h.winner, result: h.result,
            resultVector: [h.resultVx, h.resultVy], candidates,
            squared: this.holdsSquared(h.stage), halfSteps: this.holdsHalfSteps(h.stage),
            texts: { cellValue: this.valueText(h.cellValue, h.stage, true), result: this.valueText(h.result, h.stage, true) },
        };
    }

    // Null for a cell outside the grid, or with no timeline open.
    story(cellX, cellY) {
        const pointer = this.c.dervanel_cell_story(cellX, cellY);
        if (pointer === 0) return null;
        const h = readRecord(StoryHead, this.ints(pointer, StoryHead.ints));
        const all = this.ints(pointer, StoryHead.ints + h.changeCount * StoryChange.ints + h.linkCount * StoryLink.ints);
        const changes = [];
        for (let i = 0; i < h.changeCount; ++i) {
            const c = readRecord(StoryChange, all, StoryHead.ints + i * StoryChange.ints);
            const from = c.fromX < 0 ? null : [c.fromX, c.fromY];
            changes.push({
                step: c.step, stage: c.stage, kind: ChangeKinds[c.kind], label: this.core.text(this.c.dervanel_story_text(i)),
                before: c.before, after: c.after, vectorBefore: [c.beforeVx, c.beforeVy], vectorAfter: [c.afterVx, c.afterVy],
                from, neighbour: from ? this.neighbourName(c.fromX - h.x, c.fromY - h.y) : null,
                neighbourValue: c.neighbourValue, added: c.added, fromMagnitude: c.fromMagnitude !== 0,
                // The roots (and the border pass after them) leave lengths.
                texts: {
                    before: this.valueText(c.before, ChangeKinds[c.kind] === 'border' ? c.stage + 1 : c.stage, false),
                    after: this.valueText(c.after, ['roots', 'border'].includes(ChangeKinds[c.kind]) ? c.stage + 1 : c.stage, false),
                    neighbourValue: c.fromMagnitude
                        ? magnitudeText(this.quantity(0, c.neighbourValue), c.after > 0) : this.quantity(0, c.neighbourValue),
                    vectorBefore: this.vectorText([c.beforeVx, c.beforeVy]), vectorAfter: this.vectorText([c.afterVx, c.afterVy]),
                },
            });
        }
        const chain = [];
        for (let i = 0; i < h.linkCount; ++i) {
            const l = readRecord(StoryLink, all, StoryHead.ints + h.changeCount * StoryChange.ints + i * StoryLink.ints);
            chain.push({
                x: l.x, y: l.y, value: l.value, vector: [l.vx, l.vy], kind: ChangeKinds[l.kind], added: l.added,
                delta: [l.deltaX, l.deltaY],
            });
        }
        const sum = this.core.text(this.c.dervanel_story_text(-1));
        const stepCounts = this.core.text(this.c.dervanel_story_text(-2));
        return {
            x: h.x, y: h.y, euclidean: h.euclidean !== 0, reachesEdge: h.reachesEdge !== 0, directSteps: h.directSteps,
            diagonalSteps: h.diagonalSteps, changes, chain, sum: sum === '' ? null : sum,
            stepCounts: stepCounts === '' ? null : stepCounts,
        };
    }

    nextChange() {
        const pointer = this.c.dervanel_next_change();
        if (pointer === 0) return null;
        const { step, x, y, value, stage } = readRecord(NextChange, this.ints(pointer, NextChange.ints));
        const squared = this.holdsSquared(stage);
        return { step, x, y, value, squared, halfSteps: this.holdsHalfSteps(stage), valueText: this.valueText(value, stage, true) };
    }
}
