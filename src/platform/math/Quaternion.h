#pragma once
// Rotations as unit quaternions, with the engine's Euler convention: degrees,
// applied Z first, then X, then Y (q = Ry * Rx * Rz); read back in [0, 360).
#include <glm/gtc/quaternion.hpp>

#include "platform/math/Vector3.h"

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    glm::quat glm() const { return glm::quat(w, x, y, z); }

    static constexpr Quaternion identity() { return {}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward (+z) is `forward` and whose up is as close to `up` as
    // possible. A zero forward gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Normalised lerp along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Inverse(Quaternion q);
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    // In the header: every transform and collider read does a few of these.
    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        if (m < 1e-12f) return identity();
        return {x / m, y / m, z / m, w / m};
    }

    Quaternion operator*(Quaternion o) const { return Quaternion(glm() * o.glm()); }
    Vector3 operator*(Vector3 v) const { return Vector3(glm() * v.glm()); }
    bool operator==(const Quaternion&) const = default;
};
