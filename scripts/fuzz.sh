#!/usr/bin/env bash
# Builds the fuzz harnesses with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz, runs every harness for SECONDS
# (default 60), at most 6 side by side, starting from its committed corpus
# (tests/fuzz/corpus/<harness>/), and prints for each: executions,
# executions per second, coverage (libFuzzer's cov and ft) and findings.
# Findings (crash-*, timeout-*, oom-*, leak-*) are kept in
# build/fuzz/findings/<harness>/; the exit status is 1 when there is one.
#
#   scripts/fuzz.sh [SECONDS]
#
# FUZZ_JOBS sets how many harnesses run at once (at most 6).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-6}
if [ "$jobs" -gt 6 ]; then
  jobs=6
fi

scripts/install-deps.sh clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERIMONT_FUZZ=ON -DVERIMONT_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target fuzzers -j "$jobs"

work=build/fuzz/fuzzing
rm -rf "$work" build/fuzz/findings
mkdir -p "$work" build/fuzz/findings

harnesses=()
for source in tests/fuzz/*_fuzz.cpp; do
  harnesses+=("$(basename "$source" _fuzz.cpp)")
done

# One harness: a fresh working corpus seeded from the committed one, so
# that the committed corpus changes only by hand (see the README).
# The harnesses' temporary drive folders live in memory.
if [ -d /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
fuzz_one() {
  local harness=$1
  local corpus=$work/$harness/corpus
  local findings=build/fuzz/findings/$harness
  # Inputs stay small, but a screen image needs its 16391 bytes.
  local max_len=4096
  case $harness in
    picture | pictool_round_trip) max_len=16500 ;;
  esac
  mkdir -p "$corpus" "$findings"
  cp tests/fuzz/corpus/"$harness"/* "$corpus"/ 2>/dev/null || true
  build/fuzz/tests/fuzz/"$harness"_fuzz "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$findings"/ \
    >"$work/$harness/log" 2>&1 || true
}

running=0
for harness in "${harnesses[@]}"; do
  fuzz_one "$harness" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

# libFuzzer's final statistics: stat::number_of_executed_units,
# stat::average_exec_per_sec; coverage from its last status line.
stat() {
  sed -n "s/^stat::$2: *//p" "$work/$1/log" | tail -1
}
status=0
printf '%-22s %12s %10s %8s %8s  %s\n' harness execs execs/s cov ft findings
for harness in "${harnesses[@]}"; do
  log=$work/$harness/log
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  findings=$(find build/fuzz/findings/"$harness" -type f | wc -l)
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |deadly signal|ERROR: libFuzzer' "$log"; then
    findings=$((findings > 0 ? findings : 1))
  fi
  printf '%-22s %12s %10s %8s %8s  %s\n' "$harness" "$(stat "$harness" number_of_executed_units)" \
    "$(stat "$harness" average_exec_per_sec)" "${cov:-?}" "${ft:-?}" "$findings"
  if [ "$findings" -gt 0 ]; then
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "Findings in build/fuzz/findings/; logs in $work/<harness>/log" >&2
fi
exit "$status"
