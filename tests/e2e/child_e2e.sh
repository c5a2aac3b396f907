#!/usr/bin/env bash
# A child run through the command interpreter: the window hides while it runs, the child
# learns the window's place, and the window comes back with its picture.
source "$E2E_LIB"

e2e_install e2e_demo SHELL.EXE
e2e_file CHILD.BAT 'xdotool search --onlyvisible --name "^SHELL$" > shown.txt || true
printf "%s" "$KZO_WINDOW" > place.txt
printf "%s" "$*" > args.txt
'
e2e_start SHELL.EXE
e2e_window SHELL
e2e_wait_pixel "$E2E_WIN" 100 90 AA0000 "the picture before"
e2e_key "$E2E_WIN" space

for _ in $(seq 50); do [ -f "$E2E_DIR/args.txt" ] && break; sleep 0.1; done
[ -f "$E2E_DIR/args.txt" ] || e2e_fail "the child did not run"
e2e_window SHELL
[ ! -s "$E2E_DIR/shown.txt" ] || e2e_fail "the window was shown while the child ran"
[ "$(cat "$E2E_DIR/place.txt")" = 192,144,640,480 ] ||
  e2e_fail "the child was told the place $(cat "$E2E_DIR/place.txt")"
e2e_wait_pixel "$E2E_WIN" 100 90 AA0000 "the picture after"

e2e_key "$E2E_WIN" q
e2e_wait_exit "$E2E_PID" 5
[ "$E2E_STATUS" = 0 ] || e2e_fail "ended with status $E2E_STATUS"
e2e_log "child ran with the window hidden, window back after"
