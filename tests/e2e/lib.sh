# The real-window test harness: source it from a *_e2e.sh script (see README.md). Programs
# run in a scratch pack directory under the X display in $DISPLAY; the helpers find their
# windows by title, click and type with xdotool, and read pixels from screenshots.
# Coordinates given to the helpers are frame pixels (0-639, 0-479).
set -euo pipefail

: "${E2E_BIN:?run through ctest, which sets E2E_BIN}"
E2E_NAME=$(basename "$0" .sh)
E2E_SHOTS=${E2E_OUT:-/tmp/kzo-e2e-out}/$E2E_NAME
E2E_WORK=$(mktemp -d /tmp/kzo-e2e.XXXXXX)
E2E_DIR=$E2E_WORK/pack
E2E_PIDS=()
mkdir -p "$E2E_DIR" "$E2E_SHOTS"

e2e_log() { echo "[$E2E_NAME] $*"; }

e2e_fail() {
  echo "[$E2E_NAME] FAILED: $*" >&2
  local log
  for log in "$E2E_WORK"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  sleep 0.2
  for pid in "${E2E_PIDS[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# Skip (exit 77, which ctest counts as skipped) without an X display to use.
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo > /dev/null 2>&1; then
  echo "[$E2E_NAME] no X display: skipped"
  exit 77
fi

# e2e_pack: the assembled pack's files (programs, first-run list, batch file) copied into
# the scratch directory, so the test starts from a fresh pack.
e2e_pack() {
  [ -d "${E2E_PACK:-}" ] || e2e_fail "no assembled pack at ${E2E_PACK:-?}"
  cp -a "$E2E_PACK"/. "$E2E_DIR"/
}

# e2e_install PROGRAM NAME: a program built in tests/e2e (e2e_demo, ...) as NAME in the pack.
e2e_install() {
  cp "$E2E_BIN/$1" "$E2E_DIR/$2"
  chmod +x "$E2E_DIR/$2"
}

# e2e_file NAME TEXT: a file in the pack directory.
e2e_file() { printf '%s' "$2" > "$E2E_DIR/$1"; }

# e2e_start NAME [ARGS...]: start ./NAME in the pack directory; its pid in E2E_PID, its output
# in $E2E_WORK/NAME.log.
e2e_start() {
  local name=$1
  shift
  (cd "$E2E_DIR" && exec "./$name" "$@") > "$E2E_WORK/$name.log" 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
}

# e2e_window TITLE [TIMEOUT_S]: wait for a shown window with exactly this title; its id in
# E2E_WIN.
e2e_window() {
  local title=$1 limit=${2:-10} waited=0 id
  while :; do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      E2E_WIN=$id
      return 0
    fi
    [ "$waited" -ge $((limit * 10)) ] && e2e_fail "no window titled $title after ${limit}s"
    sleep 0.1
    waited=$((waited + 1))
  done
}

# e2e_no_window TITLE [TIMEOUT_S]: wait until no shown window has this title.
e2e_no_window() {
  local title=$1 limit=${2:-10} waited=0
  while xdotool search --onlyvisible --name "^$title\$" > /dev/null 2>&1; do
    [ "$waited" -ge $((limit * 10)) ] && e2e_fail "window $title still shown after ${limit}s"
    sleep 0.1
    waited=$((waited + 1))
  done
}

# e2e_geometry ID: the window's place in WIN_X, WIN_Y, WIN_W, WIN_H.
e2e_geometry() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# e2e_window_point W H FX FY: the window pixel at the centre of frame pixel (FX, FY) in a
# window of W x H (the frame at the largest whole scale, centred) in WX, WY.
e2e_window_point() {
  local w=$1 h=$2 scale
  scale=$((w / 640 < h / 480 ? w / 640 : h / 480))
  [ "$scale" -ge 1 ] || scale=1
  WX=$(((w - 640 * scale) / 2 + $3 * scale + scale / 2))
  WY=$(((h - 480 * scale) / 2 + $4 * scale + scale / 2))
}

# e2e_focus ID: give the window the keyboard.
e2e_focus() { xdotool windowfocus --sync "$1" 2> /dev/null || xdotool windowfocus "$1"; }

# e2e_key ID KEY...: press keys (xdotool key names: a, Return, F10, shift+r, ...).
e2e_key() {
  local id=$1
  shift
  e2e_focus "$id"
  xdotool key --delay 40 "$@"
}

# e2e_type ID TEXT: type a text.
e2e_type() {
  e2e_focus "$1"
  xdotool type --delay 40 "$2"
}

# e2e_move ID FX FY: put the pointer over frame pixel (FX, FY).
e2e_move() {
  e2e_geometry "$1"
  e2e_window_point "$WIN_W" "$WIN_H" "$2" "$3"
  xdotool mousemove --window "$1" "$WX" "$WY"
}

# e2e_click ID FX FY [BUTTON]: click there (1 left, 2 middle, 3 right).
e2e_click() {
  e2e_move "$1" "$2" "$3"
  sleep 0.05
  xdotool click "${4:-1}"
}

# e2e_shot ID NAME: a screenshot of the window as $E2E_SHOTS/NAME.png; the path in E2E_SHOT.
e2e_shot() {
  E2E_SHOT=$E2E_SHOTS/$2.png
  import -window "$1" "$E2E_SHOT"
}

# e2e_pixel PNG FX FY: the colour (RRGGBB) shown at frame pixel (FX, FY) of a screenshot.
e2e_pixel() {
  local size w h
  size=$(identify -format '%w %h' "$1")
  w=${size% *} h=${size#* }
  e2e_window_point "$w" "$h" "$2" "$3"
  convert "$1" -depth 8 -format "%[hex:p{$WX,$WY}]" info:
}

# e2e_expect_pixel PNG FX FY RRGGBB [WHAT]
e2e_expect_pixel() {
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || e2e_fail "${5:-pixel} at ($2,$3) is $got, not $4 (see $1)"
}

# e2e_count_colour PNG X Y W H RRGGBB: how many pixels of that colour a window rectangle
# (window pixels) of the screenshot holds.
e2e_count_colour() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | grep -ci "#$6" || true
}

# e2e_wait_pixel ID FX FY RRGGBB [WHAT] [TIMEOUT_S]: take screenshots until the pixel shows
# that colour.
e2e_wait_pixel() {
  local limit=${6:-5} tries=0 got
  while :; do
    e2e_shot "$1" wait
    got=$(e2e_pixel "$E2E_SHOT" "$2" "$3")
    [ "$got" = "$4" ] && return 0
    [ "$tries" -ge $((limit * 10)) ] && e2e_fail "${5:-pixel} at ($2,$3) stays $got, not $4"
    sleep 0.1
    tries=$((tries + 1))
  done
}

# e2e_cpu_percent PID S: the per cent of one core that the process takes over the next S
# seconds, all its threads together.
e2e_cpu_percent() {
  local before after t0 t1
  before=$(cat "/proc/$1"/task/*/schedstat 2> /dev/null | awk '{ns += $1} END {printf "%.0f", ns}')
  t0=$(date +%s.%N)
  sleep "$2"
  t1=$(date +%s.%N)
  after=$(cat "/proc/$1"/task/*/schedstat 2> /dev/null | awk '{ns += $1} END {printf "%.0f", ns}')
  awk -v u=$((after - before)) -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", 100 * u / 1e9 / (b - a) }'
}

# e2e_running PID: the process is there and has not ended (an ended child stays a zombie,
# state Z, until waited for).
e2e_running() {
  local state
  state=$(sed 's/^.*) //' "/proc/$1/stat" 2> /dev/null | cut -c1)
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# e2e_wait_exit PID [TIMEOUT_S]: wait for the program to end; its exit status in E2E_STATUS.
e2e_wait_exit() {
  local pid=$1 limit=${2:-10} waited=0
  while e2e_running "$pid"; do
    [ "$waited" -ge $((limit * 10)) ] && e2e_fail "pid $pid still running after ${limit}s"
    sleep 0.1
    waited=$((waited + 1))
  done
  E2E_STATUS=0
  wait "$pid" || E2E_STATUS=$?
}
