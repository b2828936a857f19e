#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds and runs every test; then builds the
# skin store loader and its fuzz test again under AddressSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DDAWNLARK_WERROR=ON
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j "$(nproc)" --timeout 900)

asan=${BUILD_DIR:-build}-asan
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDAWNLARK_ASAN=ON -DDAWNLARK_BENCH=OFF -DDAWNLARK_WERROR=ON
cmake --build "$asan" -j "$(nproc)" --target skin_store_test skin_store_fuzz_test
(cd "$asan" && ctest --output-on-failure -R '^skin_store' --timeout 900)
