#!/usr/bin/env bash
# Builds the program as a web page: first natively (the Release tree that
# scripts/run.sh builds: the build-time generators run there), then as
# WebAssembly. Gives build/web/verimont.html, one self-contained file that
# opens from disk and starts the program on the sample data set, and
# build/web/server/ with the same page as .html/.js/.wasm/.data for a web
# server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target sample_data verimont_pc
scripts/web-build.sh build/release build/web
echo "Open build/web/verimont.html in a browser (for example: chromium build/web/verimont.html)."
