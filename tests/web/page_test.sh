#!/usr/bin/env bash
# Runs page_test.mjs in headless Chromium with Node's own WebSocket.
#
# Usage: page_test.sh PAGES VERIMONT BASENAME WORKDIR
# Exit status 77 (skipped) when PAGES holds no pages because Emscripten
# could not be installed.
set -euo pipefail
pages=$(realpath -m "$1")
[ -f "$pages/verimont.html" ] || { echo "SKIPPED: no web build (see web_build)"; exit 77; }
here=$(dirname "$(realpath "$0")")
for tool in chromium pngtopnm; do
  command -v "$tool" >/dev/null ||
    { echo "FAILED: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
version=$(node --version)
major=${version#v}
major=${major%%.*}
flags=()
if [ "$major" -lt 22 ]; then
  # WebSocket came to Node 20 and 21 behind a flag.
  node --experimental-websocket -e 'new WebSocket("ws://127.0.0.1:9")' 2>/dev/null ||
    { echo "FAILED: node $version has no WebSocket (Node 20.10 or later is needed)"; exit 1; }
  flags=(--experimental-websocket)
fi
# The native runs' journals.
export XDG_STATE_HOME=$(realpath -m "$4")/web-page-state
exec node "${flags[@]}" "$here/page_test.mjs" "$pages/verimont.html" "$2" "$3" "$4"
