#!/usr/bin/env bash
# The real window under a virtual X display (Xvfb): keys typed into it with
# xdotool, the window captured with xwd and compared pixel for pixel, after
# the 4:3 spreading and the whole-factor enlargement, with the headless
# screen dump of the same statements; the title, a resize, the screenshot
# key, closing the window, and the error beep recorded through SDL's disk
# audio driver, and the note of an unfinished session in the title. Also
# reports the time to the first frame, the CPU taken
# while the window waits for a key, and the time from key to frame.
#
# Usage: window_under_xvfb.sh VERIMONT COMPARE MEASURE_TONE BASENAME WORKDIR
# Exit status 77 (skipped) when the X tools are not installed.
set -euo pipefail

skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in xvfb-run xdotool xwd pngtopnm /usr/bin/python3; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh installs it)"
done
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || skip "python3-xlib is missing"

if [ -z "${VERIMONT_UNDER_XVFB:-}" ]; then
  VERIMONT_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$0" "$@"
fi

verimont=$(realpath "$1")
compare=$(realpath "$2")
measure_tone=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
base_name=$(basename "$4")
work=$5/window-under-xvfb
rm -rf "$work"
mkdir -p "$work/data" "$work/headless" "$work/window"
cp "$4".* "$work/data/"
data=$work/data/$base_name
export ASAN_OPTIONS=detect_leaks=0  # the X and audio libraries leak at exit
export SDL_AUDIODRIVER=dummy
export XDG_STATE_HOME=$work/state  # the runs' journals
unset WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*" >&2
  for log in "$work"/*/stderr; do
    [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}

cat >"$work/echo.run" <<'RUN'
# A line typed with echo, shown again in text mode, in mode 4 with palette 0
# and in mode 6, each screen dumped and then held until a key is pressed.
.declare
INPSTR "S1,Y,14,1,N,N"
DISPLY "5,10,15,4,H,1,S1"
DISPLY "3,10,10,0,H,12,"Typed into the ^window^:""
DISPLY "20,10,14,9,H,1,"calculating...""
.dump text
WAITKY "1,X,N"
SCREEN "4"
PALETT "0"
draw_circle "100,160,60,1"
FILL "100,160,2"
draw_line "10,10,190,310,3,0"
DISPLY "1,1,3,0,H,1,S1"
.dump medium
WAITKY "1,X,N"
SCREEN "6"
draw_circle "100,320,120,1"
draw_rectangle "20,20,180,620,1"
DISPLY "12,30,1,0,H,1,S1"
.dump high
WAITKY "1,X,N"
RUN
# The reference: the same statements headless, keys from standard input.
(cd "$work/headless" && printf 'Hello, window\r   ' |
  "$verimont" --video=none --run=../echo.run "$data" >stdout 2>stderr) ||
  fail "the headless run failed"
for screen in text medium high; do
  pngtopnm "$work/headless/$screen.png" >"$work/headless/$screen.ppm"
done

# Every wait is bounded, so that a lost event fails the case instead of
# hanging the suite: an X tool gets 10 s.
x() { timeout 10 "$@"; }

pid=0
# Starts the program in a window in folder $1; the environment comes first.
# RUN_FILE names the statements to run (echo.run; "none": the program).
start_window() {
  local folder=$1 run=${RUN_FILE:-echo.run}
  shift
  launched_ns=$(date +%s%N)
  local statements=(--run="../$run")
  [ "$run" = none ] && statements=()
  # shellcheck disable=SC2086 # EXTRA_ARGS holds whole words
  (cd "$folder" && exec env "$@" "$verimont" --video="${VIDEO:-sdl}" --scale=2 ${EXTRA_ARGS:-} \
    "${statements[@]}" "$data" \
    >stdout 2>stderr) &
  pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(x xdotool search --name '^verimont' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    kill -0 "$pid" 2>/dev/null && state="still runs" || state="has ended"
    fail "no window appeared (the program $state; windows: $(x xdotool search --name . getwindowname %@ 2>&1 | tr '\n' ' '))"
  fi
  for _ in 1 2 3; do
    x xdotool windowfocus --sync "$window" 2>/dev/null && return 0
    sleep 0.2
  done
  fail "the window takes no focus"
}

# Waits until the window shows the headless screen $1 (at most 10 s).
expect_screen() {
  for _ in $(seq 100); do
    x xwd -id "$window" -out "$work/window/capture.xwd"
    if "$compare" "$work/window/capture.xwd" "$work/headless/$1.ppm" \
      >"$work/window/compare.log" 2>&1; then
      cat "$work/window/compare.log"
      return 0
    fi
    sleep 0.1
  done
  cat "$work/window/compare.log" >&2
  fail "the window does not show the headless screen $1 ($2)"
}

# Waits until the window has left the headless screen and come back to it:
# the blinking text (shown in the dumps in its visible phase) blinks.
expect_blinking() {
  local left=0
  for _ in $(seq 100); do
    x xwd -id "$window" -out "$work/window/capture.xwd"
    if "$compare" "$work/window/capture.xwd" "$work/headless/text.ppm" >/dev/null 2>&1; then
      [ "$left" -eq 1 ] && return 0
    else
      left=1
    fi
    sleep 0.05
  done
  fail "the blinking text does not blink"
}

# Ends the program and checks its exit status; a program still running
# after 20 s is ended and fails the case.
expect_exit() {
  local status=0
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    local windows state
    windows=$(x xdotool search --name . getwindowname %@ 2>&1 | tr '\n' ' ')
    state=$(grep -E '^State' "/proc/$pid/status" 2>/dev/null)
    kill -9 "$pid" 2>/dev/null
    fail "the program did not end ($2; $state; windows: $windows)"
  fi
  wait "$pid" || status=$?
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1 ($2)"
  # The server may list the ended program's window a moment longer: the
  # next start must not take it for its own.
  for _ in $(seq 100); do
    x xdotool search --name '^verimont' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the ended program's window stays ($2)"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# 1. Typing, the echo, blinking text, the three modes, the title, a resize,
# the screenshot key.
start_window "$work/window" VERIMONT_WINDOW_TIMING=1
title=$(x xdotool getwindowname "$window")
[ "$title" = "verimont — $base_name" ] || fail "title '$title'"
sleep 1
cpu_seconds=${VERIMONT_CPU_SECONDS:-3}
ticks_before=$(cpu_ticks)
sleep "$cpu_seconds"
ticks_after=$(cpu_ticks)
cpu_percent=$(awk -v ticks=$((ticks_after - ticks_before)) -v per_second="$(getconf CLK_TCK)" \
  -v seconds="$cpu_seconds" 'BEGIN { printf "%.1f", ticks * 100 / (per_second * seconds) }')
x xdotool type --delay 40 'Hello, window'
x xdotool key Return
expect_screen text "at scale 2"
expect_blinking
x xdotool windowmove --sync "$window" 0 0 || fail "the window does not move"
x xdotool windowsize --sync "$window" 1500 1000 || fail "the window is not resized"
expect_screen text "resized to 1500x1000"
x xdotool key ctrl+F5
screenshot=$work/data/$base_name-001.png
for _ in $(seq 50); do
  [ -s "$screenshot" ] && break
  sleep 0.1
done
pngtopnm "$screenshot" | cmp -s - "$work/headless/text.ppm" ||
  fail "the screenshot differs from the headless dump"
case $(x xdotool getwindowname "$window") in
  *"screenshot saved as $screenshot") ;;
  *) fail "the title does not say where the screenshot went" ;;
esac
x xdotool key space
expect_screen medium "mode 4"
x xdotool key space
expect_screen high "mode 6"
x xdotool key space
expect_exit 0 "after the last statement"

first_frame_us=$(sed -n 's/^window: first frame at \([0-9]*\) us.*/\1/p' "$work/window/stderr")
[ -n "$first_frame_us" ] || fail "no first frame reported"
latencies=$(sed -n 's/^window: key to frame \([0-9]*\) ms$/\1/p' "$work/window/stderr" |
  sort -n | tr '\n' ' ')
echo "measured: first frame $(((first_frame_us * 1000 - launched_ns) / 1000000)) ms after start;" \
  "CPU while waiting for a key ${cpu_percent} % of a core over ${cpu_seconds} s;" \
  "key to frame (ms): ${latencies}"
# A bound that a busy wait breaks, loose enough for a sanitizer build.
awk -v cpu="$cpu_percent" 'BEGIN { exit !(cpu <= 10) }' ||
  fail "the waiting window takes ${cpu_percent} % of a core"

# 1b. A launch with a sound library but no sound device: the first frame
# comes before the audio device is tried, and the library's complaints do
# not reach standard error.
mkdir -p "$work/no-device"
start_window "$work/no-device" VERIMONT_WINDOW_TIMING=1 SDL_AUDIODRIVER=alsa
x xdotool key BackSpace
x "$here/close_window.py" "$window"
expect_exit 0 "after the launch without an audio device"
frame_us=$(sed -n 's/^window: first frame at \([0-9]*\) us.*/\1/p' "$work/no-device/stderr")
audio_us=$(sed -n 's/^window: audio opened at \([0-9]*\) us.*/\1/p' "$work/no-device/stderr")
[ -n "$frame_us" ] && [ -n "$audio_us" ] || fail "no first frame or audio opening reported"
[ "$frame_us" -le "$audio_us" ] || fail "the audio device was opened before the first frame"
grep -v '^window: ' "$work/no-device/stderr" | grep -q . &&
  fail "standard error holds more than the timing: $(cat "$work/no-device/stderr")"

# 2. Closing the window ends the program as F10 does: exit status 0; an
# error beep without any audio device is silence, not a failure.
mkdir -p "$work/closed"
EXTRA_ARGS=--trace=trace start_window "$work/closed" SDL_AUDIODRIVER=no-such-driver
x xdotool key BackSpace
x "$here/close_window.py" "$window"
expect_exit 0 "after the window was closed"
# The shutdown sequence ran: text mode 3, then the end of the program.
tail -n 2 "$work/closed/trace/events.log" | cut -d' ' -f2- | tr '\n' ' ' | grep -qx 'mode 3 exit 0 ' ||
  fail "closing the window did not run the shutdown: $(tail -n 2 "$work/closed/trace/events.log")"

# 3. The error beep (Backspace on an empty line) through the disk audio driver.
mkdir -p "$work/beep"
start_window "$work/beep" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/beep/audio.raw"
x xdotool key BackSpace
sleep 1
x "$here/close_window.py" "$window"
expect_exit 0 "after the beep"
"$measure_tone" "$work/beep/audio.raw" 44100 2500 400 || fail "the error beep is not 2500 Hz for 0.4 s"

# 4. Keys as the program reads them: an escape from INPSTR, then one key
# byte at a time (WAITKY kind 6 keeps the byte, or the extended code).
cat >"$work/keys.run" <<'RUN'
.declare
INPSTR "S1,N,7,0,N,Y"
.result
WAITKY "6,X,N"
.print X
WAITKY "6,X,N"
.print X
WAITKY "6,X,N"
.print X
WAITKY "6,X,N"
.print X
WAITKY "6,X,N"
.print X
WAITKY "6,X,N"
.print X
WAITKY "6,X,N"
.print X
RUN
# --video=auto opens the window where there is a display, and runs
# headless, saying so, where there is none.
(cd "$work/headless" && env -u DISPLAY "$verimont" --video=auto --run=../keys.run "$data" \
  </dev/null >auto.stdout 2>auto.stderr) || true
grep -q "no display available; running headless" "$work/headless/auto.stderr" ||
  fail "--video=auto without a display: $(cat "$work/headless/auto.stderr")"
mkdir -p "$work/keys"
VIDEO=auto RUN_FILE=keys.run start_window "$work/keys"
printed=0
# Presses a key (xdotool's name) and expects the next line of standard output
# (written with CR LF, as DOS writes redirected output).
press() {
  x xdotool ${PRESS_MODE:-key} "$1"
  printed=$((printed + 1))
  local line=""
  for _ in $(seq 100); do
    line=$(sed -n "${printed}p" "$work/keys/stdout" | tr -d '\r')
    [ "$line" = "$2" ] && return 0
    sleep 0.1
  done
  fail "after the key $1: '$line', expected '$2'"
}
press F10 "result=-10"
press Next "X=81"
press Home "X=71"
press Delete "X=83"
press ctrl+z "X=26"
press Tab "X=9"
press shift+a "X=65"
PRESS_MODE=type press "@" "X=64"
expect_exit 0 "after the keys"

# 5. The program with an unfinished session left by a run whose input ran
# out: the title says so until the first key, which begins this session's
# own journal (the unfinished one is kept aside).
(cd "$work/headless" && printf '2\r' | "$verimont" --video=none --clock=virtual "$data" \
  >unfinished.stdout 2>unfinished.stderr) || true
mkdir -p "$work/unfinished"
RUN_FILE=none start_window "$work/unfinished"
case $(x xdotool getwindowname "$window") in
  "verimont — $base_name — an unfinished session from "*": verimont --resume to go on") ;;
  *) fail "no unfinished session in the title: '$(x xdotool getwindowname "$window")'" ;;
esac
x xdotool key space
for _ in $(seq 100); do
  [ "$(x xdotool getwindowname "$window")" = "verimont — $base_name" ] && break
  sleep 0.1
done
[ "$(x xdotool getwindowname "$window")" = "verimont — $base_name" ] ||
  fail "the title keeps its note after the first key: '$(x xdotool getwindowname "$window")'"
x "$here/close_window.py" "$window"
expect_exit 0 "after the unfinished session's note"

echo "the window passed"
