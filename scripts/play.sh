#!/usr/bin/env bash
# Sets everything up and starts the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$root/build/pimbleton"
