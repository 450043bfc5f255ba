#!/usr/bin/env bash
# Installs what building and testing needs, builds everything and runs the whole test suite:
# the normal build's tests (end-to-end included), then the library and its tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then a minute of fuzzing for every reader of
# hostile input (fuzz/README.md).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${game_packages[@]}" "${test_packages[@]}"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIMBLETON_TESTS=ON >/dev/null
cmake --build "$root/build"
cd "$root/build"
ctest --output-on-failure -j2

echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPIMBLETON_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
cd "$root/build-sanitize"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -j2 --label-exclude e2e

echo "== Every reader of hostile input fuzzed for a minute (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) =="
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DPIMBLETON_TESTS=OFF -DPIMBLETON_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" --target fuzz
cd "$root/build-fuzz"
ctest --output-on-failure -j2 --label-regex fuzz
