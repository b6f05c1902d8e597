#!/usr/bin/env bash
# Starts a GUI test program on a display of its own: the display of the
# pool that ctest gave the test (scripts/ctest-on-displays.sh), or else a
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
# ctest names the pool's display as "id:NUMBER,slots:1".
given=${CTEST_RESOURCE_GROUP_0_DISPLAYS:-}
if [ -n "$given" ]; then
    number=${given#id:}
    export DISPLAY=":${number%%,*}"
    unset WAYLAND_DISPLAY
    exec "$@"
fi
exec "$(dirname "$0")/with-display.sh" -- "$@"
