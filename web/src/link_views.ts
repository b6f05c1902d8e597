// The views a link holds beside the lesson: the view's layer, the transforms
// shown side by side and their difference map, the failure lab's preset and
// the cell inspected (with predict-then-reveal on or off). Each part that is
// missing takes its default; each part that cannot be read takes its default
// too and is named, so the page can say so while the rest of the link holds.
import { t } from './i18n/language';

export interface Views {
    layer: 'distances' | 'error';
    compared: number[]; // the transforms beside the main one
    difference: [number, number] | null;
    preset: number | null;
    inspected: { x: number; y: number } | null;
    predict: boolean;
    variant: 'exact' | 'mended' | null; // the page's own transform in place of the lesson's
    nearest: boolean; // the nearest-edge layer
}

export const DefaultViews: Views = {
    layer: 'distances', compared: [], difference: null, preset: null, inspected: null, predict: false, variant: null, nearest: false,
};

// What a view's value may be, given the lesson the link holds.
export interface ViewLimits {
    transforms: number;
    mainTransform: number;
    maxCompared: number;
    presets: number;
    width: number;
    height: number;
    // The transform the mended rule runs, and the number it has side by side.
    mended?: { of: number; as: number };
}

// The link's fields for the views that are not their defaults, each as `&key=value`.
export function writeViews(v: Views): string {
    const fields: string[] = [];
    if (v.layer === 'error') fields.push('v=e');
    if (v.compared.length > 0) fields.push(`c=${v.compared.join('.')}`);
    if (v.difference) fields.push(`d=${v.difference.join('.')}`);
    if (v.preset !== null) fields.push(`p=${v.preset}`);
    if (v.inspected) fields.push(`x=${v.inspected.x}.${v.inspected.y}`);
    if (v.predict) fields.push('pr=1');
    if (v.variant) fields.push(`tv=${v.variant === 'exact' ? 'e' : 'm'}`);
    if (v.nearest) fields.push('ne=1');
    return fields.map((f) => `&${f}`).join('');
}

// Whole numbers below `limit`, separated by dots; null when any is not one.
function numbers(text: string, limit: number): number[] | null {
    const parts = text.split('.');
    if (!parts.every((p) => /^\d{1,5}$/.test(p))) return null;
    const values = parts.map(Number);
    return values.every((n) => n < limit) ? values : null;
}

// The views of a fragment, and the names of the parts that took their
// default because they could not be read.
export function readViews(fragment: string, limits: ViewLimits): { views: Views; damaged: string[] } {
    const values = new Map<string, string>();
    for (const part of fragment.replace(/^#/, '').split('&')) {
        const at = part.indexOf('=');
        if (at > 0) values.set(part.slice(0, at), part.slice(at + 1));
    }
    const views: Views = { ...DefaultViews };
    const damaged: string[] = [];
    const read = (key: string, name: string, take: (value: string) => boolean) => {
        const value = values.get(key);
        if (value !== undefined && !take(value)) damaged.push(name);
    };
    read('v', t('views.layer'), (value) => {
        if (value !== 'e' && value !== 'd') return false;
        views.layer = value === 'e' ? 'error' : 'distances';
        return true;
    });
    read('tv', t('views.variant'), (value) => {
        if (value !== 'e' && value !== 'm') return false;
        views.variant = value === 'e' ? 'exact' : 'mended';
        return true;
    });
    // Side by side, the mended rule is a transform of its own.
    const main = views.variant === 'mended' && limits.mended?.of === limits.mainTransform ? limits.mended.as : limits.mainTransform;
    read('c', t('views.compared'), (value) => {
        const compared = numbers(value, limits.transforms);
        if (!compared || compared.length > limits.maxCompared || new Set(compared).size !== compared.length ||
            compared.includes(main)) return false;
        views.compared = compared;
        return true;
    });
    read('d', t('views.difference'), (value) => {
        const pair = numbers(value, limits.transforms);
        const shown = [main, ...views.compared];
        if (!pair || pair.length !== 2 || pair[0] === pair[1] || !pair.every((t) => shown.includes(t))) return false;
        views.difference = [pair[0], pair[1]];
        return true;
    });
    read('p', t('views.preset'), (value) => {
        const preset = numbers(value, limits.presets);
        if (!preset || preset.length !== 1) return false;
        views.preset = preset[0];
        return true;
    });
    read('x', t('views.inspected'), (value) => {
        const cell = numbers(value, Math.max(limits.width, limits.height));
        if (!cell || cell.length !== 2 || cell[0] >= limits.width || cell[1] >= limits.height) return false;
        views.inspected = { x: cell[0], y: cell[1] };
        return true;
    });
    read('pr', 'predict-then-reveal', (value) => {
        if (value !== '1' && value !== '0') return false;
        views.predict = value === '1';
        return true;
    });
    read('ne', t('views.nearest'), (value) => {
        if (value !== '1' && value !== '0') return false;
        views.nearest = value === '1';
        return true;
    });
    return { views, damaged };
}

// What the page says of the parts a link lost.
export function damagedText(damaged: string[]): string {
    return damaged.length === 0 ? '' : t(damaged.length === 1 ? 'views.damagedOne' : 'views.damagedMany', { parts: damaged.join('; ') });
}
