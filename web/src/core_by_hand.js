// What the core's description (web/core/binding.txt) cannot say, over the
// methods web/core/make_binding.py makes from it: results put together from
// several calls, loops over a list the core counts, and the lessons' records
// turned into the page's words and vectors. Each object's methods join the
// class of its name in ./generated/core.js; types in core_by_hand.d.ts.
import { Figure, MaskFigure, MaskLimit } from './generated/binding.js';

const Verdicts = ['better', 'tie', 'worse'];
const ChangeKinds = ['seeding', 'scan', 'roots', 'border'];

// A base the mended rule took from across the edge: the neighbour's magnitude
// with the cell's sign, "|-25|" inside, "-|25|" outside, as the tool writes it.
function magnitudeText(plain, inside) {
    return `${inside ? '' : '-'}|${plain}|`;
}

// Texts by index until the core has no more.
function listed(text) {
    const texts = [];
    for (let t; (t = text(texts.length)) !== null;) texts.push(t);
    return texts;
}

function figuresOf(figure) {
    return Object.fromEntries(Object.entries(Figure).map(([name, id]) => [name, figure(id)]));
}

export const byHand = {
    Core: {
        controlNext(phase, event, mode) {
            return { phase: this.controlNextPhase(phase, event, mode), effect: this.controlEffect(phase, event, mode) };
        },
        distanceKey(width, projector = false) {
            return projector ? this.projectorKey(width) : this.viewKey(width);
        },
        labels(list) {
            return listed((i) => this.label(list, i));
        },
        loadPnm(file, maxPixels) {
            return { result: this.pnmRead(file, maxPixels), ...this.pnmSize() };
        },
    },

    Demo: {
        free() {
            this.freeHandle();
            this.handle = -1;
        },
    },

    DemoErrors: {
        // A measure of the demo's own, kept apart from the page's.
        regionFigures(region) {
            return figuresOf((id) => this.regionFigure(region, id));
        },
    },

    ErrorCore: {
        figures() {
            return figuresOf((id) => this.figure(id));
        },
        regionFigures(region) {
            return figuresOf((id) => this.regionFigure(region, id));
        },
    },

    Lessons: {
        // Where each column and row starts in the view, each axis's end last; kept
        // while the grid and the view keep their sizes.
        cellEdges(gridWidth, gridHeight, viewWidth, viewHeight) {
            const shape = `${gridWidth} ${gridHeight} ${viewWidth} ${viewHeight}`;
            if (this.edgesShape !== shape) {
                const axis = (cells, pixels) => Int32Array.from({ length: cells + 1 }, (_, k) => this.cellEdge(k, cells, pixels));
                this.edges = { columns: axis(gridWidth, viewWidth), rows: axis(gridHeight, viewHeight) };
                this.edgesShape = shape;
            }
            return this.edges;
        },
        get isOpen() {
            return this.end() >= 0;
        },
        holdsSquared(stage) {
            return this.valueUnit(stage) === 2;
        },
        // A chamfer mask of the learner's own: its values are its half steps.
        holdsHalfSteps(stage) {
            return this.valueUnit(stage) === 3;
        },
        // A value held at `stage`, in words: long, or for a table whose heading
        // names the unit. Signs are plain numbers.
        valueText(value, stage, long) {
            const forms = [[0, 0], [0, 1], [3, 2], [0, 6]][this.valueUnit(stage)];
            return this.quantity(forms[long ? 1 : 0], value);
        },
        vectorText([x, y]) {
            return this.quantity(4, x, y);
        },

        candidates() {
            const h = this.candidatesRecord();
            if (h === null) return null;
            const candidates = h.candidates.map((k) => ({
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
            }));
            return {
                scanStep: h.scanStep !== 0, euclidean: h.euclidean !== 0, stage: h.stage, stageName: this.stageName(h.stage),
                x: h.x, y: h.y, cellValue: h.cellValue, cellVector: [h.cellVx, h.cellVy], edgeCell: h.edgeCell !== 0,
                addsStep: h.addsStep !== 0, winner: h.winner < 0 ? null : h.winner, result: h.result,
                resultVector: [h.resultVx, h.resultVy], candidates,
                squared: this.holdsSquared(h.stage), halfSteps: this.holdsHalfSteps(h.stage),
                texts: { cellValue: this.valueText(h.cellValue, h.stage, true), result: this.valueText(h.result, h.stage, true) },
            };
        },

        // Null for a cell outside the grid, or with no timeline open.
        story(cellX, cellY) {
            const h = this.storyRecord(cellX, cellY);
            if (h === null) return null;
            const changes = h.changes.map((c, i) => {
                const from = c.fromX < 0 ? null : [c.fromX, c.fromY];
                const kind = ChangeKinds[c.kind];
                return {
                    step: c.step, stage: c.stage, kind, label: this.storyText(i),
                    before: c.before, after: c.after, vectorBefore: [c.beforeVx, c.beforeVy], vectorAfter: [c.afterVx, c.afterVy],
                    from, neighbour: from ? this.neighbourName(c.fromX - h.x, c.fromY - h.y) : null,
                    neighbourValue: c.neighbourValue, added: c.added, fromMagnitude: c.fromMagnitude !== 0,
                    // The roots (and the border pass after them) leave lengths.
                    texts: {
                        before: this.valueText(c.before, kind === 'border' ? c.stage + 1 : c.stage, false),
                        after: this.valueText(c.after, ['roots', 'border'].includes(kind) ? c.stage + 1 : c.stage, false),
                        neighbourValue: c.fromMagnitude
                            ? magnitudeText(this.quantity(0, c.neighbourValue), c.after > 0) : this.quantity(0, c.neighbourValue),
                        vectorBefore: this.vectorText([c.beforeVx, c.beforeVy]), vectorAfter: this.vectorText([c.afterVx, c.afterVy]),
                    },
                };
            });
            const chain = h.chain.map((l) => ({
                x: l.x, y: l.y, value: l.value, vector: [l.vx, l.vy], kind: ChangeKinds[l.kind], added: l.added,
                delta: [l.deltaX, l.deltaY],
            }));
            const sum = this.storyText(-1);
            const stepCounts = this.storyText(-2);
            return {
                x: h.x, y: h.y, euclidean: h.euclidean !== 0, reachesEdge: h.reachesEdge !== 0, directSteps: h.directSteps,
                diagonalSteps: h.diagonalSteps, changes, chain, sum: sum === '' ? null : sum,
                stepCounts: stepCounts === '' ? null : stepCounts,
            };
        },

        nextChange() {
            const n = this.nextChangeRecord();
            if (n === null) return null;
            const { step, x, y, value, stage } = n;
            return {
                step, x, y, value, squared: this.holdsSquared(stage), halfSteps: this.holdsHalfSteps(stage),
                valueText: this.valueText(value, stage, true),
            };
        },
    },

    Course: {
        // The page's demo's own lines, its mask's weights or the mended rule in them.
        demoPseudocode() {
            return Array.from({ length: this.demoPseudocodeCount() }, (_, i) => this.demoPseudocodeText(i));
        },
        pseudocode(transform) {
            return Array.from({ length: this.pseudocodeCount(transform) }, (_, i) => this.pseudocodeText(transform, i));
        },
        makeExercise(kind, transform, seed, size) {
            if (!this.exerciseMake(kind, transform, seed, size)) return null;
            return {
                question: this.exerciseText(0),
                working: this.exerciseText(1),
                choices: listed((i) => this.exerciseText(2 + i)),
                x: this.exerciseNumber(0),
                y: this.exerciseNumber(1),
                shownSteps: this.exerciseNumber(2),
            };
        },
    },

    Teacher: {
        // The language (Language) of the texts the teacher's module makes from now on.
        setLanguage(language) {
            this.on.setLanguage(language);
        },
        // The sheet's HTML, or { error } for settings the tool would refuse. The
        // grid is made from the seed, or is built-in input `input` at `threshold`.
        worksheet({ seed, width, height, level, transform, input = -1, threshold = 0 }) {
            const html = this.worksheetHtml(seed, width, height, level, transform, input, threshold);
            return html === null ? { error: this.error() } : { html };
        },
        // The entries' titles, sentences and states, or { error } ("line 7: ...")
        // with the sequence read before kept.
        readSequence(text) {
            const count = this.sequenceRead(text);
            if (count === null) return { error: 'the file is too large' };
            if (count < 0) return { error: this.error() };
            return { entries: this.entries() };
        },
        entries() {
            return Array.from({ length: this.sequenceCount() }, (_, i) => ({
                title: this.sequenceText(i, 0), text: this.sequenceText(i, 1), state: this.sequenceText(i, 2),
            }));
        },
        // A state of the page's settings as an entry's options, or null.
        stateOptions({ transform, input, width, height, threshold, mode, steps }) {
            return this.stateOptionsOf(transform, input, width, height, threshold, mode, steps);
        },
        // Entry `entry` drawn at width x height as --render draws it (an error
        // layer adds its legend below): { rgba, width, height, status }, or null.
        show(entry, width, height) {
            const pictureHeight = this.sequenceShow(entry, width, height);
            if (pictureHeight === 0) return null;
            const rgba = this.sequencePixels(width, pictureHeight);
            return { rgba, width, height: pictureHeight, status: this.sequenceStatus() };
        },
    },
    Masks: {
        // The weights a mask may have and the grid sides M it is measured on.
        limits() {
            return {
                maxWeight: this.limit(MaskLimit.MaxWeight), defaultM: this.limit(MaskLimit.DefaultM),
                minM: this.limit(MaskLimit.MinM), maxM: this.limit(MaskLimit.MaxM), transform: this.limit(MaskLimit.Transform),
            };
        },
        presets() {
            return Array.from({ length: this.presetCount() }, (_, i) => ({
                name: this.presetName(i), keyword: this.presetKeyword(i),
                weights: [0, 1, 2].map((w) => this.presetWeight(i, w)),
            }));
        },
        // Demo `handle`'s mask (0: the core's own): set, refused when not a mask, and read.
        set(handle, [direct, diagonal, knight]) {
            return this.setWeights(handle, direct, diagonal, knight);
        },
        get(handle) {
            return [0, 1, 2].map((w) => this.weight(handle, w));
        },
        hasOwn(handle) {
            return this.weight(handle, 3) === 1;
        },
        polygon([direct, diagonal, knight]) {
            return Array.from({ length: this.polygonCount(direct, diagonal, knight) },
                (_, i) => [this.polygonPoint(i, 0), this.polygonPoint(i, 1)]);
        },
        // The mask's figures on an M x M grid, or null for weights that are not a mask.
        figures([direct, diagonal, knight], M) {
            const figure = (f) => this.figure(direct, diagonal, knight, M, f);
            const relativeError = figure(MaskFigure.RelativeError);
            if (relativeError < 0) return null;
            return { M, relativeError, worstDeviation: figure(MaskFigure.WorstDeviation), worstOverM: figure(MaskFigure.WorstOverM) };
        },
        balance(M) {
            const diagonal = this.balancePart(M, 1);
            if (diagonal < 0) return null;
            return {
                M, direct: this.balancePart(M, 0), diagonal, overM: this.balancePart(M, 2),
                weights: [this.balancedWeight(M, 0), this.balancedWeight(M, 1), 0],
            };
        },
    },

    Exact: {
        // The work of the step that led to the position, or null: a column's
        // distances, or a row's parabolas, envelope pieces and values along it.
        step() {
            const pointer = this.stepAt();
            if (pointer === 0) return null;
            const ints = (count) => Array.from(this.core.intsAt(pointer, count));
            const [kind, line] = ints(2);
            if (kind === 1) {
                const [, , n, g] = ints(4);
                const all = ints(4 + n + g);
                return { kind: 'column', column: line, cells: all.slice(4, 4 + n), gap: all.slice(4 + n) };
            }
            const [, , p, e, q] = ints(5);
            const all = ints(5 + 2 * p + 2 * e + p * q + q);
            let at = 5;
            const parabolas = [];
            for (let i = 0; i < p; ++i, at += 2) parabolas.push({ column: all[at], height: all[at + 1], values: [] });
            const envelope = [];
            for (let i = 0; i < e; ++i, at += 2) envelope.push({ fromCell: all[at], column: all[at + 1] });
            for (const parabola of parabolas) {
                parabola.values = all.slice(at, at + q);
                at += q;
            }
            return { kind: 'row', row: line, places: q, parabolas, envelope, lowest: all.slice(at, at + q) };
        },
        // A cell's nearest edge point and the transform's own, in half pixels, or null.
        nearestCell(x, y) {
            const pointer = this.nearestCellAt(x, y);
            if (pointer === 0) return null;
            const [ex, ey, tx, ty, missed] = this.core.intsAt(pointer, 5);
            const point = (px, py) => (px < 0 ? null : { x: px, y: py });
            return { exact: point(ex, ey), own: point(tx, ty), missed: missed === 1 };
        },
    },
};
