// The lessons' texts in the page: where the timeline stands, and the
// arithmetic of a candidate or a change as the core reported it.
import { t } from './i18n/language';
import type { Candidate, CellChange } from './generated/core.js';

// "Step 37 of 341 · forward raster scan, row 3": the step count reached, the
// pass and, during a scan, the row of the next step.
export function positionText(position: number, end: number | null, stageName: string, row: number | null): string {
    if (end === null) return '';
    let text = t('lesson.position', { position, end });
    if (stageName) text += ` · ${stageName}`;
    if (row !== null) text += t('lesson.row', { row });
    return text;
}

// "45 + 10 = 55", or "-15 - 10 = -25" for a cell at or below zero; the two
// values as the core words them ("far" for one no distance reached).
export function sumText(from: string, step: number, to: string): string {
    return `${from} ${step < 0 ? '-' : '+'} ${Math.abs(step)} = ${to}`;
}

export function candidateVectorText(c: Candidate): string {
    return `${c.texts.neighbourVector} + ${c.texts.delta} = ${c.texts.vector}`;
}

export function verdictText(c: Candidate): string {
    switch (c.verdict) {
        case 'better':
            return t('lesson.better', { best: c.texts.bestBefore });
        case 'tie':
            return t('lesson.tie', { best: c.texts.bestBefore });
        case 'worse':
            return t('lesson.worse', { best: c.texts.bestBefore });
    }
}

// How a change came about: the neighbour's sum for a scan, else nothing more.
export function changeArithmetic(change: CellChange): string {
    return change.kind === 'scan' ? sumText(change.texts.neighbourValue, change.added, change.texts.after) : '';
}

// The headings of the candidates' columns of values and of what they add, with their unit.
export function valueHeading(squared: boolean): string {
    return t(squared ? 'lesson.squaredHeading' : 'lesson.valueHeading');
}

export function stepHeading(euclidean: boolean, squared: boolean): string {
    if (!euclidean) return t('lesson.weightHeading');
    return t(squared ? 'lesson.squaredIncrementHeading' : 'lesson.incrementHeading');
}
