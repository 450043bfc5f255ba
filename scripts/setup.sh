#!/usr/bin/env bash
# What play.sh and test.sh share (sourced by both): the Debian 12 packages each needs, and
# installing those that are missing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Building and playing the game.
game_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
    fonts-dejavu-core fonts-dejavu-extra
    libqt6sql6-sqlite qt6-charts-dev
    # Translations: lupdate and lrelease, their CMake functions, and Qt's own (OK, Cancel...).
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # Playing natively on a Wayland desktop.
    qt6-wayland
    # Japanese letters (the game's own font has none).
    fonts-ipafont-gothic
)
# Besides those, running the tests: an X server and a hand on it for the end-to-end tests,
# screenshots, the desktop-file and AppStream validators, network namespaces for the chat,
# the Debian package's own checker, the accessibility bus, a headless Wayland compositor with
# its screenshot and typing tools, a notification server of the tests' own (python3-dbus,
# python3-gi), a faster clock for the game (faketime),
# clang with libFuzzer for the fuzz targets, and strace to kill the game inside the store's
# write.
test_packages=(
    xvfb xauth xdotool x11-utils imagemagick
    desktop-file-utils appstream iproute2 python3
    lintian
    at-spi2-core python3-pyatspi dbus
    sway wtype grim python3-dbus python3-gi faketime
    clang libclang-rt-14-dev
    strace
)

# Installs those of the named packages that are missing, as root or through sudo.
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo_cmd=()
    if [ "$(id -u)" != 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo_cmd=(sudo)
        else
            echo "Pimbleton needs these Debian packages: ${missing[*]}" >&2
            echo "Run this command as root (or install sudo), or install them yourself with apt-get." >&2
            exit 1
        fi
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}
