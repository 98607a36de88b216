#!/usr/bin/env bash
# The terminal front-end in a real terminal: tmux, driven with send-keys and
# read with capture-pane.
#   terminal_under_tmux.sh VERIMONT DATA_BASENAME WORK_FOLDER
# Checks the text screen's characters and colours, every key class arriving
# as its PC bytes (the trace's "key N" events), the notice of a terminal too
# small and the redraw after a resize, a graphics screen in braille, the CPU
# while the program waits for a key, the terminal restored after F10,
# SIGTERM, SIGHUP, every other signal that ends a program and SIGTERM while
# a graphics screen is drawn, the message of a data file that cannot be
# opened after the program, and the sample test's graphics screens: the
# answer sheet's picture read as text, figures' dots kept. Exit 77 (skipped)
# without tmux.
set -uo pipefail
verimont=$(realpath "$1")
work=$3
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }

rm -rf "$work"
mkdir -p "$work"
# The program works on a copy of the data set, so that what it writes beside
# its data (the print file) never lands in the build's sample folder.
cp -r "$(dirname "$2")" "$work/data" || exit 1
data=$(realpath "$work/data/$(basename "$2")")
cd "$work" || exit 1
socket=$work/tmux.socket
t() { tmux -S "$socket" "$@"; }
fail() {
  echo "FAILED: $*" >&2
  echo "--- the pane:" >&2
  t capture-pane -p -t run >&2
  t kill-server 2>/dev/null
  exit 1
}
trap 't kill-server 2>/dev/null' EXIT

terminal=screen-256color
infocmp tmux-256color >/dev/null 2>&1 && terminal=tmux-256color
# A plain shell in a 100x30 pane; each run writes its pid and status.
t -f /dev/null new-session -d -s run -x 100 -y 30 \
  "env -i PATH=/usr/bin:/bin HOME=$work TERM=$terminal LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile"
t set-option -g default-terminal "$terminal"

# Waits until the pane shows text matching the regular expression.
wait_for() {
  for _ in $(seq 100); do
    t capture-pane -p -t run | grep -q -- "$1" && return 0
    sleep 0.1
  done
  fail "the pane never showed '$1'"
}
# Runs verimont in the pane with the arguments; its pid lands in pid.
start() {
  rm -f pid status
  t send-keys -t run "sh -c 'echo \$\$ >pid; exec $verimont $*'; echo \$? >status" Enter
  for _ in $(seq 100); do [ -s pid ] && break; sleep 0.1; done
}
wait_status() {
  for _ in $(seq 100); do [ -s status ] && return 0; sleep 0.1; done
  fail "verimont did not end"
}
# The terminal as the shell should find it again: the normal screen, the
# cursor shown, cooked modes with echo, no attributes left on.
expect_restored() {
  [ "$(t display -p -t run '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
    fail "$1: alternate screen / cursor: $(t display -p -t run '#{alternate_on} #{cursor_flag}')"
  t send-keys -t run "clear; stty -a | tr ' ' '\n' | grep -x -e icanon -e echo -e icrnl | tr '\n' ' '; echo" Enter
  wait_for "^icrnl icanon echo *$"
  t capture-pane -p -e -t run | grep -q $'^\e' && fail "$1: attributes left on"
  t send-keys -t run clear Enter
  sleep 0.2
}

cat >screen.run <<'RUN'
.declare
CLRSCR "1"
BOX "2,3,20,76,0,6"
DISPLY "4,5,14,1,H,1,"Yellow on blue""
DISPLY "6,5,143,4,H,1,"Blinking white on red""
RUN
for _ in $(seq 22); do echo 'WAITKY "6,X,N"' >>screen.run; done
cat >>screen.run <<'RUN'
SCREEN "6"
draw_line "10,0,10,639,1,0"
DISPLY "12,30,1,0,H,1,"Braille below""
WAITKY "5,X,N"
RUN

# 1. --video=auto without a display: the terminal, its note on standard
# error held until the end. The text screen: CP437 line drawing, the CGA
# colours as 256-colour shades (FFFF55 227 on 0000AA 19, FFFFFF 231 on
# AA0000 124), blinking.
start --video=auto --clock=virtual --trace=trace --run=screen.run "$data"
wait_for "Yellow on blue"
t capture-pane -p -t run | grep -q "running in the terminal" && fail "a note on the screen"
t capture-pane -p -t run | grep -q "╔════" || fail "no double-line frame"
screen=$(t capture-pane -p -e -t run)
grep -q $'\e\\[38;5;227m\e\\[48;5;19mYellow on blue' <<<"$screen" || fail "yellow on blue"
grep -q $'\e\\[5m\e\\[38;5;231m\e\\[48;5;124mBlinking white on red' <<<"$screen" ||
  fail "blinking white on red"
[ "$(t display -p -t run '#{alternate_on}')" = 1 ] || fail "not on the alternate screen"

# 2. Waiting for a key costs no CPU.
pid=$(cat pid)
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep 2
used=$(($(ticks) - before))
echo "measured: CPU while waiting for a key: $used ticks of $(getconf CLK_TCK) a second over 2 s"
[ "$used" -le 4 ] || fail "waiting for a key took $used ticks in 2 s"

# 3. Every key class as the PC's bytes (F12 and é, above 127, are read and
# refused by WAITKY, which then reads on).
keys=(a Enter BSpace Escape Tab BTab F1 F12 S-F1 C-F2 M-F4 Up Down Left Right C-Left
      Home End PPage NPage IC DC C-a)
for key in "${keys[@]}"; do
  t send-keys -t run "$key"
  sleep 0.1
done
t send-keys -t run -l "é"
expected="97 13 8 27 9 0 15 0 59 0 134 0 84 0 95 0 107 0 72 0 80 0 75 0 77 0 115 0 71 0 79 0 73"
expected="$expected 0 81 0 82 0 83 1 130"
wait_for "Braille below"
got=$(sed -n 's/^[0-9]* key \([0-9]*\)$/\1/p' trace/events.log | tr '\n' ' ')
[ "$got" = "$expected " ] || fail "key bytes: '$got', expected '$expected '"

# 4. Mode 6 in braille: a line one dot high across the screen at dot row
# 10 lights dots 2 and 5 of every cell of terminal row 1.
line=$(t capture-pane -p -t run | sed -n 2p)
[ "$line" = "$(printf '⠒%.0s' $(seq 80))" ] || fail "the line in braille: '$line'"

# 5. A terminal below 80x25 gets a notice; made larger, the screen again.
t resize-window -t run -x 70 -y 20
wait_for "needs a terminal of at least 80x25"
t resize-window -t run -x 100 -y 30
wait_for "Braille below"

# 6. F10 ends the program; the terminal is as before.
t send-keys -t run F10
wait_status
[ "$(cat status)" = 0 ] || fail "exit status after F10: $(cat status)"
wait_for "^verimont: no display available; running in the terminal$"
expect_restored "after F10"

# 7. SIGTERM ends it by the signal; SIGHUP quits as closing the window does.
printf 'WAITKY "5,X,N"\n' >wait.run
start --video=term --run=wait.run
wait_for "^ *$"
sleep 0.5
kill -TERM "$(cat pid)"
wait_status
[ "$(cat status)" = 143 ] || fail "exit status after SIGTERM: $(cat status)"
expect_restored "after SIGTERM"
start --video=term --run=wait.run
sleep 0.5
kill -HUP "$(cat pid)"
wait_status
[ "$(cat status)" = 0 ] || fail "exit status after SIGHUP: $(cat status)"
expect_restored "after SIGHUP"
# 8. The sample test's graphics screens read as the screen does. The timed
# sheet's page 1: its numbers, bubble letters and instructions are dots of
# the page's picture, read as text; the current question's number
# reversed, the pointer under it.
braille='[\x{2800}-\x{28FF}]'
# Perl expressions in UTF-8, for the braille block's range.
matches() { LC_ALL=C.UTF-8 grep -qP "$1"; }
pane() { t capture-pane -p -t run; }
start --video=term "$data"
wait_for "0  Exit"
t send-keys -t run 2 Enter
wait_for "Page 1: questions 1 to 21"
# The sheet is drawn in steps, the pointer last: the whole of it, or what
# there is after 10 s.
for _ in $(seq 100); do
  sheet=$(pane)
  matches "^$braille $braille\^" <<<"$sheet" && break
  sleep 0.1
done
for number in $(seq 21); do
  matches "(^|[^0-9])$number$braille+A$braille+B$braille+C$braille+D$braille+E" <<<"$sheet" ||
    fail "question $number and its bubbles' letters A-E"
done
t capture-pane -p -e -t run | grep -q $'\e\\[38;5;16m\e\\[48;5;231m 1\e' || fail "question 1 not boxed"
matches "^$braille $braille\^" <<<"$sheet" || fail "no pointer under question 1"
t send-keys -t run F10
wait_status

# Practice mode: Section III question 4's explanation, its radicals' hooks
# dots beside the digits ("√4 = 2"); Section IV question 18's, the
# triangle's legs (a column of dots, a diagonal) beside its vertex labels.
practice() {  # SECTION QUESTION WRONG-LETTER
  start --video=term "$data"
  wait_for "0  Exit"
  t send-keys -t run 1 Enter
  wait_for "PRACTICE MODE"
  t send-keys -t run "$1" Enter
  wait_for "Type the letter of your answer"
  t send-keys -t run "$3" Enter
  wait_for "type a question number"
  t send-keys -t run "$2" Enter
  wait_for "Type the letter of your answer"
  t send-keys -t run "$3" Enter
  wait_for "type a question number"
  t send-keys -t run Enter
}
practice 3 4 B
wait_for "p r e s s   E N T E R \."
matches "${braille}9 6" <<<"$(pane)" || fail "no radical beside 96"
matches "A +=.*${braille}4 +=  +2 *$" <<<"$(pane)" || fail "no radical beside 4 = 2"
t send-keys -t run F10
wait_status
practice 4 18 A
wait_for "P r e s s   E N T E R   t o"
figure=$(pane | sed -n '/^ *Q *$/,/^ *P  *R/p')
[ "$(LC_ALL=C.UTF-8 grep -cP "^ +\x{2847} +$braille" <<<"$figure")" -ge 4 ] || fail "no triangle"
matches "^ +$braille{10,}" <<<"$figure" || fail "no triangle's base"
t send-keys -t run F10
wait_status

# 9. Every signal that ends a program by default ends it by that signal
# with the terminal restored; SIGPIPE is ignored (a broken standard output
# is survived), so the program runs on until SIGTERM. (After SIGINT the
# pane's shell drops the rest of its command line, the status with it.)
for signal in INT QUIT USR1 USR2 ALRM XFSZ XCPU VTALRM PROF TRAP SYS RTMIN; do
  start --video=term --run=wait.run
  wait_for "^ *$"
  sleep 0.3
  pid=$(cat pid)
  kill -"$signal" "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "SIG$signal did not end the program"
  if [ "$signal" != INT ]; then
    wait_status
    [ "$(cat status)" = $((128 + $(kill -l "$signal"))) ] ||
      fail "exit status after SIG$signal: $(cat status)"
  fi
  expect_restored "after SIG$signal"
done
start --video=term --run=wait.run
wait_for "^ *$"
sleep 0.3
kill -PIPE "$(cat pid)"
sleep 0.5
[ -s status ] && fail "SIGPIPE ended the program (status $(cat status))"
kill -TERM "$(cat pid)"
wait_status
expect_restored "after SIGPIPE and SIGTERM"

# 10. A data file that cannot be opened: its message, written on the screen
# that went with the program, is on the terminal after it.
start --video=term --run=wait.run NOPE
wait_status
[ "$(cat status)" = 2 ] || fail "exit status for a missing data file: $(cat status)"
wait_for "^verimont: Unable to open NOPE.CFG$"
expect_restored "after a missing data file"

# 11. SIGTERM at a graphics screen, while it is drawn, leaves the cursor
# shown every time.
printf 'SCREEN "6"\n' >draw.run
for row in $(seq 0 199); do
  printf 'draw_line "%d,0,%d,639,1,0"\nPAUSE "1"\n' "$row" "$row" >>draw.run
done
for delay in 0.3 0.4 0.5 0.6 0.7 0.8; do
  start --video=term --run=draw.run
  sleep "$delay"
  kill -TERM "$(cat pid)"
  wait_status
  expect_restored "after SIGTERM at a graphics screen ($delay s)"
done
echo "the terminal passed"
