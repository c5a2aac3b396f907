#!/usr/bin/env bash
# The processor time a windowed program takes while it only waits: polling the keyboard, the
# mouse and the clock; polling the time text; in a key-ended wait; and the pack programs that
# run on by themselves while nobody touches them (the two clocks, the six-picture show) or
# poll for a key (bulls and cows at its first question) or wait for one (the flashcard trainer
# in its main menu, after its title's pause; hangman in the typed line of the first name). Each runs for SECONDS in a real window
# (a private X server when there is no display) and must stay at or below $KZO_IDLE_LIMIT % of
# one core (default 1).
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail

build=${1:-build}
seconds=${2:-10}
limit=${KZO_IDLE_LIMIT:-1.0}
demo=$(cd "$build" && pwd)/tests/e2e/e2e_demo
pack=$(cd "$build" && pwd)/pack
programs=(KZOALARM KZOCLOCK KZOFLY KZOBULL KZOFLASH KZOHNGMN)
[ -x "$demo" ] || { echo "idle_cpu: no $demo (build first)" >&2; exit 1; }
for program in "${programs[@]}"; do
  [ -x "$pack/$program.EXE" ] || { echo "idle_cpu: no $pack/$program.EXE (build first)" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$build" "$seconds"
fi
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Time on the processor of all the process's threads, in nanoseconds.
cpu_ns() { cat "/proc/$1"/task/*/schedstat 2> /dev/null | awk '{ns += $1} END {printf "%.0f\n", ns}'; }

modes=(POLL CLOCK SLEEP)
declare -A pid start label
for mode in "${modes[@]}"; do
  "$demo" "$mode" $((seconds + 3)) > /dev/null 2>&1 &
  pid[$mode]=$!
  label[$mode]="$mode wait"
done
for program in "${programs[@]}"; do
  (cd "$pack" && exec "./$program.EXE") > /dev/null 2>&1 &
  pid[$program]=$!
  label[$program]=$program.EXE
done
runs=("${modes[@]}" "${programs[@]}")
sleep 1  # past the window's opening
for mode in "${runs[@]}"; do start[$mode]=$(cpu_ns "${pid[$mode]}"); done
t0=$(date +%s.%N)
sleep "$seconds"
t1=$(date +%s.%N)
failed=0
for mode in "${runs[@]}"; do
  used_ns=$(($(cpu_ns "${pid[$mode]}") - start[$mode]))
  percent=$(awk -v u="$used_ns" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", 100 * u / 1e9 / (b - a) }')
  echo "idle CPU, ${label[$mode]}: $percent % of one core over ${seconds} s"
  awk -v p="$percent" -v l="$limit" 'BEGIN { exit !(p > l) }' && failed=1
  kill -TERM "${pid[$mode]}" 2> /dev/null || true
done
wait || true
[ "$failed" = 0 ] || { echo "idle_cpu: above $limit % of one core" >&2; exit 1; }
