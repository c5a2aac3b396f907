#!/usr/bin/env bash
# A fresh pack: the menu fills its list from the first-run list, shows the pack's programs,
# and EXIT ends it with the thank-you screen.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

menu_fresh_pack
records=$(($(stat -c %s "$E2E_DIR/KZOMENU.INS") / 48))
e2e_start KZOMENU.EXE
menu_shown
[ ! -e "$E2E_DIR/KZOMENU.INS" ] || e2e_fail "the first-run list is still there"
[ "$(stat -c %s "$E2E_DIR/KZOMENU.DAT")" = $(((records + 1) * 48)) ] ||
  e2e_fail "the list file does not hold the header and $records items"

e2e_shot "$E2E_WIN" menu
for row in $(seq 1 "$records"); do
  [ "$(menu_count "$E2E_SHOT" 40 "$(menu_item_row "$row")" 250 16 "$MENU_WHITE")" -gt 0 ] ||
    e2e_fail "item $row is not on the menu (see $E2E_SHOT)"
done
[ "$(menu_count "$E2E_SHOT" 40 "$(menu_item_row $((records + 1)))" 250 16 "$MENU_WHITE")" = 0 ] ||
  e2e_fail "an item beyond the first-run list is shown (see $E2E_SHOT)"
e2e_expect_pixel "$E2E_SHOT" 4 4 "$MENU_BLUE" "the background"

menu_click "$E2E_WIN" 500 420
menu_wait_colour "$E2E_WIN" 176 224 288 16 "$MENU_CYAN" "thank-you line" 3
e2e_shot "$E2E_WIN" thanks
e2e_wait_exit "$E2E_PID" 8
[ "$E2E_STATUS" = 0 ] || e2e_fail "the menu ended with status $E2E_STATUS"
e2e_log "first run filled the list of $records programs; EXIT thanked and ended"
