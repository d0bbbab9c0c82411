#pragma once
// An oriented box in world space with the exact tests the physics needs: point
// containment, closest point, ray entry, box-box overlap (separating axes).
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsBackend.h"

struct OrientedBox {
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half{0.5f, 0.5f, 0.5f};

    static OrientedBox From(const PhysicsBox& box);

    // Within the box or on its surface, allowing `slack` beyond it.
    bool Contains(Vector3 point, float slack = 1e-5f) const;
    Vector3 ClosestPoint(Vector3 point) const;
    // Entry of the ray origin + t * direction (direction unit length) with
    // 0 <= t <= maxDistance; the normal is the face's outward normal.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& t, Vector3& normal) const;
    // Touching counts as overlapping.
    bool Overlaps(const OrientedBox& other) const;
    void Bounds(Vector3& min, Vector3& max) const;
};
