#!/usr/bin/env bash
# Installs what is missing, builds Dervanel and runs every test: the release
# build in build/, then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, then short fuzzing runs
# (scripts/fuzz-smoke.sh). The GUI tests run two at a time, each on a virtual
# display of its own from a pool (scripts/ctest-on-displays.sh), so they never
# take over a desktop or share a pointer; the layout, the animated demo and
# the built program run once more on a display with the openbox window
# manager (scripts/with-display.sh). The browser edition's core and page are
# tested under Node and headless Chromium (scripts/web-tests.sh). Each part
# reports how long it took.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
asan="$top/build-asan"
jobs=2
on_displays=("$top/scripts/ctest-on-displays.sh" "$jobs")

timed() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

timed "release build" "$top/scripts/build.sh" "$build"
timed "release tests" "${on_displays[@]}" --test-dir "$build" --output-on-failure -j"$jobs"
timed "web core and page tests" "$top/scripts/web-tests.sh"

# Lightly optimised, so the sanitizers' reports point at the right lines, with
# line tables only (-g1: stack traces need no more, and the build is quicker);
# one test per GUI executable, as a process of its own per case costs more there.
timed "sanitizer build" "$top/scripts/build.sh" "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DDERVANEL_SANITIZE=ON -DDERVANEL_BENCHMARKS=OFF -DDERVANEL_GUI_TEST_CASES=OFF
export UBSAN_OPTIONS=print_stacktrace=1
timed "sanitizer unit tests" ctest --test-dir "$asan" -L unit --output-on-failure -j"$jobs"
# Mesa and GTK run clean under AddressSanitizer and UndefinedBehaviorSanitizer,
# but the leak check stays off for the GUI tests only: its exit-time scan of
# the threads sometimes crashes ("Tracer caught signal 11") while Mesa's
# rasteriser threads wind down, failing a run whose tests all passed. Leaks in
# our code are caught by the unit tests and fuzzers, which keep the check, and
# by the soak test's memory bound.
timed "sanitizer GUI tests" env ASAN_OPTIONS=detect_leaks=0 \
    "${on_displays[@]}" --test-dir "$asan" -L gui --output-on-failure -j"$jobs"

timed "fuzz smoke runs" "$top/scripts/fuzz-smoke.sh"
echo "== all tests: $SECONDS s"
