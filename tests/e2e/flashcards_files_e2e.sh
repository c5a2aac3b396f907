#!/usr/bin/env bash
# The flashcard trainer's files in a real window: from the menu, a file of two cards is
# created, drilled and deleted, and choice 9 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"
source "$(dirname "$0")/flash_lib.sh"

e2e_pack
flash_start

# Choice 1: the heading in yellow on row 2, the name asked on row 16.
e2e_key "$E2E_WIN" 1
menu_wait_colour "$E2E_WIN" 224 16 256 16 "$FLASH_YELLOW" "create heading" 5
menu_wait_colour "$E2E_WIN" 32 240 256 16 "$FLASH_WHITE" "name question" 5
for line in words Word English si yes ja yes '*end'; do
  flash_line "$line"
  sleep 0.2
done
flash_menu_shown
expected=$'Word,English\r\nSI,YES\r\nJA,YES\r\n*END,*END\r\n'
printf '%s' "$expected" | cmp -s - "$E2E_DIR/WORDS.FCD" ||
  e2e_fail "WORDS.FCD holds $(od -c "$E2E_DIR/WORDS.FCD")"
e2e_log "a file of two cards created"

e2e_key "$E2E_WIN" 3
menu_wait_colour "$E2E_WIN" 200 0 256 16 "$FLASH_YELLOW" "drill title" 5
flash_line words
flash_line 1
flash_drill_yes 2
flash_menu_shown
e2e_log "the file drilled"

# Choice 4: the name, the confirmation naming WORDS.FCD on row 18, and Y.
e2e_key "$E2E_WIN" 4
menu_wait_colour "$E2E_WIN" 176 16 264 16 "$FLASH_YELLOW" "delete heading" 5
flash_line words
menu_wait_colour "$E2E_WIN" 152 272 400 16 "$FLASH_WHITE" "confirmation" 5
flash_line y
flash_menu_shown
[ ! -e "$E2E_DIR/WORDS.FCD" ] || e2e_fail "WORDS.FCD is still there"
e2e_log "the file deleted"

e2e_key "$E2E_WIN" 9
flash_back_in_menu
e2e_log "9 went back to the menu"
