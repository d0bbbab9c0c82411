/*
 * Implements the longer vector and quaternion operations: interpolation, angles between directions
 * or rotations, and conversion between axis-angle, Euler angles, direction pairs and quaternions.
 * Callers pass and receive degrees; radians appear only inside, around glm and the standard
 * trigonometry. Euler builds a rotation from three AngleAxis turns and eulerAngles undoes that
 * same order through a matrix, so the two must change together. A zero axis or direction gives the
 * identity rotation.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Also covers a zero distance, where d / m would divide by zero. Going from x = 0 to x = 10
    // with a limit of 3 gives 3.
    if (m <= maxDistance || m < 1e-9f) return target;
    return current + d / m * maxDistance;
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, for which acos returns NaN.
    float c = Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0) return identity();
    return Quaternion(glm::angleAxis(degrees * Mathf::Deg2Rad, n.glm()));
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0) {
        // Looking straight along `up`: any right-hand axis perpendicular to f will do.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m(r.glm(), u.glm(), f.glm());  // columns: the rotated x, y and z axes
    return Quaternion(glm::quat_cast(m)).normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return identity();
    return Quaternion(glm::rotation(a.glm(), b.glm()));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    float k = Mathf::Clamp01(t);
    // q and -q are the same rotation. With the signs aligned, the blend of two unit quaternions
    // can't cancel out to zero length before it is normalised.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion r{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k, a.w + (b.w - a.w) * k};
    return r.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return Quaternion(glm::slerp(a.glm(), b.glm(), Mathf::Clamp01(t))).normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) { return Quaternion(glm::inverse(q.glm())); }

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle, and its sign carries no meaning because q
    // and -q are the same rotation.
    float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Angles below about 0.16 degrees read as 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix of Ry * Rx * Rz: m[row][col]; m12 = -sin(x).
    glm::mat3 m = glm::mat3_cast(normalized().glm());
    auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    float sx = Mathf::Clamp(-at(1, 2), -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(at(0, 2), at(2, 2));
        ez = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: fold the roll into the yaw.
        ex = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        // At pitch +90 only yaw minus roll is defined (at -90, their sum): pitch 90, yaw 50, roll
        // 20 reads back as 90, 30, 0.
        ey = std::atan2(-at(2, 0), at(0, 0));
        ez = 0;
    }
    return {Mathf::Repeat360(ex * Mathf::Rad2Deg), Mathf::Repeat360(ey * Mathf::Rad2Deg),
            Mathf::Repeat360(ez * Mathf::Rad2Deg)};
}
