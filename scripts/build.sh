#!/usr/bin/env bash
# Installs what is missing, then configures and builds Dervanel into build/
# (or the folder given as the first argument; further arguments go to CMake).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
shift || true

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
