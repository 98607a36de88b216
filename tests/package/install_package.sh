#!/usr/bin/env bash
# The Debian package as a user gets it: cpack makes the .deb from the build
# tree, dpkg-deb unpacks it into a scratch root, and the installed program,
# started without a BASENAME, opens the installed sample test headless
# through a key script. Nothing is written into the installed data folder:
# the print file lands in the user's state folder. lintian, where it is
# installed, finds no error in the package.
#   install_package.sh BUILD_DIR WORK_DIR
set -uo pipefail
build=$(realpath "$1")
work=$2
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
command -v dpkg-deb >/dev/null || { echo "SKIPPED: no dpkg-deb"; exit 77; }

rm -rf "$work"
mkdir -p "$work/package" "$work/root" "$work/home" "$work/run"
work=$(realpath "$work")
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  fail "cpack: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/package/verimont_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no .deb"
dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"

for file in usr/bin/verimont usr/lib/verimont/verimont-term.so usr/share/verimont/sample/KW52.CFG \
  usr/share/verimont/sample/booklet.html usr/share/man/man1/verimont.1.gz \
  usr/share/applications/verimont.desktop usr/share/icons/hicolor/scalable/apps/verimont.svg \
  usr/share/doc/verimont/copyright usr/share/doc/verimont/README.md; do
  [ -f "$work/root/$file" ] || fail "the package has no $file"
done
before=$(find "$work/root" | sort | md5sum)

# The installed program, no BASENAME: the main menu of the sample, then F10.
printf 'SNAP menu F10\n' >"$work/run/keys"
chmod -R a-w "$work/root"
(cd "$work/run" && env -i PATH=/usr/bin:/bin HOME="$work/home" ASAN_OPTIONS=detect_leaks=0 \
  "$work/root/usr/bin/verimont" --video=none --clock=virtual --keys=keys \
  >stdout 2>stderr)
status=$?
chmod -R u+w "$work/root"
[ "$status" -eq 0 ] || fail "the installed program ended with $status: $(cat "$work/run/stderr")"
grep -q "Practice mode" "$work/run/menu.txt" || fail "no main menu: $(cat "$work/run/menu.txt")"
[ "$(find "$work/root" | sort | md5sum)" = "$before" ] ||
  fail "the program wrote into the installed files"
[ -f "$work/home/.local/state/verimont/sample/KW52.PRT" ] ||
  fail "the print file is not in the user's state folder: $(find "$work/home")"

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
  grep -q '^E:' "$work/lintian.log" && fail "lintian: $(grep '^E:' "$work/lintian.log")"
fi
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, $(dpkg-deb -c "$deb" | wc -l) entries"
dpkg-deb -f "$deb" Depends Recommends
