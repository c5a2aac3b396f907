#!/usr/bin/env bash
# The winter scene in a real window: the menu starts KZOXMAS in its place, the banner and the
# bright sky show, the sky darkens within 10 s, the process holds its memory and takes little
# of the processor while it snows (over $XMAS_SPAN_S seconds, 10 by default), and F10 goes
# back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

BANNER_RED=AA0000  # attribute 4, standard
CELL_WHITE=FFFFFF  # attribute 0 of the scene
TREE_GREEN=00AA00
span_s=${XMAS_SPAN_S:-10}
cpu_limit=${XMAS_CPU_LIMIT:-10}  # per cent of one core; a shared runner is noisy
rss_growth_limit_kb=1024

# The process's resident size in kB.
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

menu_start_program "Winter Scene" KZOXMAS
# The banner is the scene's last drawing; the sky is bright until the first steps.
e2e_wait_pixel "$E2E_WIN" 190 440 "$BANNER_RED" "the banner's lower bar" 5
e2e_shot "$E2E_WIN" scene
e2e_expect_pixel "$E2E_SHOT" 200 420 "$CELL_WHITE" "a blank cell of the greeting"
e2e_expect_pixel "$E2E_SHOT" 320 200 "$TREE_GREEN" "the tree"
sky=$(e2e_pixel "$E2E_SHOT" 10 10)
[ "${sky:0:4}" = 0000 ] && [ "$((16#${sky:4:2}))" -ge $((16#E0)) ] ||
  e2e_fail "the sky at (10,10) is $sky, not bright blue (see $E2E_SHOT)"
e2e_log "KZOXMAS started in the menu's place with its banner under a bright sky"

# A step every 0.22 s lowers the blue a level: 20 levels take under 5 s.
start=$SECONDS
while :; do
  e2e_shot "$E2E_WIN" sky
  sky=$(e2e_pixel "$E2E_SHOT" 10 10)
  [ "${sky:0:4}" = 0000 ] && [ "$((16#${sky:4:2}))" -le $((16#B0)) ] && break
  [ $((SECONDS - start)) -ge 10 ] && e2e_fail "the sky at (10,10) is still $sky after 10 s"
  sleep 0.2
done
e2e_log "the sky darkened to $sky"

# From here it only snows: its memory and processor time are measured over the span.
rss_before=$(rss_kb "$menu_pid")
percent=$(e2e_cpu_percent "$menu_pid" "$span_s")
rss_after=$(rss_kb "$menu_pid")
e2e_running "$menu_pid" || e2e_fail "KZOXMAS ended while it snowed"
e2e_log "over ${span_s} s: $percent % of one core, resident $rss_before kB then $rss_after kB"
awk -v p="$percent" -v l="$cpu_limit" 'BEGIN { exit !(p > l) }' &&
  e2e_fail "KZOXMAS took $percent % of one core while it snowed"
[ $((rss_after - rss_before)) -le "$rss_growth_limit_kb" ] ||
  e2e_fail "KZOXMAS grew from $rss_before kB to $rss_after kB while it snowed"
e2e_shot "$E2E_WIN" snow

menu_back_and_exit "$menu_pid"
