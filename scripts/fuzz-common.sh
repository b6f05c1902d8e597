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

# fuzz_limits TOP TARGET ARTIFACT_PREFIX: sets the array fuzz_options to the
# bounds every run of TARGET gets, and its dictionary if it has one. The
# timeout catches a decoder that never finishes. A picture header may ask for
# a few gigabytes, which the program allows for the formats the toolkit
# decodes by itself, so the memory bound sits above that.
fuzz_limits() {
    local top=$1 target=$2 prefix=$3
    fuzz_options=(-timeout=10 -rss_limit_mb=6144 -malloc_limit_mb=6144 "-artifact_prefix=$prefix")
    local dictionary="$top/fuzz/${target#fuzz_}.dict"
    if [ -f "$dictionary" ]; then
        fuzz_options+=("-dict=$dictionary")
    fi
}
