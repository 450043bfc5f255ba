#!/usr/bin/env bash
# Installs what building, playing and testing Pimbleton needs (Debian 12 packages), then
# configures and builds into build/. Sourced by play.sh and test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth xdotool x11-utils imagemagick
    desktop-file-utils appstream iproute2 python3
    at-spi2-core python3-pyatspi dbus
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" = 0 ]; then
        sudo_cmd=()
    elif command -v sudo >/dev/null 2>&1; then
        sudo_cmd=(sudo)
    else
        echo "Pimbleton needs these Debian packages: ${missing[*]}" >&2
        echo "Run this command as root (or install sudo), or install them yourself with apt-get." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build"
