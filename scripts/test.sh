#!/usr/bin/env bash
# Builds everything twice and runs every test in each build: unit tests,
# scenario tests of the real binary, tool round trips, the window, terminal,
# page and package tests, and the format check. First with AddressSanitizer
# and UndefinedBehaviorSanitizer, then as users run it: the Release build,
# with the compiler's warnings on the project's code as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERIMONT_SANITIZE=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
cmake -S . -B build/release-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERIMONT_WERROR=ON
cmake --build build/release-test
ctest --test-dir build/release-test --output-on-failure -j "$(nproc)"
