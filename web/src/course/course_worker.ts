// A course figure's or exercise's core, off the page's thread: one module
// instance with its own demo state, its timeline recorded with every step's
// pseudocode line, painted by the core's raster as Explore's view is.
import { loadCore, Field, LabelList, type Core, Course, errorCore, Figure, Measured, type ErrorCore, Lessons } from '../generated/core.js';
import coreUrl from 'dervanel-core-wasm?url';
import labText from '../../../lesson/failure_lab_layouts.txt?raw';
import type { CourseAnswer, CourseRequest, DistanceKeyParts, NumberAsk } from './course_messages';
import { KeyWidth } from '../messages';
import type { Preset } from './presets';
import { decimal, isLanguageMessage, languageFromPage, t, tellCore } from '../i18n/language';

let core: Core;
let errors: ErrorCore;
let course: Course;
let lessons: Lessons;
let view = { width: 480, height: 480 };
let preset: Preset | null = null;
let labNames: string[] = [];

const ready = Promise.all([loadCore(WebAssembly.compileStreaming(fetch(coreUrl))), languageFromPage()]).then(([loaded, language]) => {
    tellCore(loaded, language);
    core = loaded;
    course = new Course(core);
    lessons = new Lessons(core);
    errors = errorCore(core);
    const count = errors.readLab(labText);
    labNames = Array.from({ length: count }, (_, i) => errors.labText(i, 0)!);
});

function labIndex(name: string): number {
    const index = labNames.indexOf(name);
    if (index < 0) throw new Error(`no failure-lab layout "${name}"`);
    return index;
}

// Puts the preset's grid and transform in the core and opens its timeline.
function setUp(p: Preset): void {
    core.start();
    if (p.grid === 'startup') core.set(Field.Transform, p.transform);
    else {
        errors.loadLab(labIndex(p.grid.lab));
        core.set(Field.Mode, 1);
        core.set(Field.Transform, p.transform);
    }
    const end = course.open(0);
    course.go(p.steps === 'end' ? end : p.steps < 0 ? end + p.steps : p.steps);
}

function render(): Pick<CourseAnswer, 'frame' | 'legendHeight' | 'cells'> {
    const cells = lessons.cellEdges(core.get(Field.GridWidth), core.get(Field.GridHeight), view.width, view.height);
    const atEnd = course.end() >= 0 && course.position() === course.end();
    if (preset?.layer === 'error' && atEnd && errors.measure() === Measured.Done) {
        const legend = errors.legendHeight();
        const rgba = errors.render(view.width, view.height);
        if (rgba) return { frame: { rgba, width: view.width, height: view.height + legend }, legendHeight: legend, cells };
    }
    core.finishPaint();
    const rgba = core.render(view.width, view.height);
    return { frame: rgba ? { rgba, width: view.width, height: view.height } : null, legendHeight: 0, cells };
}

function answer(extra: Partial<CourseAnswer> = {}): CourseAnswer {
    const transform = core.get(Field.Transform);
    const position = course.position();
    return {
        ...render(),
        figure: position < 0 ? null : {
            transform,
            transformName: core.labels(LabelList.Transforms)[transform],
            gridWidth: core.get(Field.GridWidth),
            gridHeight: core.get(Field.GridHeight),
            position,
            end: course.end(),
            line: course.lineOfStep(position),
            sentence: position > 0 ? course.sentenceOfStep(position) : t('figure.resetSentence'),
            status: core.status() ?? '',
        },
        ...extra,
    };
}

function distanceKey(): DistanceKeyParts | undefined {
    const rgba = core.distanceKey(KeyWidth);
    if (!rgba) return undefined;
    return { rgba, scale: core.get(Field.ColourScale), words: core.labels(LabelList.Units) };
}

// Numbers for a chapter's text, read from the finished figure of a preset.
function numbers(asks: NumberAsk[]): string[] {
    const out = asks.map((ask) => {
        if (ask.kind === 'claim') return errors.labText(labIndex(ask.lab!), 2) ?? '';
        if (ask.preset) setUp(ask.preset);
        else if (preset) setUp(preset);
        course.go(course.end());
        switch (ask.kind) {
            case 'value': return course.valueText(course.value(ask.x, ask.y));
            case 'vector': return `(${course.vector(ask.x, ask.y).map((v) => course.valueText(v)).join(', ')})`;
            case 'length': return course.pixelsText(course.vectorLength(ask.x, ask.y));
            case 'sum': return course.sum(ask.x, ask.y);
            case 'steps': return String(course.end());
            case 'exact':
                if (errors.measure() !== Measured.Done) return '';
                return ask.x < 0 ? t('error.percent', { value: decimal(100 * errors.figure(Figure.MaxOverRelative), 1) }) : course.valueText(errors.exactCell(ask.x, ask.y));
        }
    });
    return out;
}

function handle(request: CourseRequest): CourseAnswer {
    switch (request.op) {
        case 'figure':
            preset = request.preset;
            view = { width: request.width, height: request.height };
            setUp(preset);
            return answer({ lines: course.pseudocode(preset.transform), key: preset.key ? distanceKey() : undefined });
        case 'go':
            course.go(request.step);
            return answer();
        case 'view':
            view = { width: request.width, height: request.height };
            return answer();
        case 'paint': {
            const position = course.position();
            course.close();
            if (core.paint(request.x, request.y, view.width, view.height, request.set)) course.open(0);
            else course.open(position);
            return answer({ key: preset?.key ? distanceKey() : undefined });
        }
        case 'line':
            return answer({ marked: course.lineCells(request.line) });
        case 'cell': {
            const [x, y] = request.pixel
                ? lessons.cellUnder(request.pixel.x, request.pixel.y, view.width, view.height)
                : [request.cell!.x, request.cell!.y];
            const step = course.lastStepOf(x, y);
            if (step < 0) return answer({ cell: null });
            course.go(step);
            return answer({ cell: [x, y] });
        }
        case 'numbers': {
            const position = course.position();
            const values = numbers(request.asks);
            if (preset) {
                setUp(preset);
                course.go(position);
            }
            return answer({ numbers: values });
        }
        case 'exercise': {
            view = { width: request.width, height: request.height };
            preset = null;
            const made = course.makeExercise(request.kind, request.transform, request.seed, request.size)!;
            const transformName = core.labels(LabelList.Transforms)[request.transform];
            return answer({ exercise: {
                question: made.question, choices: made.choices, x: made.x, y: made.y, transformName,
                gridWidth: core.get(Field.GridWidth), gridHeight: core.get(Field.GridHeight),
            } });
        }
        case 'mark': {
            const right = course.mark(request.answer);
            const working = course.working();
            return { frame: null, legendHeight: 0, figure: null, verdict: { right, working } };
        }
    }
}

self.onmessage = async (event: MessageEvent<CourseRequest>) => {
    if (isLanguageMessage(event.data)) return;
    await ready;
    let reply: CourseAnswer;
    try {
        reply = handle(event.data);
    } catch (error) {
        reply = { frame: null, legendHeight: 0, figure: null, refused: String(error) };
    }
    (self as unknown as Worker).postMessage(reply, [reply.frame?.rgba.buffer, reply.key?.rgba.buffer].filter((b) => b !== undefined));
};
