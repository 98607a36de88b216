#!/usr/bin/env bash
# Runs one scenario:
#   run_scenario.sh BINARY CASE_FOLDER OUTPUT_FOLDER SAMPLE_FOLDER CFGTOOL FRAMETOOL
#
# The case folder holds:
#   command          the arguments, on one line; @CASE@ stands for the case
#                    folder, @OUT@ for the output folder (the working folder
#                    of the run, emptied first, into which every other file
#                    of the case folder is copied, so that a command names
#                    them by their own names; the built sample data set is
#                    copied into its folder sample/, so that sample/KW52 is
#                    a base name)
#   NAME.cfg.txt     (optional) a configuration source, built into NAME.CFG
#                    in the output folder before the run
#   NAME.frames.txt  (optional) a frame source, built into NAME.FRM and
#                    NAME.IND in the output folder before the run
#   stdin            (optional) the bytes of standard input; else /dev/null
#   terminal         (optional, empty) run with a terminal as standard input
#                    and output, through script(1)
#   expected-status  the exit status
#   expected-stdout  (optional) standard output, byte for byte
#   expected-stderr  (optional) standard error, byte for byte
#   expected/        (optional) files that the run must write into the
#                    output folder, byte for byte (same relative paths)
#   check            (optional) a bash script run in the output folder after
#                    the run, for what a byte-for-byte comparison cannot say
#                    (e.g. no snapshot of a trace holds a text); FRAMETOOL and
#                    CFGTOOL name the tools; a non-zero status fails the case
set -uo pipefail
binary=$1
case_dir=$2
out=$3
sample=$4
cfgtool=$5
frametool=$6

rm -rf "$out"
mkdir -p "$out"
# The runs keep their journals here, not in the user's state folder.
export XDG_STATE_HOME=$out/state
find "$case_dir" -mindepth 1 -maxdepth 1 ! -name 'expected*' ! -name command ! -name stdin ! -name terminal ! -name check \
  -exec cp -r {} "$out/" \;
cp -r "$sample" "$out/sample"
for source in "$case_dir"/*.cfg.txt; do
  [ -e "$source" ] || continue
  name=$(basename "$source" .cfg.txt)
  "$cfgtool" build "$source" "$out/$name.CFG" || { echo "cannot build $source"; exit 1; }
done
for source in "$case_dir"/*.frames.txt; do
  [ -e "$source" ] || continue
  name=$(basename "$source" .frames.txt)
  "$frametool" build "$source" "$out/$name" || { echo "cannot build $source"; exit 1; }
done
line=$(<"$case_dir/command")
line=${line//@CASE@/$case_dir}
line=${line//@OUT@/$out}
read -r -a arguments <<<"$line"
input=/dev/null
[ -f "$case_dir/stdin" ] && input=$case_dir/stdin

if [ -f "$case_dir/terminal" ]; then
  printf -v quoted '%q ' "$binary" "${arguments[@]}"
  (cd "$out" && script -qec "$quoted" /dev/null <"$input" >"$out/stdout" 2>"$out/stderr")
else
  (cd "$out" && "$binary" "${arguments[@]}" <"$input" >"$out/stdout" 2>"$out/stderr")
fi
status=$?

failed=0
expected_status=$(<"$case_dir/expected-status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
compare() {  # expected actual
  if ! cmp -s "$1" "$2"; then
    echo "--- $2 differs from $1:"
    diff -u --text "$1" "$2" | cat -A | head -60
    failed=1
  fi
}
[ -f "$case_dir/expected-stdout" ] && compare "$case_dir/expected-stdout" "$out/stdout"
[ -f "$case_dir/expected-stderr" ] && compare "$case_dir/expected-stderr" "$out/stderr"
if [ -d "$case_dir/expected" ]; then
  while IFS= read -r -d '' file; do
    relative=${file#"$case_dir/expected/"}
    if [ -f "$out/$relative" ]; then
      compare "$file" "$out/$relative"
    else
      echo "--- $out/$relative was not written"
      failed=1
    fi
  done < <(find "$case_dir/expected" -type f -print0)
fi
if [ -f "$case_dir/check" ]; then
  if ! (cd "$out" && FRAMETOOL=$frametool CFGTOOL=$cfgtool bash "$case_dir/check"); then
    echo "--- $case_dir/check failed"
    failed=1
  fi
fi
if [ "$failed" != 0 ]; then
  echo "standard error of the run:"
  cat "$out/stderr"
fi
exit "$failed"
