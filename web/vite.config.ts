import { defineConfig } from 'vite';
import { fileURLToPath } from 'node:url';
import { course } from './course_plugin.ts';

// The core comes from the WebAssembly build (scripts/web.sh makes it); the
// page and everything it loads are files of its own folder, so it works offline
// from any static host.
const core = process.env.DERVANEL_CORE ?? fileURLToPath(new URL('../build-wasm/web/dervanel_core.wasm', import.meta.url));
// The teacher's screens' module (web/core/teacher_api.h).
const teacherCore = process.env.DERVANEL_TEACHER_CORE ??
    fileURLToPath(new URL('../build-wasm/web/dervanel_teacher_core.wasm', import.meta.url));

export default defineConfig({
    base: './',
    plugins: [course(fileURLToPath(new URL('course', import.meta.url)), fileURLToPath(new URL('../docs/guide.md', import.meta.url)))],
    resolve: {
        alias: [{ find: /^dervanel-core-wasm/, replacement: core }, { find: /^dervanel-teacher-wasm/, replacement: teacherCore }],
    },
    build: {
        outDir: process.env.DERVANEL_WEB_OUT ?? 'dist',
        emptyOutDir: true,
        assetsInlineLimit: 0,
    },
    worker: { format: 'es' },
});
