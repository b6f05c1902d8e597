#!/usr/bin/env bash
# Usage: scripts/fuzz-long.sh TARGET MINUTES [BUILD]
#
# Fuzzes one target (fuzz_engine, fuzz_grey_matrix, fuzz_picture, fuzz_core_api
# or fuzz_link, the page's link reader under Node) for
# MINUTES of wall time, outside CI: from a scratch copy of its committed corpus,
# at the lowest priority (FUZZ_NICE, default 19) so a shared machine hardly
# notices, with a fresh seed each run. A crash, timeout or memory blow-up does
# not end the run: libFuzzer's fork mode notes it and goes on. At the end:
# - inputs that add coverage are merged into fuzz/corpus/TARGET (-merge=1);
# - every failing input is copied into fuzz/regressions/TARGET, where the smoke
#   runs replay it, or into fuzz/open-findings/TARGET when it passes replayed
#   alone;
# - every input the run kept, and each it found slow under the sanitizers, is
#   timed in a release build without them (BUILD-timing/); one that takes more
#   than a second of CPU there is a failing input too, and goes to
#   fuzz/regressions/TARGET;
# - one line of figures is added to fuzz/long-runs.tsv (date, target, wall
#   minutes, CPU seconds, executions, corpus files before and after, failing
#   inputs).
# Stopping the fuzzer early (kill -TERM on its pid) still merges and records.
# Builds in BUILD (default build-fuzz/), as scripts/fuzz-smoke.sh does.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ] || ! [[ $2 =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ]; then
    echo "usage: $0 TARGET MINUTES [BUILD]" >&2
    exit 2
fi
target=$1 minutes=$2
build=${3:-"$top/build-fuzz"}
corpus="$top/fuzz/corpus/$target"
if [ ! -d "$corpus" ]; then
    echo "$0: no corpus for $target in fuzz/corpus/" >&2
    exit 2
fi

source "$top/scripts/fuzz-common.sh"

# The link reader runs under Node, with no coverage to guide it or corpus to
# grow: a fresh seed, the time asked for, a failing input kept as a regression.
if [ "$target" = fuzz_link ]; then
    fuzz_link_ready "$top"
    mkdir -p "$build/fuzz"
    log="$build/fuzz/$target-long.log"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    before=$(find "$corpus" -type f | wc -l)
    echo "$target: fuzzing for $minutes min; log in $log"
    start=$SECONDS
    found=0
    /usr/bin/time -f "%U %S" -o "$work/cpu" nice -n "${FUZZ_NICE:-19}" node "$top/fuzz/fuzz_link.mjs" \
        --seconds $((minutes * 60)) --seed "$RANDOM$RANDOM" --artifacts "$work" "$corpus" >"$log" 2>&1 || found=1
    for input in "$work"/fuzz_link-fault-*; do
        [ -e "$input" ] || continue
        mkdir -p "$top/fuzz/regressions/$target"
        cp "$input" "$top/fuzz/regressions/$target/"
        echo "failing input: fuzz/regressions/$target/$(basename "$input")"
    done
    runs=$(sed -n 's/^fuzz_link: \([0-9]*\) inputs.*/\1/p; s/^fuzz_link: fault after \([0-9]*\) inputs/\1/p' "$log" | tail -n 1)
    cpu=$(tail -n 1 "$work/cpu" | awk '{ printf "%d", $1 + $2 }')
    ran=$(((SECONDS - start + 30) / 60))
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%Y-%m-%dT%H:%MZ)" "$target" "$ran" "$cpu" \
        "${runs:-0}" "$before" "$before" "$found" >>"$top/fuzz/long-runs.tsv"
    echo "$target: $ran min, $cpu CPU s, ${runs:-0} executions, $found failing inputs"
    exit 0
fi

fuzz_build "$top" "$build" "$target"
fuzz_timing_build "$top" "$build-timing" "$target"
fuzzer="$build/fuzz/$target"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/found"
cp "$corpus"/* "$work/corpus/"
before=$(find "$corpus" -type f | wc -l)
log="$build/fuzz/$target-long.log"

fuzz_limits "$top" "$target" "$work/found/"
echo "$target: fuzzing for $minutes min; log in $log"
# Fork mode with one worker runs the inputs in a child process, so a failing
# input is recorded and the hunt goes on. The exit status is the last
# failure's, which the summary below reports anyway.
start=$SECONDS
/usr/bin/time -f "%U %S" -o "$work/cpu" nice -n "${FUZZ_NICE:-19}" "$fuzzer" "${fuzz_options[@]}" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -seed=0 \
    -max_total_time=$((minutes * 60)) "$work/corpus" >"$log" 2>&1 || true

# Executions: fork mode's status lines start with "#<total runs so far>:".
runs=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#')
# time's last line holds the CPU seconds (a failing last job adds a line before it).
cpu=$(tail -n 1 "$work/cpu" | awk '{ printf "%d", $1 + $2 }')
# Wall minutes as run: fewer than asked when the run was interrupted.
ran=$(((SECONDS - start + 30) / 60))

# Keep only what adds coverage to the committed corpus.
nice -n "${FUZZ_NICE:-19}" "$fuzzer" "${fuzz_options[@]}" -merge=1 "$corpus" "$work/corpus" \
    >"$build/fuzz/$target-merge.log" 2>&1
after=$(find "$corpus" -type f | wc -l)

# The timeout is wall time, and the run is at the lowest priority: on a busy
# machine an input that takes a second can be starved past it. Each failing
# input is replayed alone at normal priority; one that then passes goes to
# fuzz/open-findings/ to be looked into, not to the regressions the smoke runs
# replay.
found=0
for input in "$work/found"/*; do
    [ -e "$input" ] || continue
    case $(basename "$input") in slow-unit-*) continue ;; esac
    if "$fuzzer" "${fuzz_options[@]}" "-artifact_prefix=$work/replay-" "$input" >"$work/replay.log" 2>&1; then
        folder="open-findings/$target"
        why=" (passes when replayed alone)"
    else
        folder="regressions/$target"
        why=""
    fi
    mkdir -p "$top/fuzz/$folder"
    cp "$input" "$top/fuzz/$folder/"
    echo "failing input: fuzz/$folder/$(basename "$input")$why"
    found=$((found + 1))
done

# The sanitizers make every input several times slower, and the run shares
# the machine: only the release build's CPU time says whether an input would
# keep a user waiting.
timed=("$work/corpus")
for input in "$work/found"/slow-unit-*; do
    if [ -e "$input" ]; then
        timed+=("$input")
    fi
done
"$build-timing/fuzz/${target}_timing" --limit "$fuzz_slow_seconds" "${timed[@]}" >"$work/timing.log" 2>&1 || true
while IFS= read -r input; do
    mkdir -p "$top/fuzz/regressions/$target"
    cp "$input" "$top/fuzz/regressions/$target/slow-$(basename "$input")"
    echo "failing input: fuzz/regressions/$target/slow-$(basename "$input") (over $fuzz_slow_seconds s in a release build)"
    found=$((found + 1))
done < <(sed -n 's/^slow input: \(.*\): [0-9.]* s of CPU$/\1/p' "$work/timing.log")
slowest=$(sed -n 's/.*slowest \([0-9.]*\) s.*/\1/p' "$work/timing.log")
# The scratch folder goes at the end: keep the slowest input to look into.
slowestInput=$(sed -n 's/.*slowest [0-9.]* s: //p' "$work/timing.log")
if [ -f "$slowestInput" ]; then
    cp "$slowestInput" "$build/fuzz/$target-slowest-input"
fi
echo "$target: slowest input ${slowest:-?} s of CPU in a release build (kept as $build/fuzz/$target-slowest-input)"

printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%Y-%m-%dT%H:%MZ)" "$target" "$ran" "$cpu" \
    "${runs:-0}" "$before" "$after" "$found" >>"$top/fuzz/long-runs.tsv"
echo "$target: $ran min, $cpu CPU s, ${runs:-0} executions, corpus $before -> $after files, $found failing inputs"
