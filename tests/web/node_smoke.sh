#!/usr/bin/env bash
# The browser build under Node, over a statement file: its standard output
# and its final screen (text, attributes, picture) as the native program's.
#
# Usage: node_smoke.sh PAGES VERIMONT BASENAME WORKDIR
# PAGES is the folder scripts/web-build.sh filled; exit status 77 (skipped)
# when it holds no pages because Emscripten could not be installed.
set -euo pipefail
pages=$(realpath -m "$1")
verimont=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
work=$(realpath -m "$4")
[ -f "$pages/server/verimont.js" ] || { echo "SKIPPED: no web build (see web_build)"; exit 77; }
rm -rf "$work" && mkdir -p "$work/native" "$work/web"
cp "$here/smoke.run" "$work/"
# The native run works on a copy of the data set, so that its print file
# never lands in the build's sample folder, which the page packs.
cp -r "$(dirname "$3")" "$work/data"
base=$work/data/$(basename "$3")

# The page's data set is the sample one, packed in at /sample.
(cd "$work/native" && "$verimont" --video=none --clock=virtual --run=../smoke.run \
  --dump=final "$base" < <(printf 'Hello\r') >stdout 2>stderr) || { echo "FAILED: native run"; exit 1; }
(cd "$work/web" && node "$pages/server/verimont.js" --video=none --clock=virtual \
  --run=../smoke.run --dump=final /sample/KW52 < <(printf 'Hello\r') >stdout 2>stderr) ||
  { echo "FAILED: web run"; cat "$work/web/stderr"; exit 1; }
status=0
for file in stdout final.txt final.attr; do
  cmp "$work/native/$file" "$work/web/$file" || { echo "FAILED: $file differs"; status=1; }
done
cmp <(pngtopnm "$work/native/final.png") <(pngtopnm "$work/web/final.png") ||
  { echo "FAILED: final.png differs"; status=1; }
[ "$status" -eq 0 ] && echo "the web build's output equals the native one ($(wc -l <"$work/web/stdout") lines)"
exit "$status"
