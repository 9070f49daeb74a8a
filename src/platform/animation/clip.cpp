/*
 * Builds clips key by key, then settles them for reading. The key helpers all go through track(),
 * which finds or appends the track for a path, property and name and moves a cursor that shortens
 * the next lookup. finish() has to follow the last key and event, because it derives the length,
 * the event order and the quaternion signs from what has been added. After that the lookups only
 * read.
 */
#include "platform/animation/clip.h"

#include "platform/core/fields.h"

#include <algorithm>

namespace mq {

int ClipEvent::intArgument() const {
    int v = 0;
    // When the int parse fails, the float reading is truncated toward zero, which gives 0 if that
    // fails too.
    return Fields::parse(argument, v) ? v : static_cast<int>(floatArgument());
}

float ClipEvent::floatArgument() const {
    double d = 0;
    return Fields::parseDouble(argument, d) ? static_cast<float>(d) : 0.f;
}

// The width counts only for a new track; an existing one keeps its own. The reference holds until
// the next append, which may move the tracks in memory.
ClipTrack& AnimationClip::track(std::string_view path, TrackProperty property, std::string_view name, int width) {
    auto& all = tracks.edit();
    auto matches = [&](const ClipTrack& t) { return t.property == property && t.path == path && t.name == name; };
    if (nextTrack_ < all.size() && matches(all[nextTrack_])) return all[nextTrack_++];
    for (std::size_t i = 0; i < all.size(); ++i)
        if (matches(all[i])) {
            nextTrack_ = i + 1;
            return all[i];
        }
    // Taken before the append, so the cursor ends up just past the new track.
    nextTrack_ = all.size() + 1;
    ClipTrack& t = all.emplace_back();
    t.path = path;
    t.property = property;
    t.name = name;
    t.width = width;
    return t;
}

void AnimationClip::positionKey(std::string_view path, float time, const Vec3& p, TangentMode mode) {
    track(path, TrackProperty::Position).curve.addKey(time, Vec4(p, 0), mode);
}

void AnimationClip::rotationKey(std::string_view path, float time, const Quat& q, TangentMode mode) {
    track(path, TrackProperty::Rotation, {}, 4).curve.addKey(time, Vec4(q.x, q.y, q.z, q.w), mode);
}

void AnimationClip::scaleKey(std::string_view path, float time, const Vec3& s, TangentMode mode) {
    track(path, TrackProperty::Scale).curve.addKey(time, Vec4(s, 0), mode);
}

void AnimationClip::activeKey(std::string_view path, float time, bool active) {
    track(path, TrackProperty::Active, {}, 1).curve.addKey(time, Vec4(active ? 1.f : 0.f), TangentMode::Constant);
}

void AnimationClip::fieldKey(std::string_view path, std::string_view field, float time, const Vec4& v, int width,
                             TangentMode mode) {
    track(path, TrackProperty::Field, field, width).curve.addKey(time, v, mode);
}

void AnimationClip::floatKey(std::string_view curve, float time, float value, TangentMode mode) {
    track("", TrackProperty::Float, curve, 1).curve.addKey(time, Vec4(value, 0, 0, 0), mode);
}

void AnimationClip::addEvent(float time, std::string eventName, std::string argument) {
    events.push_back({time, std::move(eventName), std::move(argument)});
}

void AnimationClip::finish() {
    // Stable, so events at the same time stay in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    float last = 0;
    for (auto& t : tracks.edit()) {
        last = std::max(last, t.curve.lastTime());
        if (t.property != TrackProperty::Rotation) continue;
        // Interpolating between q and -q would swing the long way round.
        Vec4 previous(0, 0, 0, 1);
        auto keys = t.curve.keys();
        bool flipped = false;
        for (auto& k : keys) {
            // The previous key is compared as already corrected, so one flip carries on down the
            // track: w values 0.9, -0.9, -0.8 on one axis become 0.9, 0.9, 0.8. Starting from the
            // identity gives the first key w >= 0. Tangents change sign with the value to keep the
            // same motion.
            if (glm::dot(previous, k.value) < 0) {
                k.value = -k.value;
                k.inTangent = -k.inTangent;
                k.outTangent = -k.outTangent;
                flipped = true;
            }
            previous = k.value;
        }
        if (flipped) {
            t.curve.clear();
            for (auto& k : keys) t.curve.addKey(k);
        }
    }
    for (auto& e : events) last = std::max(last, e.time);
    // A length given beforehand stands, even when keys or events lie beyond it.
    if (length <= 0) length = last;
    // A finished clip is shared read-only for the rest of the run.
    auto& all = tracks.edit();
    for (auto& t : all) t.curve.shrinkToFit();
    all.shrink_to_fit();
    events.shrink_to_fit();
}

const ClipTrack* AnimationClip::findTrack(std::string_view path, TrackProperty property,
                                          std::string_view trackName) const {
    for (auto& t : tracks)
        if (t.path == path && t.property == property && t.name == trackName) return &t;
    return nullptr;
}

float AnimationClip::eventTime(std::string_view eventName) const {
    for (auto& e : events)
        if (e.name == eventName) return e.time;
    return -1;
}

float AnimationClip::floatAt(std::string_view curve, float time) const {
    const ClipTrack* t = findTrack("", TrackProperty::Float, curve);
    return t ? t->curve.evaluate(time).x : 0.f;
}

} // namespace mq
