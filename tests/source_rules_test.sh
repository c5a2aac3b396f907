#!/usr/bin/env bash
# The programs reach the host only through the platform: no program folder includes an SDL
# or POSIX header or calls a host API itself, and the platform outside its window backend
# includes no SDL. Usage: source_rules_test.sh ROOT | source_rules_test.sh --self-test
set -euo pipefail

PROGRAM_DIRS=(menu seabattle flashcards guessing clocks shows)

# Headers a program must not include.
HOST_HEADERS='SDL[^">]*|unistd\.h|sys/[^">]+|fcntl\.h|dirent\.h|spawn\.h|signal\.h|csignal|pthread\.h|termios\.h|dlfcn\.h|poll\.h|sched\.h|pwd\.h|grp\.h|semaphore\.h|netinet/[^">]+|arpa/[^">]+|netdb\.h|X11/[^">]+|thread|chrono|ctime|time\.h|fstream|filesystem|random'
# Calls a program must not make: processes, environment, signals, sleeps, host time, files
# past the DOS services, host random numbers, leaving past the machine.
HOST_CALLS='fork|vfork|exec[lv]p?e?|execvpe|system|popen|getenv|secure_getenv|setenv|putenv|unsetenv|posix_spawnp?|kill|signal|sigaction|raise|waitpid|wait|sleep|usleep|nanosleep|sleep_for|sleep_until|chdir|fopen|freopen|open|creat|opendir|unlink|rename|time|clock|localtime|gmtime|clock_gettime|gettimeofday|rand|srand|exit|_exit|_Exit|quick_exit'

# Source text without line comments and string literals, with file:line in front.
strip() {
  sed -E 's://.*$::; s/"([^"\\]|\\.)*"/""/g' "$1" | awk -v f="$1" '{print f ":" NR ": " $0}'
}

check_tree() {
  local root=$1 bad=0 f sub
  for sub in "${PROGRAM_DIRS[@]}"; do
    [ -d "$root/$sub" ] || continue
    while IFS= read -r -d '' f; do
      if grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($HOST_HEADERS)[\">]" "$f" |
         sed "s|^|$f:|" | grep .; then bad=1; fi
      # A call by itself, not a member call (x.open(...)) and not a name of our own (OpenFile).
      if strip "$f" | grep -E "(^|[^.>:_[:alnum:]]|std::)($HOST_CALLS)[[:space:]]*\(" |
         grep -vE "^[^:]+:[0-9]+: *#" | grep .; then bad=1; fi
      if strip "$f" | grep -E "std::(chrono|filesystem|this_thread|random_device|ifstream|ofstream|fstream)\b" | grep .; then bad=1; fi
    done < <(find "$root/$sub" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0)
  done
  # The platform talks to SDL only in its window backend.
  while IFS= read -r -d '' f; do
    case "$f" in "$root"/platform/sdl/*) continue ;; esac
    if grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]SDL" "$f" | sed "s|^|$f:|" | grep .; then bad=1; fi
  done < <(find "$root/platform" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null)
  return $bad
}

self_test() {
  local dir failures=0
  dir=$(mktemp -d)
  # shellcheck disable=SC2064
  trap "rm -rf '$dir'" RETURN
  mkdir -p "$dir/menu" "$dir/platform/sdl"
  local -a bad_sources=(
    '#include <SDL.h>'
    '#include "SDL2/SDL_events.h"'
    '#include <unistd.h>'
    '#  include <sys/wait.h>'
    '#include <csignal>'
    '#include <thread>'
    '#include <fstream>'
    'int x = fork();'
    'execv(path, argv);'
    'std::system("ls");'
    'FILE* f = popen(cmd, "r");'
    'const char* h = getenv("HOME");'
    'std::this_thread::sleep_for(d);'
    'auto t = std::chrono::steady_clock::now();'
    'std::exit(3);'
    'int r = rand() % 6;'
    'std::ofstream out(name);'
  )
  local -a good_sources=(
    '#include "platform/machine.h"'
    '#include <string>'
    '// we never fork() here'
    'm.dos().Shell("SYSTEM(1)");'
    'file.open(name);'
    'OpenFile(name);'
    'QuitToMenuExit();'
    'int system_time = 0;'
  )
  local s
  for s in "${bad_sources[@]}"; do
    rm -f "$dir"/menu/*
    printf '%s\n' "$s" > "$dir/menu/probe.cpp"
    if check_tree "$dir" > /dev/null; then echo "not caught: $s"; failures=1; fi
  done
  for s in "${good_sources[@]}"; do
    rm -f "$dir"/menu/*
    printf '%s\n' "$s" > "$dir/menu/probe.cpp"
    if ! check_tree "$dir" > /dev/null; then echo "wrongly caught: $s"; failures=1; fi
  done
  rm -f "$dir"/menu/*
  printf '#include <SDL.h>\n' > "$dir/platform/sdl/window.cpp"
  if ! check_tree "$dir" > /dev/null; then echo "wrongly caught: SDL in platform/sdl"; failures=1; fi
  printf '#include <SDL.h>\n' > "$dir/platform/screen.cpp"
  if check_tree "$dir" > /dev/null; then echo "not caught: SDL in platform/"; failures=1; fi
  return $failures
}

if [ "${1:-}" = "--self-test" ]; then
  self_test && echo "source rules: every probe judged right"
  exit $?
fi
root=${1:?usage: source_rules_test.sh ROOT | --self-test}
if check_tree "$root"; then
  echo "source rules: programs reach the host only through the platform"
else
  echo "source rules broken: the lines above reach the host directly"
  exit 1
fi
