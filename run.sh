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

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "No display to show the windows on: set DISPLAY (an X server) or WAYLAND_DISPLAY and run again." >&2
    echo "The program is built in build/bin and its working directory is run/." >&2
    exit 1
fi
cd run
exec ../build/bin/NameWizardEskar
