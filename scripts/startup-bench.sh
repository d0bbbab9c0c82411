#!/usr/bin/env bash
# Launches the game N times to its main menu (`--bench startup`) and prints each
# run's figures and the median of every figure. Stages are milliseconds since
# the process started; each launch is a first launch in a fresh data folder
# unless --warm (one folder, its caches filled by an unmeasured launch first).
# Without a display the window is offscreen (Mesa's software GL).
# Usage: scripts/startup-bench.sh [-n N] [--warm] [GAME] [-- GAME-OPTIONS...]
#   GAME: the game binary (default: build/mechakart under the project)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs=5
warm=0
game="$root/build/mechakart"
extra=()
while (($#)); do
  case "$1" in
    -n) runs="$2"; shift 2 ;;
    --warm) warm=1; shift ;;
    --) shift; extra=("$@"); break ;;
    *) game="$1"; shift ;;
  esac
done
if [[ ! -x "$game" ]]; then
  echo "startup-bench: no game at $game (build it, or name it)" >&2
  exit 2
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"; fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
launch() {
  "$game" --bench startup --mute --data-dir "$1" ${extra[@]+"${extra[@]}"} 2>"$scratch/err" | grep '^startup ' || {
    echo "startup-bench: the launch failed:" >&2
    tail -n 20 "$scratch/err" >&2
    return 1
  }
}
if ((warm)); then
  mkdir -p "$scratch/data"
  launch "$scratch/data" >/dev/null
fi
lines=()
for ((i = 1; i <= runs; i++)); do
  dir="$scratch/data"
  if ((!warm)); then dir="$scratch/data$i"; mkdir -p "$dir"; fi
  line="$(launch "$dir")"
  echo "$line"
  lines+=("$line")
done
# The median of each key=value figure, in the order of the line.
printf '%s\n' "${lines[@]}" | awk '
  {
    for (i = 2; i <= NF; i++) {
      split($i, kv, "=")
      if (NR == 1) order[++keys] = kv[1]
      values[kv[1], NR] = kv[2]
    }
  }
  END {
    out = "median of " NR (NR == 1 ? " run:" : " runs:")
    for (k = 1; k <= keys; k++) {
      key = order[k]
      n = 0
      for (r = 1; r <= NR; r++) v[++n] = values[key, r] + 0
      for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) if (v[b] < v[a]) { t = v[a]; v[a] = v[b]; v[b] = t }
      m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      out = out " " key "=" m
    }
    print out
  }'
