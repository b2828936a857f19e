#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds and starts the player.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DDAWNLARK_TESTS=OFF
exec "${BUILD_DIR:-build}/bin/Pebbleplay" "$@"
