#!/usr/bin/python3
"""Makes the page's binding from its one description (binding.txt).

  make_binding.py binding.txt --exports FILE [MODULE]  the linker's exports of the core
                                               (or of module MODULE), a response file
  make_binding.py binding.txt --check FILE     C++ whose static_asserts fail to compile
                                               when a header's declaration, number or
                                               record differs from the description
  make_binding.py binding.txt --module DIR     binding.js/.d.ts (the numbers, records and
                                               export names) and core.js/.d.ts (the loader
                                               and the page's typed classes over the exports)

A new export is its declaration, as its header writes it, and under it one
line for each method that calls it:

  int dervanel_thing(int x, const char* name)
      Core.thing(x, name: string) -> bool

The method's parameters are the C function's by name (a `demo` parameter is
the handle of the demo the method is on); `= (...)` gives the C arguments as
expressions instead, and several `(...)` call it once each, the results
together as a list, or an object with `-> {a, b}`. A parameter's `: TYPE` is
an enum of the description, boolean, string, bytes, ints or a TypeScript type; a
pointer argument is copied into the core's buffer. The result, after `->`:
bool, text (a string, '' for none), number? (null when negative), an enum,
rgba(WIDTH, HEIGHT) (the pixels copied; `into?` copies them there), ints(N),
cells (a count, then x, y pairs), record NAME, a class's name (a handle), and
`else EXPR` what the method returns when its argument does not fit in memory.
What no line can say is written in web/src/core_by_hand.js, over these methods
(its types in core_by_hand.d.ts; a test checks the two name the same methods).

Moving a wrapper written by hand (as in the former web/src/*_core.js) into the
description: the export's declaration
(as its header has it) and, under it, one line for the method, e.g.
`this.c.dervanel_cell_grey(x, y)` as `cellGrey(x, y)` on the core is
`    Core.cellGrey(x, y)`, and `this.text(this.c.dervanel_status())` is
`    Core.status() -> text`. Only a method that puts several calls together by
more than a list or an object goes into core_by_hand.js.

Each output is written only when it changes, so an unchanged description
rebuilds nothing.
"""
import os
import re
import sys

DECLARATION = re.compile(r"^(?P<ret>[A-Za-z_][A-Za-z_ ]*?\**)\s*(?P<name>dervanel_\w+)\((?P<params>[^)]*)\)$")
METHOD = re.compile(r"^(?P<cls>\w+)\.(?P<name>\w+)\((?P<params>[^)]*)\)"
                    r"(?:\s*=\s*(?P<calls>(?:\([^)]*\)\s*)+))?"
                    r"(?:\s*->\s*(?P<result>.+?))?(?:\s+else\s+(?P<fail>.+))?$")
PARAM_TYPES = {"boolean": "boolean", "string": "string", "bytes": "Uint8Array | Uint8ClampedArray",
               "ints": "ArrayLike<number>"}


def fail(where, message):
    sys.exit(f"{where}: {message}")


def parse(path):
    d = {"headers": [], "exports": [], "enums": [], "records": [], "constants": [], "classes": {},
         "modules": {}}
    enum = rec = export = None
    module = None
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line:
            continue
        where = f"{path}:{number}"
        words = line.split()
        indented = raw.startswith((" ", "\t"))
        if indented and rec is not None:
            if words[0] == "then":
                if len(words) != 4:
                    fail(where, "then NAME RECORD COUNT-FIELD")
                rec["lists"].append({"name": words[1], "record": words[2], "count": words[3]})
            else:
                rec["fields"].extend(words)
        elif indented and enum is not None:
            if len(words) < 2:
                fail(where, "an entry needs a name and a value")
            enum["entries"].append((words[0], int(words[1]), " ".join(words[2:]) or None))
        elif indented and export is not None:
            m = METHOD.match(line.strip())
            if not m:
                fail(where, f"not a method: {line.strip()}")
            export["methods"].append(method(m, export, where))
        elif indented:
            fail(where, "an indented line belongs under an export, an enum or a record")
        else:
            enum = rec = export = None
            if words[0] == "header":
                d["headers"].append(words[1])
            elif words[0] == "enum":
                enum = {"name": words[1], "entries": []}
                d["enums"].append(enum)
            elif words[0] == "record":
                rec = {"name": words[1], "struct": words[2], "fields": [], "lists": []}
                d["records"].append(rec)
            elif words[0] == "constant":
                d["constants"].append((words[1], int(words[2]), " ".join(words[3:]) or None))
            elif words[0] == "class":
                rest = " ".join(words[2:])
                c = re.fullmatch(r"(handle)?\s*(?:on (\w+))?\s*(?:factory (\w+))?\s*(by hand)?", rest.strip())
                if not c:
                    fail(where, "class NAME [handle] [on CLASS] [factory NAME] [by hand]")
                d["classes"][words[1]] = {"name": words[1], "handle": bool(c[1]), "on": c[2], "factory": c[3],
                                          "hand": bool(c[4]), "methods": []}
            elif words[0] == "module":
                module = words[1]
                d["modules"][module] = list(words[2:])
            else:
                m = DECLARATION.match(line.strip())
                if not m:
                    fail(where, f"not a declaration: {line.strip()}")
                params = [p.strip() for p in m["params"].split(",") if p.strip() and p.strip() != "void"]
                export = {"ret": m["ret"].strip(), "name": m["name"], "params": params, "line": line.strip(),
                          "module": module, "methods": [], "where": where}
                d["exports"].append(export)
    names = [e["name"] for e in d["exports"]]
    if len(set(names)) != len(names):
        sys.exit(f"{path}: an export is listed twice")
    for e in d["exports"]:
        for m in e["methods"]:
            if m["cls"] not in d["classes"]:
                fail(m["where"], f"no class {m['cls']}")
            methods = d["classes"][m["cls"]]["methods"]
            if any(other["name"] == m["name"] for other in methods):
                fail(m["where"], f"{m['cls']}.{m['name']} twice")
            methods.append(m)
    for r in d["records"]:
        for l in r["lists"]:
            if l["count"] not in r["fields"] or l["record"] not in [x["name"] for x in d["records"]]:
                fail(path, f"record {r['name']}: its list {l['name']} needs a record and a count among its fields")
    return d


def method(m, export, where):
    params = []
    for p in [p.strip() for p in m["params"].split(",") if p.strip()]:
        q = re.fullmatch(r"(\w+)(\?)?\s*(?::\s*([^=]+?))?\s*(?:=\s*(.+))?", p)
        if not q:
            fail(where, f"not a parameter: {p}")
        params.append({"name": q[1], "optional": bool(q[2]), "type": q[3], "default": q[4]})
    calls = None
    if m["calls"]:
        calls = [[a.strip() for a in c.split(",") if a.strip()] for c in re.findall(r"\(([^)]*)\)", m["calls"])]
    return {"cls": m["cls"], "name": m["name"], "params": params, "calls": calls,
            "result": (m["result"] or "").strip(), "fail": m["fail"], "export": export, "where": where}


def param_type(param):
    # "const int* levels" -> "const int*"; "int x" -> "int"
    m = re.match(r"^(.*?[\s*])(\w+)$", param)
    return (m.group(1) if m else param).strip()


def param_name(param):
    m = re.match(r"^.*?[\s*](\w+)$", param)
    return m.group(1) if m else "value"


def module_exports(d, module):
    if module is None:
        return [e["name"] for e in d["exports"] if e["module"] is None]
    if module not in d["modules"]:
        sys.exit(f"no module {module}")
    return d["modules"][module] + [e["name"] for e in d["exports"] if e["module"] == module]


def exports_file(d, module):
    return "".join(f"--export={name}\n" for name in module_exports(d, module))


def check_file(d):
    out = ["// Made by make_binding.py from binding.txt: the headers must declare every",
           "// export, number and record as the description does.",
           *[f'#include "{h}"' for h in d["headers"]], "", "#include <climits>", "#include <cstddef>",
           "#include <type_traits>", ""]
    for e in d["exports"]:
        types = ", ".join(param_type(p) for p in e["params"])
        out.append(f"static_assert(std::is_same_v<decltype(&{e['name']}), {e['ret']} (*)({types})>,")
        out.append(f'              "binding.txt: {e["line"]}");')
    for enum in d["enums"]:
        for name, value, expr in enum["entries"]:
            if expr:
                out.append(f"static_assert(static_cast<long long>({expr}) == {value}LL, \"binding.txt: {enum['name']}.{name}\");")
    for name, value, expr in d["constants"]:
        if expr:
            out.append(f"static_assert(static_cast<long long>({expr}) == {value}LL, \"binding.txt: {name}\");")
    for r in d["records"]:
        t = r["struct"]
        out.append(f"static_assert(sizeof({t}) == {len(r['fields'])} * sizeof(int), \"binding.txt: record {r['name']}\");")
        for i, f in enumerate(r["fields"]):
            out.append(f"static_assert(std::is_same_v<decltype({t}::{f}), int> && offsetof({t}, {f}) == {i} * sizeof(int),")
            out.append(f'              "binding.txt: {r["name"]}.{f}");')
    return "\n".join(out) + "\n"


HEAD = "// Made by web/core/make_binding.py from web/core/binding.txt at build time."


def enum_id(name):
    return f"{name}Id"


def binding_files(d):
    """The numbers, the records' layouts and the export names."""
    js, dts = [HEAD, ""], [HEAD, ""]
    for enum in d["enums"]:
        entries = ", ".join(f"{n}: {v}" for n, v, _ in enum["entries"])
        js.append(f"export const {enum['name']} = Object.freeze({{ {entries} }});")
        dts.append(f"export declare const {enum['name']}: Readonly<{{ {'; '.join(f'{n}: {v}' for n, v, _ in enum['entries'])} }}>;")
        dts.append(f"export type {enum_id(enum['name'])} = (typeof {enum['name']})[keyof typeof {enum['name']}];")
    for name, value, _ in d["constants"]:
        js.append(f"export const {name} = {value};")
        dts.append(f"export declare const {name}: number;")
    js += ["", "// The records the core returns: each field's place among their ints, and",
           "// the lists of records that follow one, each as long as one of its fields says.",
           "export const Records = Object.freeze({"]
    for r in d["records"]:
        lists = ", ".join(f"{{ name: '{l['name']}', record: '{l['record']}', count: '{l['count']}' }}" for l in r["lists"])
        fields = ", ".join(f"'{f}'" for f in r["fields"])
        js.append(f"    {r['name']}: Object.freeze({{ fields: [{fields}], ints: {len(r['fields'])}, lists: [{lists}] }}),")
    js += ["});", "",
           "// The record of `layout` at int `at` of `ints`, its fields by name.",
           "export function readRecord(layout, ints, at = 0) {",
           "    return Object.fromEntries(layout.fields.map((name, i) => [name, ints[at + i]]));",
           "}", "",
           "// The record of `layout` at byte `pointer` of `buffer`, with the lists that follow it.",
           "export function readRecordAt(buffer, pointer, layout) {",
           "    let at = pointer / 4;",
           "    const ints = new Int32Array(buffer);",
           "    const read = (l) => {",
           "        const record = readRecord(l, ints, at);",
           "        at += l.ints;",
           "        return record;",
           "    };",
           "    const head = read(layout);",
           "    for (const list of layout.lists)",
           "        head[list.name] = Array.from({ length: head[list.count] }, () => read(Records[list.record]));",
           "    return head;",
           "}", "",
           "// Every function the core exports, and those of its other modules.",
           "export const ExportNames = Object.freeze(["]
    js.extend(f"    '{name}'," for name in module_exports(d, None))
    js.append("]);")
    js.append("export const ModuleExportNames = Object.freeze({")
    for module in d["modules"]:
        js.append(f"    {module}: Object.freeze([{', '.join(repr(n) for n in module_exports(d, module))}]),")
    js.append("});")
    dts += ["", "export interface RecordLayout<F extends string> {", "    readonly fields: readonly F[];",
            "    readonly ints: number;", "    readonly lists: readonly { name: string; record: string; count: F }[];", "}",
            "export declare const Records: Readonly<{"]
    for r in d["records"]:
        dts.append(f"    {r['name']}: RecordLayout<{' | '.join(repr(f) for f in r['fields'])}>;")
    dts.append("}>;")
    for r in d["records"]:
        fields = [f"{f}: number" for f in r["fields"]] + [f"{l['name']}: {l['record']}Record[]" for l in r["lists"]]
        dts.append(f"export interface {r['name']}Record {{ {'; '.join(fields)} }}")
    dts += ["export declare function readRecord<F extends string>(layout: RecordLayout<F>, ints: ArrayLike<number>, at?: number): { [name in F]: number };",
            "export declare function readRecordAt(buffer: ArrayBufferLike, pointer: number, layout: RecordLayout<string>): Record<string, unknown>;",
            "", "export declare const ExportNames: readonly string[];",
            "export declare const ModuleExportNames: Readonly<Record<string, readonly string[]>>;",
            "", "// The core's exports as the module gives them: every int and pointer a number.",
            "export interface CoreExports {", "    memory: WebAssembly.Memory;", "    _initialize(): void;"]
    for e in d["exports"]:
        params = ", ".join(f"{param_name(p)}: number" for p in e["params"])
        dts.append(f"    {e['name']}({params}): {'void' if e['ret'] == 'void' else 'number'};")
    dts.append("}")
    return "\n".join(js) + "\n", "\n".join(dts) + "\n"


LOADER = r"""
// The core runs no program and opens no file; a write only ever reports a
// failed check of libc++ on its way to proc_exit.
function wasiImports(memory) {
    const decoder = new TextDecoder();
    return {
        fd_close: () => 0,
        fd_seek: () => 70, // ESPIPE
        fd_write: (fd, iovs, count, written) => {
            const view = new DataView(memory().buffer);
            let text = '';
            let total = 0;
            for (let i = 0; i < count; ++i) {
                const start = view.getUint32(iovs + 8 * i, true);
                const length = view.getUint32(iovs + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, start, length));
                total += length;
            }
            view.setUint32(written, total, true);
            console.error(text);
            return 0;
        },
        proc_exit: (code) => {
            throw new Error(`the core stopped (exit status ${code})`);
        },
    };
}

// `source`: the module's bytes, a fetch of it, or the module compiled. The
// instance's own demo is the core's; core.newDemo() gives more in the same
// instance.
export async function loadCore(source) {
    let instance;
    const imports = { wasi_snapshot_preview1: wasiImports(() => instance.exports.memory) };
    const resolved = await source;
    if (resolved instanceof WebAssembly.Module) {
        instance = await WebAssembly.instantiate(resolved, imports);
    } else if (typeof Response !== 'undefined' && resolved instanceof Response) {
        ({ instance } = await WebAssembly.instantiateStreaming(resolved, imports));
    } else {
        ({ instance } = await WebAssembly.instantiate(resolved, imports));
    }
    instance.exports._initialize();
    return new Core(instance.exports);
}

const encoder = new TextEncoder();
"""

CORE_HELPERS = r"""
    constructor(exports) {
        this.c = exports;
        this.core = this;
        this.decoder = new TextDecoder();
    }

    bytes() {
        return new Uint8Array(this.c.memory.buffer);
    }

    // The NUL-ended UTF-8 text at `pointer`; null for none.
    text(pointer) {
        if (pointer === 0) return null;
        const bytes = this.bytes();
        let end = pointer;
        while (bytes[end] !== 0) ++end;
        return this.decoder.decode(bytes.subarray(pointer, end));
    }

    // Copies `data` into the core's buffer and returns its address, or 0.
    copyIn(data) {
        const bytes = new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
        const pointer = this.c.dervanel_buffer(bytes.length);
        if (pointer === 0 && bytes.length > 0) return 0;
        this.bytes().set(bytes, pointer);
        return pointer;
    }

    // The RGBA bytes a render left at `pointer`, copied (into `into` when
    // given); null for no picture.
    pixels(pointer, width, height, into) {
        if (pointer === 0) return null;
        const bytes = 4 * width * height;
        if (!into) return new Uint8ClampedArray(this.c.memory.buffer.slice(pointer, pointer + bytes));
        into.set(new Uint8ClampedArray(this.c.memory.buffer, pointer, bytes));
        return into;
    }

    // `count` ints at `pointer`, copied.
    intsAt(pointer, count) {
        return new Int32Array(this.c.memory.buffer.slice(pointer, pointer + 4 * count));
    }

    // A count at `pointer`, then as many x, y pairs.
    cellsAt(pointer) {
        const ints = new Int32Array(this.c.memory.buffer, pointer);
        return Array.from({ length: ints[0] }, (_, i) => [ints[1 + 2 * i], ints[2 + 2 * i]]);
    }
"""

CORE_HELPER_TYPES = """    /** The module's exports, typed from web/core/binding.txt. */
    readonly c: CoreExports;
    readonly core: Core;
    text(pointer: number): string | null;
    copyIn(data: ArrayBufferView): number;
"""


def class_of(d, cls):
    return d["classes"][cls]


def has_handle(d, cls):
    c = class_of(d, cls)
    return c["handle"] or (c["on"] is not None and class_of(d, c["on"])["handle"])


def ts_param(d, p):
    if p["name"] == "into" and p["optional"]:
        return "into?: Uint8ClampedArray<ArrayBuffer>"
    t = p["type"]
    enums = {e["name"] for e in d["enums"]}
    ts = "number" if t is None else enum_id(t) if t in enums else PARAM_TYPES.get(t, t)
    return f"{p['name']}{'?' if p['default'] is not None or p['optional'] else ''}: {ts}"


def js_param(p):
    return f"{p['name']} = {p['default']}" if p["default"] is not None else p["name"]


def result_kind(d, m):
    """(TypeScript type of one call's converted result, JS conversion of `r`, failure value)."""
    r, ret = m["result"], m["export"]["ret"]
    enums = {e["name"] for e in d["enums"]}
    if r == "":
        if ret == "void":
            return "void", None, "undefined"
        if ret == "const char*":
            return "string | null", "this.core.text(r)", "null"
        if "*" in ret:
            fail(m["where"], "a pointer's result needs a kind")
        return "number", "r", "0"
    if r == "bool":
        return "boolean", "r !== 0", "false"
    if r == "text":
        return "string", "this.core.text(r) ?? ''", "''"
    if r == "number":
        return "number", "r", "0"
    if r == "number?":
        return "number | null", "r < 0 ? null : r", "null"
    if r in enums:
        return enum_id(r), "r", "0"
    if r == "cells":
        return "[number, number][]", "this.core.cellsAt(r)", "[]"
    if r in d["classes"]:
        return r, f"new {r}(this.core, r)", "null"
    g = re.fullmatch(r"rgba\((.+)\)", r)
    if g:
        width, height = split_args(g[1], m)
        into = "into" if any(p["name"] == "into" for p in m["params"]) else "undefined"
        return "Uint8ClampedArray<ArrayBuffer> | null", f"this.core.pixels(r, {width}, {height}, {into})", "null"
    g = re.fullmatch(r"ints\((.+)\)", r)
    if g:
        return "Int32Array<ArrayBuffer>", f"this.core.intsAt(r, {g[1]})", "null"
    g = re.fullmatch(r"record (\w+)", r)
    if g:
        if g[1] not in [x["name"] for x in d["records"]]:
            fail(m["where"], f"no record {g[1]}")
        return f"{g[1]}Record | null", f"r === 0 ? null : readRecordAt(this.c.memory.buffer, r, Records.{g[1]})", "null"
    if re.fullmatch(r"\{[\w\s,]+\}", r):
        return r, None, "null"  # several calls, by name
    fail(m["where"], f"no such result: {r}")


def split_args(text, m):
    # Two expressions split at the comma outside brackets.
    depth = 0
    for i, ch in enumerate(text):
        depth += ch in "([" and 1 or ch in ")]" and -1 or 0
        if ch == "," and depth == 0:
            return text[:i].strip(), text[i + 1:].strip()
    fail(m["where"], "rgba(WIDTH, HEIGHT)")


def method_code(d, m):
    e = m["export"]
    cparams = [(param_type(p), param_name(p)) for p in e["params"]]
    names = {p["name"]: p for p in m["params"]}
    calls = m["calls"]
    if calls is None:
        args = []
        for ctype, cname in cparams:
            if cname == "demo" and has_handle(d, m["cls"]):
                args.append("this.handle")
            elif cname in names:
                args.append(cname)
            else:
                fail(m["where"], f"{e['name']}'s {cname} is no parameter of the method: give the arguments")
        calls = [args]
    for args in calls:
        if len(args) != len(cparams):
            fail(m["where"], f"{e['name']} takes {len(cparams)} arguments")
    several = len(calls) > 1
    ts, convert, failure = result_kind(d, m)
    if m["fail"]:
        failure = m["fail"]
        if m["fail"] == "null":
            ts += " | null"
    body = []
    final = []
    for k, args in enumerate(calls):
        converted = []
        for (ctype, cname), arg in zip(cparams, args):
            p = names.get(arg)
            if ctype in ("const char*", "const unsigned char*", "const int*"):
                data = {"const char*": f"encoder.encode({arg} + '\\0')", "const unsigned char*": arg,
                        "const int*": f"{arg} instanceof Int32Array ? {arg} : Int32Array.from({arg})"}[ctype]
                body.append(f"const {cname}At = this.core.copyIn({data});")
                body.append(f"if ({cname}At === 0) return {failure};")
                converted.append(f"{cname}At")
            elif p is not None and p["type"] == "boolean":
                converted.append(f"{arg} ? 1 : 0")
            elif ctype == "unsigned":
                converted.append(f"{arg} >>> 0")
            else:
                converted.append(arg)
        call = f"this.c.{e['name']}({', '.join(converted)})"
        if e["ret"] == "void":
            body.append(f"{call};")
        elif several:
            body.append(f"const r{k} = {call};")
            final.append(f"r{k}")
        elif convert in (None, "r"):
            body.append(f"return {call};")
        else:
            body.append(f"const r = {call};")
            final.append(convert)
    if several:
        if re.fullmatch(r"\{[\w\s,]+\}", m["result"]):
            keys = [k.strip() for k in m["result"][1:-1].split(",")]
            if len(keys) != len(calls):
                fail(m["where"], "a name for each call")
            body.append(f"return {{ {', '.join(f'{k}: r{i}' for i, k in enumerate(keys))} }};")
            ts = "{ " + "; ".join(f"{k}: number" for k in keys) + " }"
        else:
            body.append(f"return [{', '.join(final)}];")
            ts = "[" + ", ".join(["number"] * len(calls)) + "]"
    elif final:
        body.append(f"return {final[0]};")
    js = [f"    {m['name']}({', '.join(js_param(p) for p in m['params'])}) {{", *[f"        {b}" for b in body], "    }"]
    dts = f"    {m['name']}({', '.join(ts_param(d, p) for p in m['params'])}): {ts};"
    return js, dts


def core_files(d):
    """The loader and the page's classes over the exports."""
    js = [HEAD, "// The loader and the page's classes over the core's exports; what no line",
          "// of the description can say is in ../core_by_hand.js.",
          "import { Records, readRecordAt, Field } from './binding.js';",
          "import { byHand } from '../core_by_hand.js';", "export * from './binding.js';"]
    js.append(LOADER)
    dts = [HEAD, "import type { CoreExports } from './binding.js';",
           "import type * as ByHand from '../core_by_hand.js';",
           "import type { " + ", ".join(sorted({enum_id(e['name']) for e in d['enums']} |
                                              {f"{r['name']}Record" for r in d['records']})) + " } from './binding.js';",
           "export * from './binding.js';", "export type * from '../core_by_hand.js';", ""]
    for name, c in d["classes"].items():
        js.append(f"export class {name} {{")
        dts.append(f"export declare class {name} {{")
        if name == "Core":
            js.append(CORE_HELPERS.rstrip("\n"))
            dts.append(CORE_HELPER_TYPES.rstrip("\n"))
        elif c["handle"]:
            js += ["    constructor(core, handle) {", "        this.core = core;", "        this.c = core.c;",
                   "        this.handle = handle;", "    }"]
            dts += ["    constructor(core: Core, handle: number);", "    readonly core: Core;",
                    "    readonly c: CoreExports;", "    handle: number;"]
        else:
            on = c["on"] or "Core"
            js += [f"    // `on`: the {on} this works on.", "    constructor(on) {", "        this.on = on;",
                   "        this.core = on.core;", "        this.c = on.c;", "    }"]
            # `on` and the handle stay out of the types, so that a class over the
            # core's demo serves where one over another demo's is asked for.
            dts += [f"    constructor(on: {on});", "    readonly core: Core;", "    readonly c: CoreExports;"]
            if has_handle(d, name):
                js += ["", "    get handle() { return this.on.handle; }"]
        for m in c["methods"]:
            mjs, mdts = method_code(d, m)
            js.append("")
            js += mjs
            dts.append(mdts)
        js.append("}")
        dts.append("}")
        if c["hand"]:
            js.append(f"Object.defineProperties({name}.prototype, Object.getOwnPropertyDescriptors(byHand.{name}));")
            dts.append(f"export interface {name} extends ByHand.{name}ByHand {{}}")
        if c["factory"]:
            js.append(f"export function {c['factory']}(on) {{ return new {name}(on); }}")
            dts.append(f"export declare function {c['factory']}(on: {c['on']}): {name};")
        js.append("")
        dts.append("")
    dts.append("export declare function loadCore(")
    dts.append("    source: BufferSource | Response | Promise<Response> | WebAssembly.Module | Promise<WebAssembly.Module>,")
    dts.append("): Promise<Core>;")
    return "\n".join(js) + "\n", "\n".join(dts) + "\n"


def write(path, text):
    try:
        if open(path, encoding="utf-8").read() == text:
            return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main(argv):
    if len(argv) not in (4, 5) or argv[2] not in ("--exports", "--check", "--module") or \
            (len(argv) == 5 and argv[2] != "--exports"):
        sys.exit(__doc__)
    d = parse(argv[1])
    if argv[2] == "--exports":
        write(argv[3], exports_file(d, argv[4] if len(argv) == 5 else None))
    elif argv[2] == "--check":
        write(argv[3], check_file(d))
    else:
        files = [("binding", binding_files(d)), ("core", core_files(d))]
        for name, (js, dts) in files:
            write(os.path.join(argv[3], f"{name}.js"), js)
            write(os.path.join(argv[3], f"{name}.d.ts"), dts)


if __name__ == "__main__":
    main(sys.argv)
