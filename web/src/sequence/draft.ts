// The sequence a teacher is building, kept in the browser between visits:
// Explore's "Add this state" appends to it, the lesson screen edits it.
const Key = 'dervanel-lesson-draft';

export function readDraft(): string {
    try {
        return localStorage.getItem(Key) ?? '';
    } catch {
        return '';
    }
}

export function writeDraft(text: string): void {
    try {
        localStorage.setItem(Key, text);
    } catch {
        // Storage refused (private mode, full): the text stays on screen.
    }
}

// Appends an entry, parted from the one before by a blank line.
export function appendEntry(title: string, sentence: string, options: string): string {
    const before = readDraft().replace(/\s+$/, '');
    const entry = `title: ${title}\ntext: ${sentence}\nstate: ${options}\n`;
    const text = (before === '' ? '' : before + '\n\n') + entry;
    writeDraft(text);
    return text;
}
