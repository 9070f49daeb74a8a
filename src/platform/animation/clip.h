#pragma once
// Animation clips: keyed tracks on objects under an animated root, named float curves
// that game code reads, and events at times. Clips are data: read from content/clips/
// (clip_file.cpp) or built in code from key poses (pose_targets.h), then shared
// read-only by every animator and timeline that plays them.
//
// A track's path names an object relative to the animated root: "" is the root itself,
// "Panel/Title" a path of names, and a single name ("hand_r") also finds a deeper
// descendant. Rotations are stored as quaternions (x, y, z, w) and read from files as
// Euler degrees.

#include "platform/animation/animation_file.h"
#include "platform/animation/curve.h"
#include "platform/core/enum.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

/// What a track drives: the object's local placement, its active flag, an authored field
/// of one of its components (by the name it has in describe(), e.g. "alpha",
/// "anchoredPosition", "fieldOfView"), or a named float that the animator exposes.
MQ_ENUM(TrackProperty, Position, Rotation, Scale, Active, Field, Float)

struct ClipTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    /// The field name (Field) or the curve name (Float).
    std::string name;
    /// Components used of each key value: 1 to 4.
    int width = 3;
    KeyCurve<Vec4> curve;
};

/// A named moment of a clip. Handlers get the argument as authored text; the typed
/// readers parse it (0 when it is not a number).
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
    int intArgument() const;
    float floatArgument() const;
};

/// The tracks of a clip. A copy of the clip (the same clip under a second name) shares
/// them until one of the two is changed.
class ClipTracks {
public:
    const ClipTrack* begin() const { return tracks_->data(); }
    const ClipTrack* end() const { return tracks_->data() + tracks_->size(); }
    std::size_t size() const { return tracks_->size(); }
    bool empty() const { return tracks_->empty(); }
    const ClipTrack& operator[](std::size_t i) const { return (*tracks_)[i]; }
    /// The tracks to change, no longer shared with any copy.
    std::vector<ClipTrack>& edit() {
        if (tracks_.use_count() > 1) tracks_ = std::make_shared<std::vector<ClipTrack>>(*tracks_);
        return *tracks_;
    }

private:
    std::shared_ptr<std::vector<ClipTrack>> tracks_ = std::make_shared<std::vector<ClipTrack>>();
};

class AnimationClip {
public:
    static constexpr const char* kAssetKind = "clip";

    std::string name;
    /// Seconds. A clip built without a length gets its last key's time.
    float length = 0;
    bool loop = false;
    /// The root's own position and rotation tracks ("" path) move the animated object by
    /// their change instead of placing it (see Animator::applyRootMotion).
    bool rootMotion = false;
    ClipTracks tracks;
    /// In time order once finish() has run.
    std::vector<ClipEvent> events;

    // Building, in code or by the file reader. Keys may come in any order.
    ClipTrack& track(std::string_view path, TrackProperty property, std::string_view name = {}, int width = 3);
    void positionKey(std::string_view path, float time, const Vec3& p, TangentMode mode = TangentMode::Smooth);
    void rotationKey(std::string_view path, float time, const Quat& q, TangentMode mode = TangentMode::Smooth);
    void scaleKey(std::string_view path, float time, const Vec3& s, TangentMode mode = TangentMode::Smooth);
    void activeKey(std::string_view path, float time, bool active);
    void fieldKey(std::string_view path, std::string_view field, float time, const Vec4& v, int width,
                  TangentMode mode = TangentMode::Smooth);
    void floatKey(std::string_view curve, float time, float value, TangentMode mode = TangentMode::Smooth);
    void addEvent(float time, std::string name, std::string argument = {});
    /// Sorts events, keeps consecutive rotation keys in one hemisphere, sets a missing
    /// length and trims the tracks to the keys they hold. Call once after building.
    void finish();

    // Reading.
    const ClipTrack* findTrack(std::string_view path, TrackProperty property, std::string_view name = {}) const;
    /// The time of the first event of that name, or a negative number when there is none.
    float eventTime(std::string_view eventName) const;
    /// A named float curve's value at a time (0 when the clip has no such curve).
    float floatAt(std::string_view curve, float time) const;
    bool hasFloat(std::string_view curve) const { return findTrack("", TrackProperty::Float, curve) != nullptr; }

private:
    /// Where building looks first for the next track: keys are mostly written track after
    /// track in the same order, pose after pose.
    std::size_t nextTrack_ = 0;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;
/// Finds a clip by name for a file being read; null when there is none.
using ClipResolver = std::function<ClipPtr(std::string_view)>;

/// Reads a clip file (XML); throws AnimationFileError with file and line on bad content.
ClipPtr readClip(std::string_view text, std::string_view fileName);
ClipPtr loadClip(const std::string& path);

} // namespace mq
