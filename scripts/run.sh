#!/usr/bin/env bash
# Builds everything and runs the practice-test program on the sample data
# set KW52: in a window where there is a display, else in the terminal when
# standard input and output are one, else headless. Extra arguments go to the
# program before the base name (for example --video=none or --clock=virtual).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
build/release/verimont "$@" build/release/data/sample/KW52
