import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';
import { course } from './course_plugin.ts';
import { offline, oneFile, type OfflinePaths } from './offline_plugin.ts';

// The core comes from the WebAssembly build (scripts/web.sh makes it); the
// page and everything it loads are files of its own folder, so it works offline
// from any static host. `--mode single` builds the one-file page instead:
// everything inlined into one HTML file that opens from disk.
const here = (path: string) => fileURLToPath(new URL(path, import.meta.url));
const core = process.env.DERVANEL_CORE ?? here('../build-wasm/web/dervanel_core.wasm');
// The teacher's screens' module (web/core/teacher_api.h).
const teacherCore = process.env.DERVANEL_TEACHER_CORE ?? here('../build-wasm/web/dervanel_teacher_core.wasm');
const paths: OfflinePaths = {
    iconScript: here('../tools/gen_icon.py'),
    iconCache: process.env.DERVANEL_ICON_CACHE ?? here('node_modules/.cache/dervanel-icons'),
    theme: here('src/theme.css'),
    serviceWorker: here('src/offline/service_worker.ts'),
};

export default defineConfig(({ mode }) => {
    const single = mode === 'single';
    return {
        base: './',
        plugins: [
            course(here('course'), here('../docs/guide.md')),
            single ? oneFile(paths, 'dervanel.html') : offline(paths),
        ],
        resolve: {
            alias: [
                { find: /^dervanel-core-wasm/, replacement: core },
                { find: /^dervanel-teacher-wasm/, replacement: teacherCore },
            ],
        },
        build: {
            outDir: (single ? process.env.DERVANEL_WEB_SINGLE_OUT : process.env.DERVANEL_WEB_OUT) ?? (single ? 'dist-single' : 'dist'),
            emptyOutDir: true,
            // The folder keeps every file apart (each cached, the core compiled
            // as it arrives); the one file holds them all.
            assetsInlineLimit: single ? () => true : 0,
            cssCodeSplit: !single,
            modulePreload: single ? false : undefined,
            rolldownOptions: single ? { output: { codeSplitting: false } } : undefined,
        },
        // A page opened from disk may start a classic worker from a blob, not a module one.
        worker: { format: single ? 'iife' : 'es' },
    };
});
