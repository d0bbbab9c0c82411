#!/usr/bin/env bash
# Launcher of the sanitizer build's test binaries (CMAKE_CROSSCOMPILING_EMULATOR,
# set by scripts/sanitize.sh). The software GL driver unloads itself when a
# context is torn down, and its teardown leak would then be reported from an
# unknown module that no suppression can name; loaded from the start, it stays,
# and lsan-driver.supp matches it by name.
driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)"
if [ -n "$driver" ]; then
  # g++'s ASan runtime is a shared library that must come first.
  asan="$(ldd "$1" 2>/dev/null | awk '/libasan\.so/ { print $3 }')"
  export LD_PRELOAD="${asan:+$asan:}$driver${LD_PRELOAD:+:$LD_PRELOAD}"
fi
exec "$@"
