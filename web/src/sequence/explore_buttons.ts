// Explore's two buttons for the teacher: "Add this state" appends Explore's
// state to the sequence being built, "Print a worksheet" opens the worksheet
// screen with Explore's grid offered.
import { appendEntry } from './draft';
import { exploreLesson, rememberForWorksheet } from './explore_state';
import { teacherCore, LabelList } from './teacher';
import { t } from '../i18n/language';
import { pageElement } from '../page_elements';

// A line beside the buttons, with a link to the lesson screen after an entry is added.
function note(text: string, toLesson = false): void {
    const out = pageElement('teacher-note');
    if (!out) return;
    out.textContent = text;
    if (toLesson) {
        const link = Object.assign(document.createElement('a'), { href: '#lesson', textContent: t('sequence.openScreen') });
        out.append(' ', link);
    }
}

async function addState(): Promise<void> {
    const lesson = await exploreLesson();
    if ('error' in lesson) return note(t('sequence.cannotAdd', { why: lesson.error }));
    if (lesson.levels !== null) return note(t('sequence.drawnGrid'));
    const { teacher, labels } = await teacherCore();
    const options = teacher.stateOptions(lesson);
    if (options === null) return note(t('sequence.outOfRange'));
    const transform = labels(LabelList.Transforms)[lesson.transform];
    const title = t(lesson.mode === 0 ? 'sequence.titleFinished' : 'sequence.titleStep', { transform, steps: lesson.steps });
    const text = appendEntry(title, t('sequence.writeHere'), options);
    const count = text.split(/\n\s*\n/).filter((part) => /^\s*title:/m.test(part)).length;
    note(t('sequence.added', { count }), true);
}

async function printWorksheet(): Promise<void> {
    const lesson = await exploreLesson();
    if (!('error' in lesson)) rememberForWorksheet(lesson);
    location.hash = '#worksheet';
}

export function attachTeacherButtons(): void {
    pageElement('add-state').addEventListener('click', () => void addState());
    pageElement('print-worksheet').addEventListener('click', () => void printWorksheet());
}
