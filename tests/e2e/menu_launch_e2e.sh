#!/usr/bin/env bash
# Starting from the menu: an "EXE" item in place of the menu, back with F10 to a menu that
# reads its list again; a "BAT" item as a child, after which the menu starts afresh; a "KZO"
# item through the pack's batch file.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

menu_fresh_pack
e2e_install e2e_menu_child TESTPROG.EXE
e2e_file WRITE.BAT 'echo written > WRITTEN.TXT
'
items=("EXE|Test Program|TESTPROG" "BAT|Write A File|WRITE" "KZO|Through The Batch File|TESTPROG")
menu_list "${items[@]}"
e2e_start KZOMENU.EXE
menu_shown
menu_pid=$E2E_PID

# "EXE": the description alone for a second, then the program in the menu's place.
menu_click "$E2E_WIN" 150 88
menu_wait_colour "$E2E_WIN" 264 224 96 16 "$MENU_CYAN" "description on row 15" 3
e2e_window TESTPROG 10
[ "$(xdotool getwindowpid "$E2E_WIN")" = "$menu_pid" ] || e2e_fail "the program is not in the menu's place"
e2e_wait_pixel "$E2E_WIN" 4 4 "$TEST_RED" "the program's screen"
# While it runs the list changes; the menu must read it again when it comes back.
menu_list "${items[@]}" "EXE|Added While Away|TESTPROG"
e2e_key "$E2E_WIN" F10
menu_shown
menu_wait_colour "$E2E_WIN" 88 "$(menu_item_row 4)" 200 16 "$MENU_WHITE" "item read again"

e2e_log "EXE item: in place, back with F10"
# "BAT": run as a child, then the menu afresh.
menu_click "$E2E_WIN" 150 104
for _ in $(seq 50); do [ -f "$E2E_DIR/WRITTEN.TXT" ] && break; sleep 0.1; done
[ -f "$E2E_DIR/WRITTEN.TXT" ] || e2e_fail "the batch item did not run"
menu_shown

e2e_log "BAT item: run as a child"
# "KZO": through KZOBAT.BAT; the program runs as a child and the menu comes back after it.
menu_click "$E2E_WIN" 150 120
e2e_window TESTPROG 10
child=$(xdotool getwindowpid "$E2E_WIN")
[ "$child" != "$menu_pid" ] || e2e_fail "the batch file's program runs in the menu's place"
e2e_wait_pixel "$E2E_WIN" 4 4 "$TEST_RED" "the program's screen"
e2e_key "$E2E_WIN" q
menu_shown

menu_click "$E2E_WIN" 500 420
e2e_wait_exit "$menu_pid" 8
[ "$E2E_STATUS" = 0 ] || e2e_fail "the menu ended with status $E2E_STATUS"
e2e_log "EXE in place and back with F10, BAT and KZO as children, the menu afresh each time"
