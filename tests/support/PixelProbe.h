#pragma once
// Colour checks on frames read back from GL (RGBA rows bottom-up): the mean
// colour of a screen rectangle and a simple distance to an expected colour.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"

struct Rgb {
    float r, g, b;
};

// Mean colour of a rectangle given in screen fractions from the top-left.
inline Rgb MeanRgb(const std::vector<uint8_t>& px, float x0, float y0, float x1, float y1, int w = 1280,
                   int h = 720) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
        for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
            const size_t i = static_cast<size_t>(((h - 1 - y) * w + x) * 4);  // rows bottom-up
            r += px[i];
            g += px[i + 1];
            b += px[i + 2];
            ++n;
        }
    return {static_cast<float>(r / n / 255), static_cast<float>(g / n / 255),
            static_cast<float>(b / n / 255)};
}

// Sum of the channel differences.
inline float RgbDistance(Rgb a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
