// The page's lessons: the timeline under the view with its buttons and keys,
// the cell inspector with the cell's story and the candidates at the scan
// cell, and predict-then-reveal. The core does the arithmetic; this shows it.
import { type Candidates, type CellStory, Span, BreakKind } from './generated/core.js';
import type { LessonView, TimelineMove } from './lesson_messages';
import { candidateVectorText, changeArithmetic, positionText, stepHeading, sumText, valueHeading, verdictText } from './lesson_texts';
import type { Answer, Request } from './messages';
import { judgePrediction } from './prediction';
import { timelineKey } from './timeline_keys';
import { cursorKey, keepOnGrid, moveCursor, type Cell } from './cell_cursor';
import type { Views } from './link_views';
import { ExplorePseudocode } from './explore_pseudocode';
import { t } from './i18n/language';
import { pageElement as element, type PageId } from './page_elements';
import { cellBox } from './cell_edges';
import { MaskTexts } from './mask_texts';
import { exactTexts } from './exact_texts';


export interface LessonHooks {
    send(request: Request): void;
    busy(): boolean; // changes are on their way to the core
    canvas: HTMLCanvasElement;
    message: HTMLElement;
    beforeMove(): void; // stops an animation
}

function cells(row: HTMLTableRowElement, texts: (string | Node)[], tag: 'td' | 'th' = 'td'): void {
    for (const t of texts) {
        const cell = document.createElement(tag);
        cell.append(t);
        row.append(cell);
    }
}

function fillTable(table: HTMLTableElement, caption: string, head: string[], rows: (string | Node)[][]): void {
    table.replaceChildren();
    table.createCaption().textContent = caption;
    cells(table.createTHead().insertRow(), head, 'th');
    const body = table.createTBody();
    for (const r of rows) cells(body.insertRow(), r);
}

export class LessonPage {
    private slider = element<HTMLInputElement>('timeline-step');
    private position = element<HTMLParagraphElement>('position');
    private overlay = element<HTMLCanvasElement>('overlay');
    private inspector = element<HTMLElement>('inspector');
    private inspectTool = element<HTMLInputElement>('inspect');
    private predict = element<HTMLInputElement>('predict');
    private guess = element<HTMLInputElement>('predict-value');
    private verdict = element<HTMLParagraphElement>('predict-verdict');
    private marks = element<HTMLInputElement>('mark-mismatches');
    private view: LessonView | null = null;
    private pendingGuess: string | null = null;
    private verdictAt: number | null = null; // the step the verdict shown is about
    private framed = false; // the overlay holds frames
    private cursor: Cell | null = null; // the keyboard's cell, while the view has the focus
    private cursorText = document.createElement('p');
    private last: { answer: Answer; v: LessonView; scan: Candidates | null } | null = null;
    private frameSize: { w: number; h: number } | null = null; // the view's cells, in pixels
    private code: ExplorePseudocode;
    private unitLine = document.createElement('p'); // a chamfer mask's unit, said once

    constructor(private hooks: LessonHooks) {
        this.code = new ExplorePseudocode((request) => {
            this.hooks.message.textContent = '';
            if (request.op === 'last-step') this.hooks.beforeMove();
            this.hooks.send(request);
        }, () => this.cursor);
        this.slider.addEventListener('input', () => this.move({ to: 'step', step: Number(this.slider.value) }));
        const buttons: [PageId, TimelineMove][] = [
            ['step-back', { to: 'back' }],
            ['step-forward', { to: 'forward' }],
            ['to-row-end', { to: 'span', span: Span.Row }],
            ['to-pass-end', { to: 'span', span: Span.Pass }],
            ['to-stage-end', { to: 'span', span: Span.Stage }],
        ];
        for (const [id, move] of buttons) element(id).addEventListener('click', () => this.move(move));
        this.wireCursor();
        this.unitLine.id = 'inspector-unit';
        this.unitLine.hidden = true;
        element('inspector-flag').after(this.unitLine);
        // "Go to worst cell" and whatever else names a cell of the view open it here.
        hooks.canvas.addEventListener('dervanel-cell', (event) => {
            const { x, y } = (event as CustomEvent<Cell>).detail;
            this.hooks.send({ op: 'inspect', pixel: null, cell: { x, y } });
        });
        document.addEventListener('keydown', (event) => {
            if (event.defaultPrevented) return;
            const target = event.target instanceof HTMLElement ? event.target : document.body;
            const move = timelineKey(event.key, {
                tag: target.tagName,
                type: target instanceof HTMLInputElement ? target.type : undefined,
                editable: target.isContentEditable,
            }, event.ctrlKey || event.altKey || event.metaKey);
            if (!move) return;
            event.preventDefault();
            this.move({ to: move });
        });
        const breakOn = (kind: 0 | 1) => () => {
            const cell = this.view?.inspected;
            if (cell) this.move({ to: 'break', kind, x: cell.x, y: cell.y });
        };
        element('break-at').addEventListener('click', breakOn(BreakKind.AtCell));
        element('break-change').addEventListener('click', breakOn(BreakKind.CellChanges));
        element('inspector-close').addEventListener('click', () => this.hooks.send({ op: 'inspect', pixel: null }));
        this.predict.addEventListener('change', () => {
            this.verdict.textContent = '';
            delete this.verdict.dataset.right;
            element('reveal-table').replaceChildren();
            this.hooks.send({ op: 'predict', on: this.predict.checked });
        });
        element('reveal').addEventListener('click', () => this.reveal());
        this.marks.addEventListener('change', () => this.hooks.send({ op: 'marks', on: this.marks.checked }));
        this.guess.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') this.reveal();
        });
    }

    // With "Inspect a cell" chosen and the view focused, the arrows move a
    // cell cursor (drawn on the overlay, its place read out) and Enter
    // inspects its cell; Home, End and space keep their page-wide moves.
    private wireCursor(): void {
        this.cursorText.id = 'cell-cursor';
        this.cursorText.setAttribute('aria-live', 'polite');
        this.cursorText.style.margin = '0';
        element('timeline').append(this.cursorText);
        const canvas = this.hooks.canvas;
        canvas.addEventListener('keydown', (event) => {
            const key = cursorKey(event.key, this.inspecting, event.ctrlKey || event.altKey || event.metaKey);
            const size = this.gridSize();
            if (!key || !size) return;
            event.preventDefault();
            const from = keepOnGrid(this.cursor ?? this.last?.v.inspected ?? { x: size.width >> 1, y: size.height >> 1 }, size);
            if (key === 'inspect') {
                this.hooks.message.textContent = '';
                this.hooks.send({ op: 'inspect', pixel: null, cell: from });
                this.placeCursor(from, ' inspected.');
            } else this.placeCursor(moveCursor(from, key, size), ': press Enter to inspect it.');
        });
        // Reached by the keyboard, the view shows where the cursor starts.
        canvas.addEventListener('focus', () => {
            const size = this.gridSize();
            if (!this.inspecting || !size || !canvas.matches(':focus-visible')) return;
            const start = this.last?.v.inspected ?? { x: size.width >> 1, y: size.height >> 1 };
            this.placeCursor(keepOnGrid(start, size), ': the arrow keys move to a cell, Enter inspects it.');
        });
        canvas.addEventListener('blur', () => {
            this.cursor = null;
            this.cursorText.textContent = '';
            this.paintOverlay();
        });
    }

    private gridSize(): { width: number; height: number } | null {
        const s = this.last?.answer.state;
        return s ? { width: s.gridWidth, height: s.gridHeight } : null;
    }

    private placeCursor(cell: Cell, said: string): void {
        this.cursor = cell;
        this.cursorText.textContent = t('lesson.cell', { x: cell.x, y: cell.y }) + said;
        this.paintOverlay();
    }

    // What a link keeps of the lessons.
    views(): Pick<Views, 'inspected' | 'predict'> {
        const cell = this.view?.inspected;
        return { inspected: cell ? { x: cell.x, y: cell.y } : null, predict: this.predict.checked };
    }

    restore(v: Pick<Views, 'inspected' | 'predict'>): void {
        if (v.predict) {
            this.predict.checked = true;
            this.hooks.send({ op: 'predict', on: true });
        }
        if (v.inspected) this.hooks.send({ op: 'inspect', pixel: null, cell: v.inspected });
    }

    // A press on a panel shown side by side inspects the same cell in the view.
    inspectFromPanel(panel: HTMLCanvasElement, event: PointerEvent): void {
        const box = panel.getBoundingClientRect();
        const view = this.frameSize ?? { w: this.hooks.canvas.width, h: this.hooks.canvas.height };
        const x = Math.floor(((event.clientX - box.left) * view.w) / box.width);
        const y = Math.floor(((event.clientY - box.top) * view.h) / box.height);
        this.hooks.message.textContent = '';
        this.hooks.send({ op: 'inspect', pixel: { x, y } });
    }

    // True when a press on the view inspects rather than draws.
    get inspecting(): boolean {
        return this.inspectTool.checked;
    }

    inspectAt(event: PointerEvent): void {
        const canvas = this.hooks.canvas;
        const box = canvas.getBoundingClientRect();
        const x = Math.floor(((event.clientX - box.left) * canvas.width) / box.width);
        const y = Math.floor(((event.clientY - box.top) * canvas.height) / box.height);
        this.hooks.message.textContent = '';
        this.hooks.send({ op: 'inspect', pixel: { x, y } });
    }

    private move(move: TimelineMove): void {
        this.hooks.message.textContent = '';
        this.hooks.beforeMove();
        this.hooks.send({ op: 'timeline', move });
    }

    private reveal(): void {
        const prediction = this.view?.prediction;
        if (!this.predict.checked || !prediction) return;
        const judged = judgePrediction(this.guess.value, prediction, 0);
        if ('error' in judged) {
            this.verdict.textContent = judged.error;
            delete this.verdict.dataset.right;
            this.verdictAt = this.view?.position ?? null;
            return;
        }
        this.pendingGuess = this.guess.value;
        this.hooks.beforeMove();
        this.hooks.send({ op: 'reveal' });
    }

    show(answer: Answer): void {
        const v = answer.lesson;
        this.view = v;
        if (!this.hooks.busy()) {
            // "Complete transform" shows the end, and a move back starts the steps.
            this.slider.max = String(v.end ?? 1);
            this.slider.value = String(v.end === null ? 1 : v.position);
        }
        const scan = v.next?.scanStep ? v.next : null;
        this.position.textContent = positionText(v.position, v.end, v.next?.stageName ?? '', scan ? scan.y : null);
        this.slider.setAttribute('aria-valuetext', this.position.textContent || t('lesson.completeTransform'));
        this.showInspector(v, scan);
        this.showPrediction(v);
        this.overlay.dataset.marked = v.mismatches === null ? '' : String(v.mismatches.length);
        element('mismatch-count').textContent = v.mismatches === null ? ''
            : t(v.mismatches.length === 1 ? 'lesson.mismatchOne' : 'lesson.mismatchMany', { count: v.mismatches.length });
        this.code.show(v.code, v.inspected);
        this.drawOverlay(answer, v, scan);
    }

    private showInspector(v: LessonView, scan: Candidates | null): void {
        const cell = v.inspected;
        this.inspector.hidden = !cell;
        if (!cell) return;
        element('inspector-title').textContent =
            t('lesson.cellValue', { x: cell.x, y: cell.y, value: cell.valueText }) + (cell.vectorText ? t('lesson.cellVector', { vector: cell.vectorText }) : '');
        element('inspector-flag').textContent = cell.mismatch;
        this.unitLine.textContent = cell.unitSentence;
        this.unitLine.hidden = cell.unitSentence === '';
        // The border pass fills a ring cell from its inner neighbour: its rule, not a chain through the scans.
        element('inspector-sum').textContent = cell.borderRule || this.chainText(cell.story);
        this.showStory(cell.story);
        const table = element<HTMLTableElement>('candidates');
        if (scan && scan.x === cell.x && scan.y === cell.y) this.showCandidates(table, scan, v.position + 1);
        else table.replaceChildren();
    }

    private chainText(story: CellStory): string {
        if (!story.sum) return '';
        let text = t('lesson.sum', { sum: story.sum });
        // The core counts the chain's steps, a 5 x 5 mask's knight's moves among them.
        if (story.stepCounts) text += t('lesson.stepCounts', { counts: story.stepCounts });
        // The Euclidean chain adds up squared lengths, before the square roots.
        if (story.euclidean) text += t('lesson.chainSquared');
        return text;
    }

    private showStory(story: CellStory): void {
        const rows = story.changes.map((c) => {
            const jump = document.createElement('button');
            jump.type = 'button';
            jump.textContent = String(c.step);
            jump.title = t('lesson.goToStep', { step: c.step });
            jump.addEventListener('click', () => this.move({ to: 'step', step: c.step }));
            // The roots work on the cell itself.
            const from = c.from && c.kind !== 'roots' ? `${c.neighbour} (${c.from[0]}, ${c.from[1]})` : '';
            let change = `${c.texts.before} -> ${c.texts.after}`;
            if (story.euclidean && c.kind !== 'seeding' && c.vectorBefore.join() !== c.vectorAfter.join())
                change += `, ${c.texts.vectorBefore} -> ${c.texts.vectorAfter}`;
            return [jump, c.label, from, changeArithmetic(c), change];
        });
        fillTable(element('story'), t('lesson.storyCaption'), [t('lesson.storyStep'), t('lesson.storyStage'), t('lesson.storyFrom'), t('lesson.storyArithmetic'), t('lesson.storyChange')], rows);
    }

    private showCandidates(table: HTMLTableElement, c: Candidates, step: number): void {
        if (c.edgeCell) {
            fillTable(table, t('lesson.edgeCell', { step, x: c.x, y: c.y, value: c.texts.cellValue }), [], []);
            return;
        }
        const head = c.halfSteps
            ? [t('lesson.neighbour'), MaskTexts.valueHeading, MaskTexts.weightHeading, t('lesson.sumHeading')]
            : [t('lesson.neighbour'), valueHeading(c.squared), stepHeading(c.euclidean, c.squared), t('lesson.sumHeading')];
        if (c.euclidean) head.push(t('lesson.vectors'));
        head.push(t('lesson.verdict'));
        const rows = c.candidates.map((k, i) => {
            const across = k.fromMagnitude ? `, ${exactTexts.acrossEdge}` : '';
            const row = [`${k.neighbour} (${k.x}, ${k.y})${across}`, k.texts.neighbourValue, String(Math.abs(k.step)),
                sumText(k.texts.neighbourPlain, k.step, k.texts.value)];
            if (c.euclidean) row.push(candidateVectorText(k));
            row.push(verdictText(k) + (i === c.winner ? t('lesson.taken') : ''));
            return row;
        });
        const result = t(c.winner === null ? 'lesson.keeps' : 'lesson.takes', { value: c.texts.result });
        fillTable(table, t('lesson.candidates', { step, x: c.x, y: c.y, value: c.texts.cellValue, result }), head, rows);
        if (c.winner !== null) table.tBodies[0].rows[c.winner].classList.add('winner');
    }

    private showPrediction(v: LessonView): void {
        const question = element('predict-question');
        // A verdict is about the step it revealed: once the demo is elsewhere, it goes.
        if (this.verdictAt !== null && (v.position !== this.verdictAt || v.end === null)) {
            this.verdict.textContent = '';
            delete this.verdict.dataset.right;
            element('reveal-table').replaceChildren();
            this.verdictAt = null;
        }
        if (!this.predict.checked) {
            question.textContent = '';
            return;
        }
        const p = v.prediction;
        question.textContent = v.end === null
            ? t('lesson.stepBackFirst')
            : p ? t(p.squared ? 'lesson.questionSquared' : p.halfSteps ? 'lesson.questionHalfSteps' : 'lesson.questionValue',
                { step: p.step, x: p.x, y: p.y })
                : t('lesson.noChange');
        if (v.revealed && this.pendingGuess !== null) {
            const judged = judgePrediction(this.pendingGuess, v.revealed, v.revealed.result, v.revealed.texts.result);
            if (!('error' in judged)) {
                this.verdict.textContent = judged.text;
                this.verdict.dataset.right = String(judged.right);
                this.verdictAt = v.position;
            }
            this.showCandidates(element('reveal-table'), v.revealed, v.position);
            this.pendingGuess = null;
            this.guess.value = '';
        }
    }

    // Frames over the view: the cell inspected, the winner among the
    // candidates shown, the cell to predict and the keyboard's cursor.
    private drawOverlay(answer: Answer, v: LessonView, scan: Candidates | null): void {
        this.last = { answer, v, scan };
        const frame = answer.frame;
        if (!frame) return;
        // The error layer's legend lies below the cells.
        const legend = answer.error?.layer === 'error' ? answer.error.legendHeight : 0;
        this.frameSize = { w: frame.width, h: frame.height - legend };
        const o = this.overlay;
        if (o.width !== frame.width || o.height !== frame.height) {
            o.width = frame.width;
            o.height = frame.height;
        }
        this.paintOverlay();
    }

    private paintOverlay(): void {
        if (!this.last || !this.frameSize) return;
        const { answer, v, scan } = this.last;
        const cell = v.inspected;
        const predicted = this.predict.checked ? v.prediction : null;
        // An untouched overlay costs the page nothing at each step.
        const marked = v.mismatches ?? [];
        const lineCells = v.code.marked ?? [];
        const any = cell || predicted || this.cursor || marked.length > 0 || lineCells.length > 0;
        if (!this.framed && !any) return;
        this.framed = Boolean(any);
        const o = this.overlay;
        const g = o.getContext('2d')!;
        g.clearRect(0, 0, o.width, o.height);
        const grid = { w: answer.state.gridWidth, h: answer.state.gridHeight };
        const frameCell = (x: number, y: number, colour: string, width: number, dash: number[] = []) => {
            const b = cellBox(answer.cells, x, y);
            g.strokeStyle = colour;
            g.lineWidth = width;
            g.setLineDash(dash);
            g.strokeRect(b.left + width / 2, b.top + width / 2, b.width - width, b.height - width);
        };
        // The cells the pseudocode line pressed changed in this pass: the running line's colour.
        o.dataset.lineCells = lineCells.map(([x, y]) => `${x},${y}`).join(' ');
        for (const [x, y] of lineCells) {
            const b = cellBox(answer.cells, x, y);
            g.fillStyle = '#fff3c488';
            g.fillRect(b.left, b.top, b.width, b.height);
            frameCell(x, y, '#b08900', 2);
        }
        // A corner mark on each cell whose value is not the length of its vector.
        for (const [x, y] of marked) {
            const b = cellBox(answer.cells, x, y);
            const side = Math.max(4, Math.round(Math.min(b.width, b.height) / 3));
            g.beginPath();
            g.moveTo(b.left + b.width - side, b.top);
            g.lineTo(b.left + b.width, b.top);
            g.lineTo(b.left + b.width, b.top + side);
            g.closePath();
            g.fillStyle = '#ff00ff';
            g.fill();
            g.strokeStyle = '#000';
            g.lineWidth = 1;
            g.stroke();
        }
        o.dataset.winner = '';
        if (cell) {
            frameCell(cell.x, cell.y, '#fff', 2);
            if (scan && scan.x === cell.x && scan.y === cell.y && scan.winner !== null) {
                const w = scan.candidates[scan.winner];
                frameCell(w.x, w.y, '#f0f', 3);
                o.dataset.winner = `${w.x},${w.y}`;
            }
        }
        o.dataset.predicted = '';
        if (predicted) {
            frameCell(predicted.x, predicted.y, '#ff0', 3, [4, 3]);
            o.dataset.predicted = `${predicted.x},${predicted.y}`;
        }
        o.dataset.cursor = '';
        if (this.cursor && this.cursor.x < grid.w && this.cursor.y < grid.h) {
            frameCell(this.cursor.x, this.cursor.y, '#0cf', 2, [2, 2]);
            o.dataset.cursor = `${this.cursor.x},${this.cursor.y}`;
        }
    }
}
