#!/usr/bin/env bash
# A timed test interrupted by SIGKILL of the real program at a random key,
# in a real front-end, then resumed there: the resumed run's trace (the
# journal's replay, then the keys that were left) shows every screen of a
# run that never stopped, the sheet with the same marks and the same
# minutes left. The run that never stopped is recorded too, and its
# recording replayed headless gives the same screens and the same printout.
#
# Usage: interrupted.sh term|sdl VERIMONT BASENAME WORKDIR
#   term: the terminal front-end in tmux, keys by send-keys
#   sdl:  the window under Xvfb, keys by xdotool
# Exit status 77 (skipped) when the front-end's tools are missing.
set -uo pipefail
front_end=$1
skip() {
  echo "SKIPPED: $*"
  exit 77
}
case $front_end in
  term) command -v tmux >/dev/null || skip "tmux is not installed" ;;
  sdl)
    for tool in xvfb-run xdotool; do
      command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps.sh installs it)"
    done
    if [ -z "${VERIMONT_UNDER_XVFB:-}" ]; then
      VERIMONT_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "$0" "$@"
    fi
    export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
    unset WAYLAND_DISPLAY
    ;;
  *) echo "usage: $0 term|sdl VERIMONT BASENAME WORKDIR" >&2; exit 64 ;;
esac
verimont=$(realpath "$2")
work=$4/interrupted-$front_end
rm -rf "$work"
mkdir -p "$work/data"
cp -r "$(dirname "$3")"/. "$work/data/"
data=$work/data/$(basename "$3")
cd "$work" || exit 1
export XDG_STATE_HOME=$work/state

# The timed test: three marks, the time shown, every section ended by F4,
# the score report with its answers printed, then F10.
keys=(2 Enter A Enter T Enter B Enter C Enter D Enter F4 F4 F4 F4 F4 F4 1 Enter
      Space Space Space Space Space Space Space F10)
stop_at=$((2 + RANDOM % (${#keys[@]} - 3)))
echo "interrupted after key $stop_at of ${#keys[@]}"

socket=$work/tmux.socket
t() { tmux -S "$socket" "$@"; }
fail() {
  echo "FAILED: $*" >&2
  [ "$front_end" = term ] && t capture-pane -p -t run >&2
  for log in "$work"/*.err; do [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
  [ "$front_end" = term ] && t kill-server 2>/dev/null
  exit 1
}
if [ "$front_end" = term ]; then
  trap 't kill-server 2>/dev/null' EXIT
  t -f /dev/null new-session -d -s run -x 100 -y 30 \
    "env -i PATH=/usr/bin:/bin HOME=$work XDG_STATE_HOME=$XDG_STATE_HOME TERM=screen-256color LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile"
fi

# Starts the program (NAME: its standard error NAME.err, its trace NAME/).
start() {
  local name=$1
  shift
  rm -f pid status
  if [ "$front_end" = term ]; then
    t send-keys -t run "sh -c 'echo \$\$ >pid; exec $verimont --video=term --trace=$name $* 2>$name.err'; echo \$? >status" Enter
    for _ in $(seq 100); do [ -s pid ] && break; sleep 0.1; done
  else
    rm -f status
    ("$verimont" --video=sdl --scale=1 --trace="$name" "$@" 2>"$name.err"; echo $? >status) &
    for _ in $(seq 100); do
      pgrep -f -n "^$verimont --video=sdl --scale=1 --trace=$name " >pid 2>/dev/null && break
      sleep 0.1
    done
    window=$(timeout 20 xdotool search --sync --name '^verimont' | head -1) || fail "no window appeared"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
  fi
  [ -s pid ] || fail "$name did not start"
}
send() {
  if [ "$front_end" = term ]; then
    t send-keys -t run "$1"
  else
    case $1 in
      Enter) xdotool key Return ;;
      Space) xdotool key space ;;
      *) xdotool key "$1" ;;
    esac
  fi
}
# The number of keys the file's journal holds.
records() {
  local n
  n=$(grep -c '# at ' "$1" 2>/dev/null)
  echo "${n:-0}"
}
journal() { ls "$XDG_STATE_HOME"/verimont/*.keys 2>/dev/null | head -1; }
# Waits until the program waits in a key read: the trace's last snapshot
# is one with no event after it yet (a mode set's has its event at once).
# A key typed while the program is busy may be typed ahead, and the program
# discards typed-ahead keys when it next asks for input.
last_snapshot() { ls "$1" 2>/dev/null | sed -n 's/^\([0-9]*\)\.txt$/\1/p' | tail -1; }
wait_reading() {
  local snapshot
  for _ in $(seq 400); do
    snapshot=$(last_snapshot "$1")
    if [ -n "$snapshot" ] && ! grep -q "^$snapshot " "$1/events.log"; then
      sleep 0.05
      [ "$snapshot" = "$(last_snapshot "$1")" ] && ! grep -q "^$snapshot " "$1/events.log" && return 0
    fi
    sleep 0.02
  done
  fail "$1: the program never waited for a key"
}
# Sends keys FROM..TO-1 to the run whose trace is TRACE, each when the
# program waits for it, and each only once the journal FILE (a command
# line, evaluated when the file exists) holds it: COUNT records before FROM.
send_keys() {
  local from=$1 to=$2 trace=$3 file=$4 count=$5 i
  for ((i = from; i < to; i++)); do
    wait_reading "$trace"
    send "${keys[i]}"
    count=$((count + 1))
    for _ in $(seq 200); do
      [ "$(records "$(eval echo "$file")")" -ge "$count" ] && break
      sleep 0.05
    done
    [ "$(records "$(eval echo "$file")")" -ge "$count" ] || fail "key $i (${keys[i]}) was not journalled"
  done
}
wait_status() {
  for _ in $(seq 200); do [ -s status ] && return 0; sleep 0.05; done
  fail "verimont did not end"
}

# The run that never stops, recorded.
start straight --printer=straight-printed.txt --record=straight.keys "$data"
send_keys 0 ${#keys[@]} straight straight.keys 0
wait_status
[ "$(cat status)" = 0 ] || fail "exit status $(cat status) after F10"
rm -rf "$XDG_STATE_HOME"

# Interrupted at a random key, then resumed.
start killed "$data"
send_keys 0 "$stop_at" killed '$(journal)' 0
kill -KILL "$(cat pid)"
wait_status
grep -q '# finished' "$(journal)" && fail "the killed session's journal is marked finished"
[ "$(records "$(journal)")" = "$stop_at" ] || fail "the journal holds $(records "$(journal)") keys, not $stop_at"
start resumed --printer=resumed-printed.txt --resume
send_keys "$stop_at" ${#keys[@]} resumed '$(journal)' "$stop_at"
wait_status
[ "$(cat status)" = 0 ] || fail "exit status $(cat status) after F10 in the resumed run"
grep -q "resumed: $stop_at keys replayed" resumed.err || fail "no note of the replay"
tail -n 1 "$(journal)" | grep -qx '# finished' || fail "the resumed session did not finish its journal"

# Every screen of both runs: the same. (The printout made before the
# interruption is not printed again.)
same_trace() {  # A B
  local a=$1 b=$2 n=0 file
  [ "$(ls "$a" | wc -l)" = "$(ls "$b" | wc -l)" ] ||
    fail "$a holds $(ls "$a" | wc -l) files, $b $(ls "$b" | wc -l)"
  for file in "$a"/*.txt "$a"/*.attr; do
    cmp -s "$file" "$b/$(basename "$file")" || fail "$b/$(basename "$file") differs from $file"
    n=$((n + 1))
  done
  echo "$b: $n screens as in $a"
}
same_trace straight resumed
grep -q 'TIME REMAINING: *30 *MINUTES' straight/*.txt || fail "the minutes left were never shown"

# The recording replayed headless on the virtual clock from its start.
start_time=$(sed -n 's/^# started \(.\{19\}\).*/\1/p' straight.keys)
"$verimont" --video=none --clock=virtual@"$start_time" --keys=straight.keys --trace=replayed \
  --printer=replayed-printed.txt "$data" >/dev/null 2>replayed.err
[ $? = 0 ] || fail "the replay ended with another status"
same_trace straight replayed
[ -s straight-printed.txt ] || fail "nothing was printed"
cmp -s straight-printed.txt replayed-printed.txt || fail "the replay printed otherwise"
echo "the interrupted session in $front_end passed"
