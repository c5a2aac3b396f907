#!/usr/bin/env bash
# What showing the menu in a window costs, under a private X server without a GPU (as on CI
# and many desktops): the time from the start to the first picture, the processor time and
# resident memory while the pointer moves over the menu, at window scale 1 and 2, and the
# time from a pointer move onto an item to the frame that shows its highlight (min, median,
# max). Checks the first build's figures against the targets; other pack directories given
# are measured in the same run for comparison.
# Usage: bench/window_present.sh BUILD_DIR [MOVE_SECONDS] [SAMPLES] [OTHER_PACK_DIR...]
# KZO_WINDOW_SLACK multiplies the targets (a shared, loaded runner).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
move_s=${2:-5}
samples=${3:-15}
shift $(($# < 3 ? $# : 3))
slack=${KZO_WINDOW_SLACK:-1}
probe=$build/bench/window_probe
[ -x "$probe" ] && [ -x "$build/pack/KZOMENU.EXE" ] || {
  echo "window_present: no $probe or pack in $build (build first)" >&2
  exit 1
}
if [ -z "${WINDOW_PRESENT_X:-}" ]; then
  export WINDOW_PRESENT_X=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" bash "$0" "$build" "$move_s" "$samples" "$@"
fi
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# One run of the menu from a fresh copy of a pack at one window scale; the probe's figures.
measure() {
  local pack=$1 scale=$2 dir
  dir=$(mktemp -d /tmp/kzo-window.XXXXXX)
  cp -a "$pack"/. "$dir"/
  rm -f "$dir/KZOMENU.DAT"
  cp "$build/generated/KZOMENU.INS" "$dir/"
  # Items 1 and 2 of the list; the highlight is a cyan glyph in item 2's row.
  (cd "$dir" && KZO_WINDOW=0,0,$((640 * scale)),$((480 * scale)) \
    "$probe" KZOMENU "$move_s" "$samples" 150 88 150 104 40 96 250 16 55FFFF -- ./KZOMENU.EXE)
  rm -rf "$dir"
}

failed=0
check() {  # name value limit
  if awk -v v="$2" -v l="$3" -v s="$slack" 'BEGIN { exit !(v > l * s) }'; then
    echo "window_present: $1 $2 above the target $3 (x $slack)" >&2
    failed=1
  fi
}

for scale in 1 2; do
  for pack in "$build/pack" "$@"; do
    figures=$(measure "$pack" "$scale")
    echo "$pack, scale $scale: $(echo "$figures" | tr '\n' ';' | sed 's/;$//; s/;/; /g')"
    [ "$pack" = "$build/pack" ] || continue
    value() { echo "$figures" | awk -v n="$1" -v f="${2:-2}" '$1 == n { print $f }'; }
    check "first frame (ms)" "$(value first_frame_ms)" 80
    check "pointer moving, scale $scale (% of one core)" "$(value moving_cpu_percent)" \
      $((scale == 1 ? 5 : 12))
    check "resident memory (MiB)" "$(value resident_mib)" 25
    check "input to frame, max (ms)" "$(value input_to_frame_ms 4)" 16.7
  done
done
[ "$failed" = 0 ]
