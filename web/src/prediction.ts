// Judging a student's prediction of the value the next change leaves.

export type Judgement = { right: boolean; text: string } | { error: string };

// `said` is the value as the page words it, in its unit.
export function judgePrediction(typed: string, cell: { x: number; y: number }, value: number, said = String(value)): Judgement {
    const text = typed.trim();
    if (!/^[-+]?\d+$/.test(text)) return { error: 'Type the value you expect as a whole number first.' };
    const guess = Number(text);
    const where = `cell (${cell.x}, ${cell.y})`;
    return guess === value
        ? { right: true, text: `Right: ${where} takes ${said}.` }
        : { right: false, text: `Not quite: ${where} takes ${said}, not ${guess}.` };
}
