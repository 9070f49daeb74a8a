#include "match/presentation/players/clip_builder.h"

#include "platform/animation/ik.h"
#include "platform/animation/skeleton.h"

#include <algorithm>
#include <cmath>

namespace mq::players {

namespace {
/// The palm point sits this far along the fingers from the wrist (the rig's prop bones).
constexpr float kPalmReach = 0.08f;
/// How far up the handle the top hand holds it (the bat's top grip).
constexpr float kTopGrip = 0.12f;
/// Passes that bring a bat within the top hand's reach, and how close is close enough (metres).
constexpr int kReachPasses = 8;
constexpr float kReachTolerance = 0.005f;

float smooth(float u) { return u * u * (3 - 2 * u); }

/// A foot on the ground at two keys (its ankle lifted no more than this) that is put down
/// further than kStepMin away takes a step: it lifts, travels in the air and comes down,
/// instead of sliding over the grass.
constexpr float kGrounded = 0.045f, kStepMin = 0.04f;
/// The share of a step at each end in which the foot rises or settles without travelling.
constexpr float kStepSettle = 0.2f;

/// The foot between two keys at u (0..1, not eased): a step where it moves between two
/// places on the ground, else as blended.
FootKey stepped(const FootKey& a, const FootKey& b, const FootKey& blended, float u) {
    const float d = glm::length(b.ground - a.ground);
    if (d <= kStepMin || a.lift > kGrounded || b.lift > kGrounded) return blended;
    FootKey f = blended;
    const float travel = smooth(std::clamp((u - kStepSettle) / (1 - 2 * kStepSettle), 0.f, 1.f));
    f.ground = a.ground + (b.ground - a.ground) * travel;
    f.yaw = a.yaw + (b.yaw - a.yaw) * travel;
    // Higher for a longer step: a shuffle barely clears the grass, a stride lifts the foot.
    const float height = std::clamp(d * 0.25f, 0.05f, 0.14f);
    f.lift += height * std::sin(u * kPi);
    return f;
}

template <class T>
T catmull(const T& p0, const T& p1, const T& p2, const T& p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (p2 - p0) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * u3);
}

Quat yawOf(float degrees) { return angleAxis(degrees, axis::up); }

/// A rotation from the axes it carries x, y and z to (made square, x first).
Quat frame(Vec3 x, Vec3 y) {
    x = normalized(x);
    y = normalized(y - x * glm::dot(x, y));
    Vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(Mat3(x, y, z)));
}

LimbTarget footTarget(const FootKey& f, float pelvisYaw) {
    LimbTarget t;
    t.enabled = true;
    t.rotation = yawOf(f.yaw) * angleAxis(f.pitch, axis::right);
    t.hasRotation = true;
    // However the foot turns, no point of the shoe goes below the ground.
    float lowest = std::min((t.rotation * kShoeToe).y, (t.rotation * kShoeHeel).y);
    float flat = std::min(kShoeToe.y, kShoeHeel.y);
    float height = kAnkleHeight + std::max(f.lift, flat - lowest);
    t.position = Vec3(f.ground.x, height, f.ground.y);
    // Knees bend the way the body and the foot face.
    t.hint = normalized(yawOf(f.yaw * 0.5f + pelvisYaw * 0.5f) * axis::forward);
    return t;
}

/// A hand whose palm point (where the fingers close) is at `palm`, the wrist a palm's
/// reach back along `back`.
LimbTarget handTarget(const Vec3& palm, const Vec3& back, const Quat& rotation, const Vec3& hint) {
    LimbTarget t;
    t.enabled = true;
    t.rotation = rotation;
    t.hasRotation = true;
    t.position = palm - back * kPalmReach;
    t.hint = hint;
    return t;
}

/// The way an elbow bends: as keyed, or down and back from the turn of the chest.
Vec3 elbowHint(const KeyPose& k, bool left) {
    if (const auto& keyed = left ? k.elbowL : k.elbowR) return normalized(*keyed);
    return yawOf(k.yaw + k.chest.x) * normalized(Vec3(left ? -0.6f : 0.6f, -1, -0.4f));
}

PoseTargets targetsOf(const KeyPose& k) {
    PoseTargets t;
    t.hasPelvis = true;
    t.pelvisPosition = k.pelvis;
    Quat body = yawOf(k.yaw);
    t.pelvisRotation = body * angleAxis(k.lean, axis::right) * angleAxis(k.tilt, axis::forward);
    Quat half = angleAxis(k.chest.x * 0.5f, axis::up) * angleAxis(k.chest.y * 0.5f, axis::right) *
                angleAxis(k.chest.z * 0.5f, axis::forward);
    t.bones.push_back({"spine", half});
    t.bones.push_back({"chest", half});
    if (k.look) {
        t.hasLookAt = true;
        t.lookAtPoint = *k.look;
    }
    t.footL = footTarget(k.left, k.yaw);
    t.footR = footTarget(k.right, k.yaw);
    Quat chestYaw = yawOf(k.yaw + k.chest.x);
    Vec3 hintR = elbowHint(k, false), hintL = elbowHint(k, true);
    if (k.bat) {
        Vec3 up = normalized(k.bat->up);
        Vec3 face = normalized(k.bat->face - up * glm::dot(k.bat->face, up));
        Vec3 side = glm::cross(up, face);
        // The handle lies across both palms with the thumbs down it and the fingers round its front.
        Quat right = frame(face, -side), left = frame(-face, side);
        t.handR = handTarget(k.bat->grip, face, right, hintR);
        t.handL = handTarget(k.bat->grip + up * kTopGrip, face, left, hintL);
    }
    auto freeHand = [&](const HandKey& h, bool isRight, LimbTarget& out) {
        out.enabled = true;
        out.position = h.position;
        out.hint = isRight ? hintR : hintL;
        if (h.fingers) {
            Vec3 palm = h.palm.value_or(chestYaw * Vec3(0, -1, 0));
            Vec3 x = isRight ? *h.fingers : -*h.fingers;
            out.rotation = frame(x, -palm);
            out.hasRotation = true;
            out.position = h.position - normalized(*h.fingers) * kPalmReach;
        }
    };
    if (k.handL) freeHand(*k.handL, false, t.handL);
    if (k.handR) freeHand(*k.handR, true, t.handR);
    return t;
}
} // namespace

KeyPose blendKeys(const KeyPose& a, const KeyPose& b, float u) {
    KeyPose k = a;
    auto mixV = [&](const Vec3& x, const Vec3& y) { return x + (y - x) * u; };
    auto mixF = [&](float x, float y) { return x + (y - x) * u; };
    k.pelvis = mixV(a.pelvis, b.pelvis);
    k.yaw = mixF(a.yaw, b.yaw);
    k.lean = mixF(a.lean, b.lean);
    k.tilt = mixF(a.tilt, b.tilt);
    k.chest = mixV(a.chest, b.chest);
    auto mixFoot = [&](const FootKey& x, const FootKey& y) {
        return FootKey{x.ground + (y.ground - x.ground) * u, mixF(x.lift, y.lift), mixF(x.yaw, y.yaw),
                       mixF(x.pitch, y.pitch)};
    };
    k.left = mixFoot(a.left, b.left);
    k.right = mixFoot(a.right, b.right);
    if (a.bat && b.bat)
        k.bat = BatKey{mixV(a.bat->grip, b.bat->grip), mixV(a.bat->up, b.bat->up), mixV(a.bat->face, b.bat->face)};
    auto mixHand = [&](const std::optional<HandKey>& x, const std::optional<HandKey>& y) -> std::optional<HandKey> {
        if (!x || !y) return u < 0.5f ? x : y;
        HandKey h{mixV(x->position, y->position), x->fingers, x->palm};
        if (x->fingers && y->fingers) h.fingers = mixV(*x->fingers, *y->fingers);
        if (x->palm && y->palm) h.palm = mixV(*x->palm, *y->palm);
        return h;
    };
    k.handL = mixHand(a.handL, b.handL);
    k.handR = mixHand(a.handR, b.handR);
    if (a.look && b.look) k.look = mixV(*a.look, *b.look);
    // A keyed elbow turns from the way the other key lets it bend, without a jump.
    if (a.elbowL || b.elbowL) k.elbowL = mixV(elbowHint(a, true), elbowHint(b, true));
    if (a.elbowR || b.elbowR) k.elbowR = mixV(elbowHint(a, false), elbowHint(b, false));
    return k;
}

KeyPose mirroredKey(const KeyPose& k) {
    auto m = [](const Vec3& v) { return Vec3(-v.x, v.y, v.z); };
    KeyPose r = k;
    r.pelvis = m(k.pelvis);
    r.yaw = -k.yaw;
    r.tilt = -k.tilt;
    r.chest = Vec3(-k.chest.x, k.chest.y, -k.chest.z);
    auto foot = [](const FootKey& f) { return FootKey{{-f.ground.x, f.ground.y}, f.lift, -f.yaw, f.pitch}; };
    r.left = foot(k.right);
    r.right = foot(k.left);
    if (k.bat) r.bat = BatKey{m(k.bat->grip), m(k.bat->up), m(k.bat->face)};
    auto hand = [&](const std::optional<HandKey>& h) -> std::optional<HandKey> {
        if (!h) return h;
        HandKey out{m(h->position), std::nullopt, std::nullopt};
        if (h->fingers) out.fingers = m(*h->fingers);
        if (h->palm) out.palm = m(*h->palm);
        return out;
    };
    r.handL = hand(k.handR);
    r.handR = hand(k.handL);
    if (k.look) r.look = m(*k.look);
    r.elbowL = k.elbowR ? std::optional(m(*k.elbowR)) : std::nullopt;
    r.elbowR = k.elbowL ? std::optional(m(*k.elbowL)) : std::nullopt;
    return r;
}

ClipBuilder::ClipBuilder(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {}

ClipBuilder& ClipBuilder::key(const KeyPose& pose) {
    keys_.push_back(pose);
    std::stable_sort(keys_.begin(), keys_.end(), [](const KeyPose& a, const KeyPose& b) { return a.time < b.time; });
    return *this;
}

ClipBuilder& ClipBuilder::event(float time, std::string name, std::string argument) {
    events_.push_back({time, std::move(name), std::move(argument)});
    return *this;
}

ClipBuilder& ClipBuilder::curve(std::string name, float time, float value) {
    curves_.emplace_back(std::move(name), Vec2(time, value));
    return *this;
}

ClipBuilder& ClipBuilder::travel(const Vec3& velocity, float until) {
    travel_ = velocity;
    travelUntil_ = until;
    return *this;
}

ClipBuilder& ClipBuilder::swingFrom(const ClipBuilder& swing, float until) {
    swing_ = std::make_shared<const ClipBuilder>(swing);
    swingUntil_ = until;
    return *this;
}

ClipBuilder& ClipBuilder::glide() {
    glides_ = true;
    return *this;
}

namespace {
/// The pose as seen from a root that has moved by `offset`.
KeyPose shifted(KeyPose k, const Vec3& offset) {
    Vec2 ground(offset.x, offset.z);
    k.pelvis -= offset;
    k.left.ground -= ground;
    k.right.ground -= ground;
    if (k.bat) k.bat->grip -= offset;
    if (k.handL) k.handL->position -= offset;
    if (k.handR) k.handR->position -= offset;
    if (k.look) *k.look -= offset;
    return k;
}
} // namespace

Vec3 ClipBuilder::travelled(float t) const { return travel_ * std::min(t, travelUntil_); }

KeyPose ClipBuilder::keyAt(float t) const {
    const int n = static_cast<int>(keys_.size());
    if (n == 0) return KeyPose{};
    int i = 0;
    while (i + 1 < n && keys_[i + 1].time <= t) ++i;
    KeyPose k;
    if (i + 1 >= n || t <= keys_[i].time) {
        k = keys_[std::min(i, n - 1)];
    } else {
        const KeyPose &a = keys_[i], &b = keys_[i + 1];
        float u = (t - a.time) / std::max(1e-4f, b.time - a.time);
        // Feet and most channels ease from key to key (a planted foot stays put, and one
        // put down elsewhere steps there);
        // the pelvis, the bat and the hands pass through their keys on a smooth curve.
        k = blendKeys(a, b, smooth(u));
        if (!glides_) {
            k.left = stepped(a.left, b.left, k.left, u);
            k.right = stepped(a.right, b.right, k.right, u);
        }
        const KeyPose& p = keys_[std::max(0, i - 1)];
        const KeyPose& q = keys_[std::min(n - 1, i + 2)];
        k.pelvis = catmull(p.pelvis, a.pelvis, b.pelvis, q.pelvis, u);
        if (a.bat && b.bat) {
            auto bp = p.bat.value_or(*a.bat), bq = q.bat.value_or(*b.bat);
            k.bat->grip = catmull(bp.grip, a.bat->grip, b.bat->grip, bq.grip, u);
            k.bat->up = catmull(bp.up, a.bat->up, b.bat->up, bq.up, u);
            k.bat->face = catmull(bp.face, a.bat->face, b.bat->face, bq.face, u);
        }
        auto curveHand = [&](std::optional<HandKey> KeyPose::*hand) {
            if (!(a.*hand) || !(b.*hand) || !(k.*hand)) return;
            Vec3 hp = (p.*hand).value_or(*(a.*hand)).position, hq = (q.*hand).value_or(*(b.*hand)).position;
            (k.*hand)->position = catmull(hp, (a.*hand)->position, (b.*hand)->position, hq, u);
        };
        curveHand(&KeyPose::handL);
        curveHand(&KeyPose::handR);
    }
    return k;
}

ClipPtr ClipBuilder::bake(float rate) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name_;
    clip->length = length_;
    clip->loop = loop_;
    static const Rig rig = Rig::humanoid();
    if (keys_.empty()) return clip;
    int samples = std::max(1, static_cast<int>(std::ceil(length_ * rate)));
    RigPose pose; // every sample poses it whole
    for (int s = 0; s <= samples; ++s) {
        float t = length_ * s / samples;
        KeyPose k = keyAt(t);
        if (swing_ && t <= swingUntil_) {
            // The swing as the match times it; the feet, the elbows and the gaze are this clip's.
            const KeyPose held = swing_->keyAt(t);
            k.pelvis = held.pelvis;
            k.yaw = held.yaw;
            k.lean = held.lean;
            k.tilt = held.tilt;
            k.chest = held.chest;
            k.bat = held.bat;
            k.handL = held.handL;
            k.handR = held.handR;
        }
        k = shifted(k, travelled(t));
        poseByTargets(rig, pose, targetsOf(k));
        // Where the top hand cannot reach its place on the handle, the bat comes to the
        // hand: both hands always hold it.
        for (int pass = 0; k.bat && pass < kReachPasses; ++pass) {
            Vec3 top = k.bat->grip + normalized(k.bat->up) * kTopGrip;
            Vec3 missL = pose.rootPosition(rig, static_cast<int>(HumanBone::PropL)) - top;
            Vec3 missR = pose.rootPosition(rig, static_cast<int>(HumanBone::PropR)) - k.bat->grip;
            if (magnitude(missL) < kReachTolerance && magnitude(missR) < kReachTolerance) break;
            k.bat->grip += (missL + missR) * 0.5f;
            poseByTargets(rig, pose, targetsOf(k));
        }
        addKeyPose(*clip, t, rig, pose, TangentMode::Linear);
    }
    if (travel_ != Vec3(0)) {
        clip->rootMotion = true;
        clip->positionKey("", 0, Vec3(0), TangentMode::Linear);
        if (travelUntil_ < length_) clip->positionKey("", travelUntil_, travelled(travelUntil_), TangentMode::Linear);
        clip->positionKey("", length_, travelled(length_), TangentMode::Linear);
    }
    for (auto& e : events_) clip->addEvent(e.time, e.name, e.argument);
    for (auto& [name, key] : curves_) clip->floatKey(name, key.x, key.y);
    clip->finish();
    return clip;
}

} // namespace mq::players
