#!/usr/bin/env bash
# The flashcard trainer in a real window: the menu starts KZOFLASH in its place, a file of two
# cards is drilled with right answers to the closing screen, and F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"
source "$(dirname "$0")/flash_lib.sh"

e2e_pack
# Both cards have the answer YES, whichever the drill asks first.
e2e_file WORDS.FCD $'Word,English\r\nSI,YES\r\nJA,YES\r\n*END,*END\r\n'
flash_start
e2e_log "KZOFLASH started in the menu's place, title then menu"

e2e_key "$E2E_WIN" 3
menu_wait_colour "$E2E_WIN" 200 0 256 16 "$FLASH_YELLOW" "drill title" 5
flash_line words
flash_line 1
flash_drill_yes 2
e2e_log "two cards drilled to the closing screen"

flash_menu_shown
# F10 in the menu's key wait: the program leaves once a key has ended the wait.
e2e_key "$E2E_WIN" F10 x
flash_back_in_menu
e2e_log "F10 went back to the menu"
