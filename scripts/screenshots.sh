#!/usr/bin/env bash
# Takes pictures of the delivered edition's pages on the installation data, offscreen:
#   scripts/screenshots.sh [OUTPUT_DIR]     (default docs/); QT_SCALE_FACTOR=2 works too.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DONYMIX_BUILD_TESTS=ON >/dev/null
cmake --build build --target wizard_screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r data/. "$work"
rm -rf "$work/build" "$work/README.md"
mkdir -p "$work/saved" "$out"
(cd "$work" && QT_QPA_PLATFORM=offscreen "$OLDPWD/build/tests/gui/../../bin/wizard_screenshots" "$out")
echo "Pictures in $out"
