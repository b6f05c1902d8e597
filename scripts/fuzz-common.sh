# Shared by scripts/fuzz-smoke.sh and scripts/fuzz-long.sh; sourced, not run.

# fuzz_build TOP BUILD TARGET...: installs what is missing and builds the
# targets with clang's libFuzzer and both sanitizers in BUILD.
fuzz_build() {
    local top=$1 build=$2
    shift 2
    "$top/scripts/install-deps.sh"
    CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDERVANEL_FUZZ=ON -DDERVANEL_GUI=OFF -DDERVANEL_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j"$(nproc)" --target "$@"
}

# fuzz_timing_build TOP BUILD TARGET...: builds each TARGET as TARGET_timing,
# a replayer that times inputs in CPU seconds (fuzz/slow_inputs.cpp), in BUILD
# as a release build without sanitizers: the time the program would take.
fuzz_timing_build() {
    local top=$1 build=$2
    shift 2
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDERVANEL_FUZZ_TIMING=ON -DDERVANEL_GUI=OFF \
        -DDERVANEL_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" -j"$(nproc)" --target "${@/%/_timing}"
}

# Longest an input may take in the release build, in CPU seconds: a slower one
# is a fault a user feels.
fuzz_slow_seconds=1

# fuzz_limits TOP TARGET ARTIFACT_PREFIX: sets the array fuzz_options to the
# bounds every run of TARGET gets, and its dictionary if it has one. The
# timeout catches a decoder that never finishes. A picture header may ask for
# a few gigabytes, which the program allows for the formats the toolkit
# decodes by itself, so the memory bound sits above that. Inputs that take
# longer than fuzz_slow_seconds under the sanitizers are kept as
# ARTIFACT_PREFIX-slow-unit-* (libFuzzer keeps each one slower than all before
# it), for the release build to time.
fuzz_limits() {
    local top=$1 target=$2 prefix=$3
    fuzz_options=(-timeout=10 -rss_limit_mb=6144 -malloc_limit_mb=6144 "-artifact_prefix=$prefix"
        "-report_slow_units=$fuzz_slow_seconds")
    local dictionary="$top/fuzz/${target#fuzz_}.dict"
    if [ -f "$dictionary" ]; then
        fuzz_options+=("-dict=$dictionary")
    fi
}

# fuzz_link_ready TOP: the link fuzzer loads the page's TypeScript with the
# page's own compiler (web/node_modules), installed as scripts/web.sh does.
fuzz_link_ready() {
    local top=$1
    if [ ! -d "$top/web/node_modules" ] || [ "$top/web/package-lock.json" -nt "$top/web/node_modules" ]; then
        (cd "$top/web" && npm ci --no-audit --no-fund >/dev/null)
    fi
}
