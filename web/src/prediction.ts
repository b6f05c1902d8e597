// Judging a student's prediction of the value the next change leaves.
import { t } from './i18n/language';

export type Judgement = { right: boolean; text: string } | { error: string };

// `said` is the value as the page words it, in its unit.
export function judgePrediction(typed: string, cell: { x: number; y: number }, value: number, said = String(value)): Judgement {
    const text = typed.trim();
    if (!/^[-+]?\d+$/.test(text)) return { error: t('lesson.typeWhole') };
    const guess = Number(text);
    return guess === value
        ? { right: true, text: t('lesson.right', { x: cell.x, y: cell.y, value: said }) }
        : { right: false, text: t('lesson.notQuite', { x: cell.x, y: cell.y, value: said, guess }) };
}
