#!/bin/sh
# The test run's watched home. Every test of a ctest run gets HOME (and the XDG
# data folder) pointing at one folder, emptied before the run: if anything of
# the run writes a player's files there instead of into its private folders,
# the check after the run fails and lists what was written.
#   home_guard.sh prepare DIR | home_guard.sh check DIR
set -eu
dir="$2"
case "$1" in
prepare)
  rm -rf "$dir"
  mkdir -p "$dir"
  ;;
check)
  if [ -n "$(ls -A "$dir" 2>/dev/null)" ]; then
    echo "the test run wrote into its home folder $dir:"
    find "$dir" -mindepth 1 | sed "s|^$dir/||"
    exit 1
  fi
  echo "home folder $dir untouched"
  ;;
*)
  echo "usage: $0 prepare|check DIR" >&2
  exit 2
  ;;
esac
