#!/usr/bin/env bash
# How a windowed program ends when it cannot go on: an error report stays on the screen until
# a key; the process told to end (SIGTERM) ends at once with status 1.
source "$E2E_LIB"

e2e_install e2e_demo FAIL.EXE
e2e_start FAIL.EXE
e2e_window FAIL
e2e_wait_pixel "$E2E_WIN" 100 90 AA0000 "the picture under the report"
sleep 1
e2e_running "$E2E_PID" || e2e_fail "the report did not stay"
e2e_shot "$E2E_WIN" report
e2e_key "$E2E_WIN" space
e2e_wait_exit "$E2E_PID" 3
[ "$E2E_STATUS" = 1 ] || e2e_fail "an error ended with status $E2E_STATUS, not 1"

e2e_install e2e_demo DEMO.EXE
e2e_start DEMO.EXE
e2e_window DEMO
e2e_wait_pixel "$E2E_WIN" 100 90 AA0000 "the picture"
kill -TERM "$E2E_PID"
e2e_wait_exit "$E2E_PID" 3
[ "$E2E_STATUS" = 1 ] || e2e_fail "SIGTERM ended with status $E2E_STATUS, not 1"
e2e_no_window DEMO 2
e2e_log "report kept until a key; SIGTERM ends the program"
