// The chamfer mask's field of the page's link: "k=3.4" or "k=5.7.11", the
// direct, diagonal and knight's-move weights, written only while the chamfer
// transform runs a mask of its own, so links without it open as before. The
// core judges the weights when they are set; this module imports nothing.
export const MaskField = 'k';

export type LinkMask = { kind: 'none' } | { kind: 'mask'; weights: [number, number, number] } | { kind: 'damaged'; text: string };

export function readMask(fragment: string): LinkMask {
    const part = fragment.replace(/^#/, '').split('&').find((p) => p.startsWith(`${MaskField}=`));
    if (part === undefined) return { kind: 'none' };
    const text = part.slice(MaskField.length + 1);
    if (!/^\d{1,9}\.\d{1,9}(\.\d{1,9})?$/.test(text)) return { kind: 'damaged', text };
    const [direct, diagonal, knight = 0] = text.split('.').map(Number);
    return { kind: 'mask', weights: [direct, diagonal, knight] };
}

// What the link gains, to follow the rest of it; `weights` null without a mask of its own.
export function maskPart(weights: readonly number[] | null): string {
    if (!weights) return '';
    return `&${MaskField}=${weights.slice(0, weights[2] > 0 ? 3 : 2).join('.')}`;
}
