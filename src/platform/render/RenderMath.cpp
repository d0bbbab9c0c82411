/*
 * Builds transform matrices and applies them to points and boxes.
 */
#include "platform/render/RenderMath.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace RenderMath {
glm::mat4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 m = glm::mat4_cast(rotation.glm());
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return m;
}

// The parent's matrix goes on the left, so a point meets the local transform first.
glm::mat4 LocalToWorld(const Transform& t) {
    glm::mat4 local = TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? LocalToWorld(*t.parent()) * local : local;
}

// Absolute values keep the extents positive: a quarter turn about z makes (2, 1, 0) into (1, 2,
// 0).
Bounds TransformBounds(const Bounds& b, const glm::mat4& m) {
    Vector3 c = MultiplyPoint(m, b.center);
    Vector3 e;
    for (int row = 0; row < 3; ++row)
        e[row] = std::fabs(m[0][row]) * b.extents.x + std::fabs(m[1][row]) * b.extents.y +
                 std::fabs(m[2][row]) * b.extents.z;
    return {c, e};
}

// Drops w, so it suits transforms, not projections.
Vector3 MultiplyPoint(const glm::mat4& m, Vector3 p) {
    glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
    return {r.x, r.y, r.z};
}
}  // namespace RenderMath
