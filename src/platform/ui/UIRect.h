/*
 * Stores a corner and a size, and derives edges, centre, hit tests and overlaps from those four
 * floats on demand.
 */
#pragma once
// An axis-aligned rectangle in UI units (x, y is the bottom-left corner, y up).
#include <algorithm>

#include "platform/math/Vector3.h"

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool empty() const { return width <= 0 || height <= 0; }
    // Sizes are floored at zero, so rectangles that do not meet give an empty() result rather than
    // a negative size: x spans 0..10 and 20..30 give x0 = 20, x1 = 10 and width 0.
    UIRect Intersect(const UIRect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    static UIRect FromMinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
    bool operator==(const UIRect&) const = default;
};
