#!/usr/bin/env bash
# The functions the browser build keeps out of Asyncify's instrumentation
# (cmake/web.cmake) must never be on the stack when the program waits: the
# checked build (Asyncify's assertions on) traps where one is. This runs it
# under Node over statements that wait in every way the program does, on
# the real clock, with a trace, a dump and a printed screen, and fails on a
# trap or on any other end than the statements' own.
#
# Usage: asyncify_check.sh PAGES WORKDIR
# PAGES is the folder scripts/web-build.sh filled; exit status 77 (skipped)
# when it holds no pages because Emscripten could not be installed.
set -euo pipefail
pages=$(realpath -m "$1")
here=$(dirname "$(realpath "$0")")
work=$(realpath -m "$2")
checked=$pages/wasm/checked/verimont.js
[ -f "$checked" ] || { echo "SKIPPED: no web build (see web_build)"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
cp "$here/waits.run" "$here/waits.keys" "$work/"
cd "$work"
status=0
node "$checked" --video=none --clock=real --keys=waits.keys --run=waits.run --trace=trace \
  --dump=final --printer=printed.txt /sample/KW52 >stdout 2>stderr || status=$?
if grep -q "RuntimeError\|unreachable\|Aborted" stderr; then
  echo "FAILED: a wait unwound through a function kept out of Asyncify's instrumentation"
  cut -c1-300 stderr | head -30
  exit 1
fi
[ "$status" -eq 0 ] || { echo "FAILED: exit status $status"; cat stderr; exit 1; }
tr -d '\r' <stdout | grep -q '^S1="Hello"$' || { echo "FAILED: the statements did not run to their end"; cat stdout; exit 1; }
echo "no wait reached a function kept out of Asyncify ($(grep -c ' key ' trace/events.log) key reads)"
