// The page: the window's controls as the browser's own, the view as a canvas
// of the core's pixels, and the demo's controller between them.
import { CoreBridge } from './bridge';
import { buttonLabel, next, type ButtonLabel, type DemoState } from './controller';
import { Field, type FieldId } from './dervanel_core.js';
import { LessonPage } from './lesson_page';
import { type Lesson } from './link';
import { PageLink } from './link_page';
import type { Answer, CoreState, Labels, Request } from './messages';
import { pictureRefusal, saveCanvas } from './pictures';
import { ErrorPage } from './error_page';
import { isPnm, pnmRequest } from './pnm';
import { type Views } from './link_views';
import { MaxCompared } from './error_messages';

const CompleteTransform = 0;
const AnimatedDemo = 2;
const ViewBox = 600; // the window's view at start-up, in pixels

function element<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}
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

let labels: Labels;
let ranges: Labels['ranges'];
let core: CoreState | null = null;
let demo: DemoState = 'ready';
let epoch = 0; // counts restarts; answers to older requests do not finish the demo
let frame: Answer['frame'] = null;
let drawScheduled = false;
let view = { width: ViewBox, height: ViewBox };
const animation = { running: false, last: 0 };
// The link the page was opened with; the address shows the page's own state
// only once that has been read.
const openedWith = location.hash;
let linkRead = false;
const link = new PageLink({
    ranges: () => ({
        transforms: labels.transforms.length, inputs: labels.inputs.length, modes: labels.modes.length,
        size: ranges.size, speed: ranges.speed, threshold: ranges.threshold, presets: errorPage.presetCount,
        defaults: startup!,
    }),
    viewLimits: (l) => ({
        transforms: labels.transforms.length, mainTransform: l.transform, maxCompared: MaxCompared,
        presets: errorPage.presetCount, width: l.width, height: l.height,
    }),
    apply: applyLesson,
});
let startup: Omit<Lesson, 'levels'> | null = null;

const bridge = new CoreBridge(onAnswer);
const errorPage = new ErrorPage({ send, change });
const lessons = new LessonPage({
    send, canvas, message,
    busy: () => bridge.busy,
    beforeMove: () => {
        animation.running = false;
    },
    moved: (state) => {
        demo = state;
        showButton();
    },
});

function send(request: Request): void {
    canvas.dataset.ready = 'false';
    bridge.send(request, epoch);
}

// The view keeps cells square: the grid's longer side fills the box.
function viewFor(width: number, height: number): { width: number; height: number } {
    const box = Math.max(100, Math.min(ViewBox, document.documentElement.clientWidth - 16));
    const longer = Math.max(width, height);
    return { width: Math.round((box * width) / longer), height: Math.round((box * height) / longer) };
}

// Asks for the view again when the grid's shape or the window's width changed.
function fitView(): void {
    if (!core) return;
    const wanted = viewFor(core.gridWidth, core.gridHeight);
    if (wanted.width !== view.width || wanted.height !== view.height) {
        view = wanted;
        send({ op: 'view', ...view });
    }
}

function fill(select: HTMLSelectElement, entries: string[]): void {
    select.replaceChildren(...entries.map((text, i) => new Option(text, String(i))));
}

function showLabels(l: Labels): void {
    fill(controls.transform, l.transforms);
    fill(controls.input, l.inputs);
    fill(controls.mode, l.modes);
    const [transformGroup, demoGroup, size, threshold, speed] = l.captions;
    element('transform-group').textContent = transformGroup;
    element('demo-group').textContent = demoGroup;
    element('size-caption').textContent = size;
    element('threshold-caption').textContent = threshold;
    element('speed-caption').textContent = speed;
}

function showButton(): void {
    const order: ButtonLabel[] = ['start', 'nextStep', 'pause', 'continue', 'reset'];
    demoButton.textContent = labels.demoButton[order.indexOf(buttonLabel(demo))];
    demoButton.disabled = demo === 'complete';
}

function showSlider(input: HTMLInputElement, low: number, high: number, value: number): void {
    input.min = String(low);
    input.max = String(high);
    input.value = String(value);
    showSliderValue(input);
}

function showSliderValue(input: HTMLInputElement): void {
    element(`${input.id}-value`).textContent = input.value;
}

// The controls follow the core once no change is on its way, so a slider being
// dragged is never pulled back.
function showSettings(s: CoreState): void {
    controls.transform.value = String(s.transform);
    controls.input.value = String(s.input);
    controls.mode.value = String(s.mode);
    showSlider(controls.size, ...ranges.size, s.gridWidth);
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
    // For the tests: the view shows every change asked for.
    if (!bridge.busy) canvas.dataset.ready = 'true';
}

function onAnswer(answer: Answer, answerEpoch: number): void {
    if (answer.labels) {
        labels = answer.labels;
        ranges = labels.ranges;
        showLabels(labels);
        errorPage.setTransforms(labels.transforms);
    }
    core = answer.state;
    errorPage.show(answer);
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
    if (answer.refused) message.textContent = answer.refused;
    if (answer.painted || answer.loaded) restart();
    if (answer.finished && answerEpoch === epoch) {
        demo = next(demo, 'finished', false).state;
        animation.running = false;
    }
    showButton();
    fitView();
    if (!bridge.busy) {
        showSettings(core);
        if (linkRead && !animation.running) link.write(core, { ...errorPage.views(), ...lessons.views() });
    }
}

// What the window's RestartDemo does to the controller: the reset itself
// happens in the core with the change that asked for it.
function restart(): void {
    ++epoch;
    animation.running = false;
    demo = next(demo, 'restart', false).state;
    showButton();
}

function change(field: FieldId, value: number): void {
    message.textContent = '';
    if (field === Field.Mode) {
        ++epoch;
        animation.running = false;
        demo = next(demo, value === CompleteTransform ? 'modeComplete' : 'modeDemo', false).state;
        showButton();
    } else if (field !== Field.Speed) restart();
    send({ op: 'set', field, value });
}

function press(): void {
    if (!core || demo === 'complete') return;
    const t = next(demo, 'press', core.mode === AnimatedDemo);
    demo = t.state;
    if (t.effect === 'step') send({ op: 'step', count: 1 });
    if (t.effect === 'reset') {
        ++epoch;
        send({ op: 'reset' });
    }
    if (demo === 'running' && !animation.running) {
        animation.running = true;
        animation.last = performance.now();
        requestAnimationFrame(tick);
    }
    if (demo !== 'running') animation.running = false;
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

function wireControls(): void {
    const choices: [HTMLSelectElement, FieldId][] = [
        [controls.transform, Field.Transform],
        [controls.input, Field.Input],
        [controls.mode, Field.Mode],
    ];
    for (const [select, field] of choices) select.addEventListener('change', () => change(field, Number(select.value)));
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
        if (event.key !== ' ' || usesSpace(event.target)) return;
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
    window.addEventListener('resize', fitView);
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
        const request = await pnmRequest(file);
        if ('error' in request) message.textContent = `Could not load "${file.name}": ${request.error}.`;
        else send(request);
        return;
    }
    const refused = await pictureRefusal(file);
    if (refused) message.textContent = `Could not load "${file.name}": ${refused}.`;
    else send({ op: 'picture', file, name: file.name });
}

function applyLesson(l: Lesson, views: Views): void {
    // A preset brings its grid; the lesson's settings and steps follow it.
    if (views.preset !== null) {
        send({ op: 'set', field: Field.Mode, value: CompleteTransform });
        send({ op: 'lab', index: views.preset });
    }
    send({ op: 'set', field: Field.Mode, value: 1 });
    send({ op: 'set', field: Field.Transform, value: l.transform });
    if (views.preset !== null) send({ op: 'set', field: Field.Threshold, value: l.threshold });
    else if (l.levels) send({ op: 'grey', levels: l.levels, width: l.width, height: l.height, threshold: l.threshold });
    else {
        send({ op: 'set', field: Field.Input, value: l.input });
        send({ op: 'set', field: Field.Size, value: l.width });
        send({ op: 'set', field: Field.Threshold, value: l.threshold });
    }
    send({ op: 'set', field: Field.Speed, value: l.speed });
    send({ op: 'set', field: Field.Mode, value: l.mode });
    demo = l.mode === CompleteTransform ? 'complete' : 'ready';
    if (l.mode !== CompleteTransform && l.steps > 0) {
        send({ op: 'timeline', move: { to: 'step', step: l.steps } });
        demo = l.mode === AnimatedDemo ? 'paused' : 'stepping';
    }
    errorPage.restore(views);
    lessons.restore(views);
}

function start(): void {
    wireControls();
    view = viewFor(15, 15);
    send({ op: 'start', ...view });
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
        linkRead = true;
        if (!bridge.busy) link.write(core!, { ...errorPage.views(), ...lessons.views() });
        showButton();
    });
}

start();
