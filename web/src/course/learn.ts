// The course's screens: the list of chapters with the student's progress,
// and one chapter (its text beside its live figure, then its exercises).
import { chapters as compiled } from 'virtual:course';
import { chapterLink } from '../site/router';
import type { CompiledChapter } from './chapter_types';
import { ExerciseView, randomSeed } from './exercise';
import { Figure } from './figure';
import type { NumberAsk } from './course_messages';
import { presetNamed } from './presets';
import { clearProgress, markSeen, readProgress } from './progress';
import { pageLanguage, t } from '../i18n/language';

// The chapters in the page's language, each in English until it is translated.
const chapters = compiled.map((c) => (pageLanguage() === 'fr' && c.fr ? { ...c, ...c.fr, lang: 'fr' } : { ...c, lang: 'en' }));

// Marks a chapter's words in a language other than the page's, for screen readers.
function inLanguage<E extends HTMLElement>(element: E, lang: string): E {
    if (lang !== document.documentElement.lang) element.lang = lang;
    return element;
}

interface Shown {
    dispose(): void;
}
let shown: Shown | null = null;

function leave(): void {
    shown?.dispose();
    shown = null;
}

function make<K extends keyof HTMLElementTagNameMap>(tag: K, props: Partial<HTMLElementTagNameMap[K]> = {}, ...children: (Node | string)[]): HTMLElementTagNameMap[K] {
    const element = Object.assign(document.createElement(tag), props);
    element.append(...children);
    return element;
}

export function showChapterList(container: HTMLElement): void {
    leave();
    const progress = readProgress();
    const list = make('ol', { className: 'chapter-list' }, ...chapters.map((c) => {
        const tried = progress.tried[c.number] ?? 0;
        const state = progress.seen.includes(c.number)
            ? (tried ? t('learn.seenRight', { right: progress.right[c.number] ?? 0, tried }) : t('learn.seen'))
            : t('learn.notOpened');
        return make('li', {}, make('a', { href: chapterLink(c.number) },
            make('span', { className: 'number' }, t('learn.chapter', { number: c.number })),
            inLanguage(make('span', { className: 'title' }, c.title), c.lang),
            inLanguage(make('span', { className: 'summary' }, c.summary), c.lang),
            make('span', { className: 'progress' }, state)));
    }));
    const clear = make('button', { type: 'button', textContent: t('learn.clear') });
    const note = make('p', { className: 'progress-note' },
        t('learn.privacy'), clear);
    clear.addEventListener('click', () => {
        clearProgress();
        showChapterList(container);
        (container.querySelector('.progress-note button') as HTMLButtonElement | null)?.focus();
    });
    container.replaceChildren(
        make('h1', { textContent: t('learn.heading') }),
        make('p', { className: 'learn-intro', textContent:
            t('learn.intro', { count: chapters.length }) }),
        list, note);
}

// The numbers of the text, read from the core and written as its sentences
// write them: each placeholder names what it shows.
async function fillNumbers(text: HTMLElement, figure: Figure): Promise<void> {
    const spans = [...text.querySelectorAll<HTMLSpanElement>('.core-number')];
    const asks: NumberAsk[] = spans.map((span) => {
        const [x, y] = (span.dataset.cell ?? '-1,-1').split(',').map(Number);
        return {
            kind: span.dataset.kind as NumberAsk['kind'], x, y,
            preset: span.dataset.preset ? presetNamed(span.dataset.preset) : null, lab: span.dataset.lab,
        };
    });
    if (asks.length === 0) return;
    const values = await figure.numbers(asks);
    spans.forEach((span, i) => (span.textContent = values[i]));
    text.dataset.numbers = 'ready';
}

export async function showChapter(container: HTMLElement, number: number, seed: number | null): Promise<void> {
    leave();
    const entry = chapters.find((c) => c.number === number);
    if (!entry) {
        container.replaceChildren(make('h1', { textContent: t('learn.noChapter', { number }) }),
            make('p', {}, t('learn.chaptersAre', { count: chapters.length }), make('a', { href: '#learn', textContent: t('learn.allChapters') })));
        return;
    }
    const chapter: CompiledChapter = (await entry.load()).default;
    document.title = t('title.chapter', { chapter: chapter.title });
    markSeen(number);
    const figure = new Figure(chapter.figure);
    const text = inLanguage(make('div', { className: 'chapter-text' }), entry.lang);
    text.innerHTML = chapter.html;
    const base = seed ?? randomSeed();
    const exercises = chapter.exercises.map((plan, i) => new ExerciseView(plan, number, i, base));
    text.querySelectorAll<HTMLElement>('.exercise-slot').forEach((slot) => slot.replaceWith(exercises[Number(slot.dataset.index)].root));
    if (text.lang) for (const e of exercises) e.root.lang = document.documentElement.lang;
    const previous = chapters.find((c) => c.number === number - 1);
    const next = chapters.find((c) => c.number === number + 1);
    const nav = make('nav', { className: 'chapter-nav' },
        previous ? inLanguage(make('a', { href: chapterLink(previous.number), textContent: `\u2190 ${previous.number}. ${previous.title}` }), previous.lang) : make('span'),
        make('a', { href: '#learn', textContent: t('learn.allChapters') }),
        next ? inLanguage(make('a', { href: chapterLink(next.number), textContent: `${next.number}. ${next.title} \u2192` }), next.lang) : make('span'));
    nav.setAttribute('aria-label', t('learn.chapters'));
    if (text.lang) nav.lang = document.documentElement.lang;
    text.append(nav);
    container.replaceChildren(
        make('div', { className: 'chapter-head' },
            make('span', { className: 'kicker', textContent: t('learn.chapterOf', { number, count: chapters.length }) }),
            inLanguage(make('h1', { textContent: chapter.title }), entry.lang)),
        make('div', { className: 'chapter-body' }, figure.root, text));
    container.dataset.chapter = String(number);
    figure.start();
    for (const e of exercises) e.start();
    shown = {
        dispose() {
            figure.dispose();
            for (const e of exercises) e.dispose();
        },
    };
    await fillNumbers(text, figure);
}
