#!/usr/bin/env bash
# A program's window shows its frame at a whole scale, takes keys and clicks on the frame's
# grid, keeps the picture when resized, and ends with the program's status.
source "$E2E_LIB"

e2e_install e2e_demo DEMO.EXE
e2e_start DEMO.EXE
e2e_window DEMO
e2e_geometry "$E2E_WIN"
[ "$WIN_W" = 640 ] && [ "$WIN_H" = 480 ] || e2e_fail "window is ${WIN_W}x${WIN_H}, not 640x480"

e2e_wait_pixel "$E2E_WIN" 100 90 AA0000 "the red box"
e2e_shot "$E2E_WIN" picture
e2e_expect_pixel "$E2E_SHOT" 30 30 FFFF55 "the yellow outline"
e2e_expect_pixel "$E2E_SHOT" 240 40 FFFFFF "the white line's end"
e2e_expect_pixel "$E2E_SHOT" 520 90 00AA00 "the green fill"
e2e_expect_pixel "$E2E_SHOT" 520 150 55FF55 "the light green circle"
e2e_expect_pixel "$E2E_SHOT" 320 200 000000 "the background"
# "KZO DEMO" in light cyan on row 12 from column 30.
cyan=$(e2e_count_colour "$E2E_SHOT" 232 176 64 16 55FFFF)
[ "$cyan" -gt 40 ] || e2e_fail "only $cyan light cyan text pixels"

e2e_key "$E2E_WIN" r
e2e_wait_pixel "$E2E_WIN" 100 90 00AA00 "the box after r"
e2e_key "$E2E_WIN" F5
e2e_wait_pixel "$E2E_WIN" 100 90 AA00AA "the box after F5"
e2e_key "$E2E_WIN" shift+r
e2e_wait_pixel "$E2E_WIN" 100 90 FF55FF "the box after Shift+R"

e2e_click "$E2E_WIN" 300 400 1
e2e_wait_pixel "$E2E_WIN" 295 395 FFFF55 "the left click's mark"
e2e_click "$E2E_WIN" 500 300 3
e2e_wait_pixel "$E2E_WIN" 495 295 FF5555 "the right click's mark"

# The program moving the pointer moves the host's.
e2e_key "$E2E_WIN" w
sleep 0.3
eval "$(xdotool getmouselocation --shell)"
[ "$X,$Y" = "$((WIN_X + 50)),$((WIN_Y + 60))" ] ||
  e2e_fail "pointer at $X,$Y after the program put it at 50,60 of the window at $WIN_X,$WIN_Y"

# A larger window: the frame stays at scale 1, centred on black.
xdotool windowsize "$E2E_WIN" 800 600
e2e_wait_pixel "$E2E_WIN" 100 90 FF55FF "the box in the resized window"
e2e_shot "$E2E_WIN" resized
[ "$(identify -format '%wx%h' "$E2E_SHOT")" = 800x600 ] || e2e_fail "resize did not take"
[ "$(convert "$E2E_SHOT" -depth 8 -format '%[hex:p{40,40}]' info:)" = 000000 ] ||
  e2e_fail "no black border"
[ "$(convert "$E2E_SHOT" -depth 8 -format '%[hex:p{110,90}]' info:)" = FFFF55 ] ||
  e2e_fail "the outline is not at the border's offset"
e2e_click "$E2E_WIN" 200 300 1
e2e_wait_pixel "$E2E_WIN" 195 295 FFFF55 "the click's mark in the resized window"

e2e_key "$E2E_WIN" q
e2e_wait_exit "$E2E_PID" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "ended with status $E2E_STATUS"
e2e_log "window, keys, clicks and resizing as expected"
