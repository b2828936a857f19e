#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds and runs every test; then builds the
# whole tree again under AddressSanitizer and UBSan and runs every test but the
# end-to-end scenarios on it (those measure timing on a real desktop, which the
# sanitizers' slow-down would only blur; the code they run is the same).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DDAWNLARK_WERROR=ON
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j "$(nproc)" --timeout 900)

asan=${BUILD_DIR:-build}-asan
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDAWNLARK_ASAN=ON -DDAWNLARK_BENCH=OFF -DDAWNLARK_WERROR=ON
cmake --build "$asan" -j "$(nproc)"
# Undefined behaviour fails the test that hits it instead of scrolling past.
(cd "$asan" && UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -LE e2e -j "$(nproc)" --timeout 900)
