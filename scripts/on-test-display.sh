#!/usr/bin/env bash
# Starts a GUI test program on a display of its own: a free display of the
# pool in DERVANEL_DISPLAY_POOL (scripts/ctest-on-displays.sh), or else a
# virtual display started for it alone (scripts/with-display.sh). Listing
# the program's cases needs no display.
#
#   scripts/on-test-display.sh program [args...]
set -euo pipefail

for arg in "$@"; do
    if [ "$arg" = --gtest_list_tests ]; then
        exec "$@"
    fi
done

pool=${DERVANEL_DISPLAY_POOL:-}
if [ -z "$pool" ]; then
    exec "$(dirname "$0")/with-display.sh" -- "$@"
fi
if ! compgen -G "$pool/*" >/dev/null; then
    echo "$0: no displays in the pool $pool" >&2
    exit 1
fi
# A display is held by a lock on its file. The open descriptor passes to the
# program through exec, so the lock lasts exactly as long as the test.
while :; do
    for entry in "$pool"/*; do
        exec {lock}<"$entry"
        if flock --nonblock "$lock"; then
            export DISPLAY=":${entry##*/}"
            unset WAYLAND_DISPLAY
            exec "$@"
        fi
        exec {lock}<&-
    done
    sleep 0.1
done
