#!/usr/bin/env bash
# Builds the browser edition into build/web/ (static files, index.html at the
# top) and the one-file page into build/web-single/dervanel.html, and serves
# the folder on 127.0.0.1, printing the address. With --build it only builds.
# Without a display it also saves a screenshot of the page from headless
# Chromium. The core is the engine and the view's rules built for wasm32-wasi
# in build-wasm/; the page is built with Vite from web/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out="$top/build/web"
single="$top/build/web-single"
wasm="$top/build-wasm"

"$top/scripts/install-deps.sh"
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$wasm" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/wasm32-wasi.cmake" -DCMAKE_BUILD_TYPE=Release \
    "${launcher[@]}" >/dev/null
cmake --build "$wasm" --target dervanel_core dervanel_teacher_core -j"$(nproc)"

cd "$top/web"
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
    npm ci --no-audit --no-fund
fi
npx tsc --noEmit
export DERVANEL_CORE="$wasm/web/dervanel_core.wasm" DERVANEL_TEACHER_CORE="$wasm/web/dervanel_teacher_core.wasm" \
    DERVANEL_ICON_CACHE="$top/build/web-icons"
DERVANEL_WEB_OUT="$out" npx vite build --logLevel warn
echo "Built the page: $out/index.html"
DERVANEL_WEB_SINGLE_OUT="$single" npx vite build --mode single --logLevel warn
echo "Built the one-file page: $single/dervanel.html"

if [ "${1:-}" = "--build" ]; then
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    shot="$top/build/dervanel-web-screenshot.png"
    node "$top/web/tests/screenshot.mjs" "$out" "$shot"
    echo "Screenshot saved: $shot"
fi
exec node "$top/web/serve.mjs" "$out" "${DERVANEL_WEB_PORT:-8040}"
