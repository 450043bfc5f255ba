#!/usr/bin/env bash
# Sets everything up and runs the whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$root/build"
ctest --output-on-failure -j2
