#!/usr/bin/env bash
# Runs ctest with a pool of virtual displays, one per test that runs at once:
# ctest hands each GUI test a display of the pool that no other test holds
# (the tests ask for one with the RESOURCE_GROUPS property), so they never
# share a pointer or a keyboard focus, and none waits for a display of its
# own to start. The displays are taken down afterwards, whatever ctest does.
#
#   scripts/ctest-on-displays.sh DISPLAYS [ctest args...]
#
# Without the pool (ctest alone) each GUI test starts a display of its own.
# ctest's exit status is the script's.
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

ids=()
for i in $(seq "$count"); do
    start_xvfb 1600x1200x24 "$workdir/xvfb-$i.log" || exit 1
    pids+=("$xvfb_pid")
    ids+=("{\"id\": \"$xvfb_number\", \"slots\": 1}")
done
(
    IFS=,
    echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"displays\": [${ids[*]}]}]}"
) >"$workdir/resources.json"

unset WAYLAND_DISPLAY
status=0
ctest --resource-spec-file "$workdir/resources.json" "$@" || status=$?
exit "$status"
