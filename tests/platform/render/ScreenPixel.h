#pragma once
// One screen pixel read back from GL and compared with a tolerance: the GL
// render tests' way to check what was drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/RenderSystem.h"

struct ScreenRgb {
    int r, g, b;
};

// The screen pixel at (x, y), rows counted from the bottom; -1s when unreadable.
inline ScreenRgb ScreenPixel(RenderSystem& rs, int x, int y) {
    std::vector<uint8_t> px;
    EXPECT_TRUE(rs.ReadScreenPixels({x, y, 1, 1}, px));
    return px.size() >= 3 ? ScreenRgb{px[0], px[1], px[2]} : ScreenRgb{-1, -1, -1};
}

inline void ExpectNear(ScreenRgb got, ScreenRgb want, int tolerance, const char* what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}
