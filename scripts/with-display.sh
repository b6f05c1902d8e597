#!/usr/bin/env bash
# Runs a command on a virtual display of its own (Xvfb on a free display
# number), optionally with the openbox window manager on it, and always takes
# both down again, whatever the command does.
#
#   scripts/with-display.sh [--wm] [--screen 1600x1200x24] -- command [args...]
#
# The command's exit status is the script's.
set -euo pipefail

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
    [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null && wait "$command_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it to the pipe.
mkfifo "$workdir/display"
# No reset when the last client goes, so the next one never meets a server
# in the middle of one.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 30 number <"$workdir/display"; then
    echo "Xvfb did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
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
