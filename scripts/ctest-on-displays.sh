#!/usr/bin/env bash
# Runs ctest with a pool of virtual displays, one per test that runs at once:
# each GUI test takes a display of the pool that no other test holds (a lock
# file per display, see scripts/on-test-display.sh), so they never share a
# pointer or a keyboard focus, and none waits for a display of its own to
# start. The displays are taken down afterwards, whatever ctest does.
#
#   scripts/ctest-on-displays.sh DISPLAYS [ctest args...]
#
# Give ctest no more parallel jobs than DISPLAYS. Without the pool (ctest
# alone) each GUI test starts a display of its own. ctest's exit status is
# the script's.
set -euo pipefail
source "$(dirname "$0")/xvfb-common.sh"

if [ $# -lt 1 ] || ! [ "$1" -ge 1 ] 2>/dev/null; then
    echo "usage: $0 DISPLAYS [ctest args...]" >&2
    exit 2
fi
count=$1
shift

pids=()
workdir=$(mktemp -d)
cleanup() {
    for pid in "${pids[@]}"; do
        stop_process "$pid"
    done
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The pool is a folder with one empty file per display, named by its number.
mkdir "$workdir/pool"
for i in $(seq "$count"); do
    start_xvfb 1600x1200x24 "$workdir/xvfb-$i.log" || exit 1
    pids+=("$xvfb_pid")
    : >"$workdir/pool/$xvfb_number"
done

unset WAYLAND_DISPLAY
export DERVANEL_DISPLAY_POOL="$workdir/pool"
status=0
ctest "$@" || status=$?
exit "$status"
