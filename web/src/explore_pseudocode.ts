// Explore's pseudocode, in its explanation column: the selected transform's
// pass with the line the step reached ran highlighted, following every move;
// a press on a line marks on the view's overlay the cells it changed in the
// current pass; "Go to the step that set it" (or the key G) takes the cell
// inspected, or the keyboard's cell, to the step that last set it.
import type { LessonRequest, PseudocodeView } from './lesson_messages';
import { PseudocodeList } from './pseudocode_list';
import { t } from './i18n/language';
import { pageElement } from './page_elements';

type Cell = { x: number; y: number };

export class ExplorePseudocode {
    private list: PseudocodeList;
    private toStep = pageElement<HTMLButtonElement>('to-last-step');
    private cell: Cell | null = null;

    constructor(private send: (request: LessonRequest) => void, private cellNow: () => Cell | null) {
        this.list = new PseudocodeList(t('explore.pseudocode'), (line) => send({ op: 'line', line }));
        pageElement('pseudocode-lines').replaceWith(this.list.element);
        this.list.element.id = 'pseudocode-lines';
        this.list.element.title = t('explore.pseudocodeTitle');
        this.toStep.addEventListener('click', () => this.goToCell());
        document.addEventListener('keydown', (event) => {
            if (event.key !== 'g' && event.key !== 'G') return;
            if (event.ctrlKey || event.altKey || event.metaKey || event.defaultPrevented) return;
            const t = event.target;
            if (t instanceof HTMLInputElement && !['button', 'checkbox', 'radio', 'range'].includes(t.type)) return;
            if (t instanceof HTMLTextAreaElement || t instanceof HTMLSelectElement || (t instanceof HTMLElement && t.isContentEditable)) return;
            if (pageElement('explore').hidden) return;
            if (this.goToCell()) event.preventDefault();
        });
    }

    show(code: PseudocodeView, inspected: Cell | null): void {
        this.list.setLines(code.lines);
        this.list.setCurrent(code.line);
        this.list.element.dataset.line = String(code.line);
        this.cell = inspected;
        this.toStep.disabled = !this.cell && !this.cellNow();
        const c = this.cell ?? this.cellNow();
        this.toStep.textContent = c ? t('explore.toLastStepCell', { x: c.x, y: c.y }) : t('explore.toLastStep');
    }

    private goToCell(): boolean {
        const cell = this.cellNow() ?? this.cell;
        if (!cell) return false;
        this.send({ op: 'last-step', cell });
        return true;
    }
}
