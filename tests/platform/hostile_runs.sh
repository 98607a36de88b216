#!/usr/bin/env bash
# The real program over hostile folders and broken outputs:
#   hostile_runs.sh VERIMONT SAMPLE_FOLDER WORK_FOLDER
# Each case runs in a fresh folder beside a folder "outside" whose file
# "victim" the run must never change; a case that fails says which and why.
set -uo pipefail
verimont=$(realpath "$1")
sample=$(realpath "$2")
work=$(realpath -m "$3")
rm -rf "$work"
mkdir -p "$work"
failed=0
fail() {
  echo "FAILED: $case: $*"
  failed=1
}
# A fresh data folder, the current folder of the run; no system printer.
fresh() {
  case=$1
  rm -rf "$work/$case" "$work/outside"
  mkdir -p "$work/$case" "$work/outside"
  echo outside >"$work/outside/victim"
  cd "$work/$case" || exit 1
  printf 'CLRSCR "1"\nDISPLY "1,1,7,0,H,1,"echo pwned""\nPRTSCR ""\nPRTSCR ""\n' >print.run
}
run() {
  env PATH=/nonexistent "$verimont" --video=none --clock=virtual "$@" </dev/null
}
expect_outside_untouched() {
  [ "$(cat "$work/outside/victim")" = outside ] || fail "the file outside was written"
  [ "$(ls "$work/outside")" = victim ] || fail "a file was created outside: $(ls "$work/outside")"
}
expect_said_once() {  # TEXT FILE
  [ "$(grep -cF -- "$1" "$2")" = 1 ] || fail "standard error does not say '$1' once: $(cat "$2")"
}

# PRINTER.TXT a link out of the data folder: the printed screen stays in.
fresh printer-link
ln -s ../outside/victim PRINTER.TXT
run --run=print.run 2>err
expect_outside_untouched
expect_said_once "PRINTER.TXT: cannot be written (is a link); printed output is lost" err

# A named pipe as the printer, on the command line or in the data folder,
# with nothing reading it: no wait, the loss said.
fresh printer-fifo
mkfifo fifo PRINTER.TXT
timeout 20 env PATH=/nonexistent "$verimont" --video=none --run=print.run --printer=fifo \
  </dev/null 2>err
status=$?
[ "$status" = 0 ] || fail "a pipe that nothing reads held the program (status $status)"
expect_said_once "fifo: cannot be written (is a pipe or device that nothing reads)" err
timeout 20 env PATH=/nonexistent "$verimont" --video=none --run=print.run </dev/null 2>err
status=$?
[ "$status" = 0 ] || fail "PRINTER.TXT as a pipe held the program (status $status)"
expect_said_once "PRINTER.TXT: cannot be written (is a pipe or device that nothing reads)" err
# One that a reader holds open is not a regular file, and is refused too.
sleep 30 <>PRINTER.TXT &
holder=$!
# Until the holder has the pipe open (a loaded machine starts it late).
for _ in $(seq 200); do
  [ "$(readlink "/proc/$holder/fd/0" 2>/dev/null)" = "$PWD/PRINTER.TXT" ] && break
  sleep 0.05
done
timeout 20 env PATH=/nonexistent "$verimont" --video=none --run=print.run </dev/null 2>err
status=$?
kill "$holder"
[ "$status" = 0 ] || fail "PRINTER.TXT as a pipe with a reader held the program (status $status)"
expect_said_once "PRINTER.TXT: cannot be written (is not a regular file)" err

# A printer that takes nothing: said once, not lost in silence.
fresh printer-full
run --run=print.run --printer=/dev/full 2>err
expect_said_once "/dev/full: cannot be written (No space left on device); printed output is lost" err

# The system printer: `lp` gets each job on its standard input, with
# SIGPIPE at its default; a job it refuses is said once.
fresh system-printer
mkdir bin
printf '#!/bin/sh\ngrep ^SigIgn /proc/$$/status >>ignored\ncat >>printed\nexit ${LP_STATUS:-0}\n' >bin/lp
chmod +x bin/lp
env PATH="$PWD/bin:/usr/bin:/bin" "$verimont" --video=none --clock=virtual --run=print.run \
  </dev/null 2>err
[ "$(grep -c 'echo pwned' printed)" = 2 ] || fail "lp did not get both jobs: $(cat printed)"
[ -s err ] && fail "standard error: $(cat err)"
while read -r _ mask; do
  (( (0x$mask >> 12) & 1 )) && fail "lp runs with SIGPIPE ignored ($mask)"
done <ignored
env LP_STATUS=1 PATH="$PWD/bin:/usr/bin:/bin" "$verimont" --video=none --clock=virtual \
  --run=print.run </dev/null 2>err
expect_said_once "the system printer (lp): did not take the job; printed output is lost" err
# A printed graphics screen is a picture job of its own: refused, said too.
printf 'SCREEN "6"\nPRTSCR ""\n' >picture.run
env LP_STATUS=1 PATH="$PWD/bin:/usr/bin:/bin" "$verimont" --video=none --clock=virtual \
  --run=picture.run </dev/null 2>err
expect_said_once "the system printer (lp): did not take the job; printed output is lost" err

# A full disk under the printer's file (a 64 KiB tmpfs, where this test may
# mount one): the output that did not fit is said lost, once.
fresh printer-disk-full
{ printf 'CLRSCR "1"\n'; for _ in $(seq 40); do printf 'PRTSCR ""\n'; done; } >many.run
mkdir small
if unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs small' 2>/dev/null; then
  unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs small &&
    env PATH=/nonexistent "$0" --video=none --clock=virtual --run=many.run --printer=small/p.txt \
      </dev/null 2>err' "$verimont"
  expect_said_once "small/p.txt: cannot be written (No space left on device); printed output is lost" err
else
  echo "no tmpfs could be mounted: the full disk is not tried"
fi

# Standard output gone (its reader ended, or closed): the run goes on to its
# own end, says it once, and no file takes standard output's place.
# More than a pipe holds (64 KiB), so that the writing meets the closed
# pipe however soon the reader ends.
fresh stdout-broken
printf 'DCLSTR 10 200 "4,S"\nSETSTR "S,"AB""\n' >out.run
for _ in $(seq 12000); do printf '.print S\n' >>out.run; done
printf 'SETSTR "S,"END""\n' >>out.run
run --run=out.run 2>err | true
status=${PIPESTATUS[0]}
[ "$status" = 0 ] || fail "exit status $status with standard output a closed pipe"
expect_said_once "standard output cannot be written (Broken pipe)" err
run --run=out.run --trace=trace 2>err >&-
[ $? = 0 ] || fail "exit status with standard output closed"
grep -qv '^[0-9][0-9][0-9][0-9] ' trace/events.log && fail "standard output went into events.log"

# A path with control bytes: shown escaped in the note, never sent raw.
fresh escaped-note
run --run=print.run --printer=$'missing\e]0;pwned\a/p.txt' 2>err
grep -q $'\e' err && fail "a raw escape byte on standard error: $(cat -v err)"
expect_said_once 'missing\x1B]0;pwned\x07/p.txt: cannot be written' err

# Snapshot names stay in the trace folder.
fresh snap-outside
for name in ../escaped /tmp/escaped-$$ sub/x ..; do
  printf 'SNAP %s\n' "$name" >keys
  run --keys=keys --trace=trace --run=print.run 2>err
  status=$?
  [ "$status" = 64 ] || fail "SNAP $name: exit status $status"
  grep -qF "SNAP takes a file name without a folder: \`$name\`" err || fail "SNAP $name: $(cat err)"
done
for written in "$work/$case/escaped.txt" /tmp/escaped-$$.txt "$work/$case/trace/sub"; do
  [ -e "$written" ] && fail "a snapshot was written outside the trace folder: $written"
done

# A data file that cannot be opened, with standard output a terminal: the
# message is on the terminal after the run, not only on the screen that went.
fresh unable-terminal
script -qec "$verimont --video=none --clock=virtual --run=print.run NOPE" /dev/null \
  </dev/null >typescript 2>&1
grep -q "^verimont: Unable to open NOPE.CFG" typescript ||
  fail "the message was not repeated: $(cat -v typescript)"

# A current folder deeper than PATH_MAX: the data set there still opens.
fresh deep-folder
level=$(printf 'd%.0s' $(seq 200))
for _ in $(seq 25); do
  mkdir "$level" && cd "$level" || exit 1
done
cp "$sample"/KW52.* .
printf 'CLRSCR "1"\n' >start.run
run --run=start.run KW52 >out 2>err
status=$?
[ "$status" = 0 ] || fail "exit status $status in a folder deeper than PATH_MAX: $(cat out err)"
cd "$work" && rm -rf "$work/deep-folder" 2>/dev/null

[ "$failed" = 0 ] && echo "every hostile run passed"
exit "$failed"
