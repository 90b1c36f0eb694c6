#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ with clang, writes their seeds and runs each target over
# its seeds and its corpus (build-fuzz/corpus/<target>, kept between runs).
#   scripts/fuzz.sh                            a few seconds a target, as test.sh runs them
#   FUZZ_JOBS=3 scripts/fuzz.sh -runs=1000000  a longer run, three targets at a time
# Any libFuzzer option goes through. An input that fails is saved in build-fuzz/artifacts/, its
# target's log is shown, and the script ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DONYMIX_WERROR=ON -DONYMIX_BUILD_TESTS=OFF -DONYMIX_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz

options=("$@")
[ ${#options[@]} -eq 0 ] && options=(-max_total_time=3)
# The targets write their files in a fresh temporary folder; a memory file system keeps that quick.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Every run allocates and frees zlib's windows; a smaller quarantine keeps that from dominating.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
mkdir -p build-fuzz/artifacts

run_target() {
    local name=$1 log="build-fuzz/$1.log"
    mkdir -p "build-fuzz/corpus/$name"
    # Paths are absolute: a target works in its own temporary folder.
    if ! "build-fuzz/bin/$name" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$root/build-fuzz/artifacts/$name-" "${options[@]}" \
        "$root/build-fuzz/corpus/$name" "$root/build-fuzz/seeds/$name" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$name: failed, see $log" >&2
        return 1
    fi
    local runs seconds
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    echo "$name: $runs executions in ${seconds}s, nothing found"
}

status=0
for target in build-fuzz/bin/fuzz_*; do
    name=$(basename "$target")
    [ "$name" = fuzz_seeds ] && continue
    while [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-1}" ]; do
        wait -n || status=1
    done
    run_target "$name" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do
    wait -n || status=1
done
exit $status
