#!/usr/bin/env bash
# Bulls and cows in a real window: the menu starts KZOBULL in its place, the settings take 3
# columns and 5 as the largest digit, one guess is scored, and F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

BULLS_RED=C30000  # attribute 0: red 48
BULLS_YELLOW=FFFF55

# cell_yellow PNG ROW COL: the yellow pixels of that text cell (128 for the full block).
cell_yellow() { menu_count "$1" $((8 * ($3 - 1))) $((16 * ($2 - 1))) 8 16 "$BULLS_YELLOW"; }

# wait_block ROW COL WHAT: screenshots until the full block stands in that cell.
wait_block() {
  local start=$SECONDS
  while :; do
    e2e_shot "$E2E_WIN" wait
    [ "$(cell_yellow "$E2E_SHOT" "$1" "$2")" = 128 ] && return 0
    [ $((SECONDS - start)) -ge 5 ] && e2e_fail "no block at row $1, column $2 for $3 (see $E2E_SHOT)"
    sleep 0.05
  done
}

menu_start_program "Bulls and Cows" KZOBULL
wait_block 7 39 "the columns question"
e2e_expect_pixel "$E2E_SHOT" 4 4 "$BULLS_RED" "the background"
[ "$(menu_count "$E2E_SHOT" 208 16 216 16 "$BULLS_YELLOW")" -gt 0 ] || e2e_fail "no title on row 2"
e2e_log "KZOBULL started in the menu's place, asking for the columns"

e2e_key "$E2E_WIN" 3
wait_block 9 39 "the largest digit question"
e2e_key "$E2E_WIN" 5
wait_block 7 34 "the first guess"
# "GUESS" over the guesses on row 6 from column 33.
[ "$(cell_yellow "$E2E_SHOT" 6 33)" -gt 0 ] || e2e_fail "no board heading"
e2e_log "3 columns and 5 taken: the board asks for guess 1"

# One guess in 60 wins at once; then C draws a new secret and the guess goes again.
for try in 1 2 3; do
  e2e_key "$E2E_WIN" 1 2 3
  start=$SECONDS
  outcome=
  while [ -z "$outcome" ]; do
    e2e_shot "$E2E_WIN" guess
    if [ "$(cell_yellow "$E2E_SHOT" 8 34)" = 128 ]; then
      outcome=scored
    elif [ "$(cell_yellow "$E2E_SHOT" 27 63)" = 128 ]; then
      outcome=won
    fi
    [ $((SECONDS - start)) -ge 5 ] && e2e_fail "guess 123 neither scored nor won (see $E2E_SHOT)"
    sleep 0.05
  done
  [ "$outcome" = scored ] && break
  e2e_log "123 was the secret; a new one"
  e2e_key "$E2E_WIN" c
  wait_block 7 34 "the next game's first guess"
done
[ "$outcome" = scored ] || e2e_fail "123 won three times running"
# The bulls in column 48 and the cows in column 60 of row 7; guess 1 relabelled.
[ "$(cell_yellow "$E2E_SHOT" 7 48)" -gt 0 ] || e2e_fail "no bulls in column 48"
[ "$(cell_yellow "$E2E_SHOT" 7 60)" -gt 0 ] || e2e_fail "no cows in column 60"
[ "$(cell_yellow "$E2E_SHOT" 7 16)" -gt 0 ] || e2e_fail "guess 1 not labelled"
e2e_log "guess 123 scored on row 7"

menu_back_and_exit "$menu_pid"
