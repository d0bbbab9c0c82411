#pragma once
// A 2-D affine map (2x2 linear part and a translation) from a UI object's local
// units to UI world units (screen pixels, origin at the screen centre, y up).
// The batcher and the input router compose one per object down the tree
// instead of asking every Transform for its world values.
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

struct UIAffine {
    float a = 1, b = 0;  // image of the local x axis
    float c = 0, d = 1;  // image of the local y axis
    float tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after `inner`: (this * inner)(p) = this(inner(p)).
    UIAffine operator*(const UIAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // World back to local; a degenerate map (zero scale) gives the identity.
    UIAffine Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        const float id = 1.0f / det;
        UIAffine r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // True when the axes stay horizontal and vertical (no rotation), so clip
    // rectangles can be cut exactly in world space.
    bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }

    // The local transform of a UI object: position, rotation projected onto the
    // screen plane, scale (negative scale mirrors).
    static UIAffine Local(const Transform& t) {
        const Vector3 s = t.localScale();
        const Quaternion q = t.localRotation();
        const Vector3 x = q * Vector3(s.x, 0, 0);
        const Vector3 y = q * Vector3(0, s.y, 0);
        const Vector3 p = t.localPosition();
        return {x.x, x.y, y.x, y.y, p.x, p.y};
    }
    static UIAffine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static UIAffine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};
