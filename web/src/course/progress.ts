// What a student has done in the course, kept in this browser's local storage
// only: the chapters seen and, per chapter, the questions answered right and
// tried. Nothing of it leaves the machine; it can be cleared.
const Key = 'dervanel-course-progress';

export interface Progress {
    seen: number[];
    right: Record<number, number>;
    tried: Record<number, number>;
}

function empty(): Progress {
    return { seen: [], right: {}, tried: {} };
}

export function readProgress(): Progress {
    try {
        const stored = JSON.parse(localStorage.getItem(Key) ?? 'null');
        if (stored && Array.isArray(stored.seen) && typeof stored.right === 'object' && typeof stored.tried === 'object')
            return stored as Progress;
    } catch {
        // Storage refused or garbled: start afresh.
    }
    return empty();
}

function write(progress: Progress): void {
    try {
        localStorage.setItem(Key, JSON.stringify(progress));
    } catch {
        // Private browsing may refuse storage; the course works without it.
    }
}

export function markSeen(chapter: number): void {
    const p = readProgress();
    if (!p.seen.includes(chapter)) p.seen.push(chapter);
    write(p);
}

export function markAnswer(chapter: number, right: boolean): void {
    const p = readProgress();
    p.tried[chapter] = (p.tried[chapter] ?? 0) + 1;
    if (right) p.right[chapter] = (p.right[chapter] ?? 0) + 1;
    write(p);
}

export function clearProgress(): void {
    try {
        localStorage.removeItem(Key);
    } catch {
        // Nothing was stored.
    }
}
