#!/usr/bin/env bash
# Installs what the comparison needs, builds Dervanel (Release) into build/,
# compares its complete transforms with OpenCV's and SciPy's on the same grids,
# then times the real window (start-up, paints, a size-slider event, the
# animated demo, a picture-sized grid) on a virtual display of its own.
# --check: fail (status 1) when a ratio of two figures of one run goes past its
# bound (README lists them). Other arguments go to bench/compare.py (for
# example --repetitions 9).
# --web [PART...]: the browser edition instead (web/bench/web_bench.mjs): its
# core in WebAssembly against the same source built natively, and the page in
# headless Chromium; PARTs (core, page, demo, size, course) pick what runs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [[ ${1:-} == --web ]]; then
    "$top/scripts/web.sh" --build
    cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$top/build" --target core_api_bench -j"$(nproc)"
    exec node "$top/web/bench/web_bench.mjs" "${@:2}"
fi
check=()
args=()
for arg in "$@"; do
    if [[ $arg == --check ]]; then check=(--check); else args+=("$arg"); fi
done
"$top/scripts/install-deps.sh" --bench
"$top/scripts/build.sh" "$top/build"
status=0
# Debian's OpenCV, SciPy and NumPy belong to the system Python.
/usr/bin/python3 "$top/bench/compare.py" "$top/build/bench/engine_bench" ${check[@]+"${check[@]}"} \
    ${args[@]+"${args[@]}"} || status=1
echo
xvfb-run -a -s '-screen 0 1280x1024x24' "$top/build/bench/paint_bench" ${check[@]+"${check[@]}"} || status=1
if ((${#check[@]})); then
    ((status == 0)) && echo "bench check: every ratio within its bound" || echo "bench check: FAILED" >&2
fi
exit "$status"
