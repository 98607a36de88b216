#!/usr/bin/env bash
# Builds everything and runs the program on the sample data. Extra arguments
# go to the program before the base name (for example --video=none).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
exec build/release/verimont "$@" --run=data/sample/demo.run
