#!/usr/bin/python3
"""Makes the page's binding from its one description (binding.txt).

  make_binding.py binding.txt --exports FILE   the linker's exports, a response file
  make_binding.py binding.txt --check FILE     C++ whose static_asserts fail to compile
                                               when a header's declaration or number
                                               differs from the description
  make_binding.py binding.txt --module DIR     binding.js and binding.d.ts: the
                                               numbers and the exports, typed

Each output is written only when it changes, so an unchanged description
rebuilds nothing.
"""
import os
import re
import sys

DECLARATION = re.compile(r"^(?P<ret>[A-Za-z_][A-Za-z_ ]*?\**)\s*(?P<name>dervanel_\w+)\((?P<params>[^)]*)\)$")


def parse(path):
    headers, exports, enums, records = [], [], [], []
    enum = None
    rec = None
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line:
            continue
        where = f"{path}:{number}"
        words = line.split()
        if words[0] == "header":
            headers.append(words[1])
            enum = None
        elif words[0] == "enum":
            enum, rec = {"name": words[1], "entries": []}, None
            enums.append(enum)
        elif words[0] == "record":
            # record Name CStruct, then its int fields in order
            rec, enum = {"name": words[1], "struct": words[2], "fields": []}, None
            records.append(rec)
        elif raw.startswith((" ", "\t")) and rec is not None:
            rec["fields"].extend(words)
        elif raw.startswith((" ", "\t")) and enum is not None:
            # Entry value [C expression it must equal]
            if len(words) < 2:
                sys.exit(f"{where}: an entry needs a name and a value")
            enum["entries"].append((words[0], int(words[1]), " ".join(words[2:]) or None))
        else:
            enum = rec = None
            m = DECLARATION.match(line.strip())
            if not m:
                sys.exit(f"{where}: not a declaration: {line.strip()}")
            params = [p.strip() for p in m["params"].split(",") if p.strip() and p.strip() != "void"]
            exports.append({"ret": m["ret"].strip(), "name": m["name"], "params": params, "line": line.strip()})
    names = [e["name"] for e in exports]
    if len(set(names)) != len(names):
        sys.exit(f"{path}: an export is listed twice")
    return headers, exports, enums, records


def param_type(param):
    # "const int* levels" -> "const int*"; "int x" -> "int"
    m = re.match(r"^(.*?[\s*])(\w+)$", param)
    return (m.group(1) if m else param).strip()


def param_name(param):
    m = re.match(r"^.*?[\s*](\w+)$", param)
    return m.group(1) if m else "value"


def exports_file(exports):
    return "".join(f"--export={e['name']}\n" for e in exports)


def check_file(headers, exports, enums, records):
    out = ["// Made by make_binding.py from binding.txt: the headers must declare every",
           "// export and number as the description does.",
           *[f'#include "{h}"' for h in headers], "", "#include <cstddef>", "#include <type_traits>", ""]
    for e in exports:
        types = ", ".join(param_type(p) for p in e["params"])
        out.append(f"static_assert(std::is_same_v<decltype(&{e['name']}), {e['ret']} (*)({types})>,")
        out.append(f'              "binding.txt: {e["line"]}");')
    for enum in enums:
        for name, value, expr in enum["entries"]:
            if expr:
                out.append(f"static_assert(static_cast<int>({expr}) == {value}, \"binding.txt: {enum['name']}.{name}\");")
    for r in records:
        t = r["struct"]
        out.append(f"static_assert(sizeof({t}) == {len(r['fields'])} * sizeof(int), \"binding.txt: record {r['name']}\");")
        for i, f in enumerate(r["fields"]):
            out.append(f"static_assert(std::is_same_v<decltype({t}::{f}), int> && offsetof({t}, {f}) == {i} * sizeof(int),")
            out.append(f'              "binding.txt: {r["name"]}.{f}");')
    return "\n".join(out) + "\n"


def ts_type(c_type):
    return "void" if c_type == "void" else "number"


def module_files(exports, enums, records):
    js = ["// Made by web/core/make_binding.py from web/core/binding.txt at build time.", ""]
    dts = ["// Made by web/core/make_binding.py from web/core/binding.txt at build time.", ""]
    for enum in enums:
        entries = ", ".join(f"{n}: {v}" for n, v, _ in enum["entries"])
        js.append(f"export const {enum['name']} = Object.freeze({{ {entries} }});")
        dts.append(f"export declare const {enum['name']}: Readonly<{{ {'; '.join(f'{n}: {v}' for n, v, _ in enum['entries'])} }}>;")
    js.append("")
    js.append("// The records the core returns: each field's place among their ints.")
    js.append("export const Records = Object.freeze({")
    for r in records:
        js.append(f"    {r['name']}: Object.freeze({{ fields: {r['fields']!r}, ints: {len(r['fields'])} }}),".replace("'", "'"))
    js.append("});")
    js.append("")
    js.append("// The record of `layout` at int `at` of `ints`, its fields by name.")
    js.append("export function readRecord(layout, ints, at = 0) {")
    js.append("    return Object.fromEntries(layout.fields.map((name, i) => [name, ints[at + i]]));")
    js.append("}")
    js.append("")
    js.append("// Every function the core exports.")
    js.append("export const ExportNames = Object.freeze([")
    js.extend(f"    '{e['name']}'," for e in exports)
    js.append("]);")
    dts.append("")
    dts.append("export interface RecordLayout<F extends string> { readonly fields: readonly F[]; readonly ints: number }")
    dts.append("export declare const Records: Readonly<{")
    for r in records:
        names = " | ".join(f"'{f}'" for f in r["fields"])
        dts.append(f"    {r['name']}: RecordLayout<{names}>;")
    dts.append("}>;")
    dts.append("export declare function readRecord<F extends string>(layout: RecordLayout<F>, ints: ArrayLike<number>, at?: number): { [name in F]: number };")
    dts.append("")
    dts.append("export declare const ExportNames: readonly string[];")
    dts.append("")
    dts.append("// The core's exports as the module gives them: every int and pointer a number.")
    dts.append("export interface CoreExports {")
    dts.append("    memory: WebAssembly.Memory;")
    dts.append("    _initialize(): void;")
    for e in exports:
        params = ", ".join(f"{param_name(p)}: number" for p in e["params"])
        dts.append(f"    {e['name']}({params}): {ts_type(e['ret'])};")
    dts.append("}")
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
    if len(argv) != 4 or argv[2] not in ("--exports", "--check", "--module"):
        sys.exit(__doc__)
    headers, exports, enums, records = parse(argv[1])
    if argv[2] == "--exports":
        write(argv[3], exports_file(exports))
    elif argv[2] == "--check":
        write(argv[3], check_file(headers, exports, enums, records))
    else:
        js, dts = module_files(exports, enums, records)
        write(os.path.join(argv[3], "binding.js"), js)
        write(os.path.join(argv[3], "binding.d.ts"), dts)


if __name__ == "__main__":
    main(sys.argv)
