/*
 * Works out angles, damped motion, rotations and transform matrices. Angles go in and out in
 * degrees and become radians just around the trigonometry. Directions are normalised first, and a
 * zero vector leads to the identity or to 0.
 */
#include "platform/core/math.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mq {

float deltaAngle(float current, float target) {
    // fmod keeps the sign of the difference, hence both corrections: from 350 to 10 gives -340,
    // then 20; from 10 to 350 gives 340, then -20.
    float d = std::fmod(target - current, 360.f);
    if (d < 0) d += 360.f;
    if (d > 180.f) d -= 360.f;
    return d;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = clamp(change, -maxChange, maxChange);
    // The goal is pulled in to the clamped distance, which limits the speed; the true target stays
    // in original for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step went past the true target: land on it and drop the velocity, or the spring would
    // swing back.
    if ((original - current > 0.f) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0;
    }
    return out;
}

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 original = target;
    float maxChange = maxSpeed * smoothTime;
    float m = magnitude(change);
    // Shortens the vector as a whole, so the direction survives the speed limit.
    if (m > maxChange && m > 0) change = change / m * maxChange;
    Vec3 goal = current - change;
    Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    Vec3 out = goal + (change + temp) * e;
    if (glm::dot(original - current, out - original) > 0) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : Vec3(0);
    }
    return out;
}

float angle(const Vec3& from, const Vec3& to) {
    float d = std::sqrt(sqrMagnitude(from) * sqrMagnitude(to));
    if (d < 1e-15f) return 0;
    // Rounding can push the cosine slightly beyond 1, where acos gives NaN.
    return std::acos(clamp(glm::dot(from, to) / d, -1.f, 1.f)) * kRad2Deg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& ax) {
    float a = angle(from, to);
    // From right to up about forward gives +90; about the reversed axis, -90.
    float s = glm::dot(ax, glm::cross(from, to));
    return s < 0 ? -a : a;
}

Quat angleAxis(float degrees, const Vec3& ax) {
    Vec3 n = normalized(ax);
    if (n == Vec3(0)) return kIdentity;
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat euler(float x, float y, float z) {
    // The rightmost factor acts first: z, then x, then y.
    return angleAxis(y, axis::up) * angleAxis(x, axis::right) * angleAxis(z, axis::forward);
}

Vec3 eulerAngles(const Quat& q) {
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int r, int c) { return m[c][r]; };
    float sx = clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx), y, z;
    // Near x = ±90 degrees, y and z turn about the same line, so z is set to 0 and y carries the
    // whole turn.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    auto wrap = [](float r) {
        float d = std::fmod(r * kRad2Deg, 360.f);
        return d < 0 ? d + 360.f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 z = normalized(forward);
    if (z == Vec3(0)) return kIdentity;
    Vec3 x = glm::cross(up, z);
    // With up along forward the cross product vanishes, so another axis takes its place.
    if (sqrMagnitude(x) < 1e-10f) x = glm::cross(std::fabs(z.y) < 0.99f ? axis::up : axis::forward, z);
    x = normalized(x);
    Vec3 y = glm::cross(z, x);
    Mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = normalized(from), b = normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return kIdentity;
    float d = glm::dot(a, b);
    if (d > 0.999999f) return kIdentity;
    if (d < -0.999999f) {
        // Opposite vectors have no single axis between them; one at right angles to a is picked,
        // by way of up when a lies along right.
        Vec3 ax = glm::cross(axis::right, a);
        if (sqrMagnitude(ax) < 1e-6f) ax = glm::cross(axis::up, a);
        return glm::angleAxis(kPi, normalized(ax));
    }
    Vec3 c = glm::cross(a, b);
    // Normalising halves the angle: at 90 degrees w and the axis part are both 1 long, and become
    // 0.707, the cosine and sine of 45.
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

float angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return d >= 1.f ? 0.f : 2.f * std::acos(d) * kRad2Deg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float total = angle(from, to);
    if (total == 0) return to;
    return glm::slerp(from, to, std::min(1.f, maxDegrees / total));
}

Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s) {
    Mat4 m = glm::mat4_cast(r);
    // Scaling the columns of the rotation gives R * S without a matrix product.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(t, 1);
    return m;
}

} // namespace mq
