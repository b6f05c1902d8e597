// Numbers of the core as a chapter's sentences write them: a true minus sign,
// "max" for a cell no distance has reached, lengths in pixels from tenths.
const Large = 400000000;

export function courseNumber(value: number): string {
    if (value >= Large) return 'max';
    if (value <= -Large) return '\u2212max';
    return value < 0 ? `\u2212${-value}` : String(value);
}

export function pixelsOfTenths(tenths: number): string {
    return courseNumber(tenths / 10).replace(/^(\u2212?\d+)$/, '$1.0');
}

export function withMinus(text: string): string {
    return text.replace(/-/g, '\u2212');
}
