#include "match/cameras/camera_feeds.h"

#include "match/bowling/kwb_ball_physics.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

namespace match {

namespace {
/// One event per (type, tag); several events of one type differ by their tag.
template <class E, int Tag = 0>
E& resettable() {
    static E event;
    static bool registered = mq::onProcessReset([] { event.clear(); });
    (void)registered;
    return event;
}
} // namespace

CameraQueries& CameraFeeds::queries() {
    static CameraQueries q;
    static bool registered = mq::onProcessReset([] { q = {}; });
    (void)registered;
    return q;
}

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
    if (!ball || &ball->world() != &world) ball = world.findComponent<KWBBallPhysics>(true);
    return ball ? &ball->object() : nullptr;
}

mq::Event<mq::Vec3>& CameraFeeds::OnBallShoot() { return resettable<mq::Event<mq::Vec3>>(); }
mq::Event<>& CameraFeeds::OnFielderCollecting() { return resettable<mq::Event<>, 0>(); }
mq::Event<mq::Vec3, bool>& CameraFeeds::OnFielderGoingToCatch() { return resettable<mq::Event<mq::Vec3, bool>>(); }
mq::Event<mq::Vec3>& CameraFeeds::OnBallThrow() { return resettable<mq::Event<mq::Vec3>, 1>(); }
mq::Event<>& CameraFeeds::OnWicketKeeperCollect() { return resettable<mq::Event<>, 2>(); }
mq::Event<>& CameraFeeds::OnLBWAppeal() { return resettable<mq::Event<>, 3>(); }
mq::Event<PlayerHandType>& CameraFeeds::OnBatsmanSet() { return resettable<mq::Event<PlayerHandType>>(); }
mq::Event<BowlerType, BowlingDeliverySide>& CameraFeeds::OnBowlerSet() {
    return resettable<mq::Event<BowlerType, BowlingDeliverySide>>();
}
mq::Event<CutsceneType>& CameraFeeds::OnCutscenePlay() { return resettable<mq::Event<CutsceneType>, 0>(); }
mq::Event<CutsceneType>& CameraFeeds::OnCutsceneFinished() { return resettable<mq::Event<CutsceneType>, 1>(); }
mq::Event<int>& CameraFeeds::OnCameraModeClicked() { return resettable<mq::Event<int>>(); }
mq::Event<>& CameraFeeds::OnReviewChallengeOpened() { return resettable<mq::Event<>, 4>(); }
mq::Event<>& CameraFeeds::OnReviewTrackingStarted() { return resettable<mq::Event<>, 5>(); }

} // namespace match
