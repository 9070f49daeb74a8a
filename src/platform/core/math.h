#pragma once
// Maths of the game world: left-handed axes with y up (+z forward), Euler angles in
// degrees applied in the order z, x, y. Vectors and quaternions are glm's; every
// function here is safe with zero vectors (no NaN) and clamps where it says so.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace mq {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Mat3 = glm::mat3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;
inline constexpr float kEpsilon = 1e-5f;

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
}
inline const Quat kIdentity{1, 0, 0, 0};

inline float clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float clamp01(float v) { return clamp(v, 0.f, 1.f); }
/// Interpolates with t clamped to [0, 1].
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
inline Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return a + (b - a) * clamp01(t); }
inline Vec4 lerp(const Vec4& a, const Vec4& b, float t) { return a + (b - a) * clamp01(t); }
/// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.f : clamp01((v - a) / (b - a)); }
inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
float lerpAngle(float a, float b, float t);
/// Critically damped spring towards target; velocity is kept by the caller.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = INFINITY);

inline float magnitude(const Vec3& v) { return std::sqrt(glm::dot(v, v)); }
inline float sqrMagnitude(const Vec3& v) { return glm::dot(v, v); }
inline float distance(const Vec3& a, const Vec3& b) { return magnitude(b - a); }
/// Unit vector, or zero for a (near) zero vector.
inline Vec3 normalized(const Vec3& v) {
    float m = magnitude(v);
    return m > kEpsilon ? v / m : Vec3(0);
}
inline Vec2 normalized(const Vec2& v) {
    float m = std::sqrt(glm::dot(v, v));
    return m > kEpsilon ? v / m : Vec2(0);
}
inline Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float m = magnitude(d);
    return m <= maxDelta || m == 0 ? target : current + d / m * maxDelta;
}
inline Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
    float n = sqrMagnitude(normal);
    return n < kEpsilon ? v : v - normal * glm::dot(v, normal) / n;
}
/// Unsigned angle in degrees; 0 when either vector is zero.
float angle(const Vec3& from, const Vec3& to);
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
inline float angle2(const Vec2& from, const Vec2& to) { return angle(Vec3(from, 0), Vec3(to, 0)); }

/// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quat euler(float x, float y, float z);
inline Quat euler(const Vec3& e) { return euler(e.x, e.y, e.z); }
/// The Euler angles (degrees, each in [0, 360)) of a rotation, inverse of euler().
Vec3 eulerAngles(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
/// Rotation whose +z looks along forward with +y as close to up as possible; identity for zero.
Quat lookRotation(const Vec3& forward, const Vec3& up = axis::up);
Quat fromToRotation(const Vec3& from, const Vec3& to);
Quat slerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angle(const Quat& a, const Quat& b);

/// A half-line from origin along a unit direction (camera picking, physics casts).
struct Ray {
    Vec3 origin{0}, direction{0, 0, 1};
    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Translation, rotation and scale composed as T * R * S.
Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s);

} // namespace mq
