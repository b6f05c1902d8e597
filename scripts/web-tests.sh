#!/usr/bin/env bash
# Builds the browser edition (scripts/web.sh --build) and runs its tests: the
# WebAssembly core replays the known answers and the native core's complete
# runs under Node, and the built page is driven in Debian's headless Chromium
# against the companion tool's pictures (build/tools/dervanel-grid, from the release build),
# offline through its service worker too, and the one-file page from disk (offline.test.mjs).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/web.sh" --build
if [ ! -x "$top/build/tools/dervanel-grid" ]; then
    cmake --build "$top/build" --target dervanel-grid -j"$(nproc)"
fi
# The native core's complete runs, which the WebAssembly core must repeat.
cmake --build "$top/build" --target complete_runs_table -j"$(nproc)"
export DERVANEL_COMPLETE_RUNS="$top/build/tests/complete_runs.txt"
cd "$top"
DERVANEL_CORE="$top/build-wasm/web/dervanel_core.wasm" node --test --test-reporter=tap \
    web/tests/*.test.mjs
