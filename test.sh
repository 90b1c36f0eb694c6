#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" \
    "${DATA_PACKAGES[@]}"
command -v npm >/dev/null || ensure_packages nodejs npm

cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DONYMIX_SANITIZE=ON -DONYMIX_WERROR=ON -DONYMIX_BUILD_TESTS=ON -DONYMIX_BUILD_BENCH=ON
cmake --build build-check
ctest --test-dir build-check --output-on-failure -j "$(nproc)"

# Every reader's fuzz target, a few seconds each over its seeds (build-fuzz/, with clang).
scripts/fuzz.sh

# The installation data builder's tests; they scramble through the CryptStream tool just built.
(cd data/build && npm ci --no-audit --no-fund &&
    LANVEMO_CRYPTSTREAM=../../build-check/bin/CryptStream node --test)
