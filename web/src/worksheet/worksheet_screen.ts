// "Print a worksheet": the sheet dervanel-grid --worksheet writes, made by
// the same C++ through the core (its HTML byte for byte), for a grid made
// from a seed at a size and level or for Explore's grid; shown here,
// printed, opened in a tab of its own or saved.
import { teacherCore, LabelList } from '../sequence/teacher';
import { rememberedForWorksheet } from '../sequence/explore_state';
import { WorksheetLevel } from '../generated/core.js';
import '../sequence/sequence.css';
import { t } from '../i18n/language';
import { pageElement as byId, type ElementId } from '../page_elements';

// The largest grid a printed page holds (lesson/worksheet.h).
const MaxSide = 32;
let built: HTMLElement | null = null;
let sheet = '';

function field(label: string, control: string): string {
    return `<label>${label}${control}</label>`;
}

async function build(container: HTMLElement): Promise<void> {
    const { labels } = await teacherCore();
    const options = (texts: string[], chosen: number) =>
        texts.map((text, i) => `<option value="${i}"${i === chosen ? ' selected' : ''}>${text}</option>`).join('');
    container.innerHTML = `<h1>${t('worksheet.heading')}</h1>
<p class="worksheet-intro">${t('worksheet.intro1')}<code>dervanel-grid --worksheet</code>${t('worksheet.intro2')}<a href="#lesson">${t('worksheet.introLesson')}</a>.</p>
<div class="worksheet-layout"><div class="worksheet-controls">
<form class="worksheet-form" id="worksheet-form">
${field(t('worksheet.grid'), `<select id="worksheet-grid"><option value="seed">${t('worksheet.fromSeed')}</option></select>`)}
${field(t('worksheet.seed'), `<input id="worksheet-seed" type="number" min="0" max="2147483647" value="1" inputmode="numeric">`)}
${field(t('worksheet.size'), `<input id="worksheet-size" type="number" min="3" max="${MaxSide}" value="9">`)}
${field(t('worksheet.level'), `<select id="worksheet-level">${options([t('worksheet.easy'), t('worksheet.medium'), t('worksheet.hard')], WorksheetLevel.Medium)}</select>`)}
${field(t('worksheet.transform'), `<select id="worksheet-transform">${options(labels(LabelList.Transforms), 1)}</select>`)}
</form>
<div class="worksheet-actions">
<button type="button" class="primary" id="worksheet-print">${t('worksheet.print')}</button>
<button type="button" id="worksheet-open">${t('worksheet.open')}</button>
<button type="button" id="worksheet-save">${t('worksheet.saveHtml')}</button>
</div>
<p id="worksheet-message" class="lesson-message" role="alert"></p>
</div>
<iframe id="worksheet-preview" class="worksheet-preview" title="${t('worksheet.preview')}"></iframe></div>`;
    byId('worksheet-form').addEventListener('change', () => void make());
    byId('worksheet-form').addEventListener('submit', (e) => e.preventDefault());
    byId('worksheet-print').addEventListener('click', () => {
        if (!sheet) return;
        const frame = byId<HTMLIFrameElement>('worksheet-preview');
        frame.contentWindow?.focus();
        frame.contentWindow?.print();
    });
    byId('worksheet-open').addEventListener('click', () => {
        if (sheet) window.open(URL.createObjectURL(new Blob([sheet], { type: 'text/html' })), '_blank');
    });
    byId('worksheet-save').addEventListener('click', () => {
        if (!sheet) return;
        const a = Object.assign(document.createElement('a'), {
            href: URL.createObjectURL(new Blob([sheet], { type: 'text/html' })),
            download: `worksheet-${byId<HTMLInputElement>('worksheet-seed').value}.html`,
        });
        document.body.append(a);
        a.click();
        a.remove();
    });
}

// Offers Explore's grid when Explore's "Print a worksheet" opened the screen.
function offerExploreGrid(): void {
    const grid = byId<HTMLSelectElement>('worksheet-grid');
    grid.querySelector('option[value="explore"]')?.remove();
    const lesson = rememberedForWorksheet();
    if (!lesson || lesson.levels !== null || lesson.width > MaxSide) return;
    grid.append(new Option(t('worksheet.exploreGrid', { width: lesson.width, height: lesson.height, threshold: lesson.threshold }),
        'explore', false, true));
    byId<HTMLInputElement>('worksheet-size').value = String(lesson.width);
    byId<HTMLSelectElement>('worksheet-transform').value = String(lesson.transform);
}

async function make(): Promise<void> {
    const { teacher } = await teacherCore();
    const number = (id: ElementId) => Number(byId<HTMLInputElement>(id).value);
    const fromExplore = byId<HTMLSelectElement>('worksheet-grid').value === 'explore';
    const lesson = fromExplore ? rememberedForWorksheet() : null;
    const size = number('worksheet-size');
    const seed = number('worksheet-seed');
    const message = byId('worksheet-message');
    if (!Number.isInteger(seed) || seed < 0 || seed > 2147483647)
        return void (message.textContent = t('worksheet.badSeed'));
    if (!Number.isInteger(size) || size < 3 || size > MaxSide)
        return void (message.textContent = t('worksheet.badSize', { max: MaxSide }));
    const made = teacher.worksheet({
        seed, width: size, height: size,
        level: number('worksheet-level') as 0 | 1 | 2, transform: number('worksheet-transform'),
        input: lesson ? lesson.input : -1, threshold: lesson ? lesson.threshold : 0,
    });
    if ('error' in made) {
        message.textContent = t('worksheet.none', { why: made.error });
        return;
    }
    message.textContent = '';
    sheet = made.html;
    const preview = byId<HTMLIFrameElement>('worksheet-preview');
    preview.srcdoc = sheet;
    preview.dataset.made = `${seed}/${size}`; // what it shows, for the tests
}

export async function showWorksheet(container: HTMLElement): Promise<void> {
    if (built !== container) {
        await build(container);
        built = container;
    }
    offerExploreGrid();
    await make();
}
