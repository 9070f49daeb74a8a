/*
 * Plays one shared, read-only asset against live objects, keeping what changes per component
 * (bound actors, track switches) in groups_, which matches the asset's groups and tracks index by
 * index. play() takes over animators and activation targets, then poses and raises whatever lies
 * on the start time. step() moves time_, poses with evaluate() and only then raises markers and
 * cues through fire(), and stop() hands everything back. Event handlers may re-enter any of this,
 * so generation_ changes on every start and stop, and code that has raised an event compares it
 * before touching the run again.
 */
#include "platform/animation/timeline.h"

#include "platform/animation/animation_assets.h"
#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/pose.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"

#include <cmath>

namespace mq {

namespace {
// An empty path is the actor itself, "Panel" goes to findDeep and "Hud/Panel" to find. The result
// can be null, which callers must skip.
Object* under(Object& actor, const std::string& path) {
    if (path.empty()) return &actor;
    return path.find('/') != std::string::npos ? actor.find(path) : actor.findDeep(path);
}
} // namespace

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

StaticEvent<Timeline&>& Timeline::anyStarted() {
    static StaticEvent<Timeline&> e;
    return e;
}
StaticEvent<Timeline&>& Timeline::anyStopped() {
    static StaticEvent<Timeline&> e;
    return e;
}
StaticEvent<Object&, std::string_view>& Timeline::soundCue() {
    static StaticEvent<Object&, std::string_view> e;
    return e;
}

// Replaces the asset and groups_ together, since evaluate() and fire() use one index for both.
// Bound actors are dropped with the old groups, so bind() has to follow this call. A null asset
// leaves no groups, and play() then only logs a warning.
void Timeline::setAsset(TimelinePtr asset) {
    stop();
    asset_ = std::move(asset);
    groups_.clear();
    bindings_.clear();
    if (!asset_) return;
    // Overwrites a wrap set on the component earlier; a different one must be set after this.
    wrap = asset_->wrap;
    for (auto& g : asset_->groups) {
        Group& run = groups_.emplace_back();
        run.name = g.name;
        for (auto& t : g.tracks) run.tracks.push_back({t.name, t.kind, t.active});
    }
}

void Timeline::describe(Fields& f) {
    std::string before = assetName_;
    f("timeline", assetName_);
    // Loads only when the name has changed, so describing the same name again neither stops a run
    // nor loses its bound actors.
    if (assetName_ != before && !assetName_.empty()) {
        try {
            if (auto t = AnimationAssets::timeline(assetName_))
                setAsset(std::move(t));
            else
                f.error("timeline", "no timeline \"" + assetName_ + "\"");
        } catch (const AnimationFileError& e) { f.error("timeline", e.what()); }
    }
    f("camera", camera);
    f("realTime", realTime);
}

void Timeline::onEnable() { AnimationSystem::track(*this); }
void Timeline::onDisable() { stop(); }

bool Timeline::bind(std::string_view group, Object* actor) {
    bool found = false;
    // Starts at 1 because group 0 belongs to the timeline's own object.
    for (std::size_t i = 1; i < groups_.size(); ++i)
        if (groups_[i].name == group) {
            // Releases the old actor's animator at once instead of at stop(). If that actor also
            // plays an active animation track in another group, takeOver() below holds it again.
            if (playing_ && groups_[i].actor && groups_[i].actor.get() != actor)
                for (auto& a : heldAnimators_)
                    if (a && &a->object() == groups_[i].actor.get()) {
                        a->hold(false);
                        a.reset();
                    }
            groups_[i].actor = actor;
            found = true;
        }
    if (found && playing_) takeOver();
    return found;
}

Object* Timeline::actor(std::string_view group) const {
    for (std::size_t i = 1; i < groups_.size(); ++i)
        if (groups_[i].name == group) return groups_[i].actor.get();
    return nullptr;
}

void Timeline::setTrackActive(std::string_view group, std::string_view track, bool active) {
    for (auto& g : groups_)
        if (group.empty() || g.name == group)
            for (auto& t : g.tracks)
                if (t.name == track) t.active = active;
}

Object* Timeline::target(std::size_t group) const { return group == 0 ? &object() : groups_[group].actor.get(); }

// Runs at play() and again when bind() changes an actor mid-run, so it must add only what is not
// yet recorded. An animator somebody else already holds is left off the list, and giveBack() will
// therefore not release it.
void Timeline::takeOver() {
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Object* actor = target(g);
        if (!actor) continue;
        for (std::size_t t = 0; t < groups_[g].tracks.size(); ++t) {
            const auto& def = asset_->groups[g].tracks[t];
            if (!groups_[g].tracks[t].active) continue;
            if (def.kind == TimelineTrackKind::Animation) {
                auto* animator = actor->getComponent<Animator>();
                if (animator && !animator->held()) {
                    animator->hold(true);
                    heldAnimators_.emplace_back(animator);
                }
            } else if (def.kind == TimelineTrackKind::Activation) {
                Object* o = under(*actor, def.path);
                bool known = false;
                // A second record for the same object would store the state evaluate() has since
                // set as the original one. When two tracks share an object, the first track's
                // "after" rule is the one that applies.
                for (auto& a : activations_) known = known || a.object.get() == o;
                if (o && !known) activations_.push_back({o, o->activeSelf(), def.after});
            }
        }
    }
}

// Objects may have been destroyed during the run, so each reference is checked before use.
// Clearing both lists lets the next run record fresh states.
void Timeline::giveBack() {
    for (auto& a : heldAnimators_)
        if (a) a->hold(false);
    heldAnimators_.clear();
    for (auto& a : activations_) {
        Object* o = a.object.get();
        if (!o) continue;
        switch (a.after) {
        case ActivationAfter::Revert:
            o->setActive(a.wasActive);
            break;
        case ActivationAfter::Active:
            o->setActive(true);
            break;
        case ActivationAfter::Inactive:
            o->setActive(false);
            break;
        case ActivationAfter::Keep:
            break;
        }
    }
    activations_.clear();
    if (camera) camera->setActive(cameraWasActive_);
}

void Timeline::play(float from, float to) {
    if (!asset_) {
        log::warn("{}: a timeline with nothing to play", object().path());
        return;
    }
    stop();
    // Taken after stop(), which raises the counter itself when a run was active.
    unsigned run = ++generation_;
    // step() does nothing while the frame count still equals this, so the current frame's dt is
    // not added to the start time.
    playFrame_ = world().clock().frameCount();
    playing_ = true;
    paused_ = false;
    from_ = std::max(0.f, from);
    // With a length of 14, -1 gives 14, 20 gives 14 and 6 gives 6.
    to_ = to < 0 ? asset_->length : std::min(to, asset_->length);
    time_ = from_;
    // Comes before the camera is switched on, so that an activation track aimed at the camera
    // object records its earlier state.
    takeOver();
    if (camera) {
        cameraWasActive_ = camera->activeSelf();
        camera->setActive(true);
    }
    Ref<Timeline> self(this);
    started.raise(*this);
    // A handler may have destroyed this component or begun another run; going on would pose and
    // fire for the wrong one.
    if (!self || run != generation_) return;
    anyStarted().raise(*this);
    if (!self || run != generation_) return;
    evaluate(time_);
    // Covers only the start time itself: after play(2) a marker at 2 fires here and one at 1.9
    // does not. step() excludes its lower bound, so the marker at 2 is not repeated.
    fire(time_, time_, true);
}

// The flags and the counter change before any event goes out, so a handler that calls stop() again
// returns at the first line and one that calls play() starts from a finished run.
void Timeline::stop() {
    if (!playing_) return;
    playing_ = false;
    paused_ = false;
    ++generation_;
    giveBack();
    Ref<Timeline> self(this);
    stopped.raise(*this);
    if (self) anyStopped().raise(*this);
}

// The next step fires only what lies after the new time, so after setTime(5) a marker at exactly 5
// stays silent.
void Timeline::setTime(double seconds) {
    time_ = seconds;
    if (playing_) evaluate(time_);
}

// Raises all markers in the range before any cue, so within one step a marker at 1.2 precedes a
// cue at 1.0. After false the caller must not touch members, as the component itself may be gone.
bool Timeline::fire(double from, double to, bool inclusive) {
    unsigned run = generation_;
    Ref<Timeline> self(this);
    auto inRange = [&](double t) { return (inclusive ? t >= from : t > from) && t <= to; };
    for (auto& m : asset_->markers) {
        if (!inRange(m.time)) continue;
        marker.raise(m);
        // A handler that calls setAsset() may free the list being walked; that also stops the run,
        // so the counter catches it.
        if (!self || run != generation_) return false;
    }
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (std::size_t t = 0; t < groups_[g].tracks.size(); ++t) {
            const auto& def = asset_->groups[g].tracks[t];
            if (def.kind != TimelineTrackKind::Sound || !groups_[g].tracks[t].active) continue;
            Object* o = target(g);
            if (!o) continue;
            for (auto& cue : def.cues)
                if (inRange(cue.time)) {
                    soundCue().raise(*o, cue.sound);
                    if (!self || run != generation_) return false;
                }
        }
    return true;
}

void Timeline::step(float dt) {
    if (!playing_ || paused_ || !asset_ || playFrame_ == world().clock().frameCount()) return;
    double previous = time_, next = time_ + static_cast<double>(dt) * speed_;
    if (next < to_) {
        time_ = next;
        evaluate(time_);
        fire(previous, time_, false);
        return;
    }
    switch (wrap) {
    case TimelineWrap::None:
        time_ = to_;
        evaluate(time_);
        // A handler that pauses on the last frame keeps the run alive there. Once unpaused, the
        // next step finds an empty range and stops.
        if (fire(previous, to_, false) && !paused_) stop();
        break;
    case TimelineWrap::Hold:
        time_ = to_;
        evaluate(time_);
        if (previous < to_) fire(previous, to_, false);
        break;
    case TimelineWrap::Loop: {
        double span = to_ - from_;
        if (span <= 0) break;
        // Playing 2 to 10, a step from 9.5 to 10.5 gives 2 + fmod(8.5, 8) = 2.5. It fires (9.5,
        // 10] first and then [2, 2.5], the start included because a new pass begins there.
        double wrapped = from_ + std::fmod(next - from_, span);
        evaluate(to_);
        if (!fire(previous, to_, false)) break;
        time_ = wrapped;
        evaluate(time_);
        fire(from_, time_, true);
        break;
    }
    }
}

void Timeline::skipToNextSection() {
    if (!playing_) return;
    for (auto& s : asset_->sections)
        if (s.start > time_ + 1e-6) {
            double from = time_;
            double to = std::min<double>(s.start, to_);
            if (!fire(from, to, false)) return;
            time_ = to;
            evaluate(time_);
            return;
        }
    if (fire(time_, to_, false)) stop();
}

PoseBinding& Timeline::bindingFor(Object& target) {
    if (auto* animator = target.getComponent<Animator>()) return animator->binding();
    auto& b = bindings_[&target];
    // The map is keyed by address, so the root is compared in case the entry was made for an
    // earlier object.
    if (!b || b->root() != &target) b = std::make_unique<PoseBinding>(target);
    return *b;
}

void Timeline::poseClips(Object& o, const TimelineTrack& track, double t, bool mirror) {
    auto& b = bindingFor(o);
    b.begin();
    b.beginLayer();
    const TimelineClip* last = nullptr;
    bool any = false;
    for (auto& c : track.clips) {
        if (t >= c.end()) last = &c;
        if (t < c.start || t >= c.end()) continue;
        // A clip with start 4, in 0.5 and speed 2 is at 0.5 + 1 * 2 = 2.5 when t is 5.
        float local = c.clipIn + static_cast<float>(t - c.start) * c.speed;
        if (c.clip->loop && c.clip->length > 0)
            local = std::fmod(local, c.clip->length);
        else
            local = std::min(local, c.clip->length);
        float w = 1;
        // With easeIn 0.2, the weight 0.05 seconds after the start is 0.25. The smaller of the two
        // fades wins where they overlap.
        if (c.easeIn > 0) w = std::min(w, static_cast<float>(t - c.start) / c.easeIn);
        if (c.easeOut > 0) w = std::min(w, static_cast<float>(c.end() - t) / c.easeOut);
        // The two flags cancel out, so a mirrored clip on a mirrored actor plays unmirrored.
        b.add(c.clip, local, w, c.mirror != mirror);
        any = true;
    }
    if (!any && last) {
        // After its last clip a track holds that clip's final pose.
        float local = std::min(last->clipIn + last->duration * last->speed, last->clip->length);
        b.add(last->clip, local, 1, last->mirror != mirror);
    }
    b.endLayer(1);
    b.apply();
}

void Timeline::evaluate(double t) {
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Object* actor = target(g);
        if (!actor) continue;
        auto* animator = actor->getComponent<Animator>();
        bool mirror = animator && animator->mirror;
        for (std::size_t i = 0; i < groups_[g].tracks.size(); ++i) {
            if (!groups_[g].tracks[i].active) continue;
            const auto& def = asset_->groups[g].tracks[i];
            switch (def.kind) {
            case TimelineTrackKind::Animation:
                poseClips(*actor, def, t, mirror);
                break;
            case TimelineTrackKind::Camera:
                if (Object* cam = camera.get()) poseClips(*cam, def, t, false);
                break;
            case TimelineTrackKind::Activation: {
                Object* o = under(*actor, def.path);
                if (!o) break;
                bool on = false;
                // The end is exclusive, so the ranges 0 to 8 and 8 to 10 join without a gap or an
                // overlap.
                for (auto& [a, b] : def.ranges) on = on || (t >= a && t < b);
                if (o->activeSelf() != on) o->setActive(on);
                break;
            }
            case TimelineTrackKind::Property:
                if (Object* o = under(*actor, def.path))
                    writeField(*o, def.field, def.curve.evaluate(static_cast<float>(t)), def.width);
                break;
            case TimelineTrackKind::Sound:
                // Cues are raised by fire() instead, which keeps setTime() silent.
                break;
            }
        }
    }
}

} // namespace mq
