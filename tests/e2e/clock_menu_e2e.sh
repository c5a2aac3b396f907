#!/usr/bin/env bash
# The digital clock in a real window: the menu starts KZOCLOCK in its place, the block digits
# stand on the dark green screen with the small time text above them, the colon blinks, and
# F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

CLOCK_GREEN=004100  # attribute 0: green 16
CLOCK_LIT=55FF55    # attribute 10, the standard light green
WHITE=FFFFFF

# cell_white PNG ROW COL: the white pixels of that text cell.
cell_white() { menu_cell_count "$1" "$2" "$3" "$WHITE"; }
# colon_lit PNG: the lit pixels of the colon's upper box.
colon_lit() { menu_count "$1" 275 190 21 21 "$CLOCK_LIT"; }

menu_start_program "Digital Clock" KZOCLOCK
e2e_wait_pixel "$E2E_WIN" 120 240 "$CLOCK_GREEN" "the dark green between cells 1 and 2" 5
# Cell 4, x 470 to 569, holds the last digit of the minutes, whichever it is.
menu_wait_colour "$E2E_WIN" 470 25 100 439 "$CLOCK_LIT" "digit in cell 4" 5
e2e_log "KZOCLOCK started in the menu's place, a digit lit in cell 4"

# "HH:MM:SS" at row 1, column 38 (a blank in column 38 for hours 1 to 9 after noon).
e2e_shot "$E2E_WIN" small-text
[ "$(cell_white "$E2E_SHOT" 1 37)" = 0 ] || e2e_fail "column 37 is not blank (see $E2E_SHOT)"
[ "$(cell_white "$E2E_SHOT" 1 46)" = 0 ] || e2e_fail "column 46 is not blank (see $E2E_SHOT)"
declare -A glyph
for col in $(seq 39 45); do
  glyph[$col]=$(cell_white "$E2E_SHOT" 1 "$col")
  [ "${glyph[$col]}" -gt 0 ] || e2e_fail "row 1, column $col of the time is blank (see $E2E_SHOT)"
done
[ "${glyph[40]}" = "${glyph[43]}" ] || e2e_fail "columns 40 and 43 are not both colons"
e2e_log "the small time text stands at row 1, column 38"

# The colon changes once a second: both states within three seconds.
seen_lit=0 seen_dark=0 start=$SECONDS
while [ "$seen_lit" = 0 ] || [ "$seen_dark" = 0 ]; do
  e2e_shot "$E2E_WIN" colon
  lit=$(colon_lit "$E2E_SHOT")
  [ "$lit" -gt 0 ] && seen_lit=1
  [ "$lit" = 0 ] && seen_dark=1
  [ $((SECONDS - start)) -ge 4 ] && e2e_fail "the colon does not blink (lit $seen_lit, dark $seen_dark)"
  sleep 0.2
done
e2e_log "the colon blinks"

menu_back_and_exit "$menu_pid"
