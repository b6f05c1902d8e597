#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ (or the folder
# given as the first argument) and runs each of them: once over the inputs of
# past faults in fuzz/regressions/<target>/, then for FUZZ_SECONDS (default 60)
# from a copy of its seed corpus, so the committed corpus never changes. Any
# crash, leak, timeout or broken invariant fails the script; the input that
# caused it is kept in <build>/fuzz/artifacts/. So does an input that takes
# more than a second: the past faults, the corpus the run leaves and the slow
# inputs the run noticed under the sanitizers are timed again in a release
# build without them (<build>-timing/), which measures what a user would wait.
# The page's link reader, which is TypeScript, is fuzzed beside them under
# Node (fuzz/fuzz_link.mjs) for as long, from its seeds, after its past faults.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build-fuzz"}
seconds=${FUZZ_SECONDS:-60}
targets=(fuzz_engine fuzz_grey_matrix fuzz_picture fuzz_core_api)

source "$top/scripts/fuzz-common.sh"
fuzz_build "$top" "$build" "${targets[@]}"
fuzz_timing_build "$top" "$build-timing" "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"

# Runs one target; on failure shows the end of its log, which holds the report.
run() {
    local target=$1 log=$2
    shift 2
    if ! "$build/fuzz/$target" "$@" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "$target failed; its log: $log" >&2
        return 1
    fi
}

# Fuzzes one target: its past faults, then the timed run.
smoke() {
    local target=$1
    fuzz_limits "$top" "$target" "$artifacts/$target-"
    local limits=("${fuzz_options[@]}")

    rm -f "$artifacts/$target-slow-unit-"*
    local regressions=("$top/fuzz/regressions/$target"/*)
    if [ -e "${regressions[0]}" ]; then
        run "$target" "$artifacts/$target-regressions.log" "${limits[@]}" "${regressions[@]}"
    fi

    mkdir "$work/$target"
    cp "$top/fuzz/corpus/$target"/* "$work/$target/"
    # A fixed seed makes the run repeatable: a slower machine tries a prefix of
    # the same inputs. FUZZ_SEED=0 picks a new seed each run, for longer hunts.
    run "$target" "$artifacts/$target.log" "${limits[@]}" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" \
        -print_final_stats=1 \
        "$work/$target"
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$artifacts/$target.log")

    local timed=("$work/$target") input slowest
    for input in "${regressions[@]}" "$artifacts/$target-slow-unit-"*; do
        if [ -e "$input" ]; then
            timed+=("$input")
        fi
    done
    if ! "$build-timing/fuzz/${target}_timing" --limit "$fuzz_slow_seconds" "${timed[@]}" \
        >"$artifacts/$target-timing.log" 2>&1; then
        grep '^slow input\|inputs timed' "$artifacts/$target-timing.log" >&2
        echo "$target: inputs over $fuzz_slow_seconds s in a release build; their log: $artifacts/$target-timing.log" >&2
        return 1
    fi
    slowest=$(sed -n 's/.*slowest \([0-9.]*\) s.*/\1/p' "$artifacts/$target-timing.log")
    echo "$target: ${runs:-?} inputs in $seconds s, no faults; slowest input ${slowest:-?} s in a release build"
}

# The link reader: its past faults, then a seeded run of the same length.
smoke_link() {
    local regressions=("$top/fuzz/regressions/fuzz_link"/*)
    if [ -e "${regressions[0]}" ]; then
        node "$top/fuzz/fuzz_link.mjs" "$top/fuzz/corpus/fuzz_link" "${regressions[@]}"
    fi
    node "$top/fuzz/fuzz_link.mjs" --seconds "$seconds" --seed "${FUZZ_SEED:-1}" --artifacts "$artifacts" \
        "$top/fuzz/corpus/fuzz_link"
}
fuzz_link_ready "$top"

# Each fuzzer runs in one process on one core: as many at once as there are
# cores, each still given its full time.
slots=$(nproc)
pids=()
failed=0
for target in "${targets[@]}"; do
    if [ "${#pids[@]}" -ge "$slots" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
    smoke "$target" >"$work/$target.out" 2>&1 &
    pids+=("$!")
done
smoke_link >"$work/fuzz_link.out" 2>&1 &
pids+=("$!")
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
for target in "${targets[@]}" fuzz_link; do
    cat "$work/$target.out"
done
exit "$failed"
