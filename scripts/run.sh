#!/usr/bin/env bash
# Installs what is missing, builds Dervanel and starts it. Without any display,
# it opens the program on a virtual display, saves a screenshot of its window
# and says where.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" "$top/build"
program="$top/build/app/dervanel"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

shot="$top/build/dervanel-screenshot.png"
echo "No display found: starting Dervanel on a virtual display and saving a screenshot to $shot"
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    "$1" & pid=$!
    for _ in $(seq 1 100); do
        xwininfo -root -tree 2>/dev/null | grep -q "\"Dervanel\"" && break
        sleep 0.1
    done
    sleep 1
    id=$(xwininfo -root -tree | awk "/\"Dervanel\"/ {print \$1; exit}")
    import -window "${id:-root}" "$2"
    kill "$pid"
' _ "$program" "$shot"
echo "Screenshot saved: $shot"
