#pragma once
// What the match cameras and the replay read of the other parts of the match: the one
// place where they meet the batsman, the shot, the fielders, the keeper and the
// cut-scene director. The queries answer "nothing known" (no fielder, no keeper
// decision pending, no path) while a part is absent, so that the cameras still work on
// the ball's path and the ground alone; the events are raised here by the relay that
// listens to those parts, and tests raise them directly.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/bowling/ball_path.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"

#include <functional>
#include <optional>

namespace mq {
class World;
}

namespace match {

/// The fielder chosen to stop or pick up the hit ball, and where he will.
struct FielderChoice {
    mq::Object* fielder = nullptr;
    std::optional<mq::Vec3> pickPoint;
    bool any() const { return fielder || pickPoint; }
};

/// The striker's edge kind in grid batting (values of the grid's shot output).
enum class EdgeKind { None = 0, OutsideEdge = 1, InsideEdge = 2 };

/// Queries of the other parts; each may be left unset.
struct CameraQueries {
    /// The keeper has decided whether he takes the hit ball.
    std::function<bool()> keeperCheckDone;
    /// The keeper takes the hit ball (an edge to him).
    std::function<bool()> keeperCollecting;
    /// The keeper's glove that takes the ball.
    std::function<mq::Object*()> keeperGlove;
    std::function<FielderChoice()> fielderChoice;
    /// The edge kind of the striker's grid shot of this ball.
    std::function<EdgeKind()> gridShotOutput;
    /// The match bats with the grid.
    std::function<bool()> gridBatting;
    /// The predicted flight of the hit ball, and the index of its first bounce in it (-1: none).
    std::function<const TrajctoryList*()> mainPath;
    std::function<int()> firstBounceIndex;
    /// The striker's batting hand.
    std::function<PlayerHandType()> strikerHand;
    /// Where the bowler is (the replay camera watches his run-up).
    std::function<std::optional<mq::Vec3>()> bowlerPosition;
    /// Where the striker stands (the six's distance is measured from him).
    std::function<std::optional<mq::Vec3>()> strikerPosition;
};

/// The queries with their "nothing known" answers where unset.
class CameraFeeds {
public:
    static CameraQueries& queries();

    static bool KeeperCheckDone();
    static bool KeeperCollecting();
    /// The keeper's glove that takes the ball, or null.
    static mq::Object* KeeperGlove();
    static FielderChoice Fielder();
    static EdgeKind GridShotOutput();
    static bool GridBatting();
    static const TrajctoryList* MainPath();
    static int FirstBounceIndex();
    static PlayerHandType StrikerHand();
    /// Where the bowler is, when his part says.
    static std::optional<mq::Vec3> BowlerPosition();
    static mq::Vec3 StrikerPosition();
    /// The ball's object: the one with the ball's integrator, or null.
    static mq::Object* Ball(const mq::World& world);

    // The events of other parts that the cameras follow, relayed here.
    /// The bat hit the ball, with the force (velocity) it was sent off with.
    static mq::StaticEvent<mq::Vec3>& OnBallShoot();
    /// A fielder is collecting the ball.
    static mq::StaticEvent<>& OnFielderCollecting();
    /// A fielder is going to catch the ball there; caught once he has it.
    static mq::StaticEvent<mq::Vec3, bool>& OnFielderGoingToCatch();
    /// A fielder released a throw, aimed at this point.
    static mq::StaticEvent<mq::Vec3>& OnBallThrow();
    /// The keeper took the ball (a throw or a delivery).
    static mq::StaticEvent<>& OnWicketKeeperCollect();
    /// The bowler's appeal for leg-before.
    static mq::StaticEvent<>& OnLBWAppeal();
    /// The striker and the bowler of the next ball were announced.
    static mq::StaticEvent<PlayerHandType>& OnBatsmanSet();
    static mq::StaticEvent<BowlerType, BowlingDeliverySide>& OnBowlerSet();
    /// A cut-scene piece started, and a cut-scene ended.
    static mq::StaticEvent<CutsceneType>& OnCutscenePlay();
    static mq::StaticEvent<CutsceneType>& OnCutsceneFinished();
    /// The settings popup changed the camera mode.
    static mq::StaticEvent<Constants::ControlModeType>& OnCameraModeClicked();
    /// The review's challenge panel opened, and its tracking view began.
    static mq::StaticEvent<>& OnReviewChallengeOpened();
    static mq::StaticEvent<>& OnReviewTrackingStarted();
};

/// Listens to the other parts of the match and relays their events to CameraFeeds; also
/// sets the queries from the parts it finds in the scene. One sits in the cameras'
/// template, outside every camera object, so that it keeps listening while a
/// cut-scene switches the match cameras off.
class CameraFeedRelay : public mq::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace match
