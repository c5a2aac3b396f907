#!/bin/sh
# Starts the pack program named by the one argument, from this directory.
case "$1" in
  "" | */* | .*) echo "KZOBAT: no such pack program: $1" >&2; exit 1 ;;
esac
cd "$(dirname "$0")" || exit 1
exec ./"$1".EXE
