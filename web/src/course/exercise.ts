// One exercise of a chapter: a question on a grid made afresh from a seed,
// drawn and marked by the core in a worker of its own; after an answer, its
// verdict in words and the arithmetic. "New question" makes another; the link
// to the question fixes its seed.
import { CourseBridge } from './course_bridge';
import type { CourseAnswer } from './course_messages';
import type { ExerciseSpec } from './chapter_types';
import { markAnswer } from './progress';
import { chapterLink } from '../site/router';

import { shownSide } from './view_size';
import { t } from '../i18n/language';
import { cellBox, type CellEdges } from '../cell_edges';

let exercises = 0;

export function randomSeed(): number {
    return Math.floor(Math.random() * 1_000_000_000);
}

export class ExerciseView {
    readonly root: HTMLElement;
    private bridge: CourseBridge;
    private canvas: HTMLCanvasElement;
    private marks: HTMLCanvasElement;
    private form: HTMLFormElement;
    private verdict: HTMLDivElement;
    private copied: HTMLSpanElement;
    private id = `exercise-${++exercises}`;
    private seed: number;

    constructor(private plan: ExerciseSpec, private chapter: number, private index: number, baseSeed: number) {
        this.seed = (baseSeed + index) >>> 0;
        this.bridge = new CourseBridge((answer) => this.show(answer));
        this.canvas = Object.assign(document.createElement('canvas'), { width: 200, height: 200 });
        this.canvas.setAttribute('role', 'img');
        this.canvas.setAttribute('aria-label', t('exercise.loading'));
        this.marks = Object.assign(document.createElement('canvas'), { className: 'marks', width: 200, height: 200 });
        this.marks.setAttribute('aria-hidden', 'true');
        this.form = document.createElement('form');
        this.form.className = 'exercise-form';
        this.verdict = document.createElement('div');
        this.verdict.className = 'verdict';
        this.verdict.setAttribute('role', 'status');
        this.copied = document.createElement('span');
        this.copied.className = 'copied';
        this.copied.setAttribute('aria-live', 'polite');
        const heading = document.createElement('h2');
        heading.id = `${this.id}-heading`;
        heading.textContent = t('exercise.heading', { number: index + 1 });
        const grid = document.createElement('div');
        grid.className = 'exercise-grid';
        const side = document.createElement('div');
        side.append(this.form, this.verdict);
        const picture = document.createElement('div');
        picture.className = 'exercise-picture';
        picture.append(this.canvas, this.marks);
        grid.append(picture, side);
        this.root = document.createElement('section');
        this.root.className = 'exercise';
        this.root.setAttribute('aria-labelledby', heading.id);
        this.root.append(heading, grid);
        this.form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.check();
        });
    }

    // Asks the first question once the exercise is in the page, at the size its grid is shown.
    start(): void {
        this.ask();
    }

    dispose(): void {
        this.bridge.stop();
    }

    private ask(): void {
        this.root.dataset.ready = 'false';
        this.verdict.replaceChildren();
        const side = shownSide(this.canvas);
        this.bridge.send({ op: 'exercise', ...this.plan, seed: this.seed, width: side, height: side });
    }

    private answerGiven(): string {
        const data = new FormData(this.form);
        return String(data.get('answer') ?? '').trim();
    }

    private check(): void {
        const answer = this.answerGiven();
        if (answer === '') {
            this.verdict.replaceChildren(Object.assign(document.createElement('p'), { textContent: t('exercise.giveAnswer') }));
            return;
        }
        this.bridge.send({ op: 'mark', answer });
    }

    private show(answer: CourseAnswer): void {
        if (answer.refused) {
            this.verdict.textContent = answer.refused;
            return;
        }
        if (answer.frame) {
            this.canvas.width = answer.frame.width;
            this.canvas.height = answer.frame.height;
            this.canvas.getContext('2d')!.putImageData(new ImageData(answer.frame.rgba, answer.frame.width, answer.frame.height), 0, 0);
        }
        if (answer.exercise) {
            this.showQuestion(answer.exercise);
            this.markCell(answer.exercise, answer.cells);
        }
        if (answer.verdict) {
            markAnswer(this.chapter, answer.verdict.right);
            const word = document.createElement('strong');
            word.dataset.right = String(answer.verdict.right);
            word.textContent = t(answer.verdict.right ? 'exercise.right' : 'exercise.notQuite');
            const working = document.createElement('p');
            working.className = 'working';
            working.textContent = answer.verdict.working;
            const line = document.createElement('p');
            line.append(word, ` You answered ${this.answerGiven()}.`);
            this.verdict.replaceChildren(line, working);
            this.root.dataset.verdict = String(answer.verdict.right);
        }
        if (!this.bridge.busy) this.root.dataset.ready = 'true';
    }

    // Frames the cell asked about over the core's picture of the grid.
    private markCell(q: NonNullable<CourseAnswer['exercise']>, cells: CellEdges | undefined): void {
        this.marks.width = this.canvas.width;
        this.marks.height = this.canvas.height;
        const context = this.marks.getContext('2d')!;
        context.lineWidth = 3;
        context.strokeStyle = '#1f5fbf';
        context.setLineDash([5, 3]);
        if (!/next to change/.test(q.question) && cells) {
            const b = cellBox(cells, q.x, q.y);
            context.strokeRect(b.left + 1.5, b.top + 1.5, b.width - 3, b.height - 3);
        }
    }

    private showQuestion(q: NonNullable<CourseAnswer['exercise']>): void {
        const transformName = q.transformName;
        const inputId = `${this.id}-answer`;
        const parts: HTMLElement[] = [];
        if (q.choices.length === 0) {
            const label = Object.assign(document.createElement('label'), { className: 'question', htmlFor: inputId, textContent: q.question });
            const input = Object.assign(document.createElement('input'), { type: 'text', id: inputId, name: 'answer', autocomplete: 'off' });
            input.setAttribute('inputmode', /x, y/.test(q.question) ? 'text' : 'numeric');
            parts.push(label, input);
        } else {
            const set = document.createElement('fieldset');
            const legend = Object.assign(document.createElement('legend'), { textContent: q.question });
            set.append(legend, ...q.choices.map((choice, i) => {
                const radio = Object.assign(document.createElement('input'), { type: 'radio', name: 'answer', value: choice, id: `${inputId}-${i}` });
                const label = Object.assign(document.createElement('label'), { htmlFor: radio.id });
                label.append(radio, ` ${choice}`);
                return label;
            }));
            parts.push(set);
        }
        const actions = document.createElement('div');
        actions.className = 'actions';
        const check = Object.assign(document.createElement('button'), { type: 'submit', textContent: t('exercise.check'), className: 'primary' });
        const again = Object.assign(document.createElement('button'), { type: 'button', textContent: t('exercise.again') });
        const copy = Object.assign(document.createElement('button'), { type: 'button', textContent: t('exercise.copy') });
        again.addEventListener('click', () => {
            this.seed = randomSeed();
            history.replaceState(null, '', this.link());
            this.ask();
        });
        copy.addEventListener('click', () => {
            const address = location.href.replace(/#.*$/, '') + this.link();
            navigator.clipboard?.writeText(address).then(
                () => (this.copied.textContent = t('exercise.copied')),
                () => (this.copied.textContent = t('exercise.copyThis', { link: address })),
            ) ?? (this.copied.textContent = t('exercise.copyThis', { link: address }));
        });
        actions.append(check, again, copy, this.copied);
        this.form.replaceChildren(...parts, actions);
        this.form.dataset.seed = String(this.seed);
        this.canvas.setAttribute('aria-label', /next to change/.test(q.question)
            ? t('exercise.gridScan', { transform: transformName, width: q.gridWidth, height: q.gridHeight })
            : t('exercise.gridCell', { transform: transformName, width: q.gridWidth, height: q.gridHeight, x: q.x, y: q.y }));
    }

    // The chapter's link whose seed gives this exercise its question.
    private link(): string {
        return chapterLink(this.chapter, (this.seed - this.index) >>> 0);
    }
}
