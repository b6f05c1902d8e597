// Compiles the course's chapters (course/NN-name.md, and in French
// course/fr/NN-name.md beside them) and the guide (and guide.fr.md) into the
// page at build time: each chapter becomes a module of its own, loaded when
// it is opened, holding its title, its figure's preset, its exercises and its
// text as HTML. Markdown is read here with `marked`; nothing of it reaches the
// page.
//
// Directives, each on a line of its own:
//   ::: figure preset=NAME             the chapter's live figure (one per chapter)
//   ::: exercise kind=KIND transform=NAME size=N
// and in the text, numbers read from the core when the chapter is shown:
//   {{value X,Y}} {{vector X,Y}} {{length X,Y}} {{sum X,Y}} {{exact X,Y}} {{steps}}
//   (each may end with preset=NAME: the finished figure of another preset)
//   {{claim LAYOUT}}                   the failure lab's claim for a layout
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { marked } from 'marked';
import type { Plugin } from 'vite';

const ListId = 'virtual:course';
const ChapterId = 'virtual:course-chapter/';
const GuideId = 'virtual:guide';
const FrenchGuideId = 'virtual:guide-fr';
const Kinds = ['next-value', 'neighbour', 'final-value', 'sign', 'exact', 'next-change'];
const Transforms = ['cityblock', 'chamfer', 'euclidean4', 'euclidean8'];
const NumberKinds = ['value', 'vector', 'length', 'sum', 'exact', 'steps', 'claim'];
// Words a chapter's text holds, directives and numbers left out; French runs
// about 15 % longer than English.
export const WordRange = [100, 300];
export const FrenchWordRange = [100, 345];

interface Chapter {
    file: string;
    number: number;
    title: string;
    figure: string;
    exercises: { kind: number; transform: number; size: number }[];
    html: string;
    words: number;
    summary: string; // the text's first sentence, for the list of chapters
}

function attributes(text: string, file: string): Record<string, string> {
    const found: Record<string, string> = {};
    for (const part of text.trim().split(/\s+/).filter((p) => p !== '')) {
        const [key, value] = part.split('=');
        if (value === undefined) throw new Error(`${file}: "${part}" is not NAME=VALUE`);
        found[key] = value;
    }
    return found;
}

function escape(text: string): string {
    return text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
}

// A {{...}} number as a placeholder the page fills from the core.
function numberSpan(body: string, file: string): string {
    const [kind, ...rest] = body.trim().split(/\s+/);
    if (!NumberKinds.includes(kind)) throw new Error(`${file}: unknown number {{${body}}}`);
    const data: string[] = [`data-kind="${kind}"`];
    for (const part of rest) {
        if (part.startsWith('preset=')) data.push(`data-preset="${escape(part.slice(7))}"`);
        else if (kind === 'claim') data.push(`data-lab="${escape(part)}"`);
        else if (/^\d+,\d+$/.test(part)) data.push(`data-cell="${part}"`);
        else throw new Error(`${file}: cannot read "${part}" in {{${body}}}`);
    }
    return `<span class="core-number" ${data.join(' ')}>…</span>`;
}

export function readChapter(file: string, source: string): Chapter {
    const number = Number(/^(\d+)-/.exec(file)?.[1]);
    if (!number) throw new Error(`${file}: a chapter's file is named NN-name.md`);
    let title = '';
    let figure = '';
    const exercises: Chapter['exercises'] = [];
    const kept: string[] = [];
    for (const line of source.split('\n')) {
        const heading = /^# (.+)$/.exec(line);
        const directive = /^::: (figure|exercise)\b(.*)$/.exec(line);
        if (heading && !title) title = heading[1].trim();
        else if (directive?.[1] === 'figure') {
            if (figure) throw new Error(`${file}: a chapter has one figure`);
            figure = attributes(directive[2], file).preset ?? '';
        } else if (directive?.[1] === 'exercise') {
            const a = attributes(directive[2], file);
            const kind = Kinds.indexOf(a.kind);
            const transform = Transforms.indexOf(a.transform);
            if (kind < 0 || transform < 0) throw new Error(`${file}: exercise "${directive[2].trim()}" names an unknown kind or transform`);
            kept.push('', `<div class="exercise-slot" data-index="${exercises.length}"></div>`, '');
            exercises.push({ kind, transform, size: Number(a.size ?? 9) });
        } else kept.push(line);
    }
    if (!title || !figure) throw new Error(`${file}: a chapter needs a "# title" and a "::: figure" line`);
    const text = kept.join('\n');
    const words = text.replace(/\{\{[^}]*\}\}/g, ' 0 ').replace(/<[^>]*>/g, ' ').split(/\s+/).filter((w) => /\w/.test(w)).length;
    const html = (marked.parse(text, { async: false }) as string).replace(/\{\{([^}]*)\}\}/g, (_, body) => numberSpan(body, file));
    const first = kept.find((line) => line.trim() !== '' && !line.startsWith('<')) ?? '';
    const summary = (/^(.*?[.?!])(\s|$)/.exec(first)?.[1] ?? first).replace(/\*+/g, '');
    if (summary.includes('{{')) throw new Error(`${file}: the first sentence is the chapter's summary, and holds no number`);
    return { file, number, title, figure, exercises, html, words, summary };
}

function chapters(folder: string, range = WordRange): Chapter[] {
    const found = readdirSync(folder).filter((f) => /^\d+-.*\.md$/.test(f)).sort()
        .map((f) => readChapter(f, readFileSync(join(folder, f), 'utf8')));
    found.forEach((c, i) => {
        if (c.number !== i + 1) throw new Error(`${c.file}: chapters are numbered 1, 2, 3... in order`);
        if (c.words < range[0] || c.words > range[1])
            throw new Error(`${c.file}: ${c.words} words; a chapter's text holds ${range[0]} to ${range[1]}`);
    });
    return found;
}

// What a translation must keep of its chapter: the figure, the exercises and
// the numbers read from the core, in order.
function directives(c: Chapter): string {
    return JSON.stringify({ figure: c.figure, exercises: c.exercises, numbers: c.html.match(/<span class="core-number"[^>]*>/g) ?? [] });
}

// The French chapters, each the translation of the English one of its file name.
export function frenchChapters(folder: string, english: Chapter[]): Chapter[] {
    if (!existsSync(folder)) return [];
    const found = readdirSync(folder).filter((f) => /^\d+-.*\.md$/.test(f)).sort()
        .map((f) => readChapter(f, readFileSync(join(folder, f), 'utf8')));
    for (const c of found) {
        const original = english.find((e) => e.file === c.file);
        if (!original) throw new Error(`fr/${c.file}: no English chapter of that name`);
        if (directives(c) !== directives(original))
            throw new Error(`fr/${c.file}: its figure, exercises or numbers differ from the English chapter's`);
        if (c.words < FrenchWordRange[0] || c.words > FrenchWordRange[1])
            throw new Error(`fr/${c.file}: ${c.words} words; a French chapter's text holds ${FrenchWordRange[0]} to ${FrenchWordRange[1]}`);
    }
    return found;
}

// The guide, without its pictures (their words stand in) and with its links
// inside the page kept as text: a fragment here is the router's.
function guideHtml(file: string): string {
    const source = readFileSync(file, 'utf8').replace(/!\[([^\]]*)\]\([^)]*\)/g, '*($1)*')
        .replace(/\[([^\]]+)\]\((?:#|\.\.?\/)[^)]*\)/g, '$1');
    return marked.parse(source, { async: false }) as string;
}

export function course(folder: string, guide: string): Plugin {
    const frenchFolder = join(folder, 'fr');
    const frenchGuide = guide.replace(/\.md$/, '.fr.md');
    return {
        name: 'dervanel-course',
        resolveId(id) {
            return id === ListId || id === GuideId || id === FrenchGuideId || id.startsWith(ChapterId) ? '\0' + id : null;
        },
        load(id) {
            if (!id.startsWith('\0')) return null;
            const name = id.slice(1);
            if (name === GuideId) {
                this.addWatchFile(guide);
                return `export default ${JSON.stringify(guideHtml(guide))};`;
            }
            if (name === FrenchGuideId) {
                if (!existsSync(frenchGuide)) return 'export default null;';
                this.addWatchFile(frenchGuide);
                return `export default ${JSON.stringify(guideHtml(frenchGuide))};`;
            }
            const all = chapters(folder);
            const french = frenchChapters(frenchFolder, all);
            for (const c of all) this.addWatchFile(join(folder, c.file));
            for (const c of french) this.addWatchFile(join(frenchFolder, c.file));
            const entry = (c: Chapter, id: string) =>
                `title: ${JSON.stringify(c.title)}, summary: ${JSON.stringify(c.summary)}, load: () => import(${JSON.stringify(id)})`;
            if (name === ListId)
                return `export const chapters = [${all.map((c) => {
                    const f = french.find((k) => k.number === c.number);
                    return `{ number: ${c.number}, ${entry(c, ChapterId + c.number)}` +
                        (f ? `, fr: { ${entry(f, ChapterId + 'fr/' + c.number)} }` : '') + ' }';
                }).join(',\n')}];`;
            if (name.startsWith(ChapterId)) {
                const wanted = name.slice(ChapterId.length);
                const c = (wanted.startsWith('fr/') ? french : all).find((k) => k.number === Number(wanted.replace(/^fr\//, '')));
                if (!c) return null;
                return `export default ${JSON.stringify({ number: c.number, title: c.title, figure: c.figure, exercises: c.exercises, html: c.html })};`;
            }
            return null;
        },
    };
}
