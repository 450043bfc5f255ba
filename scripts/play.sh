#!/usr/bin/env bash
# Installs what building and playing needs, builds the game alone, and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${game_packages[@]}"

# A new build folder is made for the game alone (the tests need more packages); one that
# test.sh has made keeps its tests.
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ -f "$root/build/CMakeCache.txt" ] || options+=(-DPIMBLETON_TESTS=OFF)
cmake -S "$root" -B "$root/build" "${options[@]}" >/dev/null
cmake --build "$root/build" --target pimbleton
exec "$root/build/pimbleton"
