// The teacher's screens' core (the lesson player, the worksheet): a module of
// its own (web/core/teacher_api.h) running its own demo, so it shares none
// with Explore or the course. Loaded once, when a teacher's screen is first
// shown, on the page's thread: an entry is one reset and a few steps.
import { loadCore, Field, LabelList, type Core, type LabelListId, Teacher } from '../generated/core.js';
import type { Lesson, Ranges } from '../link';
import coreUrl from 'dervanel-teacher-wasm?url';
import { tellCore } from '../i18n/language';

export interface TeacherCore {
    teacher: Teacher;
    labels: (list: LabelListId) => string[];
    ranges: Ranges; // what a state link may hold
}

let loaded: Promise<TeacherCore> | null = null;

// The start-up settings, for each field of a link that cannot be read.
function startupLesson(core: Core): Omit<Lesson, 'levels'> {
    core.start();
    return {
        transform: core.get(Field.Transform), input: core.get(Field.Input), width: core.get(Field.GridWidth),
        height: core.get(Field.GridHeight), threshold: core.get(Field.Threshold), mode: core.get(Field.Mode),
        speed: core.get(Field.Speed), steps: 0,
    };
}

export function teacherCore(): Promise<TeacherCore> {
    loaded ??= loadCore(WebAssembly.compileStreaming(fetch(coreUrl))).then((core) => {
        tellCore(core);
        const labels = (list: LabelListId) => {
            const texts: string[] = [];
            for (let text; (text = core.label(list, texts.length)) !== null;) texts.push(text);
            return texts;
        };
        const ranges: Ranges = {
            transforms: labels(LabelList.Transforms).length,
            inputs: labels(LabelList.Inputs).length,
            modes: labels(LabelList.Modes).length,
            size: [core.range(Field.Size, 0), core.range(Field.Size, 1)],
            speed: [core.range(Field.Speed, 0), core.range(Field.Speed, 1)],
            threshold: [core.range(Field.Threshold, 0), core.range(Field.Threshold, 1)],
            presets: 0, // the failure lab's grids are Explore's alone
            defaults: startupLesson(core),
        };
        return { teacher: new Teacher(core), labels, ranges };
    });
    return loaded;
}

export { LabelList };
