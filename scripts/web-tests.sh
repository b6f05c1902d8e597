#!/usr/bin/env bash
# Builds the browser edition (scripts/web.sh --build) and runs its tests: the
# WebAssembly core replays the known answers under Node, and the built page
# is driven in Debian's headless Chromium against the companion tool's
# pictures (build/tools/dervanel-grid, from the release build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/web.sh" --build
if [ ! -x "$top/build/tools/dervanel-grid" ]; then
    cmake --build "$top/build" --target dervanel-grid -j"$(nproc)"
fi
cd "$top"
DERVANEL_CORE="$top/build-wasm/web/dervanel_core.wasm" node --test --test-reporter=tap \
    web/tests/known_answers.test.mjs web/tests/core_api.test.mjs web/tests/page.test.mjs web/tests/pnm.test.mjs \
    web/tests/error_page.test.mjs web/tests/lesson_logic.test.mjs web/tests/lesson_page.test.mjs \
    web/tests/link_views_page.test.mjs web/tests/link.test.mjs web/tests/link_page.test.mjs \
    web/tests/picture_thread.test.mjs
