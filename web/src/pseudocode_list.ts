// A transform's pass as pseudocode, one button a line, for a course figure
// and for Explore: the line the step reached ran is highlighted and carries
// aria-current="step"; a press on a line marks it (aria-pressed) and asks for
// the cells it changed, a second press clears the mark.
export class PseudocodeList {
    readonly element = document.createElement('ol');
    private lines: string[] = [];
    private current = -1;
    private marked = -1;

    // `marking`: the line pressed, -1 when the mark was cleared.
    constructor(label: string, private marking: (line: number) => void) {
        this.element.className = 'pseudocode';
        this.element.setAttribute('aria-label', label);
    }

    get markedLine(): number {
        return this.marked;
    }

    // The lines, rebuilt only when they change (a new transform); a mark goes with the old ones.
    setLines(lines: string[]): void {
        if (lines.length === this.lines.length && lines.every((l, i) => l === this.lines[i])) return;
        this.lines = lines;
        this.marked = -1;
        this.element.replaceChildren(...lines.map((text, i) => {
            const b = Object.assign(document.createElement('button'), { type: 'button', textContent: text });
            b.dataset.line = String(i);
            b.addEventListener('click', () => {
                this.marked = this.marked === i ? -1 : i;
                this.refresh();
                this.marking(this.marked);
            });
            const item = document.createElement('li');
            item.append(b);
            return item;
        }));
        this.refresh();
    }

    // The line the step reached ran; -1 for none (the reset, or no steps).
    setCurrent(line: number): void {
        this.current = line;
        this.refresh();
    }

    private refresh(): void {
        for (const b of this.element.querySelectorAll<HTMLButtonElement>('button')) {
            const line = Number(b.dataset.line);
            if (line === this.current) b.setAttribute('aria-current', 'step');
            else b.removeAttribute('aria-current');
            b.setAttribute('aria-pressed', String(line === this.marked));
        }
    }
}
