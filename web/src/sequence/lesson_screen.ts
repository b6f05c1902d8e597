// The lesson screen: a sequence of states (a file, a link or the one being
// built with Explore's "Add this state") played entry by entry, each entry's
// view drawn by the core as dervanel-grid --render draws it, its title and
// sentence beside it; Next and Previous (and the arrow keys), and a
// presentation mode that fills the screen with larger text.
import { teacherCore, type TeacherCore } from './teacher';
import { sequenceLink, sequenceOfLink } from './sequence_link';
import { readDraft, writeDraft } from './draft';
import type { SequenceEntryTexts } from '../generated/core.js';
import './sequence.css';
import { t } from '../i18n/language';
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
    canvas.setAttribute('aria-label', t('sequence.view'));
    const previous = el('button', { type: 'button', id: 'lesson-previous', textContent: t('sequence.previous') });
    previous.setAttribute('aria-keyshortcuts', 'ArrowLeft');
    const next = el('button', { type: 'button', id: 'lesson-next', textContent: t('sequence.next'), className: 'primary' });
    next.setAttribute('aria-keyshortcuts', 'ArrowRight');
    const present = el('button', { type: 'button', id: 'lesson-present', textContent: t('sequence.present') });
    present.setAttribute('aria-pressed', 'false');
    const draft = el('textarea', { id: 'lesson-draft', rows: 10, spellcheck: false });
    container.replaceChildren(
        el('h1', {}, t('sequence.heading')),
        el('p', { className: 'lesson-intro' }, t('sequence.intro1'), el('a', { href: '#explore' }, t('site.explore')), t('sequence.intro2'),
            el('a', { href: '#worksheet' }, t('sequence.introWorksheet')), '.'),
        el('div', { className: 'lesson-open' },
            el('label', { htmlFor: 'lesson-file' }, t('sequence.open')), file),
        el('p', { id: 'lesson-message', className: 'lesson-message', role: 'alert' }),
        el('section', { id: 'lesson-player', className: 'lesson-player', hidden: true, ariaLabel: t('sequence.player') },
            el('figure', { className: 'lesson-figure' }, canvas),
            el('div', { className: 'lesson-words' },
                el('p', { id: 'lesson-position', className: 'lesson-position', ariaLive: 'polite' }),
                el('h2', { id: 'lesson-title' }),
                el('p', { id: 'lesson-sentence', className: 'lesson-sentence' }),
                el('p', { id: 'lesson-status', className: 'lesson-status' }),
                el('div', { className: 'lesson-nav' }, previous, next, present),
                el('p', { className: 'lesson-keys' }, t('sequence.keys')),
                el('div', { className: 'lesson-share' },
                    el('button', { type: 'button', id: 'lesson-copy-link', textContent: t('sequence.copyLink') }),
                    el('button', { type: 'button', id: 'lesson-save', textContent: t('sequence.save') }),
                    el('span', { id: 'lesson-share-note', className: 'lesson-note', ariaLive: 'polite' })))),
        el('section', { className: 'lesson-builder' },
            el('h2', { id: 'lesson-builder-title' }, t('sequence.builder')),
            el('p', {}, t('sequence.builderText')),
            el('label', { htmlFor: 'lesson-draft' }, t('sequence.draft')), draft,
            el('div', { className: 'lesson-nav' },
                el('button', { type: 'button', id: 'lesson-play-draft', textContent: t('sequence.play') }),
                el('button', { type: 'button', id: 'lesson-save-draft', textContent: t('sequence.save') }),
                el('button', { type: 'button', id: 'lesson-link-draft', textContent: t('sequence.copyLink') }),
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
    byId('lesson-play-draft').addEventListener('click', () => void play(draft.value, t('sequence.builder')));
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
    canvas.setAttribute('aria-label', t('sequence.entryView', { number: at + 1, title: entry.title, status: shown?.status ?? '' }));
    byId('lesson-position').textContent = t('sequence.position', { number: at + 1, count: entries.length, title: entry.title });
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
    byId('lesson-present').textContent = t(on ? 'sequence.leave' : 'sequence.present');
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
        byId(note).textContent = t('sequence.copied');
    } catch {
        byId(note).textContent = t('exercise.copyThis', { link });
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
        if (text === null) say(t('sequence.damaged'));
        else await play(text, t('sequence.ofLink'));
    }
}
