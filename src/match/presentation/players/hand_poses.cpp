#include "match/presentation/players/hand_poses.h"

#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/core/object.h"
#include "platform/render/renderer.h"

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

void HandPoser::lateUpdate() {
    // Only the closest level draws the fingers: further off, and with nothing drawn at all,
    // there is nothing to pose.
    if (!lod_) lod_ = object().getComponent<LodGroup>();
    const LodGroup* lod = lod_.get();
    if (!lod || lod->currentLevel() != 0) return;
    auto* animator = object().getComponent<Animator>();
    auto* figure = object().getComponent<PlayerFigure>();
    if (!animator || !figure) return;
    // Whoever posed the figure last, its state machine, a cut-scene or a replay, posed it
    // through the animator's binding: the clip that weighed most there is what it is doing.
    const auto& most = animator->binding().strongest();
    if (!most.clip) return;
    HandPoses h = handPosesAt(*most.clip, most.time, most.mirror);
    figure->setHandPoses(h.left, h.right);
}

} // namespace mq::players
