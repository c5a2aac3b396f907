#!/usr/bin/env bash
# The test command. Builds the normal and the sanitizer (ASan + UBSan) configurations and the
# fuzz targets, runs the tests of the sanitizer build, every fuzz target for a short while,
# every benchmark in a short mode, the idle processor-time check and the window-presenting
# figures, and last the tests of the normal build with the real-window ones under a private X
# server. Stops at the first failure; ends with ctest's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
jobs=$(nproc)
fuzz_s=${KZO_FUZZ_SECONDS:-10}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
x_server=(xvfb-run -a -s "-screen 0 1024x768x24 -noreset")

step() { printf '\n=== %s\n' "$*"; }

step "Normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

step "Sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKZO_SANITIZE=ON
cmake --build build-asan -j"$jobs"

step "Fuzz targets"
fuzz_targets=()
for src in fuzz/*_fuzz.cpp; do
  [ -e "$src" ] && fuzz_targets+=("fuzz_$(basename "$src" _fuzz.cpp)")
done
if [ ${#fuzz_targets[@]} -gt 0 ]; then
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKZO_FUZZ=ON -DKZO_SDL=OFF \
    -DKZO_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
  cmake --build build-fuzz -j"$jobs" --target "${fuzz_targets[@]}"
fi

step "Tests of the sanitizer build"
ctest --test-dir build-asan -j"$jobs" --output-on-failure -LE e2e

step "Fuzzing, ${fuzz_s} s each"
pids=()
for target in "${fuzz_targets[@]}"; do
  name=${target#fuzz_}
  # Absolute: a target may work in directories of its own.
  corpus=$PWD/build-fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("$PWD/fuzz/corpus/$name")
  "build-fuzz/fuzz/$target" -max_total_time="$fuzz_s" -timeout=5 -rss_limit_mb=2048 \
    "$corpus" "${seeds[@]}" > "build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${fuzz_targets[$i]}: $(grep -Eo 'Done [0-9]+ runs' "build-fuzz/${fuzz_targets[$i]}.log" | tail -n 1)"
  else
    tail -n 40 "build-fuzz/${fuzz_targets[$i]}.log"
    echo "${fuzz_targets[$i]} failed" >&2
    exit 1
  fi
done

step "Benchmarks, short"
for bench in build/bench/bench_*; do
  [ -x "$bench" ] && "$bench" --benchmark_min_time=0.01
done

step "Idle processor time"
KZO_IDLE_LIMIT=${KZO_IDLE_LIMIT:-2.5} bash bench/idle_cpu.sh build 10

step "Window presenting, short"
KZO_WINDOW_SLACK=${KZO_WINDOW_SLACK:-2} bash bench/window_present.sh build 1 3

step "Tests of the normal build, real windows included"
status=0
"${x_server[@]}" ctest --test-dir build -j"$jobs" --output-on-failure 2>&1 |
  tee build/ctest.log || status=$?
echo
grep -E '^[0-9]+% tests passed' build/ctest.log | tail -n 1
exit "$status"
