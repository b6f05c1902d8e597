// One module of the page's TypeScript for Node, its types stripped, with the
// page's modules it imports (the string tables among them) beside it in a
// scratch folder laid out as web/src. For the tests and the link fuzzer.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, posix } from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(new URL('../package.json', import.meta.url));
const ts = require('typescript');
const src = new URL('../src/', import.meta.url);
const scratch = mkdtempSync(join(tmpdir(), 'dervanel-ts-module-'));
const written = new Set();

function write(name) {
    if (written.has(name)) return;
    written.add(name);
    const source = readFileSync(new URL(`${name}.ts`, src), 'utf8');
    const { outputText } = ts.transpileModule(source, {
        compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
    });
    // A relative import of another of the page's TypeScript modules names its .mjs here.
    const output = outputText.replace(/(from\s*|import\s*\(\s*)(['"])(\.{1,2}\/[^'"]+)\2/g, (whole, lead, quote, relative) => {
        const target = posix.normalize(posix.join(posix.dirname(name), relative));
        if (!existsSync(new URL(`${target}.ts`, src))) return whole;
        write(target);
        return `${lead}${quote}${relative}.mjs${quote}`;
    });
    const file = join(scratch, `${name}.mjs`);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, output);
}

export async function loadModule(name) {
    write(name);
    return import(pathToFileURL(join(scratch, `${name}.mjs`)).href);
}

// The same: each module is a file of its own here, so one that makes URLs
// beside itself (the bridge finds its worker so) finds them.
export const loadModuleFile = loadModule;
