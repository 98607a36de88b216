#!/usr/bin/env bash
# The window against headless on the same run: CPU per full-screen change
# (300 changes, each on a key of a key script 30 ms after the last), peak
# memory, and launch to first frame. Needs Xvfb (scripts/install-deps.sh).
#
# Usage: bench/window_changes.sh VERIMONT [WINDOW OPTIONS...]
#   e.g. bench/window_changes.sh build/release/verimont --scale=1
#        bench/window_changes.sh build/release/verimont --fullscreen
# The virtual display is 1920x1200 (VERIMONT_BENCH_SCREEN to change it).
set -euo pipefail
if [ -z "${VERIMONT_UNDER_XVFB:-}" ]; then
  screen=${VERIMONT_BENCH_SCREEN:-1920x1200x24}
  VERIMONT_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$0" "$@"
fi
verimont=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
changes=300
{
  echo '.declare'
  for i in $(seq "$changes"); do
    echo 'WAITKY "1,X,N"'
    echo "BOX \"0,0,24,79,$((i % 2 + 1))\""
  done
} >"$work/changes.run"
for _ in $(seq "$changes"); do echo '"x" WAIT 3cs'; done >"$work/keys.txt"
export SDL_AUDIODRIVER=dummy

# CPU seconds (user + sys) and peak memory of one run.
measure() {
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$verimont" --clock=real --keys="$work/keys.txt" \
    --run="$work/changes.run" "$@" >/dev/null 2>"$work/stderr" || true
  read -r user sys peak <"$work/time"
  echo "$user $sys $peak"
}
# Five runs of each, in turn; the medians.
runs=${VERIMONT_BENCH_RUNS:-5}
for _ in $(seq "$runs"); do
  read -r hu hs hpeak < <(measure --video=none)
  read -r wu ws wpeak < <(measure --video=sdl "$@")
  echo "$hu $hs $hpeak $wu $ws $wpeak"
done >"$work/runs"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
headless_cpu=$(awk '{ print $1 + $2 }' "$work/runs" | median)
window_cpu=$(awk '{ print $4 + $5 }' "$work/runs" | median)
headless_peak=$(awk '{ print $3 }' "$work/runs" | median)
window_peak=$(awk '{ print $6 }' "$work/runs" | median)
awk -v h="$headless_cpu" -v w="$window_cpu" -v n="$changes" -v hp="$headless_peak" -v wp="$window_peak" \
  -v runs="$runs" 'BEGIN { printf "CPU per full-screen change: %.3f ms (medians of %d runs: window %.2f s, headless %.2f s, %d changes); peak memory: window %.1f MB, headless %.1f MB\n", (w - h) * 1000 / n, runs, w, h, n, wp / 1024, hp / 1024 }'
