#!/usr/bin/env bash
# The rose-curve show in a real window: the menu starts KZOFLOWR in its place, the rose shows
# on dark blue, its colours run on (a set every 0.22 s), the process takes little of the
# processor while they do, and F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

DARK_BLUE=000041  # attribute 0: blue 16
# The base colours of attributes 1-15, as shown; every set shows them in a rotated order.
BASE_COLOURS="FF0000 00FF00 0000FF 00FFFF FF00FF FFFF00 FFFFFF 000000 C30000 00C300 0000C3 00C3C3 C300C3 C3C300 C3C3C3"
cpu_limit=${FLOWER_CPU_LIMIT:-10}  # per cent of one core; a shared runner is noisy

base_colour() { [[ " $BASE_COLOURS " == *" $1 "* ]]; }

menu_start_program "Rose Curve Show" KZOFLOWR
e2e_wait_pixel "$E2E_WIN" 10 10 "$DARK_BLUE" "the dark blue background" 5
# The last pass starts at (540, 240) in attribute 4; the petals reach no further left than 100.
e2e_shot "$E2E_WIN" rose
first=$(e2e_pixel "$E2E_SHOT" 540 240)
base_colour "$first" || e2e_fail "the rose's start at (540,240) is $first (see $E2E_SHOT)"
e2e_expect_pixel "$E2E_SHOT" 90 240 "$DARK_BLUE" "left of the rose"
e2e_expect_pixel "$E2E_SHOT" 320 470 "$DARK_BLUE" "below the rose"
e2e_log "KZOFLOWR started in the menu's place with its rose, (540,240) in $first"

start=$SECONDS
while :; do
  e2e_shot "$E2E_WIN" turned
  now=$(e2e_pixel "$E2E_SHOT" 540 240)
  [ "$now" != "$first" ] && break
  [ $((SECONDS - start)) -ge 3 ] && e2e_fail "(540,240) still shows $first after 3 s"
  sleep 0.05
done
base_colour "$now" || e2e_fail "the rose's start at (540,240) turned to $now (see $E2E_SHOT)"
e2e_expect_pixel "$E2E_SHOT" 10 10 "$DARK_BLUE" "the background after a change"
e2e_log "the colours run on: (540,240) turned from $first to $now"

percent=$(e2e_cpu_percent "$menu_pid" 5)
e2e_log "while the colours run: $percent % of one core over 5 s"
awk -v p="$percent" -v l="$cpu_limit" 'BEGIN { exit !(p > l) }' &&
  e2e_fail "KZOFLOWR took $percent % of one core while its colours ran"
e2e_running "$menu_pid" || e2e_fail "KZOFLOWR ended while its colours ran"

menu_back_and_exit "$menu_pid"
