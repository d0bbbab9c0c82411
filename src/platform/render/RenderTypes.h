#pragma once
// Small value types shared by the renderer: rectangles, bounds, layer masks and
// the GPU-side cache slot that meshes and textures carry.
#include <cstdint>
#include <memory>

#include "platform/math/Vector3.h"

// A rectangle; x, y is the lower-left corner (screen space grows up and right).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

// Axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    void Encapsulate(Vector3 p);
};

// The 32 render layers; a mask has bit n set for layer n.
namespace LayerMask {
inline constexpr int Everything = -1;
inline constexpr int Nothing = 0;
constexpr int Of(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0;
}
constexpr bool Contains(int mask, int layer) {
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(Of(layer))) != 0;
}
}  // namespace LayerMask

// What a backend keeps for a mesh or texture (buffers, texture names). Dropped
// when the owner is destroyed or its contents change.
struct GpuResource {
    virtual ~GpuResource() = default;
    uint64_t version = 0;  // owner's version at upload
};
