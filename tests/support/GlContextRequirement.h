#pragma once
// What a GL test does when no context can be made. On a developer's machine
// without a usable driver it skips; in CI (CI set to anything but "", "0" or
// "false") the machine is meant to have one, so a missing context fails the
// test instead of turning every GL check into a silent skip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

inline bool GlContextRequired() {
    const char* ci = std::getenv("CI");
    if (!ci) return false;
    std::string_view value(ci);
    return !value.empty() && value != "0" && value != "false";
}

// Use in SetUp (or a test body) right after trying to make the window.
#define MK_REQUIRE_GL_CONTEXT(window, error)                                          \
    do {                                                                              \
        if (!(window)) {                                                              \
            if (GlContextRequired()) FAIL() << "no GL context (required in CI): " << (error); \
            GTEST_SKIP() << "no GL context: " << (error);                             \
        }                                                                             \
    } while (0)
