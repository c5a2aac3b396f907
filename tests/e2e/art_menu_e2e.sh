#!/usr/bin/env bash
# The pattern show in a real window: the menu starts KZOART in its place, the quilt shows
# with its grey lines, mirrored left to right, its colours change within a few seconds, the
# process takes little of the processor while they do, and F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

GREY=C3C3C3  # the lines: attribute 7 at (48, 48, 48)
cpu_limit=${ART_CPU_LIMIT:-10}  # per cent of one core; a shared runner is noisy

# Pixels of a colour in a whole screenshot; pixels that differ between two.
count_colour() { e2e_count_colour "$1" 0 0 "$(identify -format %w "$1")" "$(identify -format %h "$1")" "$2"; }
differing() { { compare -metric AE "$1" "$2" null: 2>&1 || true; } | awk '{print int($1)}'; }

menu_start_program "Pattern Show" KZOART
# The quilt is drawn in a moment; its lines and edges make up a sixth of the screen or more.
start=$SECONDS
while :; do
  e2e_shot "$E2E_WIN" quilt
  grey=$(count_colour "$E2E_SHOT" "$GREY")
  [ "$grey" -ge 50000 ] && break
  [ $((SECONDS - start)) -ge 5 ] && e2e_fail "only $grey grey pixels after 5 s (see $E2E_SHOT)"
  sleep 0.1
done
quilt=$E2E_SHOTS/quilt-kept.png
cp "$E2E_SHOT" "$quilt"
for point in "8 8" "100 37" "250 200" "317 130"; do
  read -r x y <<< "$point"
  left=$(e2e_pixel "$quilt" "$x" "$y")
  right=$(e2e_pixel "$quilt" $((639 - x)) "$y")
  [ "$left" = "$right" ] || e2e_fail "($x,$y) shows $left, its mirror image $right (see $quilt)"
done
e2e_log "KZOART started in the menu's place with its quilt ($grey grey pixels)"

# The colour cycle begins 3 s after the quilt, a change every 0.275 s.
start=$SECONDS
while :; do
  sleep 0.25
  e2e_shot "$E2E_WIN" cycle
  changed=$(differing "$quilt" "$E2E_SHOT")
  [ "$changed" -gt 0 ] && break
  [ $((SECONDS - start)) -ge 8 ] && e2e_fail "the quilt's colours are unchanged after 8 s"
done
e2e_log "the colours change: $changed pixels differ from the quilt"

percent=$(e2e_cpu_percent "$menu_pid" 5)
e2e_log "while the colours change: $percent % of one core over 5 s"
awk -v p="$percent" -v l="$cpu_limit" 'BEGIN { exit !(p > l) }' &&
  e2e_fail "KZOART took $percent % of one core while its colours changed"
e2e_running "$menu_pid" || e2e_fail "KZOART ended while its colours changed"

menu_back_and_exit "$menu_pid"
