/// <reference types="vite/client" />

// The core's module, built by CMake; vite.config.ts says where.
declare module 'dervanel-core-wasm?url' {
    const url: string;
    export default url;
}

// The teacher's screens' module, likewise.
declare module 'dervanel-teacher-wasm?url' {
    const url: string;
    export default url;
}

// The course's chapters and the guide, compiled from Markdown by course_plugin.ts.
declare module 'virtual:course' {
    type Entry = { title: string; summary: string; load: () => Promise<{ default: import('./course/chapter_types').CompiledChapter }> };
    // `fr`: the chapter in French, where it has been written.
    export const chapters: ({ number: number; fr?: Entry } & Entry)[];
}
declare module 'virtual:guide' {
    const html: string;
    export default html;
}
declare module 'virtual:guide-fr' {
    const html: string | null; // null until docs/guide.fr.md is written
    export default html;
}
