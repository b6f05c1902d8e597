// The teacher's desk of the core's C API (web/core/teacher_api.h) with
// JavaScript values: the worksheet the tool writes, and lesson sequences read,
// checked and drawn by the core. Types in teacher_core.d.ts.

export const WorksheetLevel = Object.freeze({ Easy: 0, Medium: 1, Hard: 2 });

export class Teacher {
    // `core`: what loadCore (dervanel_core.js) gave; an instance of its own,
    // for these run the core's own demo.
    constructor(core) {
        this.core = core;
        this.c = core.c;
    }

    // The language (Language, dervanel_core.js) of the texts made from now on.
    setLanguage(language) { this.core.setLanguage(language); }

    error() { return this.core.text(this.c.dervanel_teacher_error()) ?? ''; }

    // The sheet's HTML, or { error } for settings the tool would refuse. The
    // grid is made from the seed, or is built-in input `input` at `threshold`.
    worksheet({ seed, width, height, level, transform, input = -1, threshold = 0 }) {
        const html = this.core.text(
            this.c.dervanel_worksheet_html(seed >>> 0, width, height, level, transform, input, threshold));
        return html === null ? { error: this.error() } : { html };
    }

    // The entries' titles, sentences and states, or { error } ("line 7: ...")
    // with the sequence read before kept.
    readSequence(text) {
        const bytes = new TextEncoder().encode(text + '\0');
        const pointer = this.core.copyIn(bytes);
        if (pointer === 0) return { error: 'the file is too large' };
        const count = this.c.dervanel_sequence_read(pointer);
        if (count < 0) return { error: this.error() };
        return { entries: this.entries() };
    }

    entries() {
        const entries = [];
        const count = this.c.dervanel_sequence_count();
        for (let i = 0; i < count; ++i) {
            entries.push({
                title: this.core.text(this.c.dervanel_sequence_text(i, 0)),
                text: this.core.text(this.c.dervanel_sequence_text(i, 1)),
                state: this.core.text(this.c.dervanel_sequence_text(i, 2)),
            });
        }
        return entries;
    }

    // A state of the page's settings as an entry's options, or null.
    stateOptions({ transform, input, width, height, threshold, mode, steps }) {
        return this.core.text(this.c.dervanel_state_options(transform, input, width, height, threshold, mode, steps));
    }

    // Entry `entry` drawn at width x height as --render draws it (an error
    // layer adds its legend below): { rgba, width, height, status }, or null.
    show(entry, width, height) {
        const pictureHeight = this.c.dervanel_sequence_show(entry, width, height);
        if (pictureHeight === 0) return null;
        const pointer = this.c.dervanel_sequence_pixels();
        const bytes = 4 * width * pictureHeight;
        const rgba = new Uint8ClampedArray(this.c.memory.buffer.slice(pointer, pointer + bytes));
        return { rgba, width, height: pictureHeight, status: this.core.text(this.c.dervanel_sequence_status()) };
    }
}
