#!/usr/bin/python3
"""Compares Dervanel's complete transforms and exact map with OpenCV's and SciPy's.

Runs engine_bench and exact_bench (built elsewhere, side by side; this script
builds nothing) and, when cv2
and scipy import, times the reference transforms on the same thresholded
grids, built here in numpy exactly as bench/bench_grids.cpp builds them. Prints
one table: ns per cell for each of ours, for its reference, and the ratio.

Run it with /usr/bin/python3, where Debian's python3-opencv, python3-scipy and
python3-numpy live (scripts/install-deps.sh --bench installs them).
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time

try:
    import numpy as np
except ImportError:
    np = None

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each of ours with the reference it is measured against first, and others.
PRIMARY = {
    "cityblock": "cv2 L1 mask 3",
    "chamfer": "cv2 L1 mask 3",
    "euclidean4": "cv2 L2 mask 5",
    "euclidean8": "cv2 L2 mask 5",
    "exact": "cv2 L2 precise",
}
# scripts/bench.sh --check fails when ours/theirs against the primary
# reference goes past these bounds, on grids of at least CHECKED_CELLS cells
# (on smaller ones both sides mostly time their calls' overhead). Both sides
# are timed in the same run, so the ratio holds while the machine's speed
# drifts.
RATIO_BOUNDS = {
    "cityblock": 0.45,
    "chamfer": 0.45,
    "euclidean4": 1.0,
    "euclidean8": 1.0,
    "exact": 1.0,
}
CHECKED_CELLS = 100 * 100
# Ours against ours: a chamfer mask of the user's own against the 10/14
# chamfer on the picture-sized disc, both timed in the same run, with the
# goal as the bound (a 5 x 5 mask within twice the 10/14 chamfer's time).
MASK_RATIO_BOUNDS = {"5-7-11": 2.0}
MASK_GRID = "disc/4000x3000"
EXTRA = {
    "cityblock": ["scipy cdt taxicab"],
    "chamfer": ["cv2 L2 mask 3", "scipy cdt chessboard"],
    "euclidean4": ["cv2 L2 mask 3", "scipy edt"],
    "euclidean8": ["cv2 L2 mask 3", "scipy edt"],
    "exact": ["scipy edt"],
}


def circular_grey(width, height):
    """The engine's circular function, with its mix of float and double."""
    f32 = np.float32
    x = np.arange(width, dtype=f32)
    y = np.arange(height, dtype=f32)
    dx = (x - f32(width) * f32(0.5)).astype(np.float64) + 0.5
    dy = (y - f32(height) * f32(0.5)).astype(np.float64) + 0.5
    r = np.sqrt(dx[None, :] * dx[None, :] + dy[:, None] * dy[:, None])
    t = np.trunc(200.0 * r).astype(np.int64)
    v = f32(100.0) - t.astype(f32) / f32(width + height)
    return with_zero_border(np.trunc(v).astype(np.int32))


def noise_grey(width, height):
    """The benchmark's hashed noise, 0 to 100, in 32-bit unsigned arithmetic."""
    mask = np.uint64(0xFFFFFFFF)
    h = (np.arange(width * height, dtype=np.uint64) * np.uint64(2654435761)) & mask
    h ^= h >> np.uint64(16)
    h = (h * np.uint64(2246822519)) & mask
    h ^= h >> np.uint64(13)
    return with_zero_border((h % np.uint64(101)).astype(np.int32).reshape(height, width))


def disc_grey(width, height):
    radius = 0.35 * min(width, height)
    dx = np.arange(width) + 0.5 - width / 2.0
    dy = np.arange(height) + 0.5 - height / 2.0
    inside = dx[None, :] * dx[None, :] + dy[:, None] * dy[:, None] <= radius * radius
    return with_zero_border(np.where(inside, 100, 0).astype(np.int32))


def with_zero_border(grey):
    grey[0, :] = grey[-1, :] = 0
    grey[:, 0] = grey[:, -1] = 0
    return grey


GRIDS = {"circular": (circular_grey, 70), "noise": (noise_grey, 50), "disc": (disc_grey, 70)}


def run_engine_bench(path, repetitions, only, pattern=None):
    """Our median CPU time per cell for each benchmark of engine_bench (or of
    exact_bench, its exact maps picked by `pattern`)."""
    command = [path, "--benchmark_format=json", "--benchmark_repetitions=%d" % repetitions]
    if pattern or only:
        command.append("--benchmark_filter=" + (pattern or only))
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    samples = {}
    for bench in json.loads(output)["benchmarks"]:
        if bench.get("run_type") == "iteration":
            samples.setdefault(bench["run_name"], []).append(bench)
    rows = []
    for name, runs in samples.items():
        if pattern and only and not re.search(only, name):
            continue
        # Only the complete transforms have a reference; the copy is a floor.
        complete = re.match(r"complete/(\w+)/(\w+)/(\d+)x(\d+)", name)
        exact = re.match(r"exact/(\w+)/(\d+)x(\d+)", name)
        if complete:
            transform, grid, width, height = complete.groups()
        elif exact:
            transform = "exact"
            grid, width, height = exact.groups()
        else:
            continue
        rows.append(
            {
                "transform": transform,
                "grid": grid,
                "width": int(width),
                "height": int(height),
                "ns": statistics.median(run["time_per_cell"] for run in runs) * 1e9,
                "inside": (int(round(runs[0]["inside"])), int(round(runs[0]["inside_index_sum"]))),
            }
        )
    return rows


def mask_ratios(path, repetitions):
    """Each mask of MASK_RATIO_BOUNDS: its median time per cell over the 10/14
    chamfer's, on MASK_GRID."""
    names = "|".join(MASK_RATIO_BOUNDS)  # plain names: the benchmark's regular expressions take no escapes
    command = [
        path,
        "--benchmark_format=json",
        "--benchmark_repetitions=%d" % repetitions,
        "--benchmark_filter=^(complete/chamfer|mask/(%s))/%s$" % (names, MASK_GRID),
    ]
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    samples = {}
    for bench in json.loads(output)["benchmarks"]:
        if bench.get("run_type") == "iteration":
            samples.setdefault(bench["run_name"], []).append(bench["time_per_cell"])
    chamfer = statistics.median(samples["complete/chamfer/" + MASK_GRID])
    return {mask: statistics.median(samples["mask/%s/%s" % (mask, MASK_GRID)]) / chamfer for mask in MASK_RATIO_BOUNDS}


def check_mask_ratios(ratios):
    """Prints each mask's ratio against its bound; 1 if any is past it."""
    failed = 0
    for mask, ratio in sorted(ratios.items()):
        bound = MASK_RATIO_BOUNDS[mask]
        failed |= ratio > bound
        print(
            "check %s mask %s against the 10/14 chamfer: %.2f, bound %.2f: %s"
            % (MASK_GRID, mask, ratio, bound, "ok" if ratio <= bound else "PAST ITS BOUND")
        )
    return 1 if failed else 0


def signed_pipelines(cv2, ndimage):
    """A signed result as a user gets one from a library of unsigned
    transforms: threshold, the distance inside and the distance outside, and
    their difference."""

    def with_cv2(kind, mask_size):
        def run(grey, threshold):
            inside = (grey > threshold).astype(np.uint8)
            outside = 1 - inside
            return cv2.distanceTransform(inside, kind, mask_size) - cv2.distanceTransform(outside, kind, mask_size)

        return run

    def with_cdt(metric):
        def run(grey, threshold):
            inside = grey > threshold
            return ndimage.distance_transform_cdt(inside, metric=metric) - ndimage.distance_transform_cdt(
                ~inside, metric=metric
            )

        return run

    def with_edt(grey, threshold):
        inside = grey > threshold
        return ndimage.distance_transform_edt(inside) - ndimage.distance_transform_edt(~inside)

    return {
        "cv2 L1 mask 3": with_cv2(cv2.DIST_L1, 3),
        "cv2 L2 mask 3": with_cv2(cv2.DIST_L2, 3),
        "cv2 L2 mask 5": with_cv2(cv2.DIST_L2, 5),
        "cv2 L2 precise": with_cv2(cv2.DIST_L2, cv2.DIST_MASK_PRECISE),
        "scipy cdt taxicab": with_cdt("taxicab"),
        "scipy cdt chessboard": with_cdt("chessboard"),
        "scipy edt": with_edt,
    }


def time_reference(run, grey, threshold, repetitions):
    """Median CPU time of one call, in ns per cell. Calls are batched so that
    each sample lasts long enough for the clock."""
    run(grey, threshold)
    start = time.process_time()
    run(grey, threshold)
    once = max(time.process_time() - start, 1e-6)
    batch = max(1, int(0.05 / once))
    samples = []
    for _ in range(repetitions):
        start = time.process_time()
        for _ in range(batch):
            run(grey, threshold)
        samples.append((time.process_time() - start) / batch)
    return statistics.median(samples) / grey.size * 1e9


def load_references():
    if np is None:
        print("No reference timings: numpy is missing (run scripts/install-deps.sh --bench).", file=sys.stderr)
        return None
    try:
        import cv2
        from scipy import ndimage
    except ImportError as error:
        print("No reference timings: %s (run scripts/install-deps.sh --bench)." % error, file=sys.stderr)
        return None
    cv2.setNumThreads(1)
    return signed_pipelines(cv2, ndimage)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("engine_bench", nargs="?", default=os.path.join(TOP, "build", "bench", "engine_bench"))
    parser.add_argument("--repetitions", type=int, default=5, help="samples per timing; the median is shown")
    parser.add_argument("--only", help="regular expression for the benchmarks to run, e.g. '400x400'")
    parser.add_argument("--check", action="store_true", help="exit 1 when a ratio goes past its bound")
    args = parser.parse_args()

    ours = run_engine_bench(args.engine_bench, args.repetitions, args.only)
    exact_bench = os.path.join(os.path.dirname(args.engine_bench), "exact_bench")
    if os.path.exists(exact_bench):
        ours += run_engine_bench(exact_bench, args.repetitions, args.only, "^exact/")
    pipelines = load_references()
    table = []
    reference_ns = {}
    for row in ours:
        size = "%dx%d" % (row["width"], row["height"])
        if pipelines:
            make, threshold = GRIDS[row["grid"]]
            grey = make(row["width"], row["height"])
            cells = np.flatnonzero(grey > threshold)
            if (cells.size, int(cells.sum())) != row["inside"]:
                sys.exit("The %s %s grid differs from the engine's." % (row["grid"], size))
        names = [PRIMARY[row["transform"]]] + EXTRA[row["transform"]] if pipelines else [None]
        for name in names:
            key = (row["grid"], size, name)
            if name is not None and key not in reference_ns:
                reference_ns[key] = time_reference(pipelines[name], grey, threshold, args.repetitions)
            theirs = reference_ns.get(key)
            extra = name is not None and name != PRIMARY[row["transform"]]
            table.append((extra, row, size, name, theirs))

    header = ("input", "size", "ours", "ns/cell", "reference", "ns/cell", "ours/theirs")
    lines = []
    for extra, row, size, name, theirs in sorted(table, key=lambda entry: entry[0]):
        lines.append(
            (
                row["grid"],
                size,
                row["transform"],
                "%.2f" % row["ns"],
                name or "-",
                "%.2f" % theirs if theirs else "-",
                "%.2f" % (row["ns"] / theirs) if theirs else "-",
            )
        )
    widths = [max(len(str(cell)) for cell in column) for column in zip(header, *lines)]
    primaries = sum(1 for entry in table if not entry[0])
    for number, line in enumerate([header] + lines):
        if number == primaries + 1 and primaries < len(lines):
            print()
        print("  ".join(str(cell).ljust(width) for cell, width in zip(line, widths)).rstrip())
    print()
    print("Ours: ResetTransform in \"Complete transform\" mode (threshold, allocation, whole transform);")
    print("exact: the exact signed distance from the grey levels (threshold included).")
    print("References: a signed result as a user gets one, threshold, two unsigned transforms (inside")
    print("and outside) and their difference; OpenCV on one thread.")
    print("Both: median CPU time of %d runs." % args.repetitions)
    print("The first group pairs each transform with its primary reference; the second adds others.")
    ratios = mask_ratios(args.engine_bench, args.repetitions) if not args.only else {}
    for mask, ratio in sorted(ratios.items()):
        print("Mask %s / the 10/14 chamfer, %s: %.2f" % (mask, MASK_GRID, ratio))
    if args.check:
        sys.exit(check_ratios(table) | check_mask_ratios(ratios))


def check_ratios(table):
    """Prints each primary ratio against its bound; 1 if any is past it."""
    if not any(theirs for _, _, _, _, theirs in table):
        print("check: no reference timings, nothing to check", file=sys.stderr)
        return 1
    failed = 0
    print()
    for extra, row, size, name, theirs in table:
        if extra or not theirs or row["width"] * row["height"] < CHECKED_CELLS:
            continue
        ratio = row["ns"] / theirs
        bound = RATIO_BOUNDS[row["transform"]]
        verdict = "ok" if ratio <= bound else "PAST ITS BOUND"
        failed |= ratio > bound
        print(
            "check %s %s %s against %s: %.2f, bound %.2f: %s"
            % (row["grid"], size, row["transform"], name, ratio, bound, verdict)
        )
    return 1 if failed else 0


if __name__ == "__main__":
    main()
