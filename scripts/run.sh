#!/usr/bin/env bash
# Builds everything and runs the statement runner's demonstration on the
# sample data (data/sample/demo.run). Extra arguments go to the program
# before the statement file (for example --video=none or --clock=virtual).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
run=(build/release/verimont "$@" --run=data/sample/demo.run build/release/data/sample/KW52)
# Without a display (over ssh, say) the program runs in this terminal, which
# is then its screen and keyboard, what the statements print included.
video=auto
for argument in "$@"; do
  case $argument in --video=*) video=${argument#--video=} ;; esac
done
if [ -t 0 ] && [ -t 1 ] &&
  { [ "$video" = term ] || { [ "$video" = auto ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; }; }; then
  exec "${run[@]}"
fi
# Piped on, the program's standard output counts as redirected, so what the
# statements print shows here instead of on the emulated screen.
"${run[@]}" | cat
