/*
 * Bends arms and legs to targets and turns the head toward a point, either on live objects or on a
 * rig pose, and can store a pose as clip keys. Both routes share the same two-bone solver and the
 * same limit on turns. Rotations are worked out in one common frame, then made local by taking off
 * the parent's rotation. A parent's new rotation must therefore be known before its child's is
 * converted.
 */
#include "platform/animation/ik.h"

#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/object.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace mq {

namespace {
constexpr float kNeckShare = 0.4f;    // of a look-at turn; the head takes the rest
constexpr float kReachMargin = 1e-4f; // metres kept off a fully straight or folded limb

// The cross product with up vanishes when d is vertical, so a second axis is tried.
Vec3 anyPerpendicular(const Vec3& d) {
    Vec3 p = glm::cross(d, axis::up);
    if (sqrMagnitude(p) < 1e-8f) p = glm::cross(d, axis::right);
    return normalized(p);
}

/// Rotation of an object relative to an ancestor (the product of the local rotations in between).
Quat rotationIn(const Object& o, const Object& frame) {
    Quat q = kIdentity;
    // Each parent goes on the left, and the frame's own rotation is left out. If frame is not an
    // ancestor, the walk runs to the top of the hierarchy.
    for (const Object* at = &o; at && at != &frame; at = at->parent()) q = at->localRotation() * q;
    return q;
}
void setRotationIn(Object& o, const Object& frame, const Quat& q) {
    // Reads the parent as it stands now, so a chain has to be written from the top down.
    Quat parent = o.parent() ? rotationIn(*o.parent(), frame) : kIdentity;
    o.setLocalRotation(glm::normalize(glm::inverse(parent) * q));
}

// Keeps the axis and shortens the angle: a 100 degree turn limited to 75 is slerped to 0.75 of the
// way.
Quat limitedTurn(const Vec3& from, const Vec3& to, float maxDegrees) {
    float a = angle(from, to);
    Quat full = fromToRotation(from, to);
    if (a <= maxDegrees || a <= 0) return full;
    return glm::slerp(kIdentity, full, maxDegrees / a);
}

struct Limb {
    HumanBone upper, lower, end;
    const LimbTarget* target;
    Vec3 naturalHint;
};
} // namespace

// Points, rotations and hint must share one frame. The law of cosines places the middle joint,
// then the smallest turns that bring the bones there are applied to the given rotations.
TwoBoneSolution solveTwoBone(const Vec3& a, const Vec3& b, const Vec3& c, const Quat& upperRotation,
                             const Quat& lowerRotation, const Vec3& target, const Vec3& hint) {
    float l1 = distance(a, b), l2 = distance(b, c);
    Vec3 toTarget = target - a;
    float dist = magnitude(toTarget);
    // A target on the upper joint has no direction, so the limb's present one is used, then an
    // arbitrary one.
    Vec3 dir = dist > kEpsilon ? toTarget / dist : normalized(c - a);
    if (dir == Vec3(0)) dir = anyPerpendicular(axis::forward);
    float shortest = std::fabs(l1 - l2), longest = l1 + l2;
    TwoBoneSolution s;
    s.reached = dist <= longest + kEpsilon && dist >= shortest - kEpsilon;
    // reached was judged on the unclamped distance. With two bones of 0.5, a target at 2 gives d =
    // 0.9999 and reached false.
    float d = clamp(dist, shortest + kReachMargin, longest - kReachMargin);

    // Keeps the part of the hint at right angles to the limb's line. If nothing is left, the
    // joint's present bend decides the side, then any perpendicular.
    Vec3 bend = hint - dir * glm::dot(hint, dir);
    if (sqrMagnitude(bend) < 1e-8f) bend = (b - a) - dir * glm::dot(b - a, dir);
    bend = sqrMagnitude(bend) < 1e-8f ? anyPerpendicular(dir) : normalized(bend);

    // With both bones 1 long and d = 1, cosA is 0.5, so the upper bone leaves the line by 60
    // degrees. The clamp keeps rounding from pushing the cosine out of range.
    float cosA = l1 > 0 && d > 0 ? clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.f, 1.f) : 1.f;
    float sinA = std::sqrt(std::max(0.f, 1 - cosA * cosA));
    s.middle = a + (dir * cosA + bend * sinA) * l1;
    s.end = a + dir * d;

    Quat turnUpper = fromToRotation(b - a, s.middle - a);
    s.upper = glm::normalize(turnUpper * upperRotation);
    // The upper turn already carries the end joint along, so the lower bone needs just the turn
    // that remains.
    Vec3 carriedEnd = a + turnUpper * (c - a);
    Quat turnLower = fromToRotation(carriedEnd - s.middle, s.end - s.middle);
    s.lower = glm::normalize(turnLower * turnUpper * lowerRotation);
    return s;
}

void solveLimb(const Object& frame, Object& upper, Object& lower, Object& end, const Vec3& target, const Vec3& hint,
               float weight, const Quat* endRotation) {
    weight = clamp01(weight);
    if (weight <= 0) return;
    // The target is converted into the frame below, but the hint is passed on as it is, so callers
    // give it in the frame's own space.
    Vec3 a = frame.inverseTransformPoint(upper.position());
    Vec3 b = frame.inverseTransformPoint(lower.position());
    Vec3 c = frame.inverseTransformPoint(end.position());
    // All three are read before anything is written, since turning the upper object would change
    // the other two.
    Quat ru = rotationIn(upper, frame), rl = rotationIn(lower, frame), re = rotationIn(end, frame);
    auto s = solveTwoBone(a, b, c, ru, rl, frame.inverseTransformPoint(target), hint);
    setRotationIn(upper, frame, slerp(ru, s.upper, weight));
    setRotationIn(lower, frame, slerp(rl, s.lower, weight));
    if (endRotation) setRotationIn(end, frame, slerp(re, glm::inverse(frame.rotation()) * *endRotation, weight));
}

void lookAt(const Object& frame, Object* neck, Object& head, const Vec3& target, float weight, float maxDegrees) {
    weight = clamp01(weight);
    if (weight <= 0) return;
    Vec3 from = frame.inverseTransformPoint(head.position());
    Vec3 want = frame.inverseTransformPoint(target) - from;
    Quat rh = rotationIn(head, frame);
    // The limit comes before the weight: a 100 degree turn limited to 75 at weight 0.5 gives 37.5.
    Quat turn = glm::slerp(kIdentity, limitedTurn(rh * axis::forward, want, maxDegrees), weight);
    if (neck) {
        Quat rn = rotationIn(*neck, frame);
        setRotationIn(*neck, frame, glm::slerp(kIdentity, turn, kNeckShare) * rn);
    }
    // The head is set to the full turn from its rotation read before the neck moved, so the neck's
    // share is not added twice.
    setRotationIn(head, frame, turn * rh);
}

void poseByTargets(const Rig& rig, RigPose& pose, const PoseTargets& t) {
    // The rest pose, written over the pose's own buffers.
    pose.position.resize(rig.bones.size());
    pose.rotation.resize(rig.bones.size());
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        pose.position[i] = rig.bones[i].position;
        pose.rotation[i] = rig.bones[i].rotation;
    }
    // Later steps overwrite earlier ones: rest pose, single bones, pelvis, look-at, then limbs.
    // Bones the rig lacks are skipped.
    for (auto& b : t.bones)
        if (int i = rig.find(b.bone); i >= 0) pose.rotation[i] = b.local;
    // HumanBone values index the rig directly, so its bones must stand at those indexes.
    int pelvis = static_cast<int>(HumanBone::Pelvis);
    if (t.hasPelvis) {
        pose.position[pelvis] = t.pelvisPosition;
        pose.rotation[pelvis] = t.pelvisRotation;
    }
    std::vector<Vec3> p;
    std::vector<Quat> r;
    auto parentRotation = [&](int i) { return rig.bones[i].parent < 0 ? kIdentity : r[rig.bones[i].parent]; };
    // The placements in the root's frame are worked out again only when a bone that a step
    // reads has an ancestor (or is itself) among those turned since: the arms, the legs and
    // the head hang off different bones, so one pass usually serves every step.
    const bool tracked = rig.bones.size() <= 64;
    // turned has one bit per bone, so rigs of more than 64 bones are placed afresh at each step.
    bool fresh = false;
    std::uint64_t turned = 0;
    auto reads = [&](std::initializer_list<int> bones) {
        if (!fresh || !tracked) return true;
        for (int b : bones)
            for (int i = b; i >= 0; i = rig.bones[i].parent)
                if (turned & (std::uint64_t(1) << i)) return true;
        return false;
    };
    auto placeInRoot = [&](std::initializer_list<int> bones) {
        if (!reads(bones)) return;
        pose.toRoot(rig, p, r);
        fresh = true;
        turned = 0;
    };
    auto turn = [&](int bone) {
        if (tracked) turned |= std::uint64_t(1) << bone;
    };

    if (t.hasLookAt) {
        int neck = static_cast<int>(HumanBone::Neck), head = static_cast<int>(HumanBone::Head);
        placeInRoot({neck, head});
        Quat look = limitedTurn(r[head] * axis::forward, t.lookAtPoint - p[head], 75);
        Quat neckTurn = glm::slerp(kIdentity, look, kNeckShare);
        Quat neckRoot = neckTurn * r[neck];
        pose.rotation[neck] = glm::normalize(glm::inverse(parentRotation(neck)) * neckRoot);
        // r still holds the neck from before the turn, so the head is made local against neckRoot.
        // This takes the neck to be the head's direct parent.
        pose.rotation[head] = glm::normalize(glm::inverse(neckRoot) * (look * r[head]));
        turn(neck);
        turn(head);
    }

    const Limb limbs[] = {
        {HumanBone::UpperArmL, HumanBone::LowerArmL, HumanBone::HandL, &t.handL, normalized(Vec3(-0.5f, -1, -0.5f))},
        {HumanBone::UpperArmR, HumanBone::LowerArmR, HumanBone::HandR, &t.handR, normalized(Vec3(0.5f, -1, -0.5f))},
        {HumanBone::UpperLegL, HumanBone::LowerLegL, HumanBone::FootL, &t.footL, axis::forward},
        {HumanBone::UpperLegR, HumanBone::LowerLegR, HumanBone::FootR, &t.footR, axis::forward},
    };
    for (auto& limb : limbs) {
        if (!limb.target->enabled) continue;
        int u = static_cast<int>(limb.upper), l = static_cast<int>(limb.lower), e = static_cast<int>(limb.end);
        placeInRoot({u, l, e});
        Vec3 hint = limb.target->hint == Vec3(0) ? limb.naturalHint : limb.target->hint;
        auto s = solveTwoBone(p[u], p[l], p[e], r[u], r[l], limb.target->position, hint);
        pose.rotation[u] = glm::normalize(glm::inverse(parentRotation(u)) * s.upper);
        pose.rotation[l] = glm::normalize(glm::inverse(s.upper) * s.lower);
        // Without a target rotation the end bone keeps its local rotation and follows the lower
        // bone.
        if (limb.target->hasRotation) pose.rotation[e] = glm::normalize(glm::inverse(s.lower) * limb.target->rotation);
        turn(u);
        turn(l);
        if (limb.target->hasRotation) turn(e);
    }
}

// Positions are keyed just for bones without a parent, so a position changed on any other bone is
// not stored. The pose needs an entry for each bone of the rig.
void addKeyPose(AnimationClip& clip, float time, const Rig& rig, const RigPose& pose, TangentMode mode) {
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        clip.rotationKey(rig.bones[i].name, time, pose.rotation[i], mode);
        if (rig.bones[i].parent < 0) clip.positionKey(rig.bones[i].name, time, pose.position[i], mode);
    }
}

} // namespace mq
