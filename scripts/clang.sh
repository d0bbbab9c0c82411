#!/usr/bin/env bash
# Builds everything with clang++ in its own folder (default build-clang) and runs
# every test there: the code must stay clean under both compilers.
# Usage: scripts/clang.sh [ctest args]   (MK_CLANG_DIR: build folder; MK_JOBS)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MK_CLANG_DIR:-$root/build-clang}"
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build/CMakeCache.txt"; then
  echo "clang: $build was configured with another compiler" >&2
  exit 2
fi
CXX=clang++ MK_BUILD_DIR="$build" exec "$root/test" "$@"
