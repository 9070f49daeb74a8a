/*
 * Fills the shared component registry with the running and ball components, then installs the link
 * through which the delivery reaches the struck ball.
 */
#include "match/running/running_module.h"

#include "match/presentation/stadium/match_effects.h"
#include "match/running/ball_marker_links.h"
#include "match/running/cricket_shots.h"
#include "match/running/non_striker_position_update.h"
#include "match/running/running_between_wickets.h"
#include "platform/scene/component_registry.h"

void registerRunningModule() {
    auto& r = mq::ComponentRegistry::shared();
    // Content refers to components by these strings, so renaming one breaks files that use it.
    r.add<match::CricketShots>("CricketShots");
    r.add<match::RunningBeetWeenTheWicket>("RunningBeetWeenTheWicket");
    r.add<match::NonStrikerPositionUpdate>("NonStrikerPositionUpdate");
    r.add<match::BallBoundSystem>("BallBoundSystem");
    r.add<match::BallMarkerLinks>("BallMarkerLinks");
    match::installDeliveryShotLink();
}
