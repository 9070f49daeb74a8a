// The relay between the cameras and the parts of the match they follow: the batsman, the
// bowler, the shot, the fielders, the keeper, the review and the cut-scene director.

#include "match/batting/batsman_controller.h"
#include "match/bowling/bowler_controller.h"
#include "match/cameras/camera_feeds.h"
#include "match/cameras/replay_script.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_script.h"
#include "match/keeping/drs_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "match/running/cricket_shots.h"
#include "platform/core/world.h"

#include <memory>

namespace match {

namespace {

/// One part of the match, looked up in the scene once and again only after it is gone: the
/// cameras ask every frame.
template <class T>
struct Cached {
    mq::Ref<T> ref;
    T* get(mq::World& w) {
        // A part that was not found is searched for again on the next call, so one that appears
        // later is still picked up.
        if (!ref) ref = w.findComponent<T>(true);
        return ref.get();
    }
};

// A single set is shared by the queries, so a part found for one of them is already there for the
// others.
struct RelayParts {
    Cached<StateController> controller;
    Cached<WicketKeeperScript> keeper;
    Cached<BatsmanController> batsman;
    Cached<BowlerController> bowler;
    Cached<CricketShots> shots;
};

} // namespace

// Connects both directions: the queries let cameras ask for the present state, and the listeners
// pass match events on as camera events. The lambdas hold the world as a plain pointer and share
// ownership of the cached parts, so the queries must not outlive the world; onDisable drops them.
void CameraFeedRelay::onEnable() {
    mq::World* w = &world();
    auto parts = std::make_shared<RelayParts>();
    CameraQueries& q = CameraFeeds::queries();
    q.keeperCheckDone = [w, parts] {
        auto* controller = parts->controller.get(*w);
        // With no controller the check counts as done, whereas the other yes-or-no queries answer
        // false when their part is absent.
        return !controller || controller->_IsWkCheckDone;
    };
    q.keeperCollecting = [w, parts] {
        auto* keeper = parts->keeper.get(*w);
        return keeper && keeper->IsWKCollectingBall();
    };
    q.keeperGlove = [w, parts]() -> mq::Object* {
        auto* keeper = parts->keeper.get(*w);
        // The hand object is borrowed from the keeper and may be null even when there is a keeper.
        return keeper ? keeper->_RightHandObject.get() : nullptr;
    };
    q.gridBatting = [w, parts] {
        auto* controller = parts->controller.get(*w);
        return controller && controller->_UseNewGridBatting;
    };
    // Reads a static value at the time of the call, so it needs no scene lookup and follows a
    // change of striker hand.
    q.strikerHand = [] { return BatsmanController::CURR_PLAYERHANDTYPE; };
    // The return type is spelled out because the two returns, an empty optional and a vector,
    // could not be deduced as one type.
    q.strikerPosition = [w, parts]() -> std::optional<mq::Vec3> {
        auto* batsman = parts->batsman.get(*w);
        if (!batsman) return std::nullopt;
        return batsman->object().position();
    };
    // The striker's edge in grid batting; with classic batting there is no grid record.
    q.gridShotOutput = [w, parts] {
        auto* controller = parts->controller.get(*w);
        auto* batsman = parts->batsman.get(*w);
        // The batsman's grid record is consulted just when grid batting is on; otherwise the
        // answer is None whatever the record holds.
        if (!controller || !controller->_UseNewGridBatting || !batsman) return EdgeKind::None;
        switch (batsman->_CurrGridBattingShotContainer._GridShotOutput) {
        case GridShotOutput::OutsideEdge:
            return EdgeKind::OutsideEdge;
        case GridShotOutput::InsideEdge:
            return EdgeKind::InsideEdge;
        default:
            return EdgeKind::None;
        }
    };
    q.bowlerPosition = [w, parts]() -> std::optional<mq::Vec3> {
        auto* bowler = parts->bowler.get(*w);
        if (!bowler) return std::nullopt;
        // Gives a point 1.2 units above the bowler's origin, so a bowler at (0, 0, 9) is reported
        // at (0, 1.2, 9).
        return bowler->object().position() + mq::Vec3(0, 1.2f, 0);
    };
    // The fielding side's choice of this ball, once it has made one.
    q.fielderChoice = [] {
        FielderChoice choice;
        const FielderManager* m = FielderManager::instance();
        // Until the fielding flag is set the default choice goes back, even if the container
        // already holds something.
        if (!m || !m->mHandleFieldingcalled) return choice;
        const auto& decided = m->finalFielderContainer;
        // The fielder and the pick point are filled independently, so a caller may receive one
        // without the other.
        if (decided.finalFielder) choice.fielder = &decided.finalFielder->object();
        if (decided.pickPoint) choice.pickPoint = decided.pickPoint->pos;
        return choice;
    };
    q.mainPath = [w, parts]() -> const TrajctoryList* {
        auto* shots = parts->shots.get(*w);
        // Hands out the address of the shots' own list, not a copy, so it must not be kept beyond
        // the life of that component.
        return shots ? &shots->MainBallTrajoryList() : nullptr;
    };

    // Of the shot's data the force alone is passed on; the cameras get the trajectory through the
    // mainPath query.
    listen(CricketShots::OnBallShootEvent,
           [](mq::Vec3 force, mq::Vec3, float, const TrajctoryList&, int) { CameraFeeds::OnBallShoot().raise(force); });
    listen(BatsmanController::OnBatsmanSetDelegateEvent(),
           [](PlayerHandType hand) { CameraFeeds::OnBatsmanSet().raise(hand); });
    listen(BowlerController::OnBowlerSetDelegateEvent,
           [](BowlerType type, BowlingDeliverySide side) { CameraFeeds::OnBowlerSet().raise(type, side); });
    listen(BowlerController::OnLBWAppeal, [] { CameraFeeds::OnLBWAppeal().raise(); });
    listen(ActionGameDecision::OnCutscenePlay(), [](CutsceneType type) { CameraFeeds::OnCutscenePlay().raise(type); });
    listen(CutsceneManager::CbOnCutsceneFinished(),
           [](CutsceneType type) { CameraFeeds::OnCutsceneFinished().raise(type); });
    listen(WicketKeeperScript::OnWicketKeeperCollect(), [] { CameraFeeds::OnWicketKeeperCollect().raise(); });
    // The fielder is dropped here, so camera listeners learn that the ball was collected but not
    // by whom.
    listen(FielderScript::OnFielderCollectingBallEvent(),
           [](FielderScript*) { CameraFeeds::OnFielderCollecting().raise(); });
    listen(FielderScript::OnFielderGoingToCatch(),
           [](mq::Vec3 at, bool caught) { CameraFeeds::OnFielderGoingToCatch().raise(at, caught); });
    // Relayed once the throw is on its way, with the point it is aimed at.
    listen(FielderScript::OnFielderThrowDataEvent(),
           [](FielderScript*, mq::Vec3 at, float) { CameraFeeds::OnBallThrow().raise(at); });
    // This one runs the other way, from the finished replay back to the review. The review is
    // looked up when the event arrives, and the event is ignored if there is none.
    listen(ReplayScript::OnDrsReplayComplete(), [w] {
        if (auto* review = w->findComponent<DRSScript>(true)) review->OnDrsReplayComplete();
    });
}

// Replaces the whole set, which releases the lambdas and the parts they share. It does not check
// who installed them, so one relay has to be disabled before another is enabled.
void CameraFeedRelay::onDisable() { CameraFeeds::queries() = {}; }

} // namespace match
