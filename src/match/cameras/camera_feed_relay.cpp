// The relay between the cameras and the parts of the match they follow: the keeper and
// the review.

#include "match/cameras/camera_feeds.h"
#include "match/cameras/replay_script.h"
#include "match/engine/state_controller.h"
#include "match/keeping/drs_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "platform/core/world.h"

namespace match {

void CameraFeedRelay::onEnable() {
    mq::World* w = &world();
    CameraQueries& q = CameraFeeds::queries();
    q.keeperCheckDone = [w] {
        auto* controller = w->findComponent<StateController>(true);
        return !controller || controller->_IsWkCheckDone;
    };
    q.keeperCollecting = [w] {
        auto* keeper = w->findComponent<WicketKeeperScript>(true);
        return keeper && keeper->IsWKCollectingBall();
    };
    listen(WicketKeeperScript::OnWicketKeeperCollect(), [] { CameraFeeds::OnWicketKeeperCollect().raise(); });
    listen(ReplayScript::OnDrsReplayComplete(), [w] {
        if (auto* review = w->findComponent<DRSScript>(true)) review->OnDrsReplayComplete();
    });
}

void CameraFeedRelay::onDisable() { CameraFeeds::queries() = {}; }

} // namespace match
