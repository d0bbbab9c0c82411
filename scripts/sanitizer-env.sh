# Sourced by the checked runs: any AddressSanitizer, LeakSanitizer or
# UndefinedBehaviorSanitizer report ends the process with a failure. The only
# suppression is the software GL driver's teardown leak (lsan-driver.supp).
mk_sanitizer_scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=86:detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=0:allocator_may_return_null=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=87"
export LSAN_OPTIONS="suppressions=$mk_sanitizer_scripts/lsan-driver.supp:print_suppressions=0"
