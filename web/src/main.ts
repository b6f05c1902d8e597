// The page: the window's controls as the browser's own, the view as a canvas
// of the core's pixels, and the demo's controller between them.
import { CoreBridge } from './bridge';
import { RequestJournal } from './request_journal';
import { PageController } from './controller';
import { DemoEffect, DemoEvent, Field, type FieldId } from './generated/core.js';
import { LessonPage } from './lesson_page';
import { type Lesson } from './link';
import { PageLink } from './link_page';
import type { Answer, CoreState, Labels, Request } from './messages';
import { pictureRefusal, saveCanvas } from './pictures';
import { ErrorPage } from './error_page';
import { isPnm, pnmRequest } from './pnm';
import { type Views } from './link_views';
import { EightPoint, MaxCompared, MendedEightPoint } from './error_messages';
import { exploreShown, stateOfLink } from './site/explore_hook';
import { DistanceKey } from './distance_key';
import { projectorPart, readProjector } from './projector_link';
import { ExactPage } from './exact_page';
import { inputEntry, modeChangedBy, modeNote, sizeText, type GridSource } from './page_state';
import { MaskPage } from './mask_page';
import { pageLanguage, t } from './i18n/language';
import { pageElement as element, type PageId } from './page_elements';
import('./sequence/explore_buttons').then((m) => m.attachTeacherButtons());

const CompleteTransform = 0;
const ViewBox = 600; // the window's view at start-up, in pixels

const canvas = element<HTMLCanvasElement>('view');
const controls = {
    transform: element<HTMLSelectElement>('transform'),
    input: element<HTMLSelectElement>('input'),
    size: element<HTMLInputElement>('size'),
    threshold: element<HTMLInputElement>('threshold'),
    mode: element<HTMLSelectElement>('mode'),
    speed: element<HTMLInputElement>('speed'),
};
const demoButton = element<HTMLButtonElement>('demo-button');
const erase = element<HTMLInputElement>('erase');
const message = element<HTMLParagraphElement>('message');
const statusLine = element<HTMLParagraphElement>('status');
const note = element<HTMLParagraphElement>('note');

let labels: Labels;
let ranges: Labels['ranges'];
let core: CoreState | null = null;
const demo = new PageController();
let epoch = 0; // counts restarts; answers to older requests do not move the controller
let frame: Answer['frame'] = null;
let drawScheduled = false;
let viewBox = ViewBox; // the core fits the grid's view in it
const animation = { running: false, last: 0 };
// The link the page was opened with; the address shows the page's own state
// only once that has been read.
const openedWith = stateOfLink(location.hash);
let linkRead = false;
let source: GridSource = { kind: 'pattern' };
let projector = false;
let modeSetByControl = false; // the last mode change came from the mode's own control
let lastOp = ''; // of the request last sent
let pendingPicture: string | null = null; // a picture asked for, until its answer
const link = new PageLink({
    ranges: () => ({
        transforms: labels.transforms.length, inputs: labels.inputs.length, modes: labels.modes.length,
        size: ranges.size, speed: ranges.speed, threshold: ranges.threshold, presets: errorPage.presetCount,
        defaults: startup!,
    }),
    viewLimits: (l) => ({
        // Side by side, the mended 8-point rule follows the window's transforms.
        transforms: MendedEightPoint + 1, mainTransform: l.transform, maxCompared: MaxCompared,
        presets: errorPage.presetCount, width: l.width, height: l.height, mended: { of: EightPoint, as: MendedEightPoint },
    }),
    apply: applyLesson,
});
let startup: Omit<Lesson, 'levels'> | null = null;

const bridge = new CoreBridge(onAnswer, new RequestJournal({ speed: Field.Speed, gridFields: [Field.Input, Field.Size] }));
const key = new DistanceKey();
const maskPage = new MaskPage({
    send, restart,
    say: (text) => {
        message.textContent = text;
    },
});
const errorPage = new ErrorPage({ send, change });
const exactPage = new ExactPage({ send, restart: () => restart(), select: controls.transform, statusLine });
const lessons = new LessonPage({
    send, canvas, message,
    busy: () => bridge.busy,
    beforeMove: () => {
        animation.running = false;
    },
});

function send(request: Request): void {
    canvas.dataset.ready = 'false';
    lastOp = request.op;
    // A note on the mode tells of the request before; a new change makes it old.
    if (['set', 'reset', 'step', 'paint', 'pixels', 'picture', 'pnm', 'grey'].includes(request.op)) note.textContent = '';
    if (request.op === 'set' && (request.field === Field.Input || request.field === Field.Size)) source = { kind: 'pattern' };
    bridge.send(request, epoch);
}

// The page's layout gives the view its room (#view-box's width); the core
// draws at least as many pixels as the window's view at start-up, unless the
// window is narrower, so the canvas is never stretched past its pixels.
function shownBox(): number {
    return Math.max(100, element('view-box').clientWidth);
}

// The box the core fits the grid's view in: cells square, the longer side
// filling it, a thin grid's short side never below the smallest view.
function boxForView(): number {
    return Math.max(shownBox(), Math.min(ViewBox, document.documentElement.clientWidth - 16));
}

// The canvas and its overlay take the room the layout gives them, in the
// shape of the view the core fitted.
function showViewSize(): void {
    if (!core) return;
    const longer = Math.max(core.viewWidth, core.viewHeight, 1);
    const width = Math.round((shownBox() * core.viewWidth) / longer);
    for (const c of [canvas, element('overlay')]) c.style.width = `${width}px`;
}

// Asks for the view again when the window's width or the view's size changed.
// The core fits the grid's view in the box; a view of a new size is asked for
// once more, so the finished demo on it counts as shown.
let view = { width: ViewBox, height: ViewBox };
function fitView(): void {
    if (!core) return;
    showViewSize();
    const wanted = boxForView();
    if (wanted !== viewBox || core.viewWidth !== view.width || core.viewHeight !== view.height) {
        viewBox = wanted;
        view = { width: core.viewWidth, height: core.viewHeight };
        send({ op: 'view', box: viewBox });
    }
}

function fill(select: HTMLSelectElement, entries: string[]): void {
    select.replaceChildren(...entries.map((text, i) => new Option(text, String(i))));
}

function showLabels(l: Labels): void {
    fill(controls.transform, l.transforms);
    exactPage.addChoices();
    fill(controls.input, l.inputs);
    fill(controls.mode, l.modes);
    const [transformGroup, demoGroup, size, threshold, speed] = l.captions;
    element('transform-group').textContent = transformGroup;
    element('demo-group').textContent = demoGroup;
    element('size-caption').textContent = size;
    element('threshold-caption').textContent = threshold;
    element('speed-caption').textContent = t('explore.speedCaption', { speed: speed.replace(/:$/, '') });
}

function showButton(): void {
    demoButton.textContent = labels.demoButton[demo.button];
    demoButton.disabled = !demo.enabled;
}

function showSlider(input: HTMLInputElement, low: number, high: number, value: number): void {
    input.min = String(low);
    input.max = String(high);
    input.value = String(value);
    showSliderValue(input);
}

// The speed is the window's: milliseconds a step, so the page names the unit
// and shows its slider fastest on the right.
function showSliderValue(input: HTMLInputElement): void {
    element(`${input.id}-value` as PageId).textContent = input === controls.speed ? t('explore.speedValue', { ms: input.value }) : input.value;
}

// The controls follow the core once no change is on its way, so a slider being
// dragged is never pulled back.
function showSettings(s: CoreState): void {
    controls.transform.value = String(s.transform);
    exactPage.showChoice();
    // A picture or a preset is no pattern: the input choice names it.
    const entry = inputEntry(source);
    controls.input.querySelector('option[data-source]')?.remove();
    if (entry) {
        const option = new Option(entry, 'source');
        option.dataset.source = '';
        option.disabled = true;
        controls.input.append(option);
        controls.input.value = 'source';
    } else controls.input.value = String(s.input);
    controls.mode.value = String(s.mode);
    showSlider(controls.size, ...ranges.size, s.gridWidth);
    element('size-value').textContent = sizeText(source, s.gridWidth, s.gridHeight, ranges.size);
    showSlider(controls.threshold, s.greyMin, s.greyMax, s.threshold);
    showSlider(controls.speed, ...ranges.speed, s.speed);
}

function draw(): void {
    drawScheduled = false;
    if (!frame) return;
    if (canvas.width !== frame.width || canvas.height !== frame.height) {
        canvas.width = frame.width;
        canvas.height = frame.height;
    }
    canvas.getContext('2d')!.putImageData(new ImageData(frame.rgba, frame.width, frame.height), 0, 0);
    bridge.recycle(frame.rgba.buffer);
    frame = null;
    // For the tests: the grid's size, and whether the view shows every change asked for.
    if (core) Object.assign(canvas.dataset, { gridWidth: String(core.gridWidth), gridHeight: String(core.gridHeight) });
    // Not before the link has been read: until then the view shows the defaults, not the state asked for.
    if (!bridge.busy && linkRead) canvas.dataset.ready = 'true';
}

function onAnswer(answer: Answer, answerEpoch: number): void {
    if (answer.labels) {
        labels = answer.labels;
        ranges = labels.ranges;
        demo.setTable(labels.controller);
        showLabels(labels);
        errorPage.setTransforms(labels.transforms);
        key.setWords(labels.units);
    }
    if (core && answer.state.mode !== core.mode && !modeSetByControl && linkRead) {
        const why = modeChangedBy(lastOp);
        if (why) note.textContent = modeNote(labels.modes[answer.state.mode], why);
    }
    if (core && answer.state.mode !== core.mode) modeSetByControl = false;
    core = answer.state;
    errorPage.show(answer);
    maskPage.show(answer);
    const preset = errorPage.shownPreset;
    if (preset) source = { kind: 'preset', name: preset };
    else if (source.kind === 'preset') source = { kind: 'pattern' };
    key.show(answer.key, core.colourScale, answer.error?.layer === 'error' || answer.exact?.nearest.on === true);
    if (answer.frame) {
        if (frame) bridge.recycle(frame.rgba.buffer);
        frame = answer.frame;
        if (!drawScheduled) {
            drawScheduled = true;
            requestAnimationFrame(draw);
        }
    }
    statusLine.textContent = core.status;
    lessons.show(answer);
    exactPage.show(answer);
    if (answer.refused) message.textContent = answer.refused;
    if (pendingPicture !== null && ['pixels', 'picture', 'pnm'].includes(lastOp)) {
        if (!answer.refused) source = { kind: 'picture', name: pendingPicture };
        pendingPicture = null;
    }
    if (answer.painted || answer.loaded) restart();
    // The worker's controller is the one: once every change has been
    // answered, or when an answer shows the end or a move along the timeline.
    if (answerEpoch === epoch && (answer.finished || answer.lesson.moved || !bridge.busy)) {
        demo.phase = core.phase;
        if (!demo.running) animation.running = false;
    }
    showButton();
    fitView();
    if (!bridge.busy) {
        showSettings(core);
        if (linkRead && !animation.running && exploreShown())
            link.write(core, { ...errorPage.views(), ...lessons.views(), ...exactPage.views() }, projectorPart(projector) + maskPage.linkPart(core.transform));
    }
}

// What the window's RestartDemo does to the controller: the reset itself
// happens in the core with the change that asked for it.
function restart(): void {
    ++epoch;
    animation.running = false;
    demo.expect(DemoEvent.Restart, core?.mode ?? CompleteTransform);
    showButton();
}

function change(field: FieldId, value: number, byControl = true): void {
    message.textContent = '';
    if (field === Field.Mode) modeSetByControl = byControl;
    if (field === Field.Mode) {
        ++epoch;
        animation.running = false;
        demo.expect(DemoEvent.ModeChanged, value);
        showButton();
    } else if (field !== Field.Speed) restart();
    send({ op: 'set', field, value });
}

function press(): void {
    if (!core || !demo.enabled) return;
    // The worker's controller makes the step or the reset the press asks for.
    if (demo.expect(DemoEvent.Press, core.mode) === DemoEffect.Reset) ++epoch;
    send({ op: 'press' });
    if (demo.running && !animation.running) {
        animation.running = true;
        animation.last = performance.now();
        requestAnimationFrame(tick);
    }
    if (!demo.running) animation.running = false;
    showButton();
}

// One step per `speed` milliseconds, asked for once a display frame.
function tick(now: number): void {
    if (!animation.running || !core) return;
    const speed = Number(controls.speed.value);
    const due = Math.floor((now - animation.last) / speed);
    if (due > 0) {
        animation.last += due * speed;
        send({ op: 'step', count: due });
    }
    requestAnimationFrame(tick);
}

// The space key presses the demo button wherever the focus is, except in a
// control that uses the key itself.
function usesSpace(target: EventTarget | null): boolean {
    if (!(target instanceof HTMLElement)) return false;
    if (target instanceof HTMLInputElement) return target.type !== 'range';
    return target instanceof HTMLButtonElement || target instanceof HTMLSelectElement ||
        target instanceof HTMLTextAreaElement || target.isContentEditable;
}

// Projector mode: the whole screen, the projector's view of the cells (large
// texts, a high-contrast scale), larger status text. The default view keeps
// the window's pixels.
function setProjector(on: boolean): void {
    projector = on;
    document.body.classList.toggle('projector', on);
    element('projector').setAttribute('aria-pressed', String(on));
    send({ op: 'projector', on });
    if (on && !document.fullscreenElement) document.documentElement.requestFullscreen?.().catch(() => {});
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
}

function wireControls(): void {
    element('projector').addEventListener('click', () => setProjector(!projector));
    const choices: [HTMLSelectElement, FieldId][] = [
        [controls.transform, Field.Transform],
        [controls.input, Field.Input],
        [controls.mode, Field.Mode],
    ];
    for (const [select, field] of choices)
        select.addEventListener('change', () => {
            if (select !== controls.transform || !exactPage.choose(select.value)) change(field, Number(select.value));
        });
    const sliders: [HTMLInputElement, FieldId][] = [
        [controls.size, Field.Size],
        [controls.threshold, Field.Threshold],
        [controls.speed, Field.Speed],
    ];
    for (const [slider, field] of sliders)
        slider.addEventListener('input', () => {
            showSliderValue(slider);
            change(field, Number(slider.value));
        });
    demoButton.addEventListener('click', press);
    document.addEventListener('keydown', (event) => {
        if (event.key !== ' ' || usesSpace(event.target) || !exploreShown()) return;
        event.preventDefault();
        press();
    });
    element('save').addEventListener('click', () => saveCanvas(canvas, 'dervanel-view.png'));
    element('copy-link').addEventListener('click', () => void link.copy());
    element<HTMLInputElement>('picture').addEventListener('change', (event) => {
        const input = event.target as HTMLInputElement;
        if (input.files?.[0]) loadPicture(input.files[0]);
        input.value = '';
    });
    wireDrawing();
    wireDrop();
    element('panels').addEventListener('pointerdown', (event) => {
        if (lessons.inspecting && event.target instanceof HTMLCanvasElement) lessons.inspectFromPanel(event.target, event);
    });
    // The layout gives the view its room: a new window size, a scroll bar coming or going.
    new ResizeObserver(fitView).observe(element('view-box'));
}

function wireDrawing(): void {
    let setting: boolean | null = null;
    const paint = (event: PointerEvent) => {
        const box = canvas.getBoundingClientRect();
        const x = Math.floor(((event.clientX - box.left) * canvas.width) / box.width);
        const y = Math.floor(((event.clientY - box.top) * canvas.height) / box.height);
        send({ op: 'paint', points: [{ x, y, set: setting! }] });
    };
    canvas.addEventListener('pointerdown', (event) => {
        if (event.button !== 0 && event.button !== 2) return;
        if (lessons.inspecting) return lessons.inspectAt(event);
        setting = event.button === 0 && !erase.checked;
        canvas.setPointerCapture(event.pointerId);
        canvas.focus();
        paint(event);
    });
    canvas.addEventListener('pointermove', (event) => {
        if (setting !== null) paint(event);
    });
    const end = () => {
        setting = null;
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
}

function wireDrop(): void {
    const box = element('view-box');
    box.addEventListener('dragover', (event) => {
        event.preventDefault();
        canvas.classList.add('dropping');
    });
    box.addEventListener('dragleave', () => canvas.classList.remove('dropping'));
    box.addEventListener('drop', (event) => {
        event.preventDefault();
        canvas.classList.remove('dropping');
        const file = event.dataTransfer?.files[0];
        if (file) loadPicture(file);
    });
}

async function loadPicture(file: File): Promise<void> {
    message.textContent = '';
    // The worker reads a PNM picture and says whether it took it.
    if (await isPnm(file)) {
        const request = await pnmRequest(file, labels.limits);
        if ('error' in request) message.textContent = t('explore.couldNotLoad', { name: file.name, why: request.error });
        else {
            pendingPicture = file.name;
            send(request);
        }
        return;
    }
    const refused = await pictureRefusal(file, labels.limits);
    if (refused) {
        message.textContent = t('explore.couldNotLoad', { name: file.name, why: refused });
        return;
    }
    restart();
    pendingPicture = file.name;
    send({ op: 'picture', file, name: file.name });
}

function applyLesson(l: Lesson, views: Views): void {
    // A preset brings its grid; the lesson's settings and steps follow it.
    if (views.preset !== null) {
        send({ op: 'set', field: Field.Mode, value: CompleteTransform });
        send({ op: 'lab', index: views.preset });
    }
    send({ op: 'set', field: Field.Mode, value: 1 });
    send({ op: 'set', field: Field.Transform, value: l.transform });
    maskPage.applyLink(openedWith);
    exactPage.restore(views);
    if (views.preset !== null) send({ op: 'set', field: Field.Threshold, value: l.threshold });
    else if (l.levels) {
        // A grid of more than two levels was a picture; one drawn on the blank input has two.
        if (new Set(Array.from(l.levels)).size > 2) source = { kind: 'picture', name: t('explore.fromLink') };
        send({ op: 'grey', levels: l.levels, width: l.width, height: l.height, threshold: l.threshold });
    }
    else {
        send({ op: 'set', field: Field.Input, value: l.input });
        send({ op: 'set', field: Field.Size, value: l.width });
        send({ op: 'set', field: Field.Threshold, value: l.threshold });
    }
    send({ op: 'set', field: Field.Speed, value: l.speed });
    send({ op: 'set', field: Field.Mode, value: l.mode });
    demo.expect(DemoEvent.ModeChanged, l.mode);
    // The move's answer says where it leaves the controller.
    if (l.mode !== CompleteTransform && l.steps > 0) send({ op: 'timeline', move: { to: 'step', step: l.steps } });
    errorPage.restore(views);
    lessons.restore(views);
    exactPage.restoreLayer(views);
}

function start(): void {
    wireControls();
    viewBox = boxForView();
    view = { width: viewBox, height: viewBox };
    send({ op: 'start', box: viewBox, language: pageLanguage() });
    // The link is read once the core has said what its ranges hold.
    const first = new Promise<void>((resolve) => {
        const wait = () => (labels ? resolve() : setTimeout(wait, 5));
        wait();
    });
    first.then(async () => {
        const s = core!;
        startup = {
            transform: s.transform, input: s.input, width: s.gridWidth, height: s.gridHeight, threshold: s.threshold,
            mode: s.mode, speed: s.speed, steps: 0,
        };
        await link.read(openedWith);
        if (readProjector(openedWith)) setProjector(true);
        linkRead = true;
        if (!bridge.busy) link.write(core!, { ...errorPage.views(), ...lessons.views(), ...exactPage.views() }, projectorPart(projector) + maskPage.linkPart(core!.transform));
        showButton();
        if (!bridge.busy && !frame) canvas.dataset.ready = 'true';
    });
}

start();
