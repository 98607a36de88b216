#!/usr/bin/env bash
# Journalled sessions of the real program, headless: resumed from a journal
# cut at every byte of its last record, resumed on the host's clock with the
# time away not counted, the unfinished session mentioned at a normal start,
# and odd journals (another data set's, not a journal, too large, one that
# leads elsewhere since the data set changed) set aside as .old with the
# session starting afresh.
#
# Usage: sessions.sh VERIMONT BASENAME WORKDIR
set -euo pipefail
verimont=$(realpath "$1")
work=$3/journal-sessions
rm -rf "$work"
mkdir -p "$work/data" "$work/runs"
cp "$2".* "$work/data/"
base_name=$(basename "$2")
data=$work/data/$base_name
export XDG_STATE_HOME=$work/state
journals=$XDG_STATE_HOME/verimont

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# run NAME [ARGUMENTS...] <stdin: the run's dump is runs/NAME.txt/.attr, its
# standard error runs/NAME.err; the status is not checked.
run() {
  local name=$1
  shift
  "$verimont" --video=none --dump="$work/runs/$name" "$@" >"$work/runs/$name.out" \
    2>"$work/runs/$name.err" || true
}
same_screen() {  # A B
  cmp -s "$work/runs/$1.txt" "$work/runs/$2.txt" && cmp -s "$work/runs/$1.attr" "$work/runs/$2.attr"
}
journal() { ls "$journals"/"$base_name"-*.keys; }

# Into the timed test's first sheet: three marks and the time shown.
printf '2\rA\rB\rT\rC\r' | run made --clock=virtual "$data"
whole=$(journal)
[ "$(grep -c '# at ' "$whole")" = 10 ] || fail "the journal holds $(grep -c '# at ' "$whole") keys, not 10"
grep -q '^# finished' "$whole" && fail "a session whose input ran out is marked finished"
cp "$whole" "$work/whole.keys"

# A journal cut anywhere in its last record resumes to the key before it.
last_start=$(($(head -n -1 "$work/whole.keys" | wc -c)))
size=$(wc -c <"$work/whole.keys")
head -c "$last_start" "$work/whole.keys" >"$whole"
run before-last --clock=virtual --resume </dev/null
cp "$work/whole.keys" "$whole"
run all --clock=virtual --resume </dev/null
same_screen before-last all && fail "the last key changes nothing: the cut test would show nothing"
for ((cut = last_start; cut < size; cut++)); do
  head -c "$cut" "$work/whole.keys" >"$whole"
  run cut --clock=virtual --resume </dev/null
  same_screen cut before-last || fail "cut at byte $cut of $size: not the screen before the last key"
done

# Resumed on the host's clock, the 1988 session goes on from its own last
# reading: the time away (decades) does not count, and the minutes left are
# those of a run that never stopped.
cp "$work/whole.keys" "$whole"
printf 'D\r' | run resumed-live --resume
printf '2\rA\rB\rT\rC\rD\r' | run never-stopped --clock=virtual --no-journal "$data"
same_screen resumed-live never-stopped || fail "the resumed session differs from one never stopped"
grep -q 'TIME REMAINING: *30' "$work/runs/resumed-live.txt" ||
  fail "no 30 minutes left after resuming: $(grep -a 'TIME' "$work/runs/resumed-live.txt")"
grep -q "resumed: 10 keys replayed" "$work/runs/resumed-live.err" || fail "no note of the replay"
[ "$(grep -c '# at ' "$whole")" = 12 ] || fail "the resumed session's keys are not appended"
cp "$whole" "$work/resumed.keys"

# Extended time is the session's: resumed without --time-factor, or with
# another, the session goes on with the factor it started with.
rm -f "$whole"
printf '2\rA\r' | run extended --clock=virtual --time-factor=1.5 "$data"
grep -qx '# time factor 1.5' "$whole" || fail "the journal does not keep the time factor"
for other in "" --time-factor=2; do
  run extended-resumed --clock=virtual --resume $other "$data" </dev/null
  grep -qF "the session goes on with the time factor it started with (1.5)" \
    "$work/runs/extended-resumed.err" || fail "resumed with '$other': $(cat "$work/runs/extended-resumed.err")"
done
run extended-same --clock=virtual --resume --time-factor=1.5 "$data" </dev/null
grep -q "time factor" "$work/runs/extended-same.err" &&
  fail "resumed with its own factor: $(cat "$work/runs/extended-same.err")"
cp "$work/resumed.keys" "$whole"

# A timed test interrupted in its last section keeps its results once
# resumed, and only once (the replay computes nothing it kept before).
rm -f "$whole"
f4='\0\x3e'
printf "2\rA\rT\rB\rC\rD\r$f4$f4$f4$f4$f4" |
  run interrupted-test --clock=virtual --results="$work/results" "$data"
printf "$f4"'1\r       \0\x44' |
  run interrupted-test-resumed --clock=virtual --resume --results="$work/results" "$data"
[ "$(ls "$work/results" 2>/dev/null | grep -c '\.json$')" = 1 ] ||
  fail "the resumed timed test kept $(ls "$work/results" 2>/dev/null | grep -c '\.json$') results files, not 1"
cp "$work/resumed.keys" "$whole"

# Two sessions of one data set: what the first one's first key replaces is
# what is there then. A starts with no journal there and waits; B leaves an
# unfinished session; A's first key keeps B's as .old instead of deleting it.
rm -f "$whole" "$whole.old"
mkfifo "$work/a-keys"
run session-a --clock=virtual --trace="$work/a-trace" "$data" <"$work/a-keys" &
a=$!
exec 3>"$work/a-keys"
# Its trace's first snapshot: A waits for its first key.
for _ in $(seq 200); do
  ls "$work/a-trace" 2>/dev/null | grep -q '\.txt$' && break
  sleep 0.05
done
printf '2\rA\rB\r' | run session-b --clock=virtual "$data"
cp "$whole" "$work/session-b.keys"
printf '1\r' >&3
exec 3>&-
wait "$a"
cmp -s "$whole.old" "$work/session-b.keys" ||
  fail "the other session's unfinished journal was not kept: $(cat "$work/runs/session-a.err")"
rm -f "$work/a-keys"
cp "$work/resumed.keys" "$whole"

# A normal start says an unfinished session is there; its first key keeps
# the old one as .old.
printf '1\r' | run notice --clock=virtual "$data"
grep -qF "an unfinished session of $base_name from 1988-01-05 15:04: verimont --resume to go on" \
  "$work/runs/notice.err" || fail "no notice: $(cat "$work/runs/notice.err")"
cmp -s "$whole.old" "$work/resumed.keys" || fail "the unfinished session was not kept as .old"
printf '\0\x44' | run finished --clock=virtual --no-journal "$data"
printf '\0\x44' | run finishing --clock=virtual "$data"
tail -n 1 "$whole" | grep -qx '# finished' || fail "F10 did not finish the journal"
# A resumed session whose journal's own last key ends it finishes it.
sed -i '$d' "$whole"
run refinished --clock=virtual --resume </dev/null
tail -n 1 "$whole" | grep -qx '# finished' ||
  fail "the replay's last key ended the session, the journal unfinished: $(tail -n 1 "$whole")"
run nothing-to-resume --clock=virtual --resume "$data" </dev/null
grep -q "no unfinished session of $base_name to resume: starting afresh" \
  "$work/runs/nothing-to-resume.err" || fail "resuming a finished session: $(cat "$work/runs/nothing-to-resume.err")"

# Odd journals: each set aside as .old with a message, the session afresh.
odd() {  # NAME EXPECTED_MESSAGE: the journal now in place
  local name=$1 message=$2 kept
  kept=$(mktemp)
  cp "$whole" "$kept"
  rm -f "$whole.old"
  printf '2\r' | run "$name" --clock=virtual --resume "$data"
  grep -qF "$message" "$work/runs/$name.err" || fail "$name: $(cat "$work/runs/$name.err")"
  grep -qF "kept as $whole.old" "$work/runs/$name.err" || fail "$name: not kept: $(cat "$work/runs/$name.err")"
  cmp -s "$kept" "$whole.old" || fail "$name: the .old is not the journal"
  grep -q 'SECTION I' "$work/runs/$name.txt" || fail "$name: the session did not start afresh"
  rm -f "$kept"
}
sed "s|^# data set .*|# data set /elsewhere/$base_name|" "$work/whole.keys" >"$whole"
odd other-data-set "is of another data set (/elsewhere/$base_name)"
printf 'not a journal\n' >"$whole"
odd not-a-journal ":1: not a verimont journal"
{ cat "$work/whole.keys"; head -c 1100000 /dev/zero | tr '\0' '#'; } >"$whole"
odd too-large "is larger than 1048576 bytes"
# The data set changed since: a text of its main menu reads otherwise.
cp "$work/whole.keys" "$whole"
cp -r "$work/data" "$work/data-before"
grep -q "question by question" "$data.FRM" || fail "no text to change in the frame file"
sed -i "s/question by question/question to question/" "$data.FRM"
odd diverged "no longer leads where it did"
rm -rf "$work/data" && mv "$work/data-before" "$work/data"
echo "journalled sessions: ok"
