// The page's own transforms in Explore: "Exact (pass by pass)" and the mended
// 8-point rule in the transform choice, the exact transform's last step beside
// the view (a column's distances as a table, a row's parabolas and their lower
// envelope as a figure), and the nearest-edge layer's toggle, key and counts.
// The core computes every number; this shows them.
import type { Answer, Request } from './messages';
import { pageElement, type PageId } from './page_elements';
import type { ExactAnswer, Variant } from './exact_messages';
import type { ExactColumnWork, ExactRowWork, HalfPoint } from './generated/core.js';
import { ExactNone } from './generated/core.js';
import { exactTexts } from './exact_texts';
import type { Views } from './link_views';

export interface ExactHooks {
    send(request: Request): void;
    restart(): void; // the controller's restart, as any change of transform makes
    select: HTMLSelectElement; // the transform choice
    statusLine: HTMLElement;
}

const ChoiceOf: Record<string, Variant> = { exact: 'exact', mended: 'mended' };
const SvgNs = 'http://www.w3.org/2000/svg';
const MostParabolasDrawn = 60;

function element<T extends HTMLElement>(id: PageId): T {
    return pageElement<T>(id);
}

// A half-pixel coordinate in pixels: "3", "3.5".
function pixels(halves: number): string {
    return `${Math.floor(halves / 2)}${halves % 2 ? '.5' : ''}`;
}

function pointText(p: HalfPoint): string {
    return `${pixels(p.x)}, ${pixels(p.y)}`;
}

function svg<K extends keyof SVGElementTagNameMap>(tag: K, attributes: Record<string, string | number>): SVGElementTagNameMap[K] {
    const e = document.createElementNS(SvgNs, tag);
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, String(value));
    return e;
}

export class ExactPage {
    private nearest = element<HTMLInputElement>('nearest-layer');
    private side = element<HTMLElement>('exact-side');
    private shown: ExactAnswer | null = null;

    constructor(private hooks: ExactHooks) {
        element('exact-group-legend').textContent = exactTexts.groupLegend;
        element('nearest-layer-label').append(` ${exactTexts.nearestToggle}`);
        element('nearest-key').textContent = exactTexts.nearestKey;
        element('exact-heading').textContent = exactTexts.inspectorHeading;
        this.nearest.addEventListener('change', () => hooks.send({ op: 'nearest', on: this.nearest.checked }));
    }

    // The choices beyond the window's four, after them.
    addChoices(): void {
        this.hooks.select.append(new Option(exactTexts.exactChoice, 'exact'), new Option(exactTexts.mendedChoice, 'mended'));
    }

    get variant(): Variant {
        return this.shown?.variant ?? null;
    }

    // A choice of the transform: true when it is one of the page's own, which
    // this sends; for one of the window's four it leaves the page's own first.
    choose(value: string): boolean {
        const variant = ChoiceOf[value] ?? null;
        if (variant === null && this.variant === null) return false;
        this.hooks.restart();
        this.hooks.send({ op: 'variant', variant });
        if (this.shown) this.shown = { ...this.shown, variant };
        return variant !== null;
    }

    // The choice shows the page's own transform while one is on.
    showChoice(): void {
        if (this.variant) this.hooks.select.value = this.variant;
    }

    show(answer: Answer): void {
        const e = answer.exact;
        if (!e) return;
        this.shown = e;
        this.nearest.checked = e.nearest.on;
        this.nearest.disabled = e.variant === 'exact';
        element('nearest-key').hidden = !e.nearest.on;
        element('nearest-count').textContent = e.nearest.on ? exactTexts.missedSentence(e.nearest.missed) : '';
        const c = e.nearest.cell;
        element('nearest-cell').textContent = c && c.exact
            ? exactTexts.arrowSentence(c.x, c.y, pointText(c.exact), c.own ? pointText(c.own) : null) : '';
        this.side.hidden = e.variant !== 'exact';
        if (e.variant !== 'exact' || !e.next) return;
        this.hooks.statusLine.textContent = exactTexts.status(e.next.pass, e.next.line);
        this.showWork(e);
    }

    private showWork(e: ExactAnswer): void {
        const table = element<HTMLTableElement>('exact-column');
        const figure = element('exact-row-figure');
        const intro = element('exact-intro');
        const pieces = element('exact-envelope');
        table.replaceChildren();
        table.hidden = true;
        figure.hidden = true;
        pieces.replaceChildren();
        const work = e.work;
        if (!work) intro.textContent = exactTexts.atReset;
        else if (work.kind === 'column') this.showColumn(work, intro, table);
        else this.showRow(work, intro, figure, pieces);
    }

    private showColumn(work: ExactColumnWork, intro: HTMLElement, table: HTMLTableElement): void {
        intro.textContent = exactTexts.columnIntro(work.column);
        table.hidden = false;
        table.createCaption().textContent = exactTexts.columnCaption(work.column);
        const head = table.createTHead().insertRow();
        const columns = work.gap.length > 0 ? exactTexts.columnHead : exactTexts.columnHead.slice(0, 2);
        for (const text of columns) head.append(Object.assign(document.createElement('th'), { scope: 'col', textContent: text }));
        const body = table.createTBody();
        const value = (v: number) => (v === ExactNone ? exactTexts.none : String(v));
        work.cells.forEach((v, y) => {
            const row = body.insertRow();
            row.append(Object.assign(document.createElement('th'), { scope: 'row', textContent: String(y) }));
            row.insertCell().textContent = value(v);
            if (work.gap.length > 0) row.insertCell().textContent = value(work.gap[y]);
        });
    }

    // The row's parabolas over its half-pixel places, each clipped at the
    // figure's top, and their lower envelope drawn over them.
    private showRow(work: ExactRowWork, intro: HTMLElement, figure: HTMLElement, pieces: HTMLElement): void {
        intro.textContent = work.parabolas.length > 0 ? exactTexts.rowIntro(work.row, work.envelope.length) : exactTexts.noParabolas;
        const drawing = element('exact-row');
        drawing.replaceChildren();
        figure.hidden = work.parabolas.length === 0;
        element('exact-row-caption').textContent = exactTexts.rowFigure(work.row);
        drawing.hidden = work.places === 0; // a row too long to draw: its pieces alone
        for (const piece of work.envelope) {
            const li = document.createElement('li');
            li.textContent = exactTexts.envelopePiece(piece.fromCell, pixels(piece.column));
            pieces.append(li);
        }
        if (work.parabolas.length === 0 || work.places === 0) return;
        const width = 400;
        const height = 200;
        const top = Math.max(16, 2 * Math.max(...work.lowest));
        const x = (q: number) => ((q + 0.5) * width) / work.places;
        const y = (v: number) => height - (Math.min(v, top) * height) / top;
        const line = (values: number[]) => values.map((v, q) => `${x(q).toFixed(1)},${y(v).toFixed(1)}`).join(' ');
        drawing.setAttribute('viewBox', `0 0 ${width} ${height}`);
        drawing.append(svg('line', { x1: 0, y1: height, x2: width, y2: height, class: 'axis' }));
        for (let q = 0; q < work.places; q += 2) drawing.append(svg('line', { x1: x(q), y1: height, x2: x(q), y2: height - 6, class: 'axis' }));
        // A long row's parabolas crowd the figure: past a few dozen, those of the envelope's pieces alone.
        const pieceColumns = new Set(work.envelope.map((piece) => piece.column));
        const drawn = work.parabolas.length <= MostParabolasDrawn ? work.parabolas : work.parabolas.filter((p) => pieceColumns.has(p.column));
        if (drawn.length < work.parabolas.length)
            element('exact-row-caption').textContent += exactTexts.someParabolas(drawn.length, work.parabolas.length);
        for (const p of drawn) drawing.append(svg('polyline', { points: line(p.values), class: 'parabola' }));
        drawing.append(svg('polyline', { points: line(work.lowest), class: 'envelope' }));
    }

    // What a link keeps of them.
    views(): Pick<Views, 'variant' | 'nearest'> {
        return { variant: this.variant, nearest: this.shown?.nearest.on ?? false };
    }

    restore(v: Pick<Views, 'variant' | 'nearest'>): void {
        if (v.variant) this.hooks.send({ op: 'variant', variant: v.variant });
    }

    // The layer once the lesson's steps have been taken.
    restoreLayer(v: Pick<Views, 'nearest'>): void {
        if (v.nearest) this.hooks.send({ op: 'nearest', on: true });
    }
}
