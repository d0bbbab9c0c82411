#pragma once
// MK_SANITIZED_ALLOCATOR is defined when a sanitizer owns the allocator: tests
// that count allocations or watch freed memory come back only run without one.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MK_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MK_SANITIZED_ALLOCATOR 1
#endif
