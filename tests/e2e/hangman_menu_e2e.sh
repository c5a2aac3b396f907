#!/usr/bin/env bash
# Hangman in a real window: the menu starts KZOHNGMN in its place, a name is typed, "(N)o"
# is clicked for a word from the list, the wait for a guess costs almost no processor time, two
# letters are clicked off the alphabet row, and F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

HANGMAN_BLUE=0000FF  # attribute 0: blue 63
HANGMAN_WHITE=FFFFFF
HANGMAN_YELLOW=FFFF55
HANGMAN_GREY=AAAAAA
cpu_limit=${HANGMAN_CPU_LIMIT:-5}  # per cent of one core; a shared runner is noisy

# letter_gone N: screenshots until letter number N of the alphabet row (row 2, column
# 2N + 12) has left it: no white or yellow pixel in its cell.
letter_gone() {
  local x=$((8 * (2 * $1 + 11))) start=$SECONDS
  while :; do
    e2e_shot "$E2E_WIN" letter
    [ "$(menu_count "$E2E_SHOT" "$x" 16 8 16 "$HANGMAN_WHITE")" = 0 ] &&
      [ "$(menu_count "$E2E_SHOT" "$x" 16 8 16 "$HANGMAN_YELLOW")" = 0 ] && return 0
    [ $((SECONDS - start)) -ge 5 ] && e2e_fail "letter $1 still on the row (see $E2E_SHOT)"
    sleep 0.05
  done
}

menu_start_program "Hangman" KZOHNGMN
# The title on row 2 from column 33, then the name's line on row 5.
menu_wait_colour "$E2E_WIN" 256 16 104 16 "$HANGMAN_YELLOW" "title" 5
menu_wait_colour "$E2E_WIN" 0 64 176 16 "$HANGMAN_WHITE" "name prompt" 5
e2e_expect_pixel "$E2E_SHOT" 4 4 "$HANGMAN_BLUE" "the background"
e2e_log "KZOHNGMN started in the menu's place, asking for the name"

e2e_type "$E2E_WIN" "Ann"
e2e_key "$E2E_WIN" Return
# "(N)o" lit on row 7 from column 47, the pointer put on it.
menu_wait_colour "$E2E_WIN" 368 96 32 16 "$HANGMAN_YELLOW" "lit (N)o" 5
e2e_log "the word-source question with (N)o lit"
# The question polls the mouse and the keyboard too; left alone it costs almost nothing.
percent=$(e2e_cpu_percent "$menu_pid" 3)
e2e_log "waiting for the answer: $percent % of one core"
awk -v p="$percent" -v l="$cpu_limit" 'BEGIN { exit !(p > l) }' &&
  e2e_fail "waiting for the answer took $percent % of one core (limit $cpu_limit)"

menu_click "$E2E_WIN" 374 112
# The gallows' post and the alphabet row.
menu_wait_colour "$E2E_WIN" 30 100 11 20 "$HANGMAN_GREY" "gallows" 5
[ "$(menu_count "$E2E_SHOT" 104 16 408 16 "$HANGMAN_WHITE")" -gt 0 ] || e2e_fail "no alphabet row"
e2e_log "a list word drawn: the game screen"
# The guess polls the mouse and the keyboard; with nobody touching them it costs almost nothing.
percent=$(e2e_cpu_percent "$menu_pid" 3)
e2e_log "waiting for a guess: $percent % of one core"
awk -v p="$percent" -v l="$cpu_limit" 'BEGIN { exit !(p > l) }' &&
  e2e_fail "waiting for a guess took $percent % of one core (limit $cpu_limit)"

# A (x 101-115) and E (x 165-179), clicked on the caption row under the letters.
menu_click "$E2E_WIN" 108 33
letter_gone 1
menu_click "$E2E_WIN" 172 33
letter_gone 5
e2e_shot "$E2E_WIN" guessed
e2e_log "A and E clicked off the alphabet row"
# The pointer resting over a used letter lights nothing and costs almost nothing either.
e2e_move "$E2E_WIN" 108 33
percent=$(e2e_cpu_percent "$menu_pid" 3)
e2e_log "resting over a used letter: $percent % of one core"
awk -v p="$percent" -v l="$cpu_limit" 'BEGIN { exit !(p > l) }' &&
  e2e_fail "resting over a used letter took $percent % of one core (limit $cpu_limit)"

e2e_key "$E2E_WIN" F10
menu_shown
[ "$(xdotool getwindowpid "$E2E_WIN")" = "$menu_pid" ] || e2e_fail "the menu is not back in place"
menu_click "$E2E_WIN" 500 420
e2e_wait_exit "$menu_pid" 8
[ "$E2E_STATUS" = 0 ] || e2e_fail "the menu ended with status $E2E_STATUS"
e2e_log "F10 went back to the menu"
