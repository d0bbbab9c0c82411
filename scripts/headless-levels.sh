#!/usr/bin/env bash
# Races every level and the endless mode headless with the autoplay driver, each
# run in a fresh data folder. Fails on the first run that exits non-zero.
# Usage: scripts/headless-levels.sh COMMAND...   (the game, or a launcher and the game)
#   MK_LEVELS: how many levels (default 40)
set -euo pipefail
game=("$@")
levels="${MK_LEVELS:-40}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
run() {
  local name="$1"
  shift
  local dir
  dir="$(mktemp -d "$scratch/$name.XXXXXX")"
  if ! "${game[@]}" --headless --autoplay --mute --seed 1 --data-dir "$dir" "$@" >"$dir.log" 2>&1; then
    echo "headless $name failed: ${game[*]} --headless --autoplay --mute --seed 1 $*" >&2
    tail -n 40 "$dir.log" >&2
    return 1
  fi
}
for ((n = 1; n <= levels; n++)); do
  run "level$n" --level "$n"
done
run endless --endless
echo "headless: levels 1-$levels and the endless mode raced cleanly"
