#!/usr/bin/env bash
# Builds the curation tool and starts it in the working directory curate/ on the installation's
# character base: "zidian.db" from data/, the eliminated list "bad4advanced.db" from data/build/.
# The list is copied only while curate/ holds none, so a curation in progress is never overwritten.
# Take the curated list back into the data with data/build/apply-curation.mjs (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DONYMIX_BUILD_TESTS=OFF
cmake --build build --target MingPreProcessor

mkdir -p curate
cp -u data/zidian.db curate/
[ -e curate/bad4advanced.db ] || cp data/build/bad4advanced.db curate/
cd curate
exec ../build/bin/MingPreProcessor
