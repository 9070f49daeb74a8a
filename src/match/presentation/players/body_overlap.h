#pragma once
// Whether two players' bodies pass through each other: each body is a few capsules on its
// bones (trunk, head, thighs, shins), the arms left out, since hands meet in a handshake or
// a high five. Two bodies overlap where capsules of each come closer than their radii allow,
// less a little for cloth that touches. A runner's drawn body keeps clear of others by them,
// and the tests look by them for bodies inside each other.

#include "platform/animation/skeleton.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace bodies {

struct Capsule {
    mq::Vec3 a, b;
    float radius;
    const char* part;
};

inline std::array<Capsule, 6> capsulesOf(const mq::Skeleton& s) {
    using B = mq::HumanBone;
    auto at = [&](B b) { return s.bone(static_cast<int>(b))->position(); };
    const mq::Vec3 neck = at(B::Neck), head = at(B::Head);
    const mq::Vec3 crown = head + mq::normalized(head - neck) * 0.12f;
    return {{{at(B::Pelvis), neck, 0.13f, "trunk"},
             {head, crown, 0.09f, "head"},
             {at(B::UpperLegL), at(B::LowerLegL), 0.07f, "left thigh"},
             {at(B::LowerLegL), at(B::FootL), 0.05f, "left shin"},
             {at(B::UpperLegR), at(B::LowerLegR), 0.07f, "right thigh"},
             {at(B::LowerLegR), at(B::FootR), 0.05f, "right shin"}}};
}

/// Whether a figure is seen (active, with a renderer on): only the bodies seen count.
inline bool seen(const mq::Object& figure) {
    return figure.anyInChildren<mq::Renderer>(false, [](const mq::Renderer& r) { return r.enabled(); });
}

/// The closest points of two segments, one on each.
inline std::pair<mq::Vec3, mq::Vec3> closestPoints(const mq::Vec3& p1, const mq::Vec3& q1, const mq::Vec3& p2,
                                                   const mq::Vec3& q2) {
    const mq::Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-9f && e <= 1e-9f) return {p1, p2};
    if (a <= 1e-9f) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-9f) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-9f ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

/// The closest distance between two segments.
inline float segmentDistance(const mq::Vec3& p1, const mq::Vec3& q1, const mq::Vec3& p2, const mq::Vec3& q2) {
    const auto [a, b] = closestPoints(p1, q1, p2, q2);
    return mq::magnitude(a - b);
}

/// Metres from the pelvis beyond which no capsule reaches, a foot at full stretch the furthest.
inline constexpr float kFromThePelvis = 1.05f;

/// Metres by which cloth may press into cloth before two bodies count as one inside the other.
inline constexpr float kTouch = 0.03f;

/// The parts of two bodies that pass through each other, the deepest, or nothing.
inline std::optional<std::string> overlap(const mq::Skeleton& one, const mq::Skeleton& other) {
    float deepest = 0;
    std::optional<std::string> found;
    for (const Capsule& x : capsulesOf(one))
        for (const Capsule& y : capsulesOf(other)) {
            float depth = x.radius + y.radius - kTouch - segmentDistance(x.a, x.b, y.a, y.b);
            if (depth > deepest) {
                deepest = depth;
                found =
                    std::string(x.part) + " in " + y.part + " by " + std::to_string(int(depth * 100 + 0.5f)) + " cm";
            }
        }
    return found;
}

/// How far along the ground one body must move to stand clear of another, with `room` to
/// spare beyond what cloth may press: their deepest meeting, pushed straight apart (none when
/// they are clear).
inline mq::Vec3 clearOf(const std::array<Capsule, 6>& mover, const std::array<Capsule, 6>& other, float room) {
    // Bodies whose boxes are apart are clear, as they mostly are.
    auto box = [room](const std::array<Capsule, 6>& body) {
        mq::Vec3 low(1e9f), high(-1e9f);
        for (const Capsule& c : body) {
            low = glm::min(low, glm::min(c.a, c.b) - c.radius - room);
            high = glm::max(high, glm::max(c.a, c.b) + c.radius);
        }
        return std::pair{low, high};
    };
    const auto [lowA, highA] = box(mover);
    const auto [lowB, highB] = box(other);
    if (glm::any(glm::lessThan(highA, lowB)) || glm::any(glm::lessThan(highB, lowA))) return mq::Vec3(0);
    float deepest = 0;
    mq::Vec3 push{0};
    for (const Capsule& x : mover)
        for (const Capsule& y : other) {
            const auto [a, b] = closestPoints(x.a, x.b, y.a, y.b);
            const float depth = x.radius + y.radius - kTouch + room - mq::magnitude(a - b);
            if (depth <= deepest) continue;
            mq::Vec3 away = a - b;
            away.y = 0;
            // Straight above each other: apart the way their trunks stand.
            if (mq::magnitude(away) < 1e-4f) away = x.a - y.a, away.y = 0;
            if (mq::magnitude(away) < 1e-4f) away = mq::Vec3(1, 0, 0);
            deepest = depth;
            push = mq::normalized(away) * depth;
        }
    return push;
}

} // namespace bodies
