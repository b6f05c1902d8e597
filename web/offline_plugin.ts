// The page without the network, in two builds:
// - `offline()`, for the folder build: the program's icon at the sizes
//   browsers want, the web manifest that makes the page installable, and the
//   service worker (src/offline/service_worker.ts) with the list of every file
//   the build wrote and a version made from their contents, so a new build
//   replaces the old cache and the list is never written by hand.
// - `oneFile()`, for the one-file build: every script, style, worker and the
//   WebAssembly core inlined into one HTML file that opens from disk.
// The icons are drawn by tools/gen_icon.py, the script that draws the
// window's and the desktop's icon; the colours come from src/theme.css.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { transformWithOxc, type Plugin } from 'vite';

export interface OfflinePaths {
    iconScript: string; // tools/gen_icon.py
    iconCache: string; // a folder for the drawn icons, kept between builds
    theme: string; // src/theme.css
    serviceWorker: string; // src/offline/service_worker.ts
}

// Where index.html's head links them (the manifest holds the two largest).
const Favicon = 32;
const TouchIcon = 180;
const ManifestIcons = [192, 512];
export const iconFile = (size: number) => `icons/dervanel-${size}.png`;
const ManifestFile = 'manifest.webmanifest';
export const ServiceWorkerFile = 'sw.js';

// The icon at each size, drawn once for each version of the script.
async function drawIcons(paths: OfflinePaths, sizes: number[]): Promise<Map<number, Buffer>> {
    const key = createHash('sha256').update(readFileSync(paths.iconScript)).digest('hex').slice(0, 12);
    mkdirSync(paths.iconCache, { recursive: true });
    const drawn = await Promise.all(sizes.map(async (size) => {
        const file = join(paths.iconCache, `dervanel-${size}-${key}.png`);
        if (!existsSync(file)) {
            await promisify(execFile)('python3', [paths.iconScript, '--png', String(size), `${file}.part`]);
            renameSync(`${file}.part`, file);
        }
        return [size, readFileSync(file)] as const;
    }));
    return new Map(drawn);
}

function themeColour(paths: OfflinePaths, token: string): string {
    const found = new RegExp(`--${token}:\\s*(#[0-9a-fA-F]{3,8})\\b`).exec(readFileSync(paths.theme, 'utf8'));
    if (!found) throw new Error(`${paths.theme}: no colour --${token}`);
    return found[1];
}

// The browser's bar takes the header's colour; a starting app shows the page's.
function themeMeta(paths: OfflinePaths): string {
    return `<meta name="theme-color" content="${themeColour(paths, 'panel')}">`;
}

function manifest(paths: OfflinePaths): string {
    return JSON.stringify({
        id: './',
        name: 'Dervanel',
        short_name: 'Dervanel',
        description: 'How signed distance transforms work: a course and a lab that step the scans one cell at a time.',
        lang: 'en',
        start_url: './',
        scope: './',
        display: 'standalone',
        background_color: themeColour(paths, 'paper'),
        theme_color: themeColour(paths, 'panel'),
        categories: ['education'],
        icons: ManifestIcons.map((size) => ({ src: iconFile(size), sizes: `${size}x${size}`, type: 'image/png', purpose: 'any' })),
    }, null, 2) + '\n';
}

// The version of a build: every file's name and bytes.
export function buildVersion(files: { name: string; bytes: Uint8Array | string }[]): string {
    const hash = createHash('sha256');
    for (const { name, bytes } of [...files].sort((a, b) => (a.name < b.name ? -1 : 1)))
        hash.update(`${name}\0${bytes.length}\0`).update(bytes);
    return hash.digest('hex').slice(0, 16);
}

export function offline(paths: OfflinePaths): Plugin {
    let outDir = '';
    return {
        name: 'dervanel-offline',
        apply: 'build',
        configResolved(config) {
            outDir = config.build.outDir;
        },
        async buildStart() {
            for (const [size, png] of await drawIcons(paths, [Favicon, TouchIcon, ...ManifestIcons]))
                this.emitFile({ type: 'asset', fileName: iconFile(size), source: png });
            this.emitFile({ type: 'asset', fileName: ManifestFile, source: manifest(paths) });
        },
        transformIndexHtml(html) {
            for (const file of [iconFile(Favicon), iconFile(TouchIcon), ManifestFile])
                if (!html.includes(`href="./${file}"`)) throw new Error(`index.html's head does not link ./${file}`);
            return html.replace('</head>', `${themeMeta(paths)}\n</head>`);
        },
        // Once every file is written, so the list holds the page itself too.
        async writeBundle(_, bundle) {
            const files = Object.values(bundle).map((f) => ({ name: f.fileName, bytes: f.type === 'chunk' ? f.code : f.source }));
            if (files.some((f) => f.name === ServiceWorkerFile)) throw new Error(`the build already has a ${ServiceWorkerFile}`);
            const precache = { version: buildVersion(files), files: files.map((f) => f.name).sort() };
            const source = readFileSync(paths.serviceWorker, 'utf8');
            const { code } = await transformWithOxc(source, paths.serviceWorker, { lang: 'ts' });
            const body = code.replace(/^export \{\s*\};?\n/m, '');
            const head = '// Written by offline_plugin.ts from src/offline/service_worker.ts.';
            writeFileSync(join(outDir, ServiceWorkerFile), `${head}\nconst Precache = ${JSON.stringify(precache)};\n${body}`);
        },
    };
}

// A worker started as `new Worker(new URL('./x.ts', import.meta.url), { type: 'module' })`
// becomes one of Vite's inline workers: its bundle travels in the page as a
// string and starts from a blob URL.
const WorkerStart = /new Worker\(\s*new URL\(\s*(['"])([^'"]+)\1\s*,\s*import\.meta\.url\s*\)\s*,\s*\{\s*type:\s*['"]module['"]\s*\}\s*\)/g;

export function inlineWorkers(code: string): string | null {
    const imports: string[] = [];
    const changed = code.replace(WorkerStart, (_, __, file: string) => {
        imports.push(`import DervanelInlineWorker${imports.length} from ${JSON.stringify(`${file}?worker&inline`)};`);
        return `new DervanelInlineWorker${imports.length - 1}()`;
    });
    return imports.length ? `${imports.join('\n')}\n${changed}` : null;
}

// Text a script or a style may hold that would end it, or open a comment, in
// the HTML around it; `\x3C` is `<` inside a string, a template or a pattern.
function safeInHtml(text: string, ending: 'script' | 'style'): string {
    return ending === 'script' ? text.replace(/<(\/script|!--)/gi, '\\x3C$1') : text.replace(/<\/style/gi, '<\\/style');
}

export function oneFile(paths: OfflinePaths, fileName: string): Plugin {
    let favicon = '';
    return {
        name: 'dervanel-one-file',
        apply: 'build',
        enforce: 'pre',
        async buildStart() {
            favicon = `data:image/png;base64,${(await drawIcons(paths, [Favicon])).get(Favicon)!.toString('base64')}`;
        },
        transform(code, id) {
            if (!/\.[cm]?[jt]s$/.test(id.split('?')[0]) || !code.includes('new Worker(')) return null;
            const changed = inlineWorkers(code);
            return changed === null ? null : { code: changed, map: null };
        },
        // Opened from disk, the page reads nothing beside itself: the icon
        // inline, and no manifest (nothing installs a file).
        transformIndexHtml: {
            order: 'pre',
            handler: (html) => html
                .replace(/\s*<link rel="(manifest|apple-touch-icon)"[^>]*>/g, '')
                .replace(/(<link rel="icon"[^>]*href=")[^"]*"/, `$1${favicon}"`)
                .replace('</head>', `${themeMeta(paths)}\n</head>`),
        },
        generateBundle: {
            order: 'post',
            handler(_, bundle) {
                const page = bundle['index.html'];
                if (page?.type !== 'asset') throw new Error('the one-file build has no index.html');
                const inlined = new Set<string>();
                const take = (file: string) => {
                    const name = file.replace(/^\.\//, '');
                    const item = bundle[name];
                    if (!item) throw new Error(`the one-file build has no ${name}`);
                    inlined.add(name);
                    return item.type === 'chunk' ? item.code : String(item.source);
                };
                let html = String(page.source)
                    .replace(/<script type="module" crossorigin src="([^"]+)"><\/script>/g,
                        (_, src) => `<script type="module">\n${safeInHtml(take(src), 'script')}</script>`)
                    .replace(/<link rel="stylesheet" crossorigin href="([^"]+)">/g,
                        (_, href) => `<style>\n${safeInHtml(take(href), 'style')}</style>`);
                const left = Object.keys(bundle).filter((f) => f !== 'index.html' && !inlined.has(f));
                if (left.length) throw new Error(`the one-file build would load other files: ${left.join(', ')}`);
                for (const name of [...inlined, 'index.html']) delete bundle[name];
                html = html.replace(/\n{2,}/g, '\n');
                this.emitFile({ type: 'asset', fileName, source: html });
            },
        },
    };
}
