// One module of the page's TypeScript for Node, its types stripped; it must
// import no other. For the tests and the link fuzzer.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(new URL('../package.json', import.meta.url));
const ts = require('typescript');

function stripped(name) {
    const source = readFileSync(new URL(`../src/${name}.ts`, import.meta.url), 'utf8');
    return ts.transpileModule(source, {
        compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
    }).outputText;
}

export async function loadModule(name) {
    return import(`data:text/javascript,${encodeURIComponent(stripped(name))}`);
}

// The same, from a file of its own, for a module that makes URLs beside itself
// (the bridge finds its worker so).
let folder = null;
export async function loadModuleFile(name) {
    folder ??= mkdtempSync(join(tmpdir(), 'dervanel-ts-module-'));
    const file = join(folder, `${name}.mjs`);
    writeFileSync(file, stripped(name));
    return import(pathToFileURL(file).href);
}
