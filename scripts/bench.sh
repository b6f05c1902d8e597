#!/usr/bin/env bash
# Installs what the comparison needs, builds Dervanel (Release) into build/ and
# compares its complete transforms with OpenCV's and SciPy's on the same grids.
# Arguments go to bench/compare.py (for example --repetitions 9).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" --bench
"$top/scripts/build.sh" "$top/build"
# Debian's OpenCV, SciPy and NumPy belong to the system Python.
exec /usr/bin/python3 "$top/bench/compare.py" "$top/build/bench/engine_bench" "$@"
