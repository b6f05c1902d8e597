#!/usr/bin/env bash
# Installs what the comparison needs, builds Dervanel (Release) into build/,
# compares its complete transforms with OpenCV's and SciPy's on the same grids,
# then times the real window (paints, a size-slider event, the animated demo,
# a picture-sized grid) on a virtual display of its own.
# Arguments go to bench/compare.py (for example --repetitions 9).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --bench
"$top/scripts/build.sh" "$top/build"
# Debian's OpenCV, SciPy and NumPy belong to the system Python.
/usr/bin/python3 "$top/bench/compare.py" "$top/build/bench/engine_bench" "$@"
echo
xvfb-run -a -s '-screen 0 1280x1024x24' "$top/build/bench/paint_bench"
