/*
 * Answers the keeper's questions about the ball, the striker, the shot and the running, and passes
 * his requests to the components that own them. Calls that take a world look their component up
 * through a cached reference; others mostly read statics of the match classes or the controller
 * passed in. Without the component, queries fall back on a default, false or null, and requests
 * change nothing.
 */
#include "match/keeping/keeper_links.h"

#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/wicket_script.h"
#include "match/running/cricket_shots.h"
#include "match/running/running_between_wickets.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

#include <cmath>

namespace keeper_links {

namespace {
/// Where the striker's stumps and the striker stand when the scene has neither.
constexpr mq::Vec3 kDefaultStumps{0.29f, 0, -9.22f};
constexpr mq::Vec3 kDefaultStriker{-0.2f, 0, -8.6f};

void absent(const char* what) { mq::log::debug("No {} in the match scene", what); }

/// The match ball's delivery playback, found once and kept while it lives.
match::BatsmanController* striker(mq::World& world) {
    static mq::Ref<match::BatsmanController> cached;
    if (!cached) cached = world.findComponent<match::BatsmanController>(true);
    return cached.get();
}

// The same lookup for types used by several calls: each T has its own static, so CricketShots and
// RunningBeetWeenTheWicket are cached separately. That static is shared by all worlds; `world` is
// searched only while the reference is empty.
template <class T>
T* one(mq::World& world) {
    static mq::Ref<T> cached;
    if (!cached) cached = world.findComponent<T>(true);
    return cached.get();
}

match::BallFollowPath* delivery(mq::World& world) {
    static mq::Ref<match::BallFollowPath> cached;
    if (!cached) cached = world.findComponent<match::BallFollowPath>(true);
    return cached.get();
}
} // namespace

float angleFromVector(float x, float y) {
    // atan2 gives -180 to 180, so a negative angle is moved up one turn: (0, -1) gives -90 and
    // returns 270, while (-1, 0) returns 180 unchanged.
    float a = std::atan2(y, x) * mq::kRad2Deg;
    return a < 0 ? a + 360 : a;
}

mq::Vec3 ballRestPoint(const match::TrajctoryList& path) {
    int last = match::KWBBallPhysics::MAX_CHECKINDEX;
    // MAX_CHECKINDEX is a static of the physics class, not part of `path`, so it is used only when
    // it falls inside this path and that sample is not null.
    if (last >= 0 && last < static_cast<int>(path.size()) && path[last]) return path[last]->pos;
    // Otherwise the last sample that is not null serves; null entries at the tail are skipped.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if (*it) return (*it)->pos;
    // An empty or all-null path still gives a point, 20 along z from the default stumps: (0.29, 0,
    // 10.78).
    return kDefaultStumps + mq::Vec3(0, 0, 20);
}

int firstBounceIndex() { return match::KWBBallPhysics::FIRST_BOUNCE_INDEX; }

mq::Vec3 strikerStumps(const StateController* controller) {
    if (controller && controller->stumpScript) return controller->stumpScript->object().position();
    return kDefaultStumps;
}

mq::Vec3 strikerPosition(mq::World& world) {
    auto* batsman = striker(world);
    return batsman ? batsman->object().position() : kDefaultStriker;
}

PlayerHandType strikerHand() { return match::BatsmanController::CURR_PLAYERHANDTYPE; }

bool batGoingToHit(mq::World& world) {
    auto* batsman = striker(world);
    return batsman && batsman->mIsBallGoingTohitBat;
}

mq::Object* matchBall(mq::World& world) {
    auto* ball = delivery(world);
    return ball ? &ball->object() : nullptr;
}

bool isWide(mq::World& world) {
    auto* ball = delivery(world);
    return ball && ball->IsBallWide();
}

bool ballLandedBeyondRope(mq::World& world) {
    auto* ball = delivery(world);
    // Both conditions are needed: the distance does not count until isGrounded is set, and a ball
    // exactly at kBoundaryDistance is not beyond.
    return ball && ball->isGrounded && ball->fourSixDistance > match::KWBBallPhysics::kBoundaryDistance;
}

void resetBall(mq::World& world, StateController*, bool toStart) {
    auto* ball = delivery(world);
    if (!ball) {
        absent("ball");
        return;
    }
    ball->resetBowling(toStart);
    // The renderer is optional; enabling it shows the ball again if it had been hidden.
    if (ball->_ballRenderer) ball->_ballRenderer->setEnabled(true);
}

void ballCaught(mq::World& world) {
    if (auto* shots = one<match::CricketShots>(world))
        shots->OnBallCatch(0);
    else
        absent("shot");
}

void calculateRunByKeeper(mq::World& world) {
    if (auto* shots = one<match::CricketShots>(world))
        shots->CalculateRun(true, false, false, 2, false, true, 0);
    else
        absent("shot");
}

void fireCatchState(mq::World& world) {
    if (auto* shots = one<match::CricketShots>(world))
        shots->FireCatchState(0);
    else
        absent("shot");
}

bool runInProgress(mq::World& world) {
    auto* running = one<match::RunningBeetWeenTheWicket>(world);
    return running && running->mCountRun;
}

void checkForRunOut(mq::World& world, float delay, bool keepersEnd) {
    if (auto* running = one<match::RunningBeetWeenTheWicket>(world))
        running->CheckForRunOut(delay, keepersEnd);
    else
        absent("running between the wickets");
}

void runLoopComplete(mq::World& world) {
    // Unlike checkForRunOut, this logs nothing when the component is absent.
    if (auto* running = one<match::RunningBeetWeenTheWicket>(world)) running->OnRunLoopComplete();
}

std::optional<mq::Vec3> bowlerFielderPosition() { return std::nullopt; }

void setCatchFielderName(const std::string& name) { match::FielderScript::CATCH_FIELDERNAME() = name; }

const std::string& catchFielderName() { return match::FielderScript::CATCH_FIELDERNAME(); }

} // namespace keeper_links
