// A chapter's live figure: the core's view of a preset's timeline, driven by
// the student (step, step back, scrub, draw), with the transform's pseudocode
// beside it. The line the step reached ran is highlighted and carries
// aria-current="step"; a press on a line marks the cells it changed in the
// current pass, a press on a cell goes to the step (and line) that last set
// it. Every step is said in words through a live region.
import { CourseBridge } from './course_bridge';
import type { CourseAnswer, DistanceKeyParts, FigureState, NumberAsk } from './course_messages';
import { presetNamed } from './presets';
import { DistanceKey, makeKeyElements } from '../distance_key';
import { PseudocodeList } from '../pseudocode_list';

import { shownSide } from './view_size';
import { t } from '../i18n/language';
import { cellBox, cellCentre, type CellEdges } from '../cell_edges';

let figures = 0;

function make<K extends keyof HTMLElementTagNameMap>(tag: K, props: Partial<HTMLElementTagNameMap[K]> = {}, ...children: (Node | string)[]): HTMLElementTagNameMap[K] {
    const element = Object.assign(document.createElement(tag), props);
    element.append(...children);
    return element;
}

function button(text: string, label?: string): HTMLButtonElement {
    const b = make('button', { type: 'button', textContent: text });
    if (label) b.setAttribute('aria-label', label);
    return b;
}

export class Figure {
    readonly root: HTMLElement;
    private bridge: CourseBridge;
    private view: HTMLCanvasElement;
    private marks: HTMLCanvasElement;
    private slider: HTMLInputElement;
    private position: HTMLParagraphElement;
    private sentence: HTMLParagraphElement;
    private code: PseudocodeList;
    private drawButton: HTMLButtonElement;
    private state: FigureState | null = null;
    private cells: CellEdges | null = null; // the core's columns and rows over the view
    private marked: [number, number][] = [];
    private cursor: [number, number] | null = null;
    private drawing = false;
    private painting: boolean | null = null;
    private waitingNumbers: ((values: string[]) => void)[] = [];
    private box: HTMLDivElement;
    private resize: ResizeObserver;
    private key: DistanceKey | null = null;

    constructor(private presetName: string) {
        const id = `figure-${++figures}`;
        this.bridge = new CourseBridge((answer) => this.show(answer));
        this.view = make('canvas', { className: 'view', width: 300, height: 300, tabIndex: 0 });
        this.view.setAttribute('role', 'img');
        this.view.setAttribute('aria-label', t('figure.loading'));
        this.view.setAttribute('aria-describedby', `${id}-hint`);
        this.marks = make('canvas', { className: 'marks', width: 300, height: 300 });
        this.marks.setAttribute('aria-hidden', 'true');
        this.slider = make('input', { type: 'range', min: '0', max: '1', value: '0', id: `${id}-step` });
        this.slider.setAttribute('aria-label', t('figure.slider'));
        const start = button(t('figure.reset'), t('figure.resetTitle'));
        const back = button(t('figure.stepBack'));
        const forward = button(t('figure.step'));
        const end = button(t('figure.end'), t('figure.endTitle'));
        this.drawButton = button(t('figure.draw'));
        this.drawButton.setAttribute('aria-pressed', 'false');
        this.drawButton.title = t('figure.drawTitle');
        this.position = make('p', { className: 'figure-position' });
        this.sentence = make('p', { className: 'figure-sentence' });
        this.sentence.setAttribute('aria-live', 'polite');
        this.code = new PseudocodeList(t('explore.pseudocode'), (line) => {
            if (line >= 0) return this.send({ op: 'line', line });
            this.marked = [];
            this.drawMarks();
        });
        const hint = make('p', { className: 'figure-hint', id: `${id}-hint` },
            t('figure.hint'));
        this.box = make('div', { className: 'figure-view' }, this.view, this.marks);
        this.root = make('figure', { className: 'course-figure' },
            make('div', { className: 'figure-left' }, this.box,
                make('div', { className: 'figure-controls' }, start, back, forward, end, this.drawButton, this.slider)),
            make('div', { className: 'figure-right' }, this.position, this.sentence, this.code.element, hint));
        this.root.setAttribute('aria-label', t('figure.label'));
        start.addEventListener('click', () => this.go(0));
        back.addEventListener('click', () => this.go(this.at() - 1));
        forward.addEventListener('click', () => this.go(this.at() + 1));
        end.addEventListener('click', () => this.go(this.state?.end ?? 0));
        this.slider.addEventListener('input', () => this.go(Number(this.slider.value)));
        this.drawButton.addEventListener('click', () => {
            this.drawing = !this.drawing;
            this.drawButton.setAttribute('aria-pressed', String(this.drawing));
            this.view.classList.toggle('drawing', this.drawing);
        });
        this.wirePointer();
        this.wireKeys();
        this.resize = new ResizeObserver(() => {
            const side = shownSide(this.box);
            if (this.state && side !== this.view.width) this.send({ op: 'view', width: side, height: side });
        });
    }

    // Opens the figure once it is in the page, at the size it is shown.
    start(): void {
        const side = shownSide(this.box);
        this.send({ op: 'figure', preset: presetNamed(this.presetName), width: side, height: side });
        this.resize.observe(this.box);
    }

    // Numbers for the text, read from the core.
    numbers(asks: NumberAsk[]): Promise<string[]> {
        return new Promise((resolve) => {
            this.waitingNumbers.push(resolve);
            this.send({ op: 'numbers', asks });
        });
    }

    dispose(): void {
        this.resize.disconnect();
        this.bridge.stop();
    }

    private at(): number {
        return Number(this.slider.value);
    }

    private send(request: Parameters<CourseBridge['send']>[0]): void {
        this.view.dataset.ready = 'false';
        this.bridge.send(request);
    }

    private go(step: number): void {
        if (!this.state) return;
        const to = Math.max(0, Math.min(this.state.end, step));
        this.slider.value = String(to);
        this.send({ op: 'go', step: to });
    }

    private pixel(event: MouseEvent): { x: number; y: number } {
        const box = this.view.getBoundingClientRect();
        return {
            x: Math.floor(((event.clientX - box.left) * this.view.width) / box.width),
            y: Math.floor(((event.clientY - box.top) * this.view.height) / box.height),
        };
    }

    private wirePointer(): void {
        this.view.addEventListener('pointerdown', (event) => {
            if (event.button !== 0 && event.button !== 2) return;
            const p = this.pixel(event);
            if (!this.drawing) return this.send({ op: 'cell', pixel: p });
            this.painting = event.button === 0;
            this.view.setPointerCapture(event.pointerId);
            this.send({ op: 'paint', ...p, set: this.painting });
        });
        this.view.addEventListener('pointermove', (event) => {
            if (this.painting !== null) this.send({ op: 'paint', ...this.pixel(event), set: this.painting });
        });
        const end = () => {
            this.painting = null;
        };
        this.view.addEventListener('pointerup', end);
        this.view.addEventListener('pointercancel', end);
        this.view.addEventListener('contextmenu', (event) => event.preventDefault());
    }

    // On the view: the arrows move a cursor over the cells, Enter goes to the
    // step that last set the cell under it (or draws it while drawing);
    // PageUp and PageDown step back and forward.
    private wireKeys(): void {
        this.view.addEventListener('keydown', (event) => {
            if (!this.state || event.ctrlKey || event.altKey || event.metaKey) return;
            const moves: Record<string, [number, number]> = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
            const move = moves[event.key];
            if (move) {
                const [x, y] = this.cursor ?? [Math.floor(this.state.gridWidth / 2), Math.floor(this.state.gridHeight / 2)];
                this.cursor = [
                    Math.max(0, Math.min(this.state.gridWidth - 1, x + (this.cursor ? move[0] : 0))),
                    Math.max(0, Math.min(this.state.gridHeight - 1, y + (this.cursor ? move[1] : 0))),
                ];
                this.drawMarks();
                this.sentence.textContent = t(this.drawing ? 'figure.cursorDraws' : 'figure.cursorGoes', { x: this.cursor[0], y: this.cursor[1] });
            } else if (event.key === 'Enter' && this.cursor) {
                if (!this.drawing) this.send({ op: 'cell', cell: { x: this.cursor[0], y: this.cursor[1] } });
                else if (this.cells) this.send({ op: 'paint', ...cellCentre(this.cells, ...this.cursor), set: true });
            } else if (event.key === 'PageDown') this.go(this.at() + 1);
            else if (event.key === 'PageUp') this.go(this.at() - 1);
            else return;
            event.preventDefault();
        });
    }

    private drawMarks(): void {
        this.marks.width = this.view.width;
        this.marks.height = this.view.height;
        const context = this.marks.getContext('2d')!;
        if (!this.state || !this.cells) return;
        const cells = this.cells;
        context.lineWidth = 3;
        context.strokeStyle = '#b08900';
        context.fillStyle = '#fff3c466';
        for (const [x, y] of this.marked) {
            const b = cellBox(cells, x, y);
            context.fillRect(b.left, b.top, b.width, b.height);
            context.strokeRect(b.left + 1.5, b.top + 1.5, b.width - 3, b.height - 3);
        }
        if (this.cursor && document.activeElement === this.view) {
            const b = cellBox(cells, this.cursor[0], this.cursor[1]);
            context.strokeStyle = '#1f5fbf';
            context.strokeRect(b.left + 1.5, b.top + 1.5, b.width - 3, b.height - 3);
        }
    }

    // The distances' colour key under the view, as Explore shows it.
    private showKey(parts: DistanceKeyParts): void {
        if (!this.key) {
            const elements = makeKeyElements();
            elements.box.classList.add('figure-key');
            elements.box.setAttribute('role', 'group');
            elements.box.setAttribute('aria-label', t('figure.key'));
            this.box.after(elements.box);
            this.key = new DistanceKey(elements);
        }
        this.key.setWords(parts.words);
        this.key.show(parts.rgba, parts.scale, false);
    }

    private show(answer: CourseAnswer): void {
        if (answer.refused) {
            this.sentence.textContent = answer.refused;
            return;
        }
        if (answer.lines) this.code.setLines(answer.lines);
        if (answer.key) this.showKey(answer.key);
        if (answer.numbers) this.waitingNumbers.shift()?.(answer.numbers);
        if (answer.frame) {
            this.cells = answer.cells ?? null;
            if (this.view.width !== answer.frame.width || this.view.height !== answer.frame.height) {
                this.view.width = answer.frame.width;
                this.view.height = answer.frame.height;
            }
            this.view.getContext('2d')!.putImageData(new ImageData(answer.frame.rgba, answer.frame.width, answer.frame.height), 0, 0);
        }
        const s = answer.figure;
        if (s) {
            const moved = !this.state || this.state.position !== s.position || answer.cell !== undefined;
            this.state = s;
            this.slider.max = String(s.end);
            if (!this.bridge.busy) this.slider.value = String(s.position);
            this.position.textContent = t('figure.position', { position: s.position, end: s.end, transform: s.transformName });
            if (moved) this.sentence.textContent = s.sentence;
            if (answer.cell === null) this.sentence.textContent = t('figure.notACell');
            if (answer.marked) this.marked = answer.marked;
            else if (this.code.markedLine >= 0 && moved) {
                // The marks follow the figure: the pass shown has changed.
                this.send({ op: 'line', line: this.code.markedLine });
            }
            if (answer.cell) this.cursor = answer.cell;
            this.code.setCurrent(s.line);
            this.view.setAttribute('aria-label',
                t('figure.view', { transform: s.transformName, width: s.gridWidth, height: s.gridHeight, position: s.position, end: s.end, sentence: s.sentence }));
            this.drawMarks();
        }
        if (!this.bridge.busy) this.view.dataset.ready = 'true';
    }
}
