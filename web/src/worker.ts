// The core lives here, off the page's thread: a complete transform of a big
// grid takes longer than a frame. Each request changes the state as the
// window's handler would, then paints it as the window's view would.
import { loadCore, DemoEffect, DemoEvent, Field, LabelList, Limit, type Core, type DemoEventId, type DemoPhaseId, errorCore } from './generated/core.js';
import { EventCount, ModeCount, PhaseCount, tableIndex, type ControllerTable } from './controller';
import { LessonWorker } from './lesson_worker';
import { KeyWidth, type Answer, type CoreState, type Request } from './messages';
import { BlankInput, encodeGrid, gridFitsLink } from './link';
import { decodePixels } from './pictures';
import { ErrorSide } from './error_worker';
import type { ErrorRequest } from './error_messages';
import coreUrl from 'dervanel-core-wasm?url';
import { FramePool, isRecycled, type Recycled } from './frame_pool';
import { loadPnm } from './pnm';
import { MaskSide } from './mask_worker';
import { ExactSide } from './exact_worker';
import { exactTexts } from './exact_texts';
import { t, tellCore, useLanguage, type LanguageCode } from './i18n/language';

let core: Core;
// The page's box for the view; the core fits the grid's view in it.
let viewBox = 600;
let viewWidth = 600;
let viewHeight = 600;
let steps = 0;
let lesson: LessonWorker;
const frames = new FramePool();
let keyScale = -1; // of the colour key last sent
let projector = false; // the projector's view in place of the window's


// The grid as a link holds it: a blank grid drawn on or a picture, up to the
// link's limit (a pattern's grid, or a blank one not drawn on, the settings
// make again). Encoded again only when the grid has changed.
let linkGrid: { revision: number; text: string | null } = { revision: -1, text: null };
async function linkGridText(): Promise<string | null> {
    const w = core.get(Field.GridWidth);
    const h = core.get(Field.GridHeight);
    if (core.get(Field.Input) !== BlankInput || !gridFitsLink(w, h)) return null;
    const revision = core.get(Field.GridRevision);
    if (linkGrid.revision === revision) return linkGrid.text;
    const levels = errorCore(core).greyLevels();
    const [low, high] = [core.get(Field.GreyMin), core.get(Field.GreyMax)];
    const blank = w === h && w >= core.range(Field.Size, 0) && w <= core.range(Field.Size, 1) && levels.every((l) => l === 0) &&
        low === core.range(Field.Threshold, 0) && high === core.range(Field.Threshold, 1);
    linkGrid = { revision, text: blank ? null : await encodeGrid(levels, w) };
    return linkGrid.text;
}

function state(): CoreState {
    return {
        transform: core.get(Field.Transform),
        input: core.get(Field.Input),
        gridWidth: core.get(Field.GridWidth),
        gridHeight: core.get(Field.GridHeight),
        threshold: core.get(Field.Threshold),
        greyMin: core.get(Field.GreyMin),
        greyMax: core.get(Field.GreyMax),
        mode: core.get(Field.Mode),
        speed: core.get(Field.Speed),
        stage: core.get(Field.Stage),
        completeStage: core.get(Field.CompleteStage),
        shownStage: core.get(Field.ShownStage),
        steps,
        phase: core.get(Field.Phase) as DemoPhaseId,
        status: core.status(),
        viewWidth,
        viewHeight,
        colourScale: core.get(Field.ColourScale),
        linkGrid: null, // filled in once the request is done
    };
}

// The core's controller as a table, for the page to show a press or a change
// at once while its request is on the way.
function controllerTable(): ControllerTable {
    const table: ControllerTable = { next: [], effect: [], button: [], enabled: [] };
    for (let p = 0; p < PhaseCount; ++p) {
        const phase = p as DemoPhaseId;
        table.button.push(core.controlButton(phase));
        table.enabled.push(core.controlEnabled(phase));
        for (let mode = 0; mode < ModeCount; ++mode)
            for (let e = 0; e < EventCount; ++e) {
                const event = e as DemoEventId;
                const t = core.controlNext(phase, event, mode);
                const i = tableIndex(mode, phase, event);
                table.next[i] = t.phase;
                table.effect[i] = t.effect;
            }
    }
    return table;
}

// The steps a press or a tick asks for: along the timeline when one is open.
function makeSteps(count: number): void {
    if (exactSide.active) {
        steps = exactSide.step(count, steps);
        return;
    }
    if (lesson.open) {
        steps = lesson.step(count);
        return;
    }
    for (let i = 0; i < count && core.get(Field.Stage) < core.get(Field.CompleteStage); ++i) {
        core.step();
        ++steps;
    }
}

function answer(refused: string | null = null, painted = false): Answer {
    // A new grid may have a new shape: its view is fitted here, before anything is drawn.
    ({ width: viewWidth, height: viewHeight } = core.fitView(viewBox));
    const lessonView = exactSide.active ? exactSide.show(steps) : lesson.show(steps);
    if (lessonView.moved && lessonView.end !== null) core.controlMoved(lessonView.position, lessonView.end);
    const finished = core.finishPaint();
    const into = frames.take(4 * viewWidth * viewHeight);
    const rgba = projector ? core.renderProjector(viewWidth, viewHeight, into) : core.render(viewWidth, viewHeight, into);
    const errors = errorSide.extend(viewWidth, viewHeight, rgba ? { rgba, width: viewWidth, height: viewHeight } : null);
    const extended = { ...errors, ...exactSide.extend(viewWidth, viewHeight, errors.frame, lessonView.inspected) };
    const s = state();
    const key = s.colourScale !== keyScale ? core.distanceKey(KeyWidth, projector) ?? undefined : undefined;
    if (key) keyScale = s.colourScale;
    return {
        state: s,
        key,
        frame: extended.frame,
        cells: lesson.cellEdges(),
        finished,
        painted,
        refused,
        error: extended.error,
        lesson: lessonView,
        exact: extended.exact,
    };
}

// A picture the browser decodes, here, off the page's thread: the page has
// checked its size from the header already.
async function loadPicture(file: Blob, name: string): Promise<Answer> {
    const decoded = await decodePixels(file, { gridSide: core.limit(Limit.MaxGridSide), gridCells: core.limit(Limit.MaxGridCells) });
    if ('error' in decoded) return answer(t('explore.couldNotLoad', { name, why: decoded.error }));
    if (!core.loadPixels(decoded.rgba, decoded.width, decoded.height))
        return answer(t('explore.couldNotLoad', { name, why: t('explore.noMemory', { width: decoded.width, height: decoded.height }) }));
    lesson.forget();
    steps = 0;
    return { ...answer(), loaded: true };
}

function handle(request: Exclude<Request, ErrorRequest | { op: 'picture' }>): Answer {
    if (changesDemo(request)) lesson.forget();
    // The exact transform's steps are its own timeline's; it has no cell stories.
    if (exactSide.active && request.op === 'timeline') {
        const done = exactSide.move(request.move, steps);
        steps = done.steps;
        return answer(done.refused);
    }
    const asksStory = (request.op === 'inspect' && (request.pixel || request.cell)) || (request.op === 'predict' && request.on) ||
        request.op === 'reveal' || request.op === 'last-step';
    if (exactSide.active && asksStory) return answer(exactTexts.noStories);
    switch (request.op) {
        case 'start':
            core.start();
            keyScale = -1;
            viewBox = request.box;
            steps = 0;
            return {
                ...answer(),
                mask: maskSide.first(),
                labels: {
                    transforms: core.labels(LabelList.Transforms),
                    inputs: core.labels(LabelList.Inputs),
                    modes: core.labels(LabelList.Modes),
                    demoButton: core.labels(LabelList.DemoButton),
                    controller: controllerTable(),
                    captions: core.labels(LabelList.Captions),
                    units: core.labels(LabelList.Units),
                    ranges: {
                        size: [core.range(Field.Size, 0), core.range(Field.Size, 1)],
                        speed: [core.range(Field.Speed, 0), core.range(Field.Speed, 1)],
                        threshold: [core.range(Field.Threshold, 0), core.range(Field.Threshold, 1)],
                    },
                    limits: { gridSide: core.limit(Limit.MaxGridSide), gridCells: core.limit(Limit.MaxGridCells) },
                },
            };
        case 'set':
            if (request.field !== Field.Speed) steps = 0;
            core.set(request.field, request.value);
            return answer();
        case 'reset':
            core.reset();
            steps = 0;
            return answer();
        // The animation's ticks: steps while the controller says it runs.
        case 'step':
            if (core.control(DemoEvent.Tick) === DemoEffect.Step) makeSteps(request.count);
            return answer();
        case 'press':
            switch (core.control(DemoEvent.Press)) {
                case DemoEffect.Step:
                    makeSteps(1);
                    break;
                case DemoEffect.Reset:
                    lesson.forget();
                    core.reset();
                    steps = 0;
                    break;
            }
            return answer();
        case 'paint': {
            let painted = false;
            for (const p of request.points) painted = core.paint(p.x, p.y, viewWidth, viewHeight, p.set) || painted;
            if (painted) steps = 0;
            return answer(null, painted);
        }
        case 'view':
            viewBox = request.box;
            return answer();
        case 'projector':
            projector = request.on;
            keyScale = -1; // the key follows the scale shown
            return answer();
        case 'pixels':
            if (!core.loadPixels(request.rgba, request.width, request.height))
                return answer(
                    t('explore.couldNotLoad', { name: request.name, why: t('explore.noMemory', { width: request.width, height: request.height }) }),
                );
            steps = 0;
            return answer();
        case 'pnm': {
            const refused = loadPnm(core, request.file);
            if (refused) return answer(t('explore.couldNotLoad', { name: request.name, why: refused }));
            steps = 0;
            return { ...answer(), loaded: true };
        }
        case 'grey':
            if (!core.loadGrey(request.levels, request.width, request.height, request.threshold))
                return answer(t('worker.gridNoMemory'));
            steps = 0;
            return answer();
        case 'mask': {
            // A new mask restarts the transform; weights refused change nothing.
            const mask = maskSide.handle(request);
            if ((request.weights || request.balance) && !mask.refused) {
                lesson.forget();
                steps = 0;
            }
            return { ...answer(), mask };
        }
        case 'variant':
        case 'nearest': {
            const refused = exactSide.handle(request);
            if (request.op === 'variant') steps = 0;
            // The exact transform, or the nearest-edge layer, takes the view's place of the error layer.
            const layerOn = request.op === 'nearest' ? request.on : request.variant === 'exact';
            if (!refused && layerOn) void errorSide.handle({ op: 'layer', layer: 'distances' });
            return answer(refused);
        }
        case 'timeline':
        case 'inspect':
        case 'predict':
        case 'marks':
        case 'reveal':
        case 'line':
        case 'last-step': {
            const done = lesson.handle(request, steps);
            steps = done.steps;
            return answer(done.refused);
        }
    }
}

// Every request but a step, a new view size, the speed, the lessons' own and
// the error side's views resets or changes the demo behind the timeline's back.
function changesDemo(request: Request): boolean {
    if (request.op === 'set') return request.field !== Field.Speed;
    return !['step', 'press', 'view', 'projector', 'timeline', 'inspect', 'predict', 'marks', 'reveal', 'line', 'last-step', 'layer', 'compare', 'difference', 'mask', 'nearest'].includes(
        request.op,
    );
}

// One instance: the transforms shown side by side are demos of their own in it.
const coreModule = WebAssembly.compileStreaming(fetch(coreUrl));
const errorSide = new ErrorSide();
const maskSide = new MaskSide();
errorSide.followMask = (handle) => maskSide.follow(handle);
const exactSide = new ExactSide();
// The page's language comes with its first request; the core hears it before anything else.
let toldLanguage: ((code: LanguageCode) => void) | null = null;
const language = new Promise<LanguageCode>((resolve) => (toldLanguage = resolve));
const ready = Promise.all([loadCore(coreModule), language]).then(([loaded, language]) => {
    useLanguage(language);
    tellCore(loaded, language);
    core = loaded;
    errorSide.attach(core);
    maskSide.attach(core);
    exactSide.attach(core);
    lesson = new LessonWorker(core, () => ({ width: viewWidth, height: viewHeight }));
});

const errorOps: string[] = ['layer', 'compare', 'difference', 'lab'] satisfies ErrorRequest['op'][];
function isErrorRequest(request: Request): request is ErrorRequest {
    return errorOps.includes(request.op);
}

self.onmessage = async (event: MessageEvent<Request | Recycled>) => {
    const request = event.data;
    if (isRecycled(request)) return frames.give(request.buffer);
    if (toldLanguage) {
        toldLanguage(request.op === 'start' ? request.language ?? 'en' : 'en');
        toldLanguage = null;
    }
    await ready;
    if (isErrorRequest(request) && changesDemo(request)) {
        lesson.forget();
        steps = 0;
    }
    // The error layer takes the nearest-edge layer's place; the exact transform has none.
    const errorLayer = isErrorRequest(request) && request.op === 'layer' && request.layer === 'error';
    if (errorLayer && !exactSide.active) exactSide.leaveLayer();
    const reply = errorLayer && exactSide.active ? answer(exactTexts.noErrorLayer)
        : isErrorRequest(request) ? answer(await errorSide.handle(request))
        : request.op === 'picture' ? await loadPicture(request.file, request.name) : handle(request);
    reply.state.linkGrid = await linkGridText();
    if (request.op === 'start') reply.error!.lab = errorSide.labEntries();
    const transfer = [reply.frame, reply.key ? { rgba: reply.key } : null, ...(reply.error?.panels.map((p) => p.frame) ?? []), reply.error?.difference?.frame]
        .filter((f) => f).map((f) => f!.rgba.buffer);
    (self as unknown as Worker).postMessage(reply, transfer as Transferable[]);
};
