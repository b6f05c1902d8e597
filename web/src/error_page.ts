// The page's side of how exact the transforms are: the view's layer choice,
// the error figures and the worst cell, other transforms side by side with a
// difference map, and the failure lab's presets. The worker draws every
// picture; this only puts them up and asks.
import { type FieldId, Field, type Figures } from './generated/core.js';
import type { ErrorAnswer, ErrorRequest, LabEntry, Panel, Picture, WorstCell } from './error_messages';
import { EightPoint, MendedEightPoint } from './error_messages';
import { exactTexts } from './exact_texts';
import type { Answer } from './messages';
import { figureRows, pixels, signedTenths } from './error_text';
import type { Views } from './link_views';
import { t } from './i18n/language';
import { pageElement as element, panelFiguresId, panelId } from './page_elements';
import { cellBox, type CellEdges } from './cell_edges';

const CompleteTransform = 0;

export interface PageHooks {
    send(request: ErrorRequest): void;
    // `byControl` false: not the field's own control, so the page says what changed.
    change(field: FieldId, value: number, byControl?: boolean): void;
}

function put(canvas: HTMLCanvasElement, picture: Picture): void {
    if (canvas.width !== picture.width || canvas.height !== picture.height) {
        canvas.width = picture.width;
        canvas.height = picture.height;
    }
    canvas.getContext('2d')!.putImageData(new ImageData(picture.rgba, picture.width, picture.height), 0, 0);
}

export class ErrorPage {
    private layer = element<HTMLSelectElement>('layer');
    private worstButton = element<HTMLButtonElement>('worst-cell');
    private worstText = element<HTMLParagraphElement>('worst-cell-text');
    private worstMark = element<HTMLDivElement>('worst-mark');
    private figures = element<HTMLTableSectionElement>('error-figures-body');
    private figuresTable = element<HTMLTableElement>('error-figures');
    private figuresHead = element<HTMLTableSectionElement>('error-figures-head');
    private legend = element<HTMLParagraphElement>('error-legend');
    private compareBox = element<HTMLDivElement>('compare');
    private panels = element<HTMLDivElement>('panels');
    private differenceA = element<HTMLSelectElement>('difference-a');
    private differenceB = element<HTMLSelectElement>('difference-b');
    private differenceFigure = element<HTMLElement>('difference');
    private differenceView = element<HTMLCanvasElement>('difference-view');
    private differenceCaption = element<HTMLElement>('difference-caption');
    private lab = element<HTMLSelectElement>('lab');
    private labWhy = element<HTMLParagraphElement>('lab-why');
    private transforms: string[] = [];
    private labEntries: LabEntry[] = [];
    private last: ErrorAnswer | null = null;
    private mainTransform = 0;
    private cells: CellEdges | null = null; // the core's columns and rows over the view
    private shownKey = '';
    private pictures = new Map<HTMLCanvasElement, Picture>();

    constructor(private hooks: PageHooks) {
        this.layer.addEventListener('change', () => {
            const wanted = this.layer.value === 'error' ? 'error' : 'distances';
            // The layer follows the answer: a refusal leaves it as it was.
            this.layer.value = this.last?.layer ?? 'distances';
            hooks.send({ op: 'layer', layer: wanted });
        });
        this.worstButton.addEventListener('click', () => this.goToWorst());
        for (const select of [this.differenceA, this.differenceB])
            select.addEventListener('change', () => this.askDifference());
        this.lab.addEventListener('change', () => {
            if (this.lab.value === '') return;
            hooks.change(Field.Mode, CompleteTransform, false);
            hooks.send({ op: 'lab', index: Number(this.lab.value) });
        });
    }

    // What a link keeps of this side: the layer, the side by side, the preset.
    views(): Pick<Views, 'layer' | 'compared' | 'difference' | 'preset'> {
        const e = this.last;
        return {
            layer: e?.layer ?? 'distances',
            compared: e?.panels.map((p) => p.transform) ?? [],
            difference: e?.difference?.pair ?? null,
            preset: e?.labShown ?? null,
        };
    }

    // The name of the failure-lab preset the grid is, until it changes.
    get shownPreset(): string | null {
        const shown = this.last?.labShown;
        return shown === null || shown === undefined ? null : this.labEntries[shown]?.title ?? null;
    }

    get presetCount(): number {
        return this.labEntries.length;
    }

    // Asks for a link's views, once its lesson has been asked for.
    // A preset turns the error layer on: a link may have turned it off since.
    restore(v: Pick<Views, 'layer' | 'compared' | 'difference' | 'preset'>): void {
        if (v.compared.length > 0) this.hooks.send({ op: 'compare', transforms: v.compared });
        if (v.difference) this.hooks.send({ op: 'difference', pair: v.difference });
        if (v.layer === 'error' || v.preset !== null) this.hooks.send({ op: 'layer', layer: v.layer });
    }

    // The window's transforms, then the mended 8-point rule by its own name (MendedEightPoint).
    setTransforms(windowLabels: string[]): void {
        const labels = [...windowLabels, exactTexts.mendedChoice];
        this.transforms = labels;
        this.compareBox.replaceChildren(
            ...labels.map((text, i) => {
                const label = document.createElement('label');
                const box = document.createElement('input');
                box.type = 'checkbox';
                box.value = String(i);
                box.addEventListener('change', () => this.askCompare());
                label.append(box, ` ${text}`);
                return label;
            }),
        );
    }

    private boxes(): HTMLInputElement[] {
        return [...this.compareBox.querySelectorAll('input')];
    }

    private askCompare(): void {
        const transforms = this.boxes().filter((b) => b.checked && !b.disabled).map((b) => Number(b.value));
        this.hooks.send({ op: 'compare', transforms });
    }

    private askDifference(): void {
        const a = this.differenceA.value;
        const b = this.differenceB.value;
        this.hooks.send({ op: 'difference', pair: a !== '' && b !== '' && a !== b ? [Number(a), Number(b)] : null });
    }

    show(answer: Answer): void {
        const e = answer.error;
        if (!e) return;
        if (e.lab) this.showLab(e.lab);
        if (e.notice) element('message').textContent = e.notice;
        this.last = e;
        this.mainTransform = answer.state.transform === EightPoint && answer.exact?.variant === 'mended'
            ? MendedEightPoint : answer.state.transform;
        this.cells = answer.cells;
        this.layer.value = e.layer;
        element('view').setAttribute('aria-label', t(e.layer === 'error' ? 'explore.viewError' : 'explore.view'));
        this.showFigures(e.figures, e.ringFigures, e.ringWhy);
        this.worstButton.disabled = e.worst === null;
        if (!e.worst || e.layer !== 'error' || this.worstText.textContent !== this.worstName(e.worst)) this.hideWorst();
        this.showComparison(e, answer.state.mode);
        this.lab.value = e.labShown === null ? '' : String(e.labShown);
        this.labWhy.textContent = e.labShown === null ? '' : this.labEntries[e.labShown].why;
    }

    private showLab(entries: LabEntry[]): void {
        this.labEntries = entries;
        this.lab.replaceChildren(
            new Option('(choose a preset)', ''),
            ...entries.map((entry, i) => new Option(`${entry.title} (${entry.claim})`, String(i))),
        );
    }

    // The interior's figures first, where the scans work; the ring's beside
    // them, with why they differ.
    private showFigures(figures: Figures | null, ring: Figures | null, why: string): void {
        this.figuresTable.hidden = figures === null;
        this.legend.hidden = figures === null;
        element('ring-why').textContent = figures ? why : '';
        if (!figures) return;
        const ringRows = ring ? figureRows(ring) : [];
        const row = (texts: string[], tag: 'th' | 'td', scoped: boolean) => {
            const tr = document.createElement('tr');
            texts.forEach((text, i) => {
                const cell = document.createElement(i === 0 && scoped ? 'th' : tag);
                if (cell instanceof HTMLTableCellElement && cell.tagName === 'TH') cell.scope = scoped && i === 0 ? 'row' : 'col';
                cell.textContent = text;
                tr.append(cell);
            });
            return tr;
        };
        this.figuresHead.replaceChildren(row([t('error.figure'), t('error.interior'), t('error.ring')], 'th', false));
        this.figures.replaceChildren(
            ...figureRows(figures).map(([name, value], i) => row([name, value, ringRows[i]?.[1] ?? ''], 'td', true)),
        );
    }

    // Frames the worst cell over the view and names it with its values.
    private goToWorst(): void {
        const worst = this.last?.worst;
        if (!worst || this.last?.layer !== 'error' || !this.cells) return;
        const canvas = element<HTMLCanvasElement>('view');
        const box = canvas.getBoundingClientRect();
        // The cell's pixels of the view, in the page's pixels.
        const b = cellBox(this.cells, worst.x, worst.y);
        const across = box.width / canvas.width, down = box.height / canvas.height;
        Object.assign(this.worstMark.style, {
            left: `${b.left * across - 2}px`,
            top: `${b.top * down - 2}px`,
            width: `${b.width * across + 4}px`,
            height: `${b.height * down + 4}px`,
        });
        this.worstMark.hidden = false;
        this.worstText.textContent = this.worstName(worst);
        this.worstText.dataset.cell = `${worst.x},${worst.y}`;
        // For whatever else shows a cell of the view (an inspector) to follow.
        canvas.dispatchEvent(new CustomEvent('dervanel-cell', { detail: { x: worst.x, y: worst.y } }));
    }

    private worstName(w: WorstCell): string {
        return t(Math.abs(w.errorTenths) === 10 ? 'error.worstCellOne' : 'error.worstCell', {
            x: w.x, y: w.y, transform: this.transforms[this.mainTransform], value: signedTenths(w.transformTenths),
            exact: signedTenths(w.exactTenths), error: signedTenths(w.errorTenths), pixels: pixels(w.errorTenths),
        });
    }

    private hideWorst(): void {
        this.worstMark.hidden = true;
        this.worstText.textContent = '';
        delete this.worstText.dataset.cell;
    }

    // Pictures go up once a display frame, the latest of each: answers may
    // come faster than the screen shows them.
    private drawLater(canvas: HTMLCanvasElement, picture: Picture): void {
        if (this.pictures.size === 0) {
            requestAnimationFrame(() => {
                for (const [c, p] of this.pictures) put(c, p);
                this.pictures.clear();
            });
        }
        this.pictures.set(canvas, picture);
    }

    private makePanel(transform: number): HTMLElement {
        const figure = document.createElement('figure');
        const canvas = document.createElement('canvas');
        canvas.id = panelId(transform);
        canvas.setAttribute('aria-label', t('error.sideBySide', { transform: this.transforms[transform] }));
        // The view's own colour key under each panel: the same ramp, the same scale.
        const key = document.createElement('div');
        key.className = 'panel-key';
        key.setAttribute('aria-hidden', 'true');
        // Its own error figures, beside the main view's, while the error layer is on.
        const figures = document.createElement('table');
        figures.id = panelFiguresId(transform);
        figures.className = 'panel-figures';
        figures.hidden = true;
        figure.append(canvas, key, document.createElement('figcaption'), figures);
        return figure;
    }

    private showPanelFigures(table: HTMLTableElement, panel: Panel): void {
        table.hidden = panel.figures === null;
        table.replaceChildren();
        if (!panel.figures) return;
        table.createCaption().textContent = exactTexts.panelFigures(this.transforms[panel.transform]);
        const body = table.createTBody();
        for (const [name, value] of figureRows(panel.figures)) {
            const row = body.insertRow();
            row.append(Object.assign(document.createElement('th'), { scope: 'row', textContent: name }));
            row.insertCell().textContent = value;
        }
    }

    private showComparison(e: ErrorAnswer, mode: number): void {
        const shown = [this.mainTransform, ...e.panels.map((p) => p.transform)];
        for (const box of this.boxes()) {
            const transform = Number(box.value);
            box.disabled = transform === this.mainTransform;
            box.checked = shown.includes(transform);
        }
        // Panels and choices are made again only when the transforms shown
        // change; each answer redraws their pictures.
        const key = shown.join(',');
        if (key !== this.shownKey) {
            this.shownKey = key;
            this.panels.replaceChildren(...e.panels.map((panel) => this.makePanel(panel.transform)));
            for (const select of [this.differenceA, this.differenceB]) {
                const value = select.value;
                select.replaceChildren(new Option('(none)', ''), ...shown.map((t) => new Option(this.transforms[t], String(t))));
                select.value = shown.includes(Number(value)) && value !== '' ? value : '';
            }
        }
        for (const panel of e.panels) {
            const canvas = element<HTMLCanvasElement>(panelId(panel.transform));
            if (panel.frame) this.drawLater(canvas, panel.frame);
            const key = canvas.nextElementSibling as HTMLElement;
            const scale = element('distance-key').dataset.scale ?? '';
            if (key.dataset.scale !== scale) {
                key.dataset.scale = scale;
                key.style.backgroundImage = `url(${element<HTMLCanvasElement>('key-ramp').toDataURL()})`;
            }
            const caption = key.nextElementSibling as HTMLElement;
            caption.textContent = t(mode === CompleteTransform ? 'error.panelComplete' : 'error.panelSteps', {
                transform: this.transforms[panel.transform], steps: panel.steps,
                low: element('key-low').textContent ?? '', high: element('key-high').textContent ?? '',
            });
            caption.dataset.steps = String(panel.steps);
            this.showPanelFigures(element<HTMLTableElement>(panelFiguresId(panel.transform)), panel);
        }
        const d = e.difference;
        this.differenceFigure.hidden = !d?.frame;
        if (d?.frame) {
            this.differenceA.value = String(d.pair[0]);
            this.differenceB.value = String(d.pair[1]);
            this.drawLater(this.differenceView, d.frame);
            this.differenceCaption.textContent = t('error.difference', { a: this.transforms[d.pair[0]], b: this.transforms[d.pair[1]] });
        }
    }
}
