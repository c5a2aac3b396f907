#!/usr/bin/env bash
# The sea battle in a real window: the menu starts KZOSEA in its place, a few clicks place a
# ship on the own grid, and F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

SEA_YELLOW=FFFF55

menu_start_program "Sea Battle" KZOSEA
# The title on row 1 from column 33, then the placement's message on row 29.
menu_wait_colour "$E2E_WIN" 256 0 112 16 "$SEA_YELLOW" "title" 5
menu_wait_colour "$E2E_WIN" 0 448 200 16 "$SEA_YELLOW" "placement message" 5
e2e_log "KZOSEA started in the menu's place"

# B1, the type at start, on squares (1,1) to (4,1): each click prints the code in its cell
# (text row 5, columns 3x - 1 and 3x).
for x in 1 2 3 4; do
  menu_click "$E2E_WIN" $((24 * x - 12)) 72
  menu_wait_colour "$E2E_WIN" $((24 * x - 16)) 64 16 16 "$SEA_YELLOW" "B1 in square $x" 3
done
e2e_shot "$E2E_WIN" placed
e2e_log "a ship placed with four clicks"

menu_back_and_exit "$menu_pid"
