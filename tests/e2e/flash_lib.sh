# Helpers of the flashcard trainer's real-window tests, on top of lib.sh and menu_lib.sh
# (source those first).

FLASH_BLUE=0000C3
FLASH_WHITE=FFFFFF
FLASH_YELLOW=FFFF55
FLASH_LIGHT_BLUE=5555FF

# flash_start: the menu lists KZOFLASH alone and starts it in its place; the title shows,
# then the main menu. The menu's pid in MENU_PID.
flash_start() {
  menu_list "EXE|Flashcards|KZOFLASH"
  e2e_start KZOMENU.EXE
  menu_shown
  MENU_PID=$E2E_PID
  menu_click "$E2E_WIN" 150 88
  e2e_window KZOFLASH 10
  [ "$(xdotool getwindowpid "$E2E_WIN")" = "$MENU_PID" ] || e2e_fail "KZOFLASH is not in the menu's place"
  # The title on row 15 from column 26, white on the dark blue background.
  menu_wait_colour "$E2E_WIN" 200 224 232 16 "$FLASH_WHITE" "title" 5
  e2e_wait_pixel "$E2E_WIN" 4 4 "$FLASH_BLUE" "background"
  flash_menu_shown 6
}

# flash_menu_shown [TIMEOUT_S]: the main menu, its first choice in white on row 9.
flash_menu_shown() {
  menu_wait_colour "$E2E_WIN" 160 128 240 16 "$FLASH_WHITE" "main menu" "${1:-5}"
}

# flash_line TEXT: a typed line and Enter.
flash_line() {
  [ -z "$1" ] || e2e_type "$E2E_WIN" "$1"
  e2e_key "$E2E_WIN" Return
}

# flash_drill_yes N: N cards, each answered YES, then the closing screen and its key.
flash_drill_yes() {
  local card
  for card in $(seq "$1"); do
    # The card: the light blue frame around the blue box, the answer prompt in yellow.
    e2e_wait_pixel "$E2E_WIN" 80 80 "$FLASH_LIGHT_BLUE" "card frame $card"
    menu_wait_colour "$E2E_WIN" 248 384 112 16 "$FLASH_YELLOW" "answer prompt $card" 5
    e2e_shot "$E2E_WIN" "card$card"
    flash_line yes
    # Praise on row 29; the wipe ends with the answer side's title, English, on row 8.
    menu_wait_colour "$E2E_WIN" 216 448 184 16 "$FLASH_YELLOW" "praise $card" 5
    menu_wait_colour "$E2E_WIN" 152 112 24 16 "$FLASH_WHITE" "answer title $card" 5
  done
  # The closing screen: END OF DRILL on row 4, the key prompt on row 25.
  menu_wait_colour "$E2E_WIN" 264 48 96 16 "$FLASH_WHITE" "end of drill" 8
  menu_wait_colour "$E2E_WIN" 208 384 200 16 "$FLASH_WHITE" "key prompt" 5
  e2e_shot "$E2E_WIN" closing
  e2e_key "$E2E_WIN" space
}

# flash_back_in_menu: the menu is back in KZOFLASH's place; EXIT ends it.
flash_back_in_menu() {
  menu_shown
  [ "$(xdotool getwindowpid "$E2E_WIN")" = "$MENU_PID" ] || e2e_fail "the menu is not back in place"
  menu_click "$E2E_WIN" 500 420
  e2e_wait_exit "$MENU_PID" 8
  [ "$E2E_STATUS" = 0 ] || e2e_fail "the menu ended with status $E2E_STATUS"
}
