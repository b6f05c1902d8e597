// The timeline's keys: Left and Right move one step, Home and End go to the
// reset and the end, wherever the focus is except in a control that uses
// those keys itself.

export type KeyMove = 'back' | 'forward' | 'reset' | 'end';

// What the keys see of the element that has the focus.
export interface KeyTarget {
    tag: string; // upper case, as the DOM gives it
    type?: string; // of an input
    editable?: boolean;
}

const Moves: Record<string, KeyMove> = { ArrowLeft: 'back', ArrowRight: 'forward', Home: 'reset', End: 'end' };

// Inputs that leave the arrows, Home and End alone.
const KeyFreeInputs = ['button', 'checkbox', 'color', 'file', 'reset', 'submit'];

export function usesTimelineKeys(target: KeyTarget): boolean {
    if (target.editable) return true;
    if (target.tag === 'SELECT' || target.tag === 'TEXTAREA') return true;
    return target.tag === 'INPUT' && !KeyFreeInputs.includes(target.type ?? 'text');
}

// The move a key asks for, or null; keys with Ctrl, Alt or Meta belong to the browser.
export function timelineKey(key: string, target: KeyTarget, withModifier = false): KeyMove | null {
    const move = Moves[key];
    if (!move || withModifier || usesTimelineKeys(target)) return null;
    return move;
}
