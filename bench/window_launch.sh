#!/usr/bin/env bash
# Launch to first frame of the window, over 20 launches each with a working
# audio device (SDL's disk driver) and with a sound library but no device
# (ALSA on a machine without a sound card): the median and the 95th
# percentile in milliseconds. Needs Xvfb (scripts/install-deps.sh).
#
# Usage: bench/window_launch.sh VERIMONT
set -euo pipefail
if [ -z "${VERIMONT_UNDER_XVFB:-}" ]; then
  VERIMONT_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" "$0" "$@"
fi
verimont=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '.declare\nPAUSE "1"\n' >"$work/first.run"
launches=${VERIMONT_BENCH_LAUNCHES:-20}
for audio in disk alsa; do
  for _ in $(seq "$launches"); do
    start=$(date +%s%N)
    SDL_AUDIODRIVER=$audio SDL_DISKAUDIOFILE=/dev/null VERIMONT_WINDOW_TIMING=1 \
      "$verimont" --video=sdl --clock=real --run="$work/first.run" >/dev/null 2>"$work/stderr" || true
    shown=$(sed -n 's/^window: first frame at \([0-9]*\) us.*/\1/p' "$work/stderr")
    echo $(((shown * 1000 - start) / 1000000))
  done | sort -n >"$work/$audio"
  awk -v audio="$audio" '{ v[NR] = $1 } END {
    printf "audio %s: launch to first frame median %d ms, p95 %d ms, max %d ms over %d launches\n",
      audio, v[int((NR + 1) / 2)], v[int(NR * 0.95 + 0.999)], v[NR], NR }' "$work/$audio"
done
