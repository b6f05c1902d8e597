#!/usr/bin/python3
"""Writes the fuzzers' seed corpora into fuzz/corpus/<target>/.

The seeds are committed; run this again only to change them. It needs Debian's
python3-pil (apt-get install python3-pil) for the picture formats. Every seed
is tiny, so a fuzzer starts from valid inputs of each kind and mutates them.
"""

import io
import random
import struct
from pathlib import Path

from PIL import Image

CORPUS = Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def gradient(width, height, mode="RGB"):
    """A small picture with a bright blob, so the grid has inside and outside."""
    image = Image.new("RGB", (width, height))
    for y in range(height):
        for x in range(width):
            d = abs(x - width // 2) + abs(y - height // 2)
            image.putpixel((x, y), (max(0, 250 - 60 * d), 40 * x % 256, 30 * y % 256))
    return image.convert(mode)


def saved(image, fmt, **options):
    out = io.BytesIO()
    image.save(out, fmt, **options)
    return out.getvalue()


def pnm_ascii(image, magic):
    """PIL writes only the binary PNM forms; the handler also reads P2 and P3."""
    width, height = image.size
    lines = [magic, "# seed", f"{width} {height}", "255"]
    for y in range(height):
        row = []
        for x in range(width):
            pixel = image.getpixel((x, y))
            row.extend(pixel if isinstance(pixel, tuple) else (pixel,))
        lines.append(" ".join(str(v) for v in row))
    return ("\n".join(lines) + "\n").encode()


def picture_seeds():
    rgb = gradient(6, 5)
    grey = gradient(6, 5, "L")
    write("fuzz_picture", "rgb24.bmp", saved(rgb, "BMP"))
    write("fuzz_picture", "palette8.bmp", saved(rgb.convert("P", palette=Image.ADAPTIVE, colors=8), "BMP"))
    write("fuzz_picture", "mono1.bmp", saved(grey.convert("1"), "BMP"))
    write("fuzz_picture", "rgb.png", saved(rgb, "PNG"))
    write("fuzz_picture", "grey-alpha.png", saved(gradient(5, 4, "LA"), "PNG"))
    write("fuzz_picture", "palette.png", saved(rgb.convert("P", palette=Image.ADAPTIVE, colors=8), "PNG"))
    write("fuzz_picture", "grey16.png", saved(gradient(4, 4, "L").convert("I;16"), "PNG"))
    write("fuzz_picture", "rgb.jpg", saved(gradient(8, 8), "JPEG", quality=50))
    write("fuzz_picture", "grey.jpg", saved(gradient(8, 8, "L"), "JPEG", quality=50))
    write("fuzz_picture", "progressive.jpg", saved(gradient(9, 7), "JPEG", quality=40, progressive=True))
    write("fuzz_picture", "rgb-raw.tiff", saved(rgb, "TIFF"))
    write("fuzz_picture", "rgb-lzw.tiff", saved(rgb, "TIFF", compression="tiff_lzw"))
    write("fuzz_picture", "grey-packbits.tiff", saved(grey, "TIFF", compression="packbits"))
    write("fuzz_picture", "rgb.ppm", saved(rgb, "PPM"))
    write("fuzz_picture", "grey.pgm", saved(grey, "PPM"))
    write("fuzz_picture", "rgb-ascii.ppm", pnm_ascii(gradient(4, 3), "P3"))
    write("fuzz_picture", "grey-ascii.pgm", pnm_ascii(gradient(4, 3, "L"), "P2"))


def engine_case(width, height, grey_top, threshold, transform, demo_mode, switch_after, source, interior=()):
    """The byte layout that fuzz/engine_case.cpp reads, front to back."""
    header = [width - 3, height - 3, 0 if grey_top == 100 else 1, threshold, transform, demo_mode - 1]
    return bytes(header) + struct.pack(">H", switch_after) + bytes([source]) + bytes(interior)


def disc(width, height, radius):
    cells = []
    for y in range(1, height - 1):
        for x in range(1, width - 1):
            d2 = (x - width / 2) ** 2 + (y - height / 2) ** 2
            cells.append(220 if d2 <= radius * radius else 30)
    return cells


def engine_seeds():
    rng = random.Random(2024)
    # The start-up grid, the circular function with threshold 70 and the chamfer metric.
    write("fuzz_engine", "startup-chamfer", engine_case(15, 15, 100, 70, 1, 1, 0, 1))
    write("fuzz_engine", "single-pixel-euclidean", engine_case(9, 9, 100, 70, 3, 1, 40, 3))
    write("fuzz_engine", "blank-euclidean4", engine_case(7, 7, 100, 70, 2, 2, 0, 0))
    write("fuzz_engine", "rectangle-cityblock", engine_case(16, 12, 100, 60, 0, 1, 100, 2))
    write("fuzz_engine", "smallest-grid", engine_case(3, 3, 255, 100, 0, 1, 4, 7, [200]))
    write("fuzz_engine", "disc-euclidean8", engine_case(20, 14, 255, 128, 3, 1, 500, 7, disc(20, 14, 4.5)))
    noise = [rng.randrange(256) for _ in range(10 * 8)]
    write("fuzz_engine", "noise-euclidean4", engine_case(12, 10, 255, 127, 2, 2, 150, 7, noise))


def grey_matrix_seeds():
    write("fuzz_grey_matrix", "three", b"0 0 0\n0 100 0\n0 0 0\n")
    write("fuzz_grey_matrix", "tabs-crlf-trailing-blank",
          b"0\t0\t0\t0\t0\r\n0\t+7\t80\t-3\t0\r\n0\t90\t2147483647\t60\t0\r\n0\t0\t0\t0\t0\r\n\r\n\n")
    write("fuzz_grey_matrix", "wide", b" ".join([b"0"] * 12) + b"\n" + b"0 " + b"1 2 3 4 5 6 7 8 9 10 " + b"0\n" +
          b" ".join([b"0"] * 12) + b"\n")
    write("fuzz_grey_matrix", "ragged", b"0 0 0\n0 5\n0 0 0\n")
    write("fuzz_grey_matrix", "border-not-zero", b"0 0 0\n0 9 1\n0 0 0\n")
    write("fuzz_grey_matrix", "out-of-range", b"0 0 0\n0 -2147483649 0\n0 0 0\n")


if __name__ == "__main__":
    picture_seeds()
    engine_seeds()
    grey_matrix_seeds()
