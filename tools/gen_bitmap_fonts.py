#!/usr/bin/env python3
"""Turns the bitmap-font glyph list into the C++ tables of view/bitmap_fonts_data.cpp.

Usage: python3 tools/gen_bitmap_fonts.py <path-to-bitmap-fonts.txt> view/bitmap_fonts_data.cpp

The glyph list has one record a line: `font SELECTOR NAME height H xorig X yorig Y`,
`glyph CODE WIDTH BYTE...` (hex rows, bottom row first) and `same CODE OTHER` (CODE
uses OTHER's record). Every shared record is written once; the glyph table points
all its users at it. The output depends only on the input, so it can be checked in
and regenerated without noise in the diff.
"""

import sys

GLYPH_COUNT = 256
FONT_COUNT = 7
BYTES_PER_LINE = 16
POINTERS_PER_LINE = 4


class Font:
    def __init__(self, selector, name, height, xorig, yorig):
        self.selector = selector
        self.name = name
        self.height = height
        self.xorig = xorig
        self.yorig = yorig
        self.records = {}  # code -> bytes (width, then rows)
        self.shared_with = {}  # code -> code whose record it uses


def fail(line_number, message):
    sys.exit(f"bitmap fonts, line {line_number}: {message}")


def parse_font_line(words, line_number):
    # An X logical font description has no spaces, so the line splits into nine words.
    if len(words) != 9 or words[3::2] != ["height", "xorig", "yorig"]:
        fail(line_number, "expected: font SELECTOR NAME height H xorig X yorig Y")
    selector = int(words[1])
    if not 1 <= selector <= FONT_COUNT:
        fail(line_number, f"font selector {selector} is not 1 to {FONT_COUNT}")
    return Font(selector, words[2], int(words[4]), float(words[6]), float(words[8]))


def check_code(code, font, line_number):
    if not 0 <= code < GLYPH_COUNT:
        fail(line_number, f"character code {code} is not 0 to {GLYPH_COUNT - 1}")
    if code in font.records or code in font.shared_with:
        fail(line_number, f"character code {code} appears twice in font {font.selector}")


def parse(path):
    fonts = []
    licence = []
    header_done = False
    with open(path, encoding="ascii") as source:
        for line_number, line in enumerate(source, 1):
            words = line.split()
            if not words:
                continue
            if words[0].startswith("#"):
                # The first paragraph of the header describes the data and its licence;
                # the format notes after it are for this script.
                text = line.rstrip("\n")[1:].rstrip()
                if not fonts and not text:
                    header_done = True
                if not fonts and not header_done:
                    licence.append(text)
                continue
            if words[0] == "font":
                fonts.append(parse_font_line(words, line_number))
                continue
            if not fonts:
                fail(line_number, "glyph record before the first font")
            font = fonts[-1]
            code = int(words[1])
            check_code(code, font, line_number)
            if words[0] == "glyph":
                width = int(words[2])
                if not 0 <= width <= 255:
                    fail(line_number, f"glyph width {width} does not fit a byte")
                rows = [int(word, 16) for word in words[3:]]
                expected = font.height * ((width + 7) // 8)
                if len(rows) != expected:
                    fail(line_number, f"glyph {code} has {len(rows)} row bytes, expected {expected}")
                font.records[code] = bytes([width] + rows)
            elif words[0] == "same" and len(words) == 3:
                font.shared_with[code] = int(words[2])
            else:
                fail(line_number, f"unknown record '{words[0]}'")
    return licence, fonts


def owner_of(font, code):
    """The code whose own record `code` uses, following chains of `same`."""
    seen = set()
    while code in font.shared_with:
        if code in seen:
            sys.exit(f"bitmap fonts: font {font.selector} shares records in a cycle at code {code}")
        seen.add(code)
        code = font.shared_with[code]
    if code not in font.records:
        sys.exit(f"bitmap fonts: font {font.selector} shares the record of code {code}, which has none")
    return code


def check_fonts(fonts):
    selectors = sorted(font.selector for font in fonts)
    if selectors != list(range(1, FONT_COUNT + 1)):
        sys.exit(f"bitmap fonts: expected fonts 1 to {FONT_COUNT} once each, found {selectors}")
    for font in fonts:
        missing = [code for code in range(GLYPH_COUNT)
                   if code not in font.records and code not in font.shared_with]
        if missing:
            sys.exit(f"bitmap fonts: font {font.selector} has no record for codes {missing}")


def array_name(font, code):
    return f"font{font.selector}Glyph{code}"


def c_float(value):
    return f"{value!r}f"


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_glyph(out, font, code):
    record = font.records[code]
    out.append(f"const unsigned char {array_name(font, code)}[] = {{{record[0]},")
    rows = record[1:]
    for start in range(0, len(rows), BYTES_PER_LINE):
        chunk = rows[start:start + BYTES_PER_LINE]
        out.append("    " + ", ".join(f"0x{byte:02x}" for byte in chunk) + ",")
    out.append("};")


def write_font(out, font):
    out.append("")
    out.append(f"// {font.name}")
    for code in sorted(font.records):
        write_glyph(out, font, code)
    out.append(f"const unsigned char* const font{font.selector}Glyphs[{GLYPH_COUNT}] = {{")
    names = [array_name(font, owner_of(font, code)) for code in range(GLYPH_COUNT)]
    for start in range(0, GLYPH_COUNT, POINTERS_PER_LINE):
        out.append("    " + " ".join(name + "," for name in names[start:start + POINTERS_PER_LINE]))
    out.append("};")


def generate(licence, fonts):
    out = [
        "// Generated by tools/gen_bitmap_fonts.py from bitmap-fonts.txt; regenerate with: "
        "python3 tools/gen_bitmap_fonts.py <path-to-bitmap-fonts.txt> view/bitmap_fonts_data.cpp",
        "// Do not edit by hand. Notice of the glyph data:",
    ]
    out += ["//" + text for text in licence]
    out += [
        "",
        '#include "bitmap_fonts_data.h"',
        "",
        "namespace {",
    ]
    fonts = sorted(fonts, key=lambda font: font.selector)
    for font in fonts:
        write_font(out, font)
    out += [
        "",
        "} // namespace",
        "",
        f"const BitmapFont bitmapFontTable[{FONT_COUNT}] = {{",
    ]
    for font in fonts:
        out.append(f"    {{{c_string(font.name)}, {GLYPH_COUNT}, {font.height}, font{font.selector}Glyphs, "
                   f"{c_float(font.xorig)}, {c_float(font.yorig)}}},")
    out.append("};")
    # Record lengths as the compiler counted them, so tests can hold every record
    # against its width byte and the font height.
    out += ["", f"const unsigned short bitmapGlyphRecordSizes[{FONT_COUNT}][{GLYPH_COUNT}] = {{"]
    for font in fonts:
        out.append("    {")
        sizes = [f"sizeof({array_name(font, owner_of(font, code))})" for code in range(GLYPH_COUNT)]
        for start in range(0, GLYPH_COUNT, POINTERS_PER_LINE):
            out.append("        " + " ".join(size + "," for size in sizes[start:start + POINTERS_PER_LINE]))
        out.append("    },")
    out.append("};")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: gen_bitmap_fonts.py <path-to-bitmap-fonts.txt> <output.cpp>")
    licence, fonts = parse(argv[1])
    check_fonts(fonts)
    text = generate(licence, fonts)
    with open(argv[2], "w", encoding="ascii", newline="\n") as target:
        target.write(text)


if __name__ == "__main__":
    main(sys.argv)
