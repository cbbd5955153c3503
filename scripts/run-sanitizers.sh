#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# them; any report fails its test. Slower than .ci/run, so it is a separate run:
#   scripts/run-sanitizers.sh [ctest arguments, e.g. -R core_]
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DQARMEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DQARMEL_BUILD_BENCH=OFF
cmake --build build-asan
# Qt's own allocations that live until the end make the leak checker noisy for the window tests.
QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j2 "$@"
