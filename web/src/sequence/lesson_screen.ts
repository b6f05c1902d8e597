// The lesson screen: a sequence of states (a file, a link or the one being
// built with Explore's "Add this state") played entry by entry, each entry's
// view drawn by the core as dervanel-grid --render draws it, its title and
// sentence beside it; Next and Previous (and the arrow keys), and a
// presentation mode that fills the screen with larger text.
import { teacherCore, type TeacherCore } from './teacher';
import { sequenceLink, sequenceOfLink } from './sequence_link';
import { readDraft, writeDraft } from './draft';
import type { SequenceEntryTexts } from '../teacher_core.js';
import './sequence.css';
import { pageElement as byId, type ElementId } from '../page_elements';

// The size the tool's --render draws at unless told otherwise.
const ViewSide = 600;

interface Player {
    core: TeacherCore;
    entries: SequenceEntryTexts[];
    text: string; // the sequence's file text, for saving and links
    at: number;
}

let player: Player | null = null;
let built: HTMLElement | null = null;

function el<K extends keyof HTMLElementTagNameMap>(tag: K, props: Partial<HTMLElementTagNameMap[K]> = {},
    ...children: (Node | string)[]): HTMLElementTagNameMap[K] {
    const node = Object.assign(document.createElement(tag), props);
    node.append(...children);
    return node;
}

function build(container: HTMLElement): void {
    const file = el('input', { type: 'file', id: 'lesson-file', accept: '.txt,text/plain' });
    const canvas = el('canvas', { id: 'lesson-view', width: ViewSide, height: ViewSide });
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', 'The view of the entry shown');
    const previous = el('button', { type: 'button', id: 'lesson-previous', textContent: 'Previous' });
    previous.setAttribute('aria-keyshortcuts', 'ArrowLeft');
    const next = el('button', { type: 'button', id: 'lesson-next', textContent: 'Next', className: 'primary' });
    next.setAttribute('aria-keyshortcuts', 'ArrowRight');
    const present = el('button', { type: 'button', id: 'lesson-present', textContent: 'Presentation mode' });
    present.setAttribute('aria-pressed', 'false');
    const draft = el('textarea', { id: 'lesson-draft', rows: 10, spellcheck: false });
    container.replaceChildren(
        el('h1', {}, 'Lesson'),
        el('p', { className: 'lesson-intro' }, 'A lesson as a sequence of states, each with a title and a sentence: ',
            'open a sequence file (dervanel-grid --sequence reads the same), follow a lesson link, or build one ',
            'with "Add this state" in ', el('a', { href: '#explore' }, 'Explore'), '. For a handout, ',
            el('a', { href: '#worksheet' }, 'print a worksheet'), '.'),
        el('div', { className: 'lesson-open' },
            el('label', { htmlFor: 'lesson-file' }, 'Open a sequence file'), file),
        el('p', { id: 'lesson-message', className: 'lesson-message', role: 'alert' }),
        el('section', { id: 'lesson-player', className: 'lesson-player', hidden: true, ariaLabel: 'The lesson' },
            el('figure', { className: 'lesson-figure' }, canvas),
            el('div', { className: 'lesson-words' },
                el('p', { id: 'lesson-position', className: 'lesson-position', ariaLive: 'polite' }),
                el('h2', { id: 'lesson-title' }),
                el('p', { id: 'lesson-sentence', className: 'lesson-sentence' }),
                el('p', { id: 'lesson-status', className: 'lesson-status' }),
                el('div', { className: 'lesson-nav' }, previous, next, present),
                el('p', { className: 'lesson-keys' }, 'Keys: left and right arrows move between entries; ',
                    'Escape leaves presentation mode.'),
                el('div', { className: 'lesson-share' },
                    el('button', { type: 'button', id: 'lesson-copy-link', textContent: 'Copy link' }),
                    el('button', { type: 'button', id: 'lesson-save', textContent: 'Save the sequence' }),
                    el('span', { id: 'lesson-share-note', className: 'lesson-note', ariaLive: 'polite' })))),
        el('section', { className: 'lesson-builder' },
            el('h2', { id: 'lesson-builder-title' }, 'The sequence being built'),
            el('p', {}, 'Explore\'s "Add this state" adds an entry here; write each entry\'s title and sentence, then ',
                'play it, save it or copy its link.'),
            el('label', { htmlFor: 'lesson-draft' }, 'Sequence text'), draft,
            el('div', { className: 'lesson-nav' },
                el('button', { type: 'button', id: 'lesson-play-draft', textContent: 'Play it' }),
                el('button', { type: 'button', id: 'lesson-save-draft', textContent: 'Save the sequence' }),
                el('button', { type: 'button', id: 'lesson-link-draft', textContent: 'Copy link' }),
                el('span', { id: 'lesson-draft-note', className: 'lesson-note', ariaLive: 'polite' }))));

    file.addEventListener('change', async () => {
        const chosen = file.files?.[0];
        if (!chosen) return;
        await play(await chosen.text(), `"${chosen.name}"`);
        file.value = '';
    });
    previous.addEventListener('click', () => go(-1));
    next.addEventListener('click', () => go(1));
    present.addEventListener('click', () => presenting(!byId('lesson-player').classList.contains('presenting')));
    // On the body, so that the arrows work wherever the focus is on this screen
    // (after a click on the view too, which leaves it on the body).
    document.body.addEventListener('keydown', (event) => {
        const target = event.target as HTMLElement;
        if (container.hidden || !(target === document.body || container.contains(target))) return;
        if (target.closest('textarea, input, select') || event.altKey || event.ctrlKey || event.metaKey) return;
        if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
            if (!player) return;
            go(event.key === 'ArrowRight' ? 1 : -1);
            event.preventDefault();
        } else if (event.key === 'Escape' && byId('lesson-player').classList.contains('presenting')) {
            presenting(false);
        }
    });
    document.addEventListener('fullscreenchange', () => {
        if (!document.fullscreenElement && byId('lesson-player').classList.contains('presenting')) presenting(false);
    });
    byId('lesson-copy-link').addEventListener('click', () => void copyLink(player?.text ?? '', 'lesson-share-note'));
    byId('lesson-save').addEventListener('click', () => save(player?.text ?? ''));
    draft.value = readDraft();
    draft.addEventListener('input', () => writeDraft(draft.value));
    byId('lesson-play-draft').addEventListener('click', () => void play(draft.value, 'The sequence being built'));
    byId('lesson-save-draft').addEventListener('click', () => save(draft.value));
    byId('lesson-link-draft').addEventListener('click', () => void copyLink(draft.value, 'lesson-draft-note'));
}

function say(text: string): void {
    byId('lesson-message').textContent = text;
}

// Plays a sequence's text; a malformed one is refused with its line, and
// the sequence played before stays as it was.
async function play(text: string, what: string): Promise<boolean> {
    const core = await teacherCore();
    const read = core.teacher.readSequence(text);
    if ('error' in read) {
        say(`${what} could not be played: ${read.error}. Nothing was changed.`);
        return false;
    }
    if (read.entries.length === 0) {
        say(`${what} holds no entry. Nothing was changed.`);
        // The core took the empty sequence: give it the one played back.
        if (player) core.teacher.readSequence(player.text);
        return false;
    }
    say('');
    player = { core, entries: read.entries, text, at: 0 };
    byId('lesson-player').hidden = false;
    draw();
    return true;
}

function go(by: number): void {
    if (!player) return;
    const at = Math.min(player.entries.length - 1, Math.max(0, player.at + by));
    if (at === player.at) return;
    player.at = at;
    draw();
}

function draw(): void {
    if (!player) return;
    const { entries, at, core } = player;
    const entry = entries[at];
    const shown = core.teacher.show(at, ViewSide, ViewSide);
    const canvas = byId<HTMLCanvasElement>('lesson-view');
    if (shown) {
        canvas.width = shown.width;
        canvas.height = shown.height;
        canvas.getContext('2d')!.putImageData(new ImageData(shown.rgba, shown.width, shown.height), 0, 0);
    }
    canvas.setAttribute('aria-label', `The view of entry ${at + 1}: ${entry.title}. ${shown?.status ?? ''}`);
    byId('lesson-position').textContent = `Entry ${at + 1} of ${entries.length}: ${entry.title}`;
    byId('lesson-title').textContent = entry.title;
    byId('lesson-sentence').textContent = entry.text;
    byId('lesson-status').textContent = shown?.status ?? '';
    byId<HTMLButtonElement>('lesson-previous').disabled = at === 0;
    byId<HTMLButtonElement>('lesson-next').disabled = at === entries.length - 1;
    canvas.dataset.entry = String(at); // what the view shows, for the tests
}

function presenting(on: boolean): void {
    const box = byId('lesson-player');
    box.classList.toggle('presenting', on);
    byId('lesson-present').setAttribute('aria-pressed', String(on));
    byId('lesson-present').textContent = on ? 'Leave presentation mode' : 'Presentation mode';
    if (on && !document.fullscreenElement) box.requestFullscreen?.().catch(() => {});
    if (!on && document.fullscreenElement) void document.exitFullscreen().catch(() => {});
    byId(on ? 'lesson-next' : 'lesson-present').focus();
}

function save(text: string): void {
    const a = el('a', { href: URL.createObjectURL(new Blob([text], { type: 'text/plain' })), download: 'lesson.txt' });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

async function copyLink(text: string, note: ElementId): Promise<void> {
    const link = location.href.replace(/#.*$/, '') + (await sequenceLink(text));
    try {
        await navigator.clipboard.writeText(link);
        byId(note).textContent = 'The link is copied.';
    } catch {
        byId(note).textContent = `Copy this link: ${link}`;
    }
}

export async function showLesson(container: HTMLElement, packed: string | null): Promise<void> {
    if (built !== container) {
        build(container);
        built = container;
    } else {
        byId<HTMLTextAreaElement>('lesson-draft').value = readDraft();
    }
    if (packed !== null) {
        const text = await sequenceOfLink(packed);
        if (text === null) say('This lesson link is damaged; nothing was changed.');
        else await play(text, 'The lesson of this link');
    }
}
