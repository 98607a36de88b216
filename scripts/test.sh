#!/usr/bin/env bash
# Builds everything twice and runs every test in each build: unit tests,
# scenario tests of the real binary, tool round trips, the window, terminal,
# page and package tests, and the format check. First with AddressSanitizer
# and UndefinedBehaviorSanitizer, then as users run it: the Release build,
# with the compiler's warnings on the project's code as errors.
set -euo pipefail
cd "$(dirname "$0")/.."

# All the tests of a tree, in parallel. A test that fails there runs once
# more, alone, and the run says so: the window and terminal tests depend on
# a virtual X display and tmux, which a machine loaded with other work can
# starve; a test that fails alone too fails the run.
run_tests() {
  if ! ctest --test-dir "$1" --output-on-failure -j "$(nproc)"; then
    echo "test.sh: running the failed tests of $1 again, alone:" >&2
    ctest --test-dir "$1" --output-on-failure --rerun-failed
  fi
}

scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERIMONT_SANITIZE=ON
cmake --build build/test
run_tests build/test
cmake -S . -B build/release-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERIMONT_WERROR=ON
cmake --build build/release-test
run_tests build/release-test
