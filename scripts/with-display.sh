#!/usr/bin/env bash
# Runs a command on a virtual display of its own (Xvfb on a free display
# number), optionally with the openbox window manager on it, and always takes
# both down again, whatever the command does.
#
#   scripts/with-display.sh [--wm] [--screen 1600x1200x24] -- command [args...]
#
# The command's exit status is the script's.
set -euo pipefail
source "$(dirname "$0")/xvfb-common.sh"

wm=0
screen=1600x1200x24
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=1; shift ;;
        --screen) screen=$2; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "usage: $0 [--wm] [--screen WxHxD] -- command [args...]" >&2
    exit 2
fi

xvfb_pid=
wm_pid=
command_pid=
workdir=$(mktemp -d)
cleanup() {
    stop_process "$command_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb "$screen" "$workdir/xvfb.log" || exit 1
export DISPLAY=":$xvfb_number"
unset WAYLAND_DISPLAY
for _ in $(seq 200); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done

if [ "$wm" = 1 ]; then
    openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    # A window manager announces itself on the root window once it manages it.
    for _ in $(seq 300); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            break
        fi
        if ! kill -0 "$wm_pid" 2>/dev/null; then
            echo "openbox did not start:" >&2
            cat "$workdir/openbox.log" >&2
            exit 1
        fi
        sleep 0.05
    done
fi

# In the background, so a signal that ends this script ends the command too.
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
