/*
 * Answers geometric questions about a rotated box: containment, closest point, ray entry, overlap
 * and axis-aligned bounds. From turns a centre, rotation and half extents into three world axes,
 * and the tests project onto those axes, where the box is a simple interval from -half to half.
 * This relies on the axes being unit length and perpendicular, so the rotation must be a unit
 * quaternion.
 */
#include "platform/physics/OrientedBox.h"

#include <cmath>
#include <limits>

OrientedBox OrientedBox::From(const PhysicsBox& box) {
    OrientedBox b;
    b.center = box.center;
    b.axis[0] = box.rotation * Vector3::right();
    b.axis[1] = box.rotation * Vector3::up();
    b.axis[2] = box.rotation * Vector3::forward();
    b.half = {std::fabs(box.halfExtents.x), std::fabs(box.halfExtents.y), std::fabs(box.halfExtents.z)};
    return b;
}

bool OrientedBox::Contains(Vector3 point, float slack) const {
    const Vector3 d = point - center;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vector3::Dot(d, axis[i])) > half[i] + slack) return false;
    return true;
}

Vector3 OrientedBox::ClosestPoint(Vector3 point) const {
    const Vector3 d = point - center;
    Vector3 out = center;
    for (int i = 0; i < 3; ++i) {
        // Clamping the offset along each axis leaves an inside point where it is and brings an
        // outside one to the surface.
        float k = Vector3::Dot(d, axis[i]);
        if (k > half[i]) k = half[i];
        if (k < -half[i]) k = -half[i];
        out += axis[i] * k;
    }
    return out;
}

// t is measured in lengths of direction, so it is a distance only for a unit direction. On false,
// t and normal are left unwritten.
bool OrientedBox::Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& t,
                          Vector3& normal) const {
    // Slabs in the box's frame.
    const Vector3 d = origin - center;
    float tMin = 0;
    float tMax = maxDistance;
    int entryAxis = -1;
    float entrySign = 0;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::Dot(d, axis[i]);
        const float v = Vector3::Dot(direction, axis[i]);
        // Parallel to this pair of faces: the ray misses if it starts outside them, and otherwise
        // they set no limit.
        if (std::fabs(v) < 1e-9f) {
            if (std::fabs(o) > half[i]) return false;
            continue;
        }
        // With half 1, o = -5 and v = 1 the slab spans t 4 to 6, so the ray enters at 4 through
        // the negative face.
        float t1 = (-half[i] - o) / v;
        float t2 = (half[i] - o) / v;
        float sign = -1;  // entering through the negative face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
            entrySign = sign;
        }
        if (t2 < tMax) tMax = t2;
        if (tMin > tMax) return false;
    }
    if (entryAxis < 0) return false;  // the origin is inside: no entry
    t = tMin;
    normal = axis[entryAxis] * entrySign;
    return true;
}

bool OrientedBox::Overlaps(const OrientedBox& o) const {
    // Separating-axis test over the 15 candidate axes.
    float r[3][3];
    float absR[3][3];
    // For nearly parallel edges the cross-product axes shrink towards zero; this padding keeps
    // rounding there from faking a gap.
    constexpr float kParallel = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(axis[i], o.axis[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    const Vector3 dw = o.center - center;
    const float t[3] = {Vector3::Dot(dw, axis[0]), Vector3::Dot(dw, axis[1]), Vector3::Dot(dw, axis[2])};
    constexpr float kSlack = 1e-5f;
    for (int i = 0; i < 3; ++i) {
        float ra = half[i];
        float rb = o.half[0] * absR[i][0] + o.half[1] * absR[i][1] + o.half[2] * absR[i][2];
        // Boxes of half extent 1 with centres 2 apart just touch and count as overlapping; at 2.1
        // they are separated.
        if (std::fabs(t[i]) > ra + rb + kSlack) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = half[0] * absR[0][j] + half[1] * absR[1][j] + half[2] * absR[2][j];
        float rb = o.half[j];
        float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(proj) > ra + rb + kSlack) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            float ra = half[i1] * absR[i2][j] + half[i2] * absR[i1][j];
            float rb = o.half[j1] * absR[i][j2] + o.half[j2] * absR[i][j1];
            // Offset along the cross product of this box's axis i and the other's axis j, which
            // catches boxes separated only edge to edge.
            float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(proj) > ra + rb + kSlack) return false;
        }
    }
    return true;
}

void OrientedBox::Bounds(Vector3& min, Vector3& max) const {
    Vector3 extent;
    // Each box axis adds its reach along world axis k. A cube of half 1 turned 45 degrees about y
    // reaches 0.707 + 0.707 = 1.414 in x.
    for (int k = 0; k < 3; ++k)
        extent[k] = std::fabs(axis[0][k]) * half[0] + std::fabs(axis[1][k]) * half[1] +
                    std::fabs(axis[2][k]) * half[2];
    min = center - extent;
    max = center + extent;
}
