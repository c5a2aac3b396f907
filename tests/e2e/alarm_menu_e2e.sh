#!/usr/bin/env bash
# The alarm clock in a real window: the menu starts KZOALARM in its place, the clock runs in
# its house-shaped case, F2 takes an alarm time, F1 switches the alarm on, and F10 goes back
# to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

ALARM_BLUE=0000FF   # attribute 0: blue 63
ALARM_CASE=411C00   # attribute 6: red 16, green 7
ALARM_YELLOW=FFFF55 # the second hand
WHITE=FFFFFF

# cell_white PNG ROW COL: the white pixels of that text cell.
cell_white() { menu_cell_count "$1" "$2" "$3" "$WHITE"; }

menu_start_program "Alarm Clock" KZOALARM
e2e_wait_pixel "$E2E_WIN" 250 16 "$ALARM_CASE" "the case's flat top" 5
e2e_shot "$E2E_WIN" clock
e2e_expect_pixel "$E2E_SHOT" 245 16 "$ALARM_BLUE" "the roof's slope"
menu_wait_colour "$E2E_WIN" 150 70 340 340 "$ALARM_YELLOW" "second hand" 5
e2e_log "KZOALARM started in the menu's place, its hands moving"

e2e_key "$E2E_WIN" F2
# "At what time is the alarm to sound? " on row 1 of a cleared screen.
e2e_wait_pixel "$E2E_WIN" 250 16 "$ALARM_BLUE" "the cleared screen" 5
menu_wait_colour "$E2E_WIN" 0 0 280 16 "$WHITE" "prompt" 5
e2e_type "$E2E_WIN" "07:30"
e2e_key "$E2E_WIN" Return
e2e_wait_pixel "$E2E_WIN" 250 16 "$ALARM_CASE" "the clock screen again" 5
# " 07:30:00 " at row 2, column 36: blanks at 36 and 45, the eight characters between.
sleep 0.3
e2e_shot "$E2E_WIN" alarm-time
[ "$(cell_white "$E2E_SHOT" 2 36)" = 0 ] || e2e_fail "no blank before the alarm time"
[ "$(cell_white "$E2E_SHOT" 2 45)" = 0 ] || e2e_fail "no blank after the alarm time"
declare -A glyph
for col in $(seq 37 44); do
  glyph[$col]=$(cell_white "$E2E_SHOT" 2 "$col")
  [ "${glyph[$col]}" -gt 0 ] || e2e_fail "row 2, column $col of the alarm time is blank"
done
# 0 7 : 3 0 : 0 0: the same glyph where the same character stands, another where it differs.
for col in 41 43 44; do
  [ "${glyph[$col]}" = "${glyph[37]}" ] || e2e_fail "column $col is no 0 like column 37"
done
[ "${glyph[42]}" = "${glyph[39]}" ] || e2e_fail "columns 39 and 42 are not both colons"
for col in 38 39 40; do
  [ "${glyph[$col]}" != "${glyph[37]}" ] || e2e_fail "column $col looks like a 0"
done
# "ALARM  OFF": column 43 holds the O.
[ "$(cell_white "$E2E_SHOT" 1 43)" -gt 0 ] || e2e_fail "the state line does not read OFF"
e2e_log "07:30 set: 07:30:00 shown at row 2, column 36"

e2e_key "$E2E_WIN" F1
# "ALARM   ON": column 43 blank, the O in column 44.
start=$SECONDS
while :; do
  e2e_shot "$E2E_WIN" alarm-on
  [ "$(cell_white "$E2E_SHOT" 1 43)" = 0 ] && [ "$(cell_white "$E2E_SHOT" 1 44)" -gt 0 ] && break
  [ $((SECONDS - start)) -ge 5 ] && e2e_fail "F1 did not switch the alarm on (see $E2E_SHOT)"
  sleep 0.1
done
e2e_log "F1 switched the alarm on"

menu_back_and_exit "$menu_pid"
