#pragma once
// What the struck ball and the runners read of the fielding side: its choice for the
// ball in play, and the bowler-as-fielder at the bowler's end. Each call copes with a
// fielding side that is not in the scene.

#include "match/bowling/ball_path.h"
#include "platform/core/math.h"

#include <optional>
#include <string>

namespace match::field_links {

/// The fielding side's choice for the ball in play.
struct Decision {
    /// The choice has been made (also when nobody fields the ball).
    bool made = false;
    /// Where and when the ball is to be taken; null when nobody fields it.
    const TrajctoryContainer* pick = nullptr;
    /// The fielders expect the ball to reach the rope.
    bool boundary = false;
};
Decision decision();

/// The bowler-as-fielder has taken over from the bowler, or there is no fielding side to
/// wait for.
bool bowlerFielderOnTheField();
/// Where the bowler-as-fielder takes a throw; none without him.
std::optional<mq::Vec3> bowlerFielderCollectPoint();
/// He waits at the stumps, ready for a throw.
bool bowlerFielderReadyToCollect();
/// The fielder, or the keeper, who last caught the ball or threw it in: the one a catch
/// or a run-out is credited to.
std::string creditedFielder();

} // namespace match::field_links
