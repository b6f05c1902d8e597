# Starting virtual displays, for the scripts that run commands on them
# (sourced, not run).

# Starts Xvfb with screen $1 (e.g. 1600x1200x24) on a free display number,
# its log in $2, and waits until it takes clients. Sets xvfb_pid and
# xvfb_number; returns 1 (the log shown) if it does not start.
start_xvfb() {
    local screen=$1 log=$2 fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # Xvfb picks a free display number itself and writes it to the pipe once
    # it takes clients. No reset when the last client goes, so the next one
    # never meets a server in the middle of one.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo" 2>"$log" &
    xvfb_pid=$!
    xvfb_number=
    read -r -t 30 xvfb_number <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$xvfb_number" ]; then
        echo "Xvfb did not start:" >&2
        cat "$log" >&2
        return 1
    fi
}

# Ends a process this script started, if it still runs.
stop_process() {
    [ -n "$1" ] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
    return 0
}
