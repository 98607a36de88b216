#!/usr/bin/env bash
# The cues of the program's moments in the real window under a virtual X
# display: at the five-minute warning of a timed section (a key script on
# the virtual clock), the warning's tones show as a frame around the picture
# and the title says "5 minutes left".
#
# The window stays up after the key script has run out for as long as its
# tones take to drain; the disk audio driver, slowed, makes that long
# enough to look at the window.
#
# Usage: cues_under_xvfb.sh VERIMONT BASENAME WORKDIR
# Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail

skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in xvfb-run xdotool xwd /usr/bin/python3; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh installs it)"
done

if [ -z "${VERIMONT_UNDER_XVFB:-}" ]; then
  VERIMONT_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$0" "$@"
fi

verimont=$(realpath "$1")
base_name=$(basename "$2")
work=$3/cues-under-xvfb
rm -rf "$work"
mkdir -p "$work/data"
cp -r "$(dirname "$2")"/. "$work/data/"
export ASAN_OPTIONS=detect_leaks=0  # the X and audio libraries leak at exit
unset WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*" >&2
  [ -f "$work/stderr" ] && { echo "--- stderr" >&2; cat "$work/stderr" >&2; }
  exit 1
}

# The timed test, then an entry 26 minutes into Section I: the warning.
cat >"$work/keys" <<'KEYS'
"2" ENTER
WAIT 26m "1" ENTER
KEYS
(cd "$work" && exec env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
  SDL_DISKAUDIODELAY=400 "$verimont" --video=sdl --scale=1 --clock=virtual --keys=keys \
  --visual-bell --results=none "data/$base_name" >stdout 2>stderr) &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^verimont' | head -1) || fail "no window appeared"

# Waits (at most 10 s) until the title says $1.
expect_title() {
  local title=""
  for _ in $(seq 200); do
    title=$(xdotool getwindowname "$window" 2>/dev/null) || break
    [ "$title" = "$1" ] && return 0
    sleep 0.05
  done
  fail "title '$title', expected '$1'"
}
expect_title "verimont — $base_name — 5 minutes left"

# The frame: the margin around the picture in the cue's colour on all four
# sides, the picture inside it as the program drew it (its top left black).
xwd -id "$window" -out "$work/capture.xwd"
/usr/bin/python3 - "$work/capture.xwd" <<'PYTHON' || fail "no cue frame around the picture"
import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
(header_size, _, _, _, width, height, _, byte_order, _, _, _, bits_per_pixel, bytes_per_line,
 _, red_mask, green_mask, blue_mask, _, _, colours) = header[:20]
pixels = data[header_size + 12 * colours:]
if bits_per_pixel != 32:
    sys.exit(f"a capture of {bits_per_pixel} bits per pixel")
def channel(value, mask):
    shift = (mask & -mask).bit_length() - 1
    return (value & mask) >> shift
def pixel(x, y):
    offset = y * bytes_per_line + x * 4
    value = int.from_bytes(pixels[offset:offset + 4], "big" if byte_order else "little")
    return tuple(channel(value, mask) for mask in (red_mask, green_mask, blue_mask))
yellow = (0xFF, 0xFF, 0x55)
# The picture is centred with 8 pixels on each side; the frame is the 6
# pixels next to it.
left, top = (width - 640) // 2, (height - 480) // 2
checks = {"left": pixel(left - 3, height // 2), "right": pixel(left + 640 + 2, height // 2),
          "top": pixel(width // 2, top - 3), "bottom": pixel(width // 2, top + 480 + 2)}
wrong = {side: colour for side, colour in checks.items() if colour != yellow}
inside = pixel(left, top)
if wrong or inside == yellow:
    sys.exit(f"window {width}x{height}: sides {wrong} not yellow, inside {inside}")
PYTHON

status=0
wait "$pid" || status=$?
[ "$status" -eq 3 ] || fail "exit status $status, expected 3 (the key script ran out)"
echo "the warning shows as a frame around the picture and in the title"
