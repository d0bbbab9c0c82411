#!/usr/bin/env bash
# The fuzz targets of tests/fuzz (clang, libFuzzer, with ASan and UBSan).
# Usage:
#   scripts/fuzz.sh NAME SECONDS   fuzz one target; new inputs collect in
#                                  <build>/corpus/NAME, failures in <build>/crashes/NAME
#   scripts/fuzz.sh --replay       run every seed (tests/fuzz/corpus/NAME) and every
#                                  input that once failed (tests/fuzz/regressions/NAME)
#                                  through its target once: the CI regression run
#   scripts/fuzz.sh --list         the target names
# MK_FUZZ_DIR: build folder (default build-fuzz); MK_JOBS: parallel build jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MK_FUZZ_DIR:-$root/build-fuzz}"
jobs="${MK_JOBS:-$(nproc)}"
targets=(table json profile prefs audio prefab looks cmdline)

usage() {
  sed -n '3,10p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

build_targets() {
  "$root/scripts/install-deps.sh"
  if [ ! -f "$build/build.ninja" ]; then
    CXX="${MK_FUZZ_CXX:-clang++}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DMK_FUZZ=ON -DMK_BUILD_TESTS=OFF -DMK_BUILD_BENCHMARKS=OFF >/dev/null
  fi
  cmake --build "$build" -j "$jobs" --target "${@/#/fuzz_}"
}

# Files of a folder, hidden ones (.gitkeep) left out.
inputs_of() {
  [ -d "$1" ] && find "$1" -maxdepth 1 -type f ! -name '.*' | sort
  return 0
}

# shellcheck source=scripts/sanitizer-env.sh
source "$root/scripts/sanitizer-env.sh"
flags=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024)

case "${1:-}" in
  --list)
    printf '%s\n' "${targets[@]}"
    ;;
  --replay)
    build_targets "${targets[@]}"
    failed=0
    for name in "${targets[@]}"; do
      mapfile -t files < <(inputs_of "$root/tests/fuzz/corpus/$name"; inputs_of "$root/tests/fuzz/regressions/$name")
      [ ${#files[@]} -eq 0 ] && continue
      log="$build/replay-$name.log"
      if "$build/tests/fuzz/fuzz_$name" "${flags[@]}" "${files[@]}" >"$log" 2>&1; then
        echo "fuzz replay $name: ${#files[@]} inputs passed"
      else
        echo "fuzz replay $name FAILED (${#files[@]} inputs):" >&2
        tail -n 40 "$log" >&2
        failed=1
      fi
    done
    exit $failed
    ;;
  ""|-*)
    usage
    ;;
  *)
    name="$1"
    seconds="${2:-}"
    [[ " ${targets[*]} " == *" $name "* ]] || { echo "fuzz: no target '$name' (scripts/fuzz.sh --list)" >&2; exit 2; }
    [[ "$seconds" =~ ^[0-9]+$ ]] || usage
    build_targets "$name"
    work="$build/corpus/$name"
    crashes="$build/crashes/$name"
    mkdir -p "$work" "$crashes"
    seeds=("$root/tests/fuzz/corpus/$name")
    [ -d "$root/tests/fuzz/regressions/$name" ] && seeds+=("$root/tests/fuzz/regressions/$name")
    # New inputs go to the first folder only; the seed folders in the tree stay as they are.
    exec "$build/tests/fuzz/fuzz_$name" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$work" "${seeds[@]}"
    ;;
esac
