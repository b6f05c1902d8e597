// The lessons of the core's C API (web/core/lesson_api.h) with JavaScript
// values: the timeline, the candidates at the scan cell, a cell's story and
// the next change to predict. Types in lesson_core.d.ts.

import { Span, BreakKind, Records, readRecord } from './generated/binding.js';
export { Span, BreakKind };

const Verdicts = ['better', 'tie', 'worse'];
const ChangeKinds = ['seeding', 'scan', 'roots', 'border'];
// The core's records, a head and then its entries, by their fields' names.
const { CandidatesHead, CandidateEntry, StoryHead, StoryChange, StoryLink, NextChange } = Records;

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
                bestBefore: k.bestBefore, verdict: Verdicts[k.verdict],
            });
        }
        return {
            scanStep: h.scanStep !== 0, euclidean: h.euclidean !== 0, stage: h.stage, stageName: this.stageName(h.stage),
            x: h.x, y: h.y, cellValue: h.cellValue, cellVector: [h.cellVx, h.cellVy], edgeCell: h.edgeCell !== 0,
            addsStep: h.addsStep !== 0, winner: h.winner < 0 ? null : h.winner, result: h.result,
            resultVector: [h.resultVx, h.resultVy], candidates,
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
                neighbourValue: c.neighbourValue, added: c.added,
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
        return {
            x: h.x, y: h.y, euclidean: h.euclidean !== 0, reachesEdge: h.reachesEdge !== 0, directSteps: h.directSteps,
            diagonalSteps: h.diagonalSteps, changes, chain, sum: sum === '' ? null : sum,
        };
    }

    nextChange() {
        const pointer = this.c.dervanel_next_change();
        if (pointer === 0) return null;
        const { step, x, y, value } = readRecord(NextChange, this.ints(pointer, NextChange.ints));
        return { step, x, y, value };
    }
}
