/*
 * Supplies small value types that the rotation and physics code pass around by copy. Arithmetic
 * works component by component, and the length-based helpers build on magnitude: normalized
 * divides by it, and Distance takes it of a difference. Nothing is cached, so components can be
 * written directly at any time.
 */
#pragma once
// 2-, 3- and 4-component vectors in the engine's convention: y up, left-handed
// (x right, z forward). Plain values over floats; glm does the heavy lifting.
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 zero() { return {0, 0}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
    explicit constexpr Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr glm::vec3 glm() const { return {x, y, z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    // Index 0 gives x, 1 gives y and any other value gives z; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root; compare it with a squared limit, such as 25 for a distance of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing, so
    // the result has length 1 or 0. (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    // With b of unit length this is the signed length of a along b, which is how OrientedBox
    // measures points against its axes.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The usual component formula; in this left-handed frame Cross(forward, up) points left.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Forward (0, 0, 1) with up (0, 1, 0) gives x = 0 * 0 - 1 * 1 = -1, which is left;
        // swapping the arguments flips the sign.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    // t is clamped to [0, 1].
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // A t outside [0, 1] extrapolates: from x = 0 to x = 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Angle in degrees between two directions.
    static float Angle(Vector3 a, Vector3 b);
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Has no constructors, so it is filled by brace initialisation, and components left out stay 0.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};
