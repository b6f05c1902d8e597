#!/usr/bin/env bash
# Installs what is missing, builds Dervanel and runs every test. The GUI tests
# run on a virtual display of their own, so they never take over a desktop.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
"$top/scripts/build.sh" "$build"

cd "$build"
xvfb-run -a -s '-screen 0 1600x1200x24' ctest --output-on-failure -j2
