#!/usr/bin/env bash
# A program started in place: the same process goes on as the new program, whose window
# opens where the last one was.
source "$E2E_LIB"

e2e_install e2e_demo HOP.EXE
e2e_install e2e_demo DEMO.EXE
e2e_start HOP.EXE
e2e_window HOP
e2e_wait_pixel "$E2E_WIN" 100 90 AA0000 "HOP's picture"
xdotool windowmove "$E2E_WIN" 40 50
e2e_geometry "$E2E_WIN"
[ "$WIN_X,$WIN_Y" = 40,50 ] || e2e_fail "window did not move: at $WIN_X,$WIN_Y"
sleep 0.2  # let the program take in its new place

e2e_key "$E2E_WIN" space
e2e_no_window HOP
e2e_window DEMO
e2e_geometry "$E2E_WIN"
[ "$WIN_X,$WIN_Y,$WIN_W,$WIN_H" = 40,50,640,480 ] ||
  e2e_fail "DEMO opened at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, not where HOP was"
[ "$(xdotool getwindowpid "$E2E_WIN")" = "$E2E_PID" ] || e2e_fail "DEMO is not HOP's process"
tr '\0' '\n' < "/proc/$E2E_PID/cmdline" | head -n 1 | grep -qx 'DEMO.EXE' ||
  e2e_fail "the process does not run DEMO.EXE"
e2e_wait_pixel "$E2E_WIN" 100 90 AA0000 "DEMO's picture"

e2e_key "$E2E_WIN" q
e2e_wait_exit "$E2E_PID" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "ended with status $E2E_STATUS"
e2e_log "started in place, in the same process and window place"
