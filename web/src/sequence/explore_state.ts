// Explore's state as the teacher's screens take it: the settings its link
// holds (the address while Explore is shown), remembered for the worksheet
// screen when Explore's "Print a worksheet" opens it.
import { readLink, type Lesson } from '../link';
import { teacherCore } from './teacher';
import { t } from '../i18n/language';

const Key = 'dervanel-worksheet-grid';

export async function exploreLesson(): Promise<Lesson | { error: string }> {
    const { ranges } = await teacherCore();
    const read = await readLink(location.hash, ranges);
    if (read.kind === 'none') return { error: t('sequence.noState') };
    if (read.kind === 'unreadable') return { error: read.reason };
    return read.lesson;
}

export function rememberForWorksheet(lesson: Lesson): void {
    try {
        sessionStorage.setItem(Key, JSON.stringify(lesson));
    } catch {
        // Without storage the worksheet screen offers the seed's grid alone.
    }
}

export function rememberedForWorksheet(): Lesson | null {
    try {
        const text = sessionStorage.getItem(Key);
        return text ? (JSON.parse(text) as Lesson) : null;
    } catch {
        return null;
    }
}
