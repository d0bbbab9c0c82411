/*
 * A small value type for colours, usable in constant expressions, with arithmetic, named colours,
 * unpacking from 32 bits and blending.
 */
#pragma once
// Linear RGBA colour with components in [0, 1].
#include <cstdint>

#include "platform/math/Mathf.h"

// Nothing clamps the components, so sums and scaling can leave [0, 1]. The default is opaque
// white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Alpha is scaled along with the colour channels.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // 0xRRGGBBAA
    static constexpr Color FromRGBA32(uint32_t rgba) {
        // 0xFF800040 gives r = 1, g = 0.502, b = 0 and a = 0.251.
        return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                (rgba & 0xff) / 255.0f};
    }
    // `t` is clamped, so the result never runs past either colour.
    static constexpr Color Lerp(Color a, Color b, float t) {
        float k = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
    }
};
