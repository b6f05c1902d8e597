// The worker's side of how exact the transforms are: the error layer in place
// of the view, other transforms of the same grid in step with the main one
// (each a demo of its own in the main core's instance), a difference map
// between two of them, and the failure lab's presets.
import { Field, type Core, type Demo, demoErrors, errorCore, Measured, NoValue, type DemoErrors, type ErrorCore, type Figures } from './generated/core.js';
import { EightPoint, MaxCompared, MendedEightPoint, type ErrorAnswer, type ErrorRequest, type Layer, type Panel, type Picture } from './error_messages';
import labText from '../../lesson/failure_lab_layouts.txt?raw';
import { t } from './i18n/language';



interface Follower {
    transform: number;
    demo: Demo;
    error: DemoErrors;
    steps: number;
    revision: number; // of the main core's grid it last took, -1 before the first
    threshold: number;
    figures?: Figures | null; // its last measure, until it moves or restarts
}

export class ErrorSide {
    private main!: Core;
    private mainError!: ErrorCore;
    private layer: Layer = 'distances';
    private followers: Follower[] = [];
    private pair: [number, number] | null = null;
    private labShown: number | null = null;
    private labRevision = -1; // of the main core's grid when the preset was loaded
    private lab: ErrorAnswer['lab'] = [];
    // Puts a demo beside the main one on the main one's chamfer mask; true when that restarted it.
    followMask: (handle: number) => boolean = () => false;

    attach(core: Core): void {
        this.main = core;
        this.mainError = errorCore(core);
        const count = this.mainError.readLab(labText);
        this.lab = Array.from({ length: count }, (_, i) => ({
            name: this.mainError.labText(i, 0)!,
            why: this.mainError.labText(i, 1)!,
            claim: this.mainError.labText(i, 2)!,
            title: this.mainError.labText(i, 3)!,
        }));
    }

    // Does one of the page's requests about errors: null, or why it changed
    // nothing.
    async handle(request: ErrorRequest): Promise<string | null> {
        switch (request.op) {
            case 'layer':
                if (request.layer === 'error') {
                    const why = this.whyNoLayer();
                    if (why) return why;
                }
                this.layer = request.layer;
                return null;
            case 'compare':
                return this.compare(request.transforms);
            case 'difference':
                if (request.pair && !request.pair.every((t) => this.shown().includes(t)))
                    return t('worker.differenceNeedsTwo');
                this.pair = request.pair && request.pair[0] !== request.pair[1] ? request.pair : null;
                return null;
            case 'lab':
                if (!this.mainError.loadLab(request.index)) return t('worker.presetNotLoaded');
                this.labShown = request.index;
                this.labRevision = this.main.get(Field.GridRevision);
                this.layer = 'error';
                return null;
        }
    }

    private whyNoLayer(): string | null {
        switch (this.mainError.measure()) {
            case Measured.Done:
                return null;
            case Measured.TooBig:
                return t('worker.layerTooBig');
            default:
                return t('worker.layerNeedsEnd');
        }
    }

    // The main demo's transform as the side by side names it: the mended rule apart from the defined one.
    private mainTransform(): number {
        const transform = this.main.get(Field.Transform);
        return transform === EightPoint && this.main.mended() ? MendedEightPoint : transform;
    }

    private shown(): number[] {
        return [this.mainTransform(), ...this.followers.map((f) => f.transform)];
    }

    private async compare(transforms: number[]): Promise<string | null> {
        const mainTransform = this.mainTransform();
        const wanted = [...new Set(transforms)].filter((t) => t !== mainTransform);
        if (wanted.length > MaxCompared) return t('worker.atMost', { count: MaxCompared + 1 });
        const added: Follower[] = [];
        for (const transform of wanted) {
            if (this.followers.some((f) => f.transform === transform)) continue;
            const demo = this.main.newDemo();
            demo.set(Field.Mode, 1);
            const follower = { transform, demo, error: demoErrors(demo), steps: 0, revision: -1, threshold: -1 };
            added.push(follower);
            if (!this.takeGrid(follower)) {
                for (const f of added) f.demo.free();
                return t('worker.tooBigToCompare');
            }
        }
        const all = [...this.followers, ...added];
        for (const f of this.followers.filter((g) => !wanted.includes(g.transform))) f.demo.free();
        this.followers = wanted.map((t) => all.find((f) => f.transform === t)!);
        if (this.pair && !this.pair.every((t) => this.shown().includes(t))) this.pair = null;
        return null;
    }

    // Gives a follower the main core's grid unless it has it already; false
    // when it does not fit in memory.
    private takeGrid(f: Follower): boolean {
        const m = this.main;
        const threshold = m.get(Field.Threshold);
        const revision = m.get(Field.GridRevision);
        if (f.revision === revision && f.threshold === threshold) return true;
        const grey = this.mainError.greyLevels();
        if (!f.demo.loadGrey(grey, m.get(Field.GridWidth), m.get(Field.GridHeight), threshold)) return false;
        f.revision = revision;
        f.threshold = threshold;
        this.restart(f);
        return true;
    }

    // A follower back at its reset: its steps and its last measure gone.
    private restart(f: Follower): void {
        f.steps = 0;
        f.figures = undefined;
    }

    // Brings a follower to the main core's grid and settings, then in step.
    private follow(f: Follower): void {
        const m = this.main;
        if (f.demo.get(Field.Mode) !== m.get(Field.Mode)) {
            f.demo.set(Field.Mode, m.get(Field.Mode));
            this.restart(f);
        }
        const mended = f.transform === MendedEightPoint;
        const transform = mended ? EightPoint : f.transform;
        if (f.demo.get(Field.Transform) !== transform) {
            f.demo.set(Field.Transform, transform);
            this.restart(f);
        }
        if (f.demo.mended() !== mended) {
            f.demo.setMended(mended);
            this.restart(f);
        }
        if (this.followMask(f.demo.handle)) this.restart(f);
        const from = f.steps;
        f.steps = f.error.follow(m.get(Field.Transform), m.get(Field.Stage), m.get(Field.ScanX), m.get(Field.ScanY), f.steps);
        // A move makes its last measure stale, as a restart does (restart).
        if (f.steps !== from) f.figures = undefined;
        f.demo.finishPaint();
    }

    // What the answer adds, once the main core has done the request and been
    // painted; `frame` is the main view as the core draws it.
    extend(width: number, height: number, frame: Picture | null): { frame: Picture | null; error: ErrorAnswer } {
        if (this.labShown !== null && this.main.get(Field.GridRevision) !== this.labRevision) this.labShown = null;
        const error: ErrorAnswer = {
            layer: 'distances', figures: null, ringFigures: null, ringWhy: '', legendHeight: this.mainError.legendHeight(), worst: null, panels: [],
            difference: null, labShown: this.labShown, notice: null,
        };
        if (this.layer === 'error' && this.mainError.measure() === Measured.Done) {
            const rgba = this.mainError.render(width, height);
            if (rgba) frame = { rgba, width, height: height + this.mainError.legendHeight() };
            error.layer = 'error';
            error.figures = this.mainError.regionFigures(1);
            error.ringFigures = this.mainError.regionFigures(2);
            error.ringWhy = this.mainError.ringWhy();
            error.worst = this.worstCell();
        } else this.layer = 'distances';
        // The main transform may have changed to one shown beside it.
        const mainTransform = this.mainTransform();
        for (const f of this.followers.filter((g) => g.transform === mainTransform)) f.demo.free();
        this.followers = this.followers.filter((f) => f.transform !== mainTransform);
        if (this.pair && !this.pair.every((t) => this.shown().includes(t))) this.pair = null;
        const panelWidth = Math.max(1, Math.round(width / 2));
        const panelHeight = Math.max(1, Math.round(height / 2));
        // A grid too big for every demo leaves the side by side.
        const dropped = this.followers.filter((f) => !this.takeGrid(f));
        if (dropped.length > 0) {
            this.followers = this.followers.filter((f) => !dropped.includes(f));
            for (const f of dropped) f.demo.free();
            if (this.pair && !this.pair.every((t) => this.shown().includes(t))) this.pair = null;
            error.notice = t('worker.tooBigToCompare');
        }
        for (const f of this.followers) {
            this.follow(f);
            const rgba = f.demo.render(panelWidth, panelHeight);
            const panel: Panel = {
                transform: f.transform, steps: f.steps, stage: f.demo.get(Field.Stage),
                frame: rgba ? { rgba, width: panelWidth, height: panelHeight } : null,
                figures: error.layer === 'error' ? this.panelFigures(f) : null,
            };
            error.panels.push(panel);
        }
        if (this.pair) error.difference = { pair: this.pair, frame: this.differenceMap(this.pair, panelWidth, panelHeight) };
        return { frame, error };
    }

    labEntries(): ErrorAnswer['lab'] {
        return this.lab;
    }

    // A panel's own figures, of its finished interior as the main view's are; null before it finishes.
    private panelFigures(f: Follower): Figures | null {
        if (f.figures === undefined) f.figures = f.error.measure() === Measured.Done ? f.error.regionFigures(1) : null;
        return f.figures;
    }

    private errorsOf(transform: number): DemoErrors | null {
        if (this.mainTransform() === transform) return this.mainError;
        return this.followers.find((g) => g.transform === transform)?.error ?? null;
    }

    private differenceMap(pair: [number, number], width: number, height: number): Picture | null {
        const first = this.errorsOf(pair[0]);
        const second = this.errorsOf(pair[1]);
        if (!first || !second) return null;
        const rgba = second.difference(first.tenths(), width, height);
        return rgba ? { rgba, width, height: height + second.legendHeight() } : null;
    }

    private worstCell(): ErrorAnswer['worst'] {
        const e = this.mainError;
        // The interior's, as the layer frames it; the whole grid's without an interior edge point.
        const interior = e.regionFigures(1);
        const figures = interior.Cells > 0 ? interior : e.figures();
        const x = figures.WorstX;
        const y = figures.WorstY;
        if (x < 0 || y < 0) return null;
        const exact = e.exactCell(x, y);
        const error = e.errorCell(x, y);
        if (exact === NoValue || error === NoValue) return null;
        // The map as lengths in tenths of a pixel, as the layer reads it (a chamfer mask's too).
        const transformTenths = e.tenths()[y * this.main.get(Field.GridWidth) + x];
        return { x, y, transformTenths, exactTenths: exact, errorTenths: error };
    }
}
