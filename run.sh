#!/usr/bin/env bash
# Installs what is missing, builds, lays out the working directory run/ from data/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DONYMIX_BUILD_TESTS=OFF
cmake --build build

# Copy only what is missing or newer; a user's "results" and "saved/" are never touched.
mkdir -p run/saved
shopt -s nullglob
for entry in data/*; do
    case "$(basename "$entry")" in build | README.md) continue ;; esac
    cp -r -u "$entry" run/
done

if [ ! -x build/bin/NameWizardEskar ]; then
    echo "The wizard's windows are not built yet; the data tools are in build/bin."
    exit 0
fi
cd run
exec ../build/bin/NameWizardEskar
