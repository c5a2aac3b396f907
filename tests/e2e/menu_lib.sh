# Helpers of the menu's real-window tests, on top of lib.sh (source that first).

# The colours the menu shows: its blue background, white items, cyan highlight and
# description, and the test program's dark red background.
MENU_BLUE=0000C3
MENU_WHITE=FFFFFF
MENU_CYAN=55FFFF
TEST_RED=AA0000

# menu_fresh_pack: the assembled pack as a user first finds it: no list file of its own,
# the first-run list in place.
menu_fresh_pack() {
  e2e_pack
  rm -f "$E2E_DIR/KZOMENU.DAT"
  [ -f "$E2E_DIR/KZOMENU.INS" ] || cp "$E2E_PACK/../generated/KZOMENU.INS" "$E2E_DIR/"
}

# menu_record TYPE DESCRIPTION NAME: one 48-byte list record on stdout.
menu_record() { printf '%-3.3s%-3.3s%-30.30s%-8.8s    ' "$1" USR "$2" "$3"; }

# menu_list "TYPE|DESCRIPTION|NAME"...: the list file KZOMENU.DAT of these items.
menu_list() {
  local item type description name
  {
    printf '%48s' ''
    for item in "$@"; do
      IFS='|' read -r type description name <<< "$item"
      menu_record "$type" "$description" "$name"
    done
  } > "$E2E_DIR/KZOMENU.DAT"
}

# menu_count PNG FX FY FW FH RRGGBB: pixels of that colour in a frame rectangle of a shot.
menu_count() {
  local size w h scale
  size=$(identify -format '%w %h' "$1")
  w=${size% *} h=${size#* }
  scale=$((w / 640 < h / 480 ? w / 640 : h / 480))
  [ "$scale" -ge 1 ] || scale=1
  e2e_window_point "$w" "$h" "$2" "$3"
  e2e_count_colour "$1" $((WX - scale / 2)) $((WY - scale / 2)) $(($4 * scale)) $(($5 * scale)) "$6"
}

# menu_wait_colour ID FX FY FW FH RRGGBB WHAT [TIMEOUT_S]: screenshots until the frame
# rectangle holds pixels of that colour.
menu_wait_colour() {
  local limit=${8:-10} start=$SECONDS
  while :; do
    e2e_shot "$1" wait
    [ "$(menu_count "$E2E_SHOT" "$2" "$3" "$4" "$5" "$6")" -gt 0 ] && return 0
    [ $((SECONDS - start)) -ge "$limit" ] && e2e_fail "no $7 after ${limit}s (see $E2E_SHOT)"
    sleep 0.05
  done
}

# menu_item_row N: the frame y of the top of list row N (1-20).
menu_item_row() { echo $((80 + 16 * ($1 - 1))); }

# menu_try ID: put the pointer aside on window ID (so no item is highlighted) and take a
# shot of it as $E2E_SHOTS/menu.png; fails when the window goes meanwhile.
menu_try() {
  local X Y WIDTH HEIGHT WINDOW SCREEN geometry
  # A window that goes meanwhile gives no geometry (eval of nothing would still succeed).
  geometry=$(timeout 2 xdotool getwindowgeometry --shell "$1" 2> /dev/null) || return 1
  eval "$geometry"
  [ -n "${WIDTH:-}" ] || return 1
  e2e_window_point "$WIDTH" "$HEIGHT" 620 300
  timeout 2 xdotool mousemove --window "$1" "$WX" "$WY" 2> /dev/null || return 1
  E2E_SHOT=$E2E_SHOTS/menu.png
  timeout 2 import -window "$1" "$E2E_SHOT" 2> /dev/null
}

# menu_shown: wait for the menu's window with its first item drawn in white; its id in
# E2E_WIN. The window of a menu that is about to start afresh may still show for a moment
# and go while it is looked at.
menu_shown() {
  local start=$SECONDS id
  while :; do
    id=$(xdotool search --onlyvisible --name '^KZOMENU$' 2> /dev/null | tail -n 1 || true)
    if [ -n "$id" ] && menu_try "$id" &&
      [ "$(menu_count "$E2E_SHOT" 88 80 200 16 "$MENU_WHITE")" -gt 0 ]; then
      E2E_WIN=$id
      return 0
    fi
    [ $((SECONDS - start)) -ge 15 ] && e2e_fail "no menu with its items after 15s"
    sleep 0.1
  done
}

# menu_click ID FX FY: a click held as long as a hand holds it; the menu polls the buttons,
# so a press and release that come together would go unseen.
menu_click() {
  e2e_move "$1" "$2" "$3"
  sleep 0.05
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

# menu_start_program DESCRIPTION NAME: the pack with a list of that one "EXE" item; the menu
# starts, the item is clicked and NAME.EXE comes up in the menu's place (the same process,
# menu_pid), its window in E2E_WIN.
menu_start_program() {
  e2e_pack
  menu_list "EXE|$1|$2"
  e2e_start KZOMENU.EXE
  menu_shown
  menu_pid=$E2E_PID
  menu_click "$E2E_WIN" 150 88
  e2e_window "$2" 10
  [ "$(xdotool getwindowpid "$E2E_WIN")" = "$menu_pid" ] || e2e_fail "$2 is not in the menu's place"
}

# menu_cell_count PNG ROW COLUMN RRGGBB: pixels of that colour in a text cell of a shot.
menu_cell_count() { menu_count "$1" $((8 * ($3 - 1))) $((16 * ($2 - 1))) 8 16 "$4"; }

# menu_back_and_exit MENU_PID: F10 in the pack program's window $E2E_WIN brings the menu back
# in the same process (the program started in its place), and EXIT ends it with status 0.
menu_back_and_exit() {
  e2e_key "$E2E_WIN" F10
  menu_shown
  [ "$(xdotool getwindowpid "$E2E_WIN")" = "$1" ] || e2e_fail "the menu is not back in place"
  menu_click "$E2E_WIN" 500 420
  e2e_wait_exit "$1" 8
  [ "$E2E_STATUS" = 0 ] || e2e_fail "the menu ended with status $E2E_STATUS"
  e2e_log "F10 went back to the menu"
}
