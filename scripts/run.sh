#!/usr/bin/env bash
# Builds the practice-test program, its window and terminal front-ends and
# the sample data set KW52, and runs the program on it: in a window where
# there is a display, else in the terminal when standard input and output
# are one, else headless. Extra arguments go to the program before the base
# name (for example --video=none or --clock=virtual). Installs only what the
# program needs; scripts/test.sh installs and builds the tests too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERIMONT_TESTS=OFF \
  -DVERIMONT_BENCHMARKS=OFF
cmake --build build/release
build/release/verimont "$@" build/release/data/sample/KW52
