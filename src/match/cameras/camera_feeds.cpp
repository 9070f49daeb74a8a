/*
 * Answers the cameras' questions about the rest of the match and holds the events they listen to.
 * The question methods share the table of callbacks returned by queries(): a set callback answers,
 * and an unset one gives a fixed fallback, so callers need no check of their own. Ball() instead
 * searches the world it is given and keeps what it finds. The callbacks and the kept ball are
 * static, so both register a process reset that empties them.
 */
#include "match/cameras/camera_feeds.h"

#include "match/bowling/kwb_ball_physics.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

namespace match {

CameraQueries& CameraFeeds::queries() {
    static CameraQueries q;
    // The initialiser of a function-local static runs once, so the reset hook is registered on the
    // first call and not again. It replaces the whole table, which puts each query back to its
    // fallback.
    static bool registered = mq::onProcessReset([] { q = {}; });
    (void)registered;
    return q;
}

// Unset counts as decided, unlike the other yes/no queries. CameraHandler waits on this answer
// before it shows the shot rig, and a false here would hold that wait open for as long as no
// keeper answers.
bool CameraFeeds::KeeperCheckDone() {
    auto& f = queries().keeperCheckDone;
    return !f || f();
}
bool CameraFeeds::KeeperCollecting() {
    auto& f = queries().keeperCollecting;
    return f && f();
}
mq::Object* CameraFeeds::KeeperGlove() {
    auto& f = queries().keeperGlove;
    return f ? f() : nullptr;
}
FielderChoice CameraFeeds::Fielder() {
    auto& f = queries().fielderChoice;
    return f ? f() : FielderChoice{};
}
EdgeKind CameraFeeds::GridShotOutput() {
    auto& f = queries().gridShotOutput;
    return f ? f() : EdgeKind::None;
}
bool CameraFeeds::GridBatting() {
    auto& f = queries().gridBatting;
    return f && f();
}
const TrajctoryList* CameraFeeds::MainPath() {
    auto& f = queries().mainPath;
    return f ? f() : nullptr;
}
int CameraFeeds::FirstBounceIndex() {
    auto& f = queries().firstBounceIndex;
    return f ? f() : KWBBallPhysics::FIRST_BOUNCE_INDEX;
}
PlayerHandType CameraFeeds::StrikerHand() {
    auto& f = queries().strikerHand;
    return f ? f() : PlayerHandType::RIGHT_HAND;
}
std::optional<mq::Vec3> CameraFeeds::BowlerPosition() {
    auto& f = queries().bowlerPosition;
    return f ? f() : std::nullopt;
}
// The fixed spot is used in two cases: no query is set, or the query is set but has no position to
// give.
mq::Vec3 CameraFeeds::StrikerPosition() {
    auto& f = queries().strikerPosition;
    if (f)
        if (auto p = f()) return *p;
    return {0.29f, 0, -8.6f};
}
mq::Object* CameraFeeds::Ball(const mq::World& world) {
    // The match ball lives as long as its scene; the cameras ask for it every frame.
    static mq::Ref<KWBBallPhysics> ball;
    static bool registered = mq::onProcessReset([] { ball = nullptr; });
    (void)registered;
    // Searches again when nothing is kept or the kept ball belongs to another world. A search that
    // finds nothing is repeated on the next call.
    if (!ball || &ball->world() != &world) ball = world.findComponent<KWBBallPhysics>(true);
    return ball ? &ball->object() : nullptr;
}

// This event and those below are built on first use, so a listener may subscribe at any time, and
// raisers and listeners share one object.
mq::StaticEvent<mq::Vec3>& CameraFeeds::OnBallShoot() {
    static mq::StaticEvent<mq::Vec3> event;
    return event;
}
mq::StaticEvent<>& CameraFeeds::OnFielderCollecting() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<mq::Vec3, bool>& CameraFeeds::OnFielderGoingToCatch() {
    static mq::StaticEvent<mq::Vec3, bool> event;
    return event;
}
mq::StaticEvent<mq::Vec3>& CameraFeeds::OnBallThrow() {
    static mq::StaticEvent<mq::Vec3> event;
    return event;
}
mq::StaticEvent<>& CameraFeeds::OnWicketKeeperCollect() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& CameraFeeds::OnLBWAppeal() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<PlayerHandType>& CameraFeeds::OnBatsmanSet() {
    static mq::StaticEvent<PlayerHandType> event;
    return event;
}
mq::StaticEvent<BowlerType, BowlingDeliverySide>& CameraFeeds::OnBowlerSet() {
    static mq::StaticEvent<BowlerType, BowlingDeliverySide> event;
    return event;
}
mq::StaticEvent<CutsceneType>& CameraFeeds::OnCutscenePlay() {
    static mq::StaticEvent<CutsceneType> event;
    return event;
}
mq::StaticEvent<CutsceneType>& CameraFeeds::OnCutsceneFinished() {
    static mq::StaticEvent<CutsceneType> event;
    return event;
}
mq::StaticEvent<Constants::ControlModeType>& CameraFeeds::OnCameraModeClicked() {
    static mq::StaticEvent<Constants::ControlModeType> event;
    return event;
}
mq::StaticEvent<>& CameraFeeds::OnReviewChallengeOpened() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& CameraFeeds::OnReviewTrackingStarted() {
    static mq::StaticEvent<> event;
    return event;
}

} // namespace match
