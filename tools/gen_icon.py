#!/usr/bin/env python3
"""Draws Dervanel's 32 x 32 window icon and writes it as an XPM file.

Usage: python3 tools/gen_icon.py app/dervanel_icon.xpm
       python3 tools/gen_icon.py --png SIZE FILE.png

The second form draws the same icon at SIZE x SIZE pixels in full colour, for
the desktop's icon theme (the install makes several sizes).

The icon is a filled letter D coloured by signed distance to its outline with
the program's own ramp: outside, dark red through red and yellow to green near
the edge; inside, green through cyan and blue to dark blue; the outline black,
and a one-pixel dark frame around it all. Each pixel averages a grid of
samples. The palette has exactly PALETTE_SIZE distinct colours with two
characters each: a median cut if the drawing has more, otherwise the drawing's
own colours followed by unused steps along the ramp. Plain Python with no
randomness, so the output depends only on this file and can be checked in.
"""

import math
import sys

SIZE = 32
SAMPLES = 5  # samples a pixel along each axis
PALETTE_SIZE = 255
CODE_ALPHABET = "0123456789abcdef"  # two of these name a colour: 00 .. fe

# The D: a stem with rounded outer corners joined to a half disc. Its straight
# edges lie on pixel centres so the one-pixel outline there stays sharp.
CENTRE = SIZE / 2.0
BOWL_RADIUS = 9.5
STEM_WIDTH = 9.5
STEM_LEFT = CENTRE - (STEM_WIDTH + BOWL_RADIUS) / 2.0
BOWL_CENTRE_X = STEM_LEFT + STEM_WIDTH
STEM_CORNER_RADIUS = 3.0
OUTLINE_HALF_WIDTH = 0.55
INSIDE_SCALE = BOWL_RADIUS  # distance at which the inside reaches dark blue
OUTSIDE_SCALE = 9.0  # distance at which the outside reaches dark red
FRAME_COLOUR = (0.12, 0.12, 0.14)


def rounded_box_distance(x, y, half_width, half_height, radius):
    """Signed distance to a box centred on the origin: positive inside."""
    qx = abs(x) - (half_width - radius)
    qy = abs(y) - (half_height - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return radius - (outside + inside)


def signed_distance(x, y):
    """Distance from (x, y) to the outline of the D: positive inside, negative outside."""
    # The stem box reaches past the bowl's centre so its right corners hide in
    # the bowl; the half-plane cuts it back to the stem.
    reach = STEM_WIDTH + BOWL_RADIUS
    stem = rounded_box_distance(x - (STEM_LEFT + reach / 2.0), y - CENTRE,
                                reach / 2.0, BOWL_RADIUS, STEM_CORNER_RADIUS)
    stem = min(stem, BOWL_CENTRE_X - x)
    bowl = BOWL_RADIUS - math.hypot(x - BOWL_CENTRE_X, y - CENTRE)
    return max(stem, bowl)


def ramp(t):
    """The program's colour ramp over t in [-2, 2], saturating beyond."""
    if t < -2.0:
        return (0.5, 0.0, 0.0)
    if t < -1.5:
        return (t + 2.5, 0.0, 0.0)
    if t < -0.5:
        return (1.0, t + 1.5, 0.0)
    if t < 0.5:
        return (0.5 - t, 1.0, t + 0.5)
    if t < 1.5:
        return (0.0, 1.5 - t, 1.0)
    if t < 2.0:
        return (0.0, 0.0, 2.5 - t)
    return (0.0, 0.0, 0.5)


def sample_colour(x, y):
    d = signed_distance(x, y)
    if abs(d) < OUTLINE_HALF_WIDTH:
        return (0.0, 0.0, 0.0)
    scale = INSIDE_SCALE if d > 0.0 else OUTSIDE_SCALE
    return ramp(2.0 * d / scale)


def pixel_colour(px, py):
    if px in (0, SIZE - 1) or py in (0, SIZE - 1):
        return FRAME_COLOUR
    total = [0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = sample_colour(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            for i in range(3):
                total[i] += c[i]
    n = SAMPLES * SAMPLES
    return tuple(total[i] / n for i in range(3))


def scaled_pixel_colour(px, py, size):
    """A pixel of the icon drawn at `size` pixels: the 32-pixel design scaled."""
    if px in (0, size - 1) or py in (0, size - 1):
        return FRAME_COLOUR
    unit = SIZE / size
    total = [0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = sample_colour((px + (sx + 0.5) / SAMPLES) * unit, (py + (sy + 0.5) / SAMPLES) * unit)
            for i in range(3):
                total[i] += c[i]
    n = SAMPLES * SAMPLES
    return tuple(total[i] / n for i in range(3))


def write_png(path, size):
    import struct
    import zlib

    raw = b"".join(b"\0" + bytes(v for px in range(size) for v in to_bytes(scaled_pixel_colour(px, py, size)))
                   for py in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                  + chunk(b"IEND", b""))


def to_bytes(c):
    return tuple(min(255, max(0, int(round(v * 255.0)))) for v in c)


def draw():
    """The icon as rows of 8-bit RGB triples, top row first."""
    return [[to_bytes(pixel_colour(px, py)) for px in range(SIZE)] for py in range(SIZE)]


def box_spread(box):
    """Widest channel range of a box of colours, and that channel."""
    best = (-1, 0)
    for ch in range(3):
        values = [c[ch] for c in box]
        best = max(best, (max(values) - min(values), -ch))
    return best[0], -best[1]


def median_cut(counts, wanted):
    """Splits the distinct colours into `wanted` non-empty boxes."""
    boxes = [sorted(counts)]
    while len(boxes) < wanted:
        # Split the box with the widest channel range; the first one on a tie.
        index = max(range(len(boxes)), key=lambda i: (box_spread(boxes[i])[0], -i))
        box = boxes[index]
        spread, ch = box_spread(box)
        if spread == 0:
            break
        box.sort(key=lambda c: (c[ch], c))
        half = sum(counts[c] for c in box) / 2.0
        running = 0
        cut = 1
        for i, c in enumerate(box[:-1]):
            running += counts[c]
            cut = i + 1
            if running >= half:
                break
        boxes[index:index + 1] = [box[:cut], box[cut:]]
    return boxes


def box_mean(box, counts):
    n = sum(counts[c] for c in box)
    return tuple(int(round(sum(c[ch] * counts[c] for c in box) / n)) for ch in range(3))


def make_distinct(colour, taken):
    """The nearest colour to `colour` not yet in `taken`, searched deterministically."""
    if colour not in taken:
        return colour
    for step in range(1, 256):
        for ch in range(3):
            for sign in (1, -1):
                c = list(colour)
                c[ch] += sign * step
                c = tuple(c)
                if 0 <= c[ch] <= 255 and c not in taken:
                    return c
    raise ValueError("no free colour left")


def ramp_steps():
    """Colours along the whole ramp, dark red to dark blue, for padding."""
    n = 4 * PALETTE_SIZE
    return [to_bytes(ramp(-2.0 + 4.0 * i / (n - 1))) for i in range(n)]


def quantise(rows):
    """Exactly PALETTE_SIZE distinct colours, and the rows as palette indices."""
    counts = {}
    for row in rows:
        for c in row:
            counts[c] = counts.get(c, 0) + 1
    if len(counts) > PALETTE_SIZE:
        boxes = median_cut(counts, PALETTE_SIZE)
    else:
        boxes = [[c] for c in counts]
    # Used colours first, darkest first, so the palette reads in a steady order.
    means = sorted(((box_mean(box, counts), box) for box in boxes),
                   key=lambda m: (sum(m[0]), m[0]))
    palette = []
    taken = set()
    index_of = {}
    for mean, box in means:
        colour = make_distinct(mean, taken)
        taken.add(colour)
        for c in box:
            index_of[c] = len(palette)
        palette.append(colour)
    # Too few colours drawn: fill up with unused colours spread evenly along the ramp.
    free = []
    for colour in ramp_steps():
        if colour not in taken and colour not in free:
            free.append(colour)
    need = PALETTE_SIZE - len(palette)
    if 0 < need <= len(free):
        palette += [free[i * len(free) // need] for i in range(need)]
    if len(palette) != PALETTE_SIZE:
        sys.exit(f"could not make {PALETTE_SIZE} distinct colours")
    return palette, [[index_of[c] for c in row] for row in rows]


def code(index):
    return CODE_ALPHABET[index // len(CODE_ALPHABET)] + CODE_ALPHABET[index % len(CODE_ALPHABET)]


def write_xpm(path, palette, indices):
    lines = [
        "/* XPM */",
        "/* Generated by tools/gen_icon.py; do not edit by hand. To regenerate:",
        "   python3 tools/gen_icon.py app/dervanel_icon.xpm */",
        "static const char* const dervanel_icon_xpm[] = {",
        "/* columns rows colours chars-per-pixel */",
        f'"{SIZE} {SIZE} {len(palette)} 2",',
    ]
    for i, (r, g, b) in enumerate(palette):
        lines.append(f'"{code(i)} c #{r:02X}{g:02X}{b:02X}",')
    lines.append("/* pixels */")
    for y, row in enumerate(indices):
        end = "," if y < len(indices) - 1 else ""
        lines.append('"' + "".join(code(i) for i in row) + '"' + end)
    lines.append("};")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--png":
        write_png(sys.argv[3], int(sys.argv[2]))
        return
    if len(sys.argv) != 2:
        sys.exit("usage: python3 tools/gen_icon.py app/dervanel_icon.xpm")
    palette, indices = quantise(draw())
    assert len(palette) == PALETTE_SIZE and len(set(palette)) == PALETTE_SIZE
    write_xpm(sys.argv[1], palette, indices)


if __name__ == "__main__":
    main()
