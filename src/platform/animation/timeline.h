#pragma once
// Cut-scenes. A TimelineAsset (read from content/cutscenes/, timeline_file.cpp) holds
// groups of tracks, markers and sections; the Timeline component plays one, with the
// match's own characters bound to its groups by name at play time.
//
// Guarantees:
// - play() raises `started` (then Timeline::anyStarted) before any marker, also before
//   the markers at the start time, which fire within play() itself.
// - A run shows its start time in the frame play() was called, and moves from the next.
// - Each marker fires once per pass over it, however long the frame. Markers are raised
//   as `marker` events (text and value).
// - stop() is synchronous: the actors' own animators are given back, activations
//   reverted and the own camera switched back, and `stopped` (then anyStopped) is
//   raised, all before it returns. It works while paused. A run is reported stopped
//   exactly once, whether it ended, was stopped or was replaced by another play().
// - skipToNextSection() fires the markers it jumps over; with no later section it fires
//   the rest and ends the timeline.
// - Handlers may stop, replay or start any timeline (this one included); the step that
//   raised them then does nothing more with the old run.
// - Clip events never fire from a timeline's animation tracks; markers carry its messages.
//
// The first group is the timeline's own: its tracks act on the timeline's object and its
// camera, and it is never bound to an actor.

#include "platform/animation/clip.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/static_event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mq {

class Animator;
class PoseBinding;

/// Animation: clips on the actor (taking over its Animator while the timeline plays).
/// Camera: clips on the timeline's camera object. Activation: the actor (or an object
/// under it) is active within time ranges. Property: a keyed authored field of a
/// component. Sound: named sounds cued at times (raised on Timeline::soundCue).
MQ_ENUM(TimelineTrackKind, Animation, Activation, Camera, Property, Sound)
/// At the end: None stops (and reports it), Hold stays on the last frame, Loop goes round.
MQ_ENUM(TimelineWrap, None, Hold, Loop)
/// What an activation track leaves when the timeline stops.
MQ_ENUM(ActivationAfter, Revert, Active, Inactive, Keep)

struct TimelineClip {
    ClipPtr clip;
    /// Timeline seconds.
    float start = 0, duration = 0;
    /// Clip seconds at which it starts, and its speed.
    float clipIn = 0, speed = 1;
    /// Seconds over which it fades in and out.
    float easeIn = 0, easeOut = 0;
    bool mirror = false;
    float end() const { return start + duration; }
};

struct TimelineCue {
    float time = 0;
    std::string sound;
};

struct TimelineTrack {
    std::string name;
    TimelineTrackKind kind = TimelineTrackKind::Animation;
    bool active = true;
    std::vector<TimelineClip> clips;
    std::vector<std::pair<float, float>> ranges;
    ActivationAfter after = ActivationAfter::Revert;
    /// Activation and Property: an object under the actor ("" for the actor itself).
    std::string path;
    std::string field;
    int width = 1;
    KeyCurve<Vec4> curve;
    std::vector<TimelineCue> cues;
};

struct TimelineGroup {
    std::string name;
    std::vector<TimelineTrack> tracks;
};

struct TimelineMarker {
    float time = 0;
    std::string text;
    float value = 0;
};

struct TimelineSection {
    std::string name;
    float start = 0, end = 0;
};

class TimelineAsset {
public:
    static constexpr const char* kAssetKind = "timeline";

    std::string name;
    float length = 0;
    TimelineWrap wrap = TimelineWrap::None;
    std::vector<TimelineGroup> groups;
    /// In time order.
    std::vector<TimelineMarker> markers;
    std::vector<TimelineSection> sections;
};

using TimelinePtr = std::shared_ptr<const TimelineAsset>;
TimelinePtr readTimeline(std::string_view text, std::string_view fileName, const ClipResolver& clips);

class Timeline : public Component {
public:
    Timeline();
    ~Timeline() override;

    void setAsset(TimelinePtr asset);
    const TimelineAsset* asset() const { return asset_.get(); }

    struct TrackState {
        std::string name;
        TimelineTrackKind kind;
        bool active;
    };
    struct Group {
        std::string name;
        Ref<Object> actor;
        std::vector<TrackState> tracks;
    };
    const std::vector<Group>& groups() const { return groups_; }
    /// Binds (or with null, unbinds) the actor of every group of that name; false when there is none.
    bool bind(std::string_view group, Object* actor);
    Object* actor(std::string_view group) const;
    /// Switches a track of a group on or off; an empty group name means every group.
    void setTrackActive(std::string_view group, std::string_view track, bool active);

    /// The timeline's own camera: switched on while it plays, back as it was after.
    Ref<Object> camera;
    TimelineWrap wrap = TimelineWrap::None;
    /// Steps with real time, so that it plays on while the game is paused.
    bool realTime = false;

    /// Plays from `from` to `to` seconds (a negative `to`: the end). Playing again first
    /// stops the current run.
    void play(float from = 0, float to = -1);
    void stop();
    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    double time() const { return time_; }
    /// Moves to a time and poses it, without markers.
    void setTime(double seconds);
    void skipToNextSection();

    Event<Timeline&> started, stopped;
    Event<const TimelineMarker&> marker;
    static StaticEvent<Timeline&>& anyStarted();
    static StaticEvent<Timeline&>& anyStopped();
    /// A sound track's cue: the object it belongs to and the sound's name.
    static StaticEvent<Object&, std::string_view>& soundCue();

    /// Advances by dt seconds (called by the AnimationSystem).
    void step(float dt);

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    void evaluate(double t);
    void poseClips(Object& target, const TimelineTrack& track, double t, bool mirror);
    /// Raises the markers and cues in (from, to], or [from, to] when inclusive. False when
    /// a handler replaced or ended the run.
    bool fire(double from, double to, bool inclusive);
    void takeOver();
    void giveBack();
    Object* target(std::size_t group) const;
    PoseBinding& bindingFor(Object& target);

    TimelinePtr asset_;
    std::vector<Group> groups_;
    bool playing_ = false, paused_ = false;
    float speed_ = 1;
    double time_ = 0, from_ = 0, to_ = 0;
    unsigned generation_ = 0;
    /// The frame of the last play(): it shows the start time and moves from the next frame on.
    std::int64_t playFrame_ = -1;
    std::vector<Ref<Animator>> heldAnimators_;
    struct Activation {
        Ref<Object> object;
        bool wasActive;
        ActivationAfter after;
    };
    std::vector<Activation> activations_;
    bool cameraWasActive_ = false;
    std::map<const Object*, std::unique_ptr<PoseBinding>> bindings_;
    std::string assetName_;
};

} // namespace mq
