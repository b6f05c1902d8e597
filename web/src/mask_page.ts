// The chamfer mask's chooser in Explore, shown while the chamfer transform is
// chosen: a preset or weights of the learner's own (direct, diagonal and
// knight's move), the grid side M its figures are measured on and "Balance",
// beside a small figure of the mask's iso-distance polygon over the true unit
// circle with its figures in words. The core computes; this draws.
import type { Answer, Request } from './messages';
import { pageElement } from './page_elements';
import type { MaskAnswer } from './mask_messages';
import type { MaskLimits, MaskPreset, Weights } from './generated/core.js';
import { maskPart, readMask } from './mask_link';
import { MaskTexts as T } from './mask_texts';
import './mask.css';

export interface MaskHooks {
    send(request: Request): void;
    restart(): void; // what a change that restarts the transform does to the page's controller
    say(text: string): void; // why a request changed nothing
}

const Svg = 'http://www.w3.org/2000/svg';
const OwnWeights = 'own';

function svg<K extends keyof SVGElementTagNameMap>(tag: K, attributes: Record<string, string>): SVGElementTagNameMap[K] {
    const e = document.createElementNS(Svg, tag);
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
    return e;
}

function html<K extends keyof HTMLElementTagNameMap>(tag: K, attributes: Record<string, string> = {}, text = ''): HTMLElementTagNameMap[K] {
    const e = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
    if (text) e.textContent = text;
    return e;
}

// A whole number as an input holds it, or null.
function whole(text: string): number | null {
    return /^\s*\d{1,9}\s*$/.test(text) ? Number(text) : null;
}

export class MaskPage {
    private group: HTMLFieldSetElement;
    private preset: HTMLSelectElement;
    private inputs: HTMLInputElement[];
    private side: HTMLInputElement;
    private picture: SVGSVGElement;
    private polygon: SVGPolygonElement;
    private words: HTMLParagraphElement;
    private lengths: HTMLParagraphElement;
    private balanced: HTMLParagraphElement;
    private presets: MaskPreset[] = [];
    private limits: MaskLimits | null = null;
    private shown: MaskAnswer | null = null;

    constructor(private hooks: MaskHooks) {
        this.group = html('fieldset', { id: 'mask-group', class: 'mask-group' });
        this.group.hidden = true;
        this.group.append(html('legend', {}, T.legend));

        // The figure first, its words beside it.
        const figure = html('figure', { class: 'mask-figure' });
        this.picture = svg('svg', { id: 'mask-picture', viewBox: '-1.3 -1.3 2.6 2.6', role: 'img' });
        this.picture.append(
            svg('line', { x1: '-1.25', y1: '0', x2: '1.25', y2: '0', class: 'mask-axis' }),
            svg('line', { x1: '0', y1: '-1.25', x2: '0', y2: '1.25', class: 'mask-axis' }),
        );
        // The true circle over the polygon, so that both show where they meet.
        this.polygon = svg('polygon', { id: 'mask-polygon', class: 'mask-polygon', points: '' });
        this.picture.append(this.polygon, svg('circle', { cx: '0', cy: '0', r: '1', class: 'mask-circle' }));
        this.words = html('p', { id: 'mask-figures', 'aria-live': 'polite' });
        const caption = html('figcaption');
        caption.append(this.words);
        figure.append(this.picture, caption);

        const presetLabel = html('label', { for: 'mask-preset' }, T.preset);
        this.preset = html('select', { id: 'mask-preset' });
        const weights = html('div', { class: 'mask-weights' });
        this.inputs = [T.direct, T.diagonal, T.knight].map((name, i) => {
            const id = ['mask-direct', 'mask-diagonal', 'mask-knight'][i];
            const input = html('input', { id, type: 'number', min: '1', step: '1', inputmode: 'numeric' });
            if (i === 2) input.setAttribute('aria-describedby', 'mask-knight-hint');
            const cell = html('div');
            cell.append(html('label', { for: id }, name), input);
            weights.append(cell);
            return input;
        });
        const hint = html('p', { id: 'mask-knight-hint', class: 'mask-note' }, T.knightHint);
        const use = html('button', { type: 'button', id: 'mask-use' }, T.useWeights);
        const sideRow = html('div', { class: 'mask-side' });
        this.side = html('input', { id: 'mask-m', type: 'number', step: '1', inputmode: 'numeric' });
        const balance = html('button', { type: 'button', id: 'mask-balance' }, T.balance);
        const sideCell = html('div');
        sideCell.append(html('label', { for: 'mask-m' }, T.side), this.side);
        sideRow.append(sideCell, balance);
        this.balanced = html('p', { id: 'mask-balanced', class: 'mask-note', 'aria-live': 'polite' });
        this.lengths = html('p', { id: 'mask-lengths', class: 'mask-note' });
        const useRow = html('div', { class: 'button-row' });
        useRow.append(use);
        this.group.append(figure, presetLabel, this.preset, weights, hint, useRow, sideRow, this.balanced, this.lengths);
        // Below the transform and the demo's controls, which stay in sight.
        pageElement('demo-group').parentElement!.after(this.group);

        this.preset.addEventListener('change', () => this.choosePreset());
        // The weights go together: one typed alone may not make a mask with the others yet.
        use.addEventListener('click', () => this.chooseWeights());
        for (const input of this.inputs) input.addEventListener('keydown', (event) => {
            if (event.key !== 'Enter') return;
            event.preventDefault();
            this.chooseWeights();
        });
        this.side.addEventListener('change', () => this.chooseSide());
        this.side.addEventListener('keydown', (event) => {
            if (event.key !== 'Enter') return;
            event.preventDefault();
            this.chooseSide();
        });
        balance.addEventListener('click', () => {
            this.hooks.say('');
            this.hooks.restart();
            this.hooks.send({ op: 'mask', M: this.M(), balance: true });
        });
    }

    private M(): number {
        return this.shown?.figures?.M ?? this.limits?.defaultM ?? 0;
    }

    private setWeights(weights: Weights): void {
        this.hooks.say('');
        this.hooks.restart();
        this.hooks.send({ op: 'mask', weights, M: this.M() });
    }

    private choosePreset(): void {
        const preset = this.presets[Number(this.preset.value)];
        if (preset) this.setWeights(preset.weights);
        else this.inputs[0].focus();
    }

    private chooseWeights(): void {
        const [direct, diagonal, knight] = this.inputs.map((i) => i.value);
        const read = [whole(direct), whole(diagonal), knight.trim() === '' ? 0 : whole(knight)];
        if (read.some((w) => w === null)) {
            const asked = [direct, diagonal, knight].filter((w) => w.trim() !== '').join(', ');
            this.hooks.say(T.refused(asked, this.limits?.maxWeight ?? 0, this.shown?.weights ?? []));
            this.showWeights();
            return;
        }
        this.setWeights(read as Weights);
    }

    private chooseSide(): void {
        const M = whole(this.side.value);
        if (!this.limits || M === null || M < this.limits.minM || M > this.limits.maxM) {
            this.hooks.say(T.badSide(this.side.value, this.limits?.minM ?? 0, this.limits?.maxM ?? 0));
            this.side.value = String(this.M());
            return;
        }
        this.hooks.send({ op: 'mask', M });
    }

    show(answer: Answer): void {
        const m = answer.mask;
        if (m?.presets) {
            this.presets = m.presets;
            this.preset.replaceChildren(...m.presets.map((p, i) => new Option(p.name, String(i))), new Option(T.ownWeights, OwnWeights));
        }
        if (m?.limits) {
            this.limits = m.limits;
            for (const input of this.inputs) input.max = String(m.limits.maxWeight);
            this.side.min = String(m.limits.minM);
            this.side.max = String(m.limits.maxM);
        }
        if (m) {
            this.shown = m;
            if (m.refused) this.hooks.say(T.refused(T.weights(m.refused), this.limits?.maxWeight ?? 0, m.weights));
            this.showMask();
        }
        this.group.hidden = !this.limits || answer.state.transform !== this.limits.transform;
    }

    private showWeights(): void {
        const w = this.shown!.weights;
        this.inputs.forEach((input, i) => {
            input.value = i === 2 && w[2] === 0 ? '' : String(w[i]);
        });
        const preset = this.presets.findIndex((p) => p.weights.every((v, i) => v === w[i]));
        this.preset.value = preset >= 0 ? String(preset) : OwnWeights;
    }

    private showMask(): void {
        const m = this.shown!;
        this.showWeights();
        this.side.value = String(this.M());
        // y upwards, as the grid's rows are drawn from the corner.
        this.polygon.setAttribute('points', m.polygon.map(([x, y]) => `${x},${-y}`).join(' '));
        this.polygon.dataset.vertices = String(m.polygon.length);
        this.picture.setAttribute('aria-label', T.figure(m.weights));
        const f = m.figures;
        this.words.replaceChildren();
        if (f) {
            this.words.append(html('span', {}, T.relativeError(f.relativeError)), html('span', {}, T.worstDeviation(f.worstOverM, f.worstDeviation, f.M)));
            Object.assign(this.group.dataset, {
                relativeError: String(f.relativeError), worstDeviation: String(f.worstDeviation), worstOverM: String(f.worstOverM), m: String(f.M),
            });
        }
        this.lengths.textContent = T.lengths(m.weights[0]);
        this.balanced.textContent = m.balanced ? T.balanced(m.balanced.diagonal, m.balanced.overM, m.balanced.M) : '';
        if (m.balanced) Object.assign(this.balanced.dataset, { diagonal: String(m.balanced.diagonal), overM: String(m.balanced.overM) });
    }

    // The link's part: the mask while the chamfer transform runs one of its own.
    linkPart(transform: number): string {
        const m = this.shown;
        return m?.own && this.limits && transform === this.limits.transform ? maskPart(m.weights) : '';
    }

    // A link's mask, asked for as the learner would set it.
    applyLink(fragment: string): void {
        const read = readMask(fragment);
        if (read.kind === 'mask') this.hooks.send({ op: 'mask', weights: read.weights, M: this.M() });
        if (read.kind === 'damaged') this.hooks.say(T.linkDamaged(read.text));
    }
}
