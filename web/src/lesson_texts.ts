// The lessons' texts in the page: where the timeline stands, and the
// arithmetic of a candidate or a change as the core reported it.
import type { Candidate, CellChange, Vector } from './lesson_core.js';

// "Step 37 of 341 · forward raster scan, row 3": the step count reached, the
// pass and, during a scan, the row of the next step.
export function positionText(position: number, end: number | null, stageName: string, row: number | null): string {
    if (end === null) return '';
    let text = `Step ${position} of ${end}`;
    if (stageName) text += ` · ${stageName}`;
    if (row !== null) text += `, row ${row}`;
    return text;
}

export function vectorText([x, y]: Vector): string {
    return `(${x}, ${y})`;
}

// "45 + 10 = 55", or "-15 - 10 = -25" for a cell at or below zero.
export function sumText(from: number, step: number, to: number): string {
    return `${from} ${step < 0 ? '-' : '+'} ${Math.abs(step)} = ${to}`;
}

export function candidateVectorText(c: Candidate): string {
    return `${vectorText(c.neighbourVector)} + ${vectorText(c.delta)} = ${vectorText(c.vector)}`;
}

export function verdictText(c: Candidate): string {
    switch (c.verdict) {
        case 'better':
            return `better than ${c.bestBefore}`;
        case 'tie':
            return `equal to ${c.bestBefore}: the earlier stays`;
        case 'worse':
            return `not better than ${c.bestBefore}`;
    }
}

// How a change came about: the neighbour's sum for a scan, else nothing more.
export function changeArithmetic(change: CellChange): string {
    return change.kind === 'scan' ? sumText(change.neighbourValue, change.added, change.after) : '';
}
