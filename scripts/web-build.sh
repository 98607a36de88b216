#!/usr/bin/env bash
# Builds the browser pages from a built native tree of this project (the
# host tools: the font table and the sample data set come from it).
#
# Usage: scripts/web-build.sh NATIVE_TREE OUTPUT_FOLDER
# Leaves OUTPUT_FOLDER/verimont.html (one self-contained file) and
# OUTPUT_FOLDER/server/verimont.{html,js,wasm,data}; the WebAssembly build
# tree is OUTPUT_FOLDER/wasm. Exit status 77 when Emscripten or zopfli is
# missing and cannot be installed (apt-get, as root).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
native=$(realpath "$1")
out=$(realpath -m "$2")

# Emscripten, and zopfli, which packs the program inside the single file.
if ! command -v emcmake >/dev/null || ! command -v zopfli >/dev/null; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "Installing emscripten and zopfli"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends emscripten zopfli >/dev/null ||
      { apt-get update -qq && apt-get install -y -qq --no-install-recommends emscripten zopfli >/dev/null; } || true
  fi
  if ! command -v emcmake >/dev/null || ! command -v zopfli >/dev/null; then
    echo "emscripten or zopfli is missing (Debian: sudo apt-get install -y emscripten zopfli)" >&2
    exit 77
  fi
fi
# Debian's Emscripten runs its JavaScript tools with the system's Node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

emcmake cmake -S "$here" -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVERIMONT_HOST_TOOLS="$native" >/dev/null
cmake --build "$out/wasm" -j "${VERIMONT_WEB_JOBS:-6}"
mkdir -p "$out/server"
cp "$out/wasm/single/verimont.html" "$out/verimont.html"
cp "$out/wasm/server/verimont."{html,js,wasm,data} "$out/server/"
echo "The single file: $(wc -c <"$out/verimont.html") bytes, $(gzip -9c "$out/verimont.html" | wc -c) gzipped"
