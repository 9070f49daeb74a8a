#include "match/presentation/players/hand_poses.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/timeline.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"

#include <cmath>
#include <string_view>

namespace mq::players {

namespace {
using P = HandPose;

/// What a clip does with the hands.
enum class Use {
    Rest,      // idles, walks and runs
    Bowl,      // the ball held in the right hand to the release, then the arm follows through open
    Hold,      // the bowler at his mark, the ball in his hand
    Throw,     // reaching for the ball, holding it, letting it go
    Catch,     // both hands spread until the ball is taken, then held in the right
    Appeal,    // both arms up, hands open
    Trophy,    // both hands round the handles
    OpenRight, // an umpire's arm out or waving: the hand flat
    OpenBoth,  // an umpire's arms out or raised
    Finger,    // an umpire's raised finger
};

bool has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

Use useOf(std::string_view n) {
    namespace c = clip;
    // State machines and cut-scenes name the library's clips by their folder too.
    if (const auto slash = n.rfind('/'); slash != std::string_view::npos) n.remove_prefix(slash + 1);
    if (n == c::kPaceBowl || n == c::kSpinBowl) return Use::Bowl;
    if (n == c::kBowlerIdle) return Use::Hold;
    if (n == c::kThrow || n == c::kPickUpThrow || n == c::kGroundSlideThrow) return Use::Throw;
    if (n == c::kCatchLow || n == c::kCatchChest || n == c::kCatchHigh || n == c::kCatchJump ||
        n == c::kHighDiveCatch || n == c::kRunDiveCatch || n == c::kFielderDive || n == c::kFielderCollect ||
        n == c::kGroundPickUp || n == c::kBouncePickUp || n == c::kTwoHandPickUp || n == c::kGroundSlide ||
        n == c::kFielderStumping)
        return Use::Catch;
    if (n == c::kAppeal) return Use::Appeal;
    if (n == c::kTrophyLift) return Use::Trophy;
    if (n == c::kUmpireOut) return Use::Finger;
    if (n == c::kUmpireFour || n == c::kUmpireNoBall) return Use::OpenRight;
    if (n == c::kUmpireSix || n == c::kUmpireWide) return Use::OpenBoth;
    if (has(n, "Catch") && !has(n, "Celebration")) return Use::Catch;
    return Use::Rest;
}

/// What one animation track of a cut-scene shows at a time: the clip that weighs most
/// there, at its own time, or after its last clip that clip's end; none before its first.
struct TrackPose {
    const TimelineClip* clip = nullptr;
    float time = 0;
};

TrackPose trackPoseAt(const TimelineTrack& track, double t) {
    TrackPose pose;
    const TimelineClip* last = nullptr;
    float weight = 0;
    for (const auto& c : track.clips) {
        if (t >= c.end()) last = &c;
        if (t < c.start || t >= c.end() || !c.clip) continue;
        float w = 1;
        if (c.easeIn > 0) w = std::min(w, static_cast<float>(t - c.start) / c.easeIn);
        if (c.easeOut > 0) w = std::min(w, static_cast<float>(c.end() - t) / c.easeOut);
        if (w <= weight) continue;
        weight = w;
        float local = c.clipIn + static_cast<float>(t - c.start) * c.speed;
        local = c.clip->loop && c.clip->length > 0 ? std::fmod(local, c.clip->length) : std::min(local, c.clip->length);
        pose = {&c, local};
    }
    if (!pose.clip && last && last->clip)
        pose = {last, std::min(last->clipIn + last->duration * last->speed, last->clip->length)};
    return pose;
}

/// The hands that a playing cut-scene gives one of its groups: those of the first of its
/// animation tracks whose clip does something with them, else at rest.
HandPoses cutsceneHands(const Timeline& timeline, std::size_t group, bool mirrored) {
    const TimelineAsset* asset = timeline.asset();
    if (!asset || group >= asset->groups.size() || group >= timeline.groups().size()) return {};
    const auto& tracks = asset->groups[group].tracks;
    const auto& states = timeline.groups()[group].tracks;
    for (std::size_t i = 0; i < tracks.size() && i < states.size(); ++i) {
        if (tracks[i].kind != TimelineTrackKind::Animation || !states[i].active) continue;
        const TrackPose pose = trackPoseAt(tracks[i], timeline.time());
        if (!pose.clip) continue;
        const HandPoses h = handPosesAt(*pose.clip->clip, pose.time, pose.clip->mirror != mirrored);
        if (h != HandPoses{}) return h;
    }
    return {};
}

/// When the ball leaves the hand in a clip, or a negative time when it never does.
float releaseOf(const AnimationClip& clip) {
    float t = clip.eventTime(clip_event::kThrowBall);
    return t >= 0 ? t : clip.eventTime(clip_event::kFielderRelease);
}
} // namespace

HandPoses handPosesAt(const AnimationClip& clip, float time, bool mirrored) {
    HandPoses h;
    const float taken = clip.eventTime(clip_event::kBallInHand), released = releaseOf(clip);
    const bool held = taken < 0 || time >= taken;
    const bool gone = released >= 0 && time >= released;
    switch (useOf(clip.name)) {
    case Use::Rest:
        break;
    case Use::Bowl:
        h.right = gone ? P::Flat : P::Grip;
        h.left = P::Flat;
        break;
    case Use::Hold:
        h.right = P::Grip;
        break;
    case Use::Throw:
        h.right = gone ? P::Flat : held ? P::Grip : P::Spread;
        h.left = held && !gone ? P::Flat : P::Relaxed;
        break;
    case Use::Catch:
        if (taken >= 0 && time >= taken) {
            h.right = gone ? P::Flat : P::Grip;
        } else {
            h.left = h.right = P::Spread;
        }
        break;
    case Use::Appeal:
        h.left = h.right = P::Spread;
        break;
    case Use::Trophy:
        h.left = h.right = P::Grip;
        break;
    case Use::OpenRight:
        h.right = P::Flat;
        break;
    case Use::OpenBoth:
        h.left = h.right = P::Flat;
        break;
    case Use::Finger:
        h.right = P::Point;
        break;
    }
    if (mirrored) std::swap(h.left, h.right);
    return h;
}

void HandPoser::onEnable() {
    listen(Timeline::anyStarted(), [this](Timeline& timeline) {
        const auto& groups = timeline.groups();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Object* actor = groups[g].actor.get();
            if (actor && (actor == &object() || actor == object().parent())) {
                cutscene_ = Ref<Timeline>(&timeline);
                group_ = g;
                return;
            }
        }
    });
    listen(Timeline::anyStopped(), [this](Timeline& timeline) {
        if (cutscene_.get() == &timeline) cutscene_ = {};
    });
}

void HandPoser::lateUpdate() {
    // Only the closest level draws the fingers: further off, and with nothing drawn at all,
    // there is nothing to pose.
    if (!lod_) lod_ = object().getComponent<LodGroup>();
    const LodGroup* lod = lod_.get();
    if (!lod || lod->currentLevel() != 0) return;
    auto* animator = object().getComponent<Animator>();
    auto* figure = object().getComponent<PlayerFigure>();
    if (!figure) return;
    if (const Timeline* cutscene = cutscene_.get(); cutscene && cutscene->playing()) {
        const HandPoses h = cutsceneHands(*cutscene, group_, animator && animator->mirror);
        figure->setHandPoses(h.left, h.right);
        return;
    }
    if (!animator) return;
    // Whoever posed the figure last, its state machine, a cut-scene or a replay, posed it
    // through the animator's binding: the clip that weighed most there is what it is doing.
    const auto& most = animator->binding().strongest();
    if (!most.clip) return;
    HandPoses h = handPosesAt(*most.clip, most.time, most.mirror);
    figure->setHandPoses(h.left, h.right);
}

} // namespace mq::players
