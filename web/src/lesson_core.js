// The lessons of the core's C API (web/core/lesson_api.h) with JavaScript
// values: the timeline, the candidates at the scan cell, a cell's story and
// the next change to predict. Types in lesson_core.d.ts.

export const Span = Object.freeze({ Row: 0, Pass: 1, Stage: 2 });
export const BreakKind = Object.freeze({ AtCell: 0, CellChanges: 1, PassBoundary: 2 });

const Verdicts = ['better', 'tie', 'worse'];
const ChangeKinds = ['seeding', 'scan', 'roots', 'border'];
// Ints per entry of the core's records, after their heads.
const CandidateHead = 15;
const CandidateInts = 14;
const StoryHead = 8;
const ChangeInts = 13;
const LinkInts = 9;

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
    // A value held at `stage`, in words: long, or for a table whose heading
    // names the unit. Signs are plain numbers.
    valueText(value, stage, long) {
        const forms = [[0, 0], [0, 1], [3, 2]][this.c.dervanel_value_unit(stage)];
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
        const head = this.ints(pointer, CandidateHead);
        const [scanStep, euclidean, stage, x, y, cellValue, cellVx, cellVy, edgeCell, addsStep, winner, result,
            resultVx, resultVy, count] = head;
        const all = this.ints(pointer, CandidateHead + count * CandidateInts);
        const candidates = [];
        for (let i = 0; i < count; ++i) {
            const [cx, cy, diagonal, neighbourValue, step, value, nvx, nvy, dx, dy, vx, vy, bestBefore, verdict] =
                all.slice(CandidateHead + i * CandidateInts, CandidateHead + (i + 1) * CandidateInts);
            candidates.push({
                x: cx, y: cy, diagonal: diagonal !== 0, neighbour: this.neighbourName(cx - x, cy - y),
                neighbourValue, step, value, neighbourVector: [nvx, nvy], delta: [dx, dy], vector: [vx, vy],
                bestBefore, verdict: Verdicts[verdict],
                texts: {
                    neighbourValue: this.valueText(neighbourValue, stage, false), neighbourPlain: this.quantity(0, neighbourValue),
                    value: this.quantity(0, value),
                    bestBefore: this.quantity(0, bestBefore), neighbourVector: this.vectorText([nvx, nvy]),
                    delta: this.quantity(5, dx, dy), vector: this.vectorText([vx, vy]),
                },
            });
        }
        return {
            scanStep: scanStep !== 0, euclidean: euclidean !== 0, stage, stageName: this.stageName(stage), x, y,
            cellValue, cellVector: [cellVx, cellVy], edgeCell: edgeCell !== 0, addsStep: addsStep !== 0,
            winner: winner < 0 ? null : winner, result, resultVector: [resultVx, resultVy], candidates,
            squared: this.holdsSquared(stage),
            texts: { cellValue: this.valueText(cellValue, stage, true), result: this.valueText(result, stage, true) },
        };
    }

    // Null for a cell outside the grid, or with no timeline open.
    story(cellX, cellY) {
        const pointer = this.c.dervanel_cell_story(cellX, cellY);
        if (pointer === 0) return null;
        const [x, y, euclidean, reachesEdge, directSteps, diagonalSteps, changeCount, linkCount] =
            this.ints(pointer, StoryHead);
        const all = this.ints(pointer, StoryHead + changeCount * ChangeInts + linkCount * LinkInts);
        const changes = [];
        for (let i = 0; i < changeCount; ++i) {
            const at = StoryHead + i * ChangeInts;
            const [step, stage, kind, before, after, bvx, bvy, avx, avy, fromX, fromY, neighbourValue, added] =
                all.slice(at, at + ChangeInts);
            changes.push({
                step, stage, kind: ChangeKinds[kind], label: this.core.text(this.c.dervanel_story_text(i)), before,
                after, vectorBefore: [bvx, bvy], vectorAfter: [avx, avy], from: fromX < 0 ? null : [fromX, fromY],
                neighbour: fromX < 0 ? null : this.neighbourName(fromX - x, fromY - y), neighbourValue, added,
                // The roots (and the border pass after them) leave lengths.
                texts: {
                    before: this.valueText(before, ChangeKinds[kind] === 'border' ? stage + 1 : stage, false),
                    after: this.valueText(after, ['roots', 'border'].includes(ChangeKinds[kind]) ? stage + 1 : stage, false),
                    neighbourValue: this.quantity(0, neighbourValue),
                    vectorBefore: this.vectorText([bvx, bvy]), vectorAfter: this.vectorText([avx, avy]),
                },
            });
        }
        const chain = [];
        for (let i = 0; i < linkCount; ++i) {
            const at = StoryHead + changeCount * ChangeInts + i * LinkInts;
            const [lx, ly, value, vx, vy, kind, added, dx, dy] = all.slice(at, at + LinkInts);
            chain.push({ x: lx, y: ly, value, vector: [vx, vy], kind: ChangeKinds[kind], added, delta: [dx, dy] });
        }
        const sum = this.core.text(this.c.dervanel_story_text(-1));
        return {
            x, y, euclidean: euclidean !== 0, reachesEdge: reachesEdge !== 0, directSteps, diagonalSteps, changes,
            chain, sum: sum === '' ? null : sum,
        };
    }

    nextChange() {
        const pointer = this.c.dervanel_next_change();
        if (pointer === 0) return null;
        const [step, x, y, value, stage] = this.ints(pointer, 5);
        const squared = this.holdsSquared(stage);
        return { step, x, y, value, squared, valueText: this.valueText(value, stage, true) };
    }
}
