#!/usr/bin/env bash
# The six-picture show in a real window: the menu starts KZOFLY in its place, the bunny shows,
# a key ends its hold and brings the creature, and F10 goes back to the menu.
source "$E2E_LIB"
source "$(dirname "$0")/menu_lib.sh"

BUNNY_BLUE=0000C3    # attribute 0 of the bunny: blue 48
CREATURE_BLUE=0000FF # attribute 0 of the creature: blue 63
CREATURE_RED=AA0000  # attribute 4, standard in the first cycle
WHITE=FFFFFF

menu_start_program "Six Picture Show" KZOFLY
# The bunny drawn to its last outline (a front paw's, grey), then its body, pupil and
# background.
e2e_wait_pixel "$E2E_WIN" 260 330 555555 "the bunny's left front paw" 5
e2e_shot "$E2E_WIN" bunny
e2e_expect_pixel "$E2E_SHOT" 320 340 "$WHITE" "the bunny's body"
e2e_expect_pixel "$E2E_SHOT" 10 10 "$BUNNY_BLUE" "the bunny's background"
e2e_expect_pixel "$E2E_SHOT" 300 160 000000 "the bunny's left pupil"
e2e_log "KZOFLY started in the menu's place with the bunny"

# The hold lasts 8 seconds; a key ends it at once.
e2e_key "$E2E_WIN" space
e2e_wait_pixel "$E2E_WIN" 320 260 "$CREATURE_RED" "the creature's body" 4
e2e_shot "$E2E_WIN" creature
e2e_expect_pixel "$E2E_SHOT" 10 10 "$CREATURE_BLUE" "the creature's background"
e2e_expect_pixel "$E2E_SHOT" 285 150 "$WHITE" "the creature's left eye"
e2e_log "a key brought the creature"

menu_back_and_exit "$menu_pid"
