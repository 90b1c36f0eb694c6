# Sourced by run.sh and test.sh: installs the Debian packages that are missing, and nothing else.

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y "${missing[@]}" ||
        { apt-get update && apt-get install -y "${missing[@]}"; }
}

# What building the program needs.
BUILD_PACKAGES=(g++ cmake ninja-build zlib1g-dev qt6-base-dev)
# What running the windows needs on top: a font with the Chinese characters, and Qt's own texts
# (context menus, standard buttons) in Chinese.
RUN_PACKAGES=(fonts-noto-cjk qt6-translations-l10n)
# What the tests need on top.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev)
# What the fuzz targets need on top: clang and its libFuzzer runtime.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What building and checking the installation data (data/build) needs on top; Node.js itself is
# installed only where no node is found.
DATA_PACKAGES=(unicode-data bzip2 imagemagick fonts-noto-cjk)
