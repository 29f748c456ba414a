# Shared by ./play, ./test and ./bench: installs the Debian packages that are
# missing and builds into build/. Sourced, not run.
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

# libxcb1-dev: on X11 the game asks the window manager itself to keep the
# school room and the desk out of the task bar, which Qt has no call for.
BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev libxcb1-dev
                googletest libgtest-dev
                fonts-urw-base35 fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
                fonts-adf-switzera fonts-adf-berenis fonts-dancingscript)

# For the tests that run on a virtual X server with a desktop session's buses:
# Xvfb and xauth for xvfb-run, D-Bus for the session bus, at-spi2-core for
# the accessibility bus that screen readers use.
X11_TEST_PACKAGES=(xvfb xauth dbus-daemon dbus-bin at-spi2-core)

# Only ./test needs these: the locale data from which the tests make a
# comma-decimal desktop with localedef.
TEST_PACKAGES=(locales)

# Builds the Release tree in build/: the targets named, or everything.
build_game() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build build -j"$(nproc)" "${targets[@]}"
}
