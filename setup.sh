# Shared by ./play and ./test: installs the Debian packages that are missing
# and builds the game into build/. Sourced, not run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
}

BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
                googletest libgtest-dev
                fonts-urw-base35 fonts-liberation2 fonts-kaushanscript fonts-goudybookletter)
# Only ./test needs these: the locale data from which the tests make a
# comma-decimal desktop with localedef.
TEST_PACKAGES=(locales)

build_game() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j"$(nproc)"
}
