#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# in a folder of its own, runs the whole suite, then races every level and the
# endless mode headless. Any sanitizer report fails the run.
# Usage: scripts/sanitize.sh [ctest args]
#   MK_CXX            compiler (default g++; clang++ adds the vptr check)
#   MK_SANITIZE_DIR   build folder (default build-asan, build-asan-clang for clang)
#   MK_JOBS           parallel jobs
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cxx="${MK_CXX:-g++}"
default_dir="$root/build-asan"
[[ "$cxx" == clang* ]] && default_dir="$root/build-asan-clang"
build="${MK_SANITIZE_DIR:-$default_dir}"
jobs="${MK_JOBS:-$(nproc)}"
"$root/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  CXX="$cxx" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMK_SANITIZE=ON -DMK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/sanitized-run.sh" >/dev/null
fi
if ! grep -q '^MK_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "sanitize: $build is not a sanitizer build folder" >&2
  exit 2
fi
cmake --build "$build" -j "$jobs"
# shellcheck source=scripts/sanitizer-env.sh
source "$root/scripts/sanitizer-env.sh"
(cd "$build" && ctest --output-on-failure -j "$jobs" "$@")
"$root/scripts/headless-levels.sh" "$build/mechakart"
