#pragma once
// What the keeper reads of, and asks of, the other parts of the match: the ball and its
// predicted flight, the striker, the shot, the running between the wickets and the
// fielders. Each call copes with a part that is not in the scene: it logs and does nothing.

#include "match/bowling/ball_path.h"
#include "platform/core/math.h"

#include <optional>
#include <string>

class StateController;
namespace mq {
class Object;
class World;
} // namespace mq

namespace keeper_links {

/// Degrees in [0, 360) of (x, y), counted from the x axis toward the y axis.
float angleFromVector(float x, float y);
/// Where a predicted flight comes to rest or leaves play (its last written sample).
mq::Vec3 ballRestPoint(const match::TrajctoryList& path);
/// Index of the first bounce of the latest prediction; -1 when none.
int firstBounceIndex();
/// The striker's stumps (on the ground) and the striker.
mq::Vec3 strikerStumps(const StateController* controller);
mq::Vec3 strikerPosition(mq::World& world);
/// The striker's batting hand.
PlayerHandType strikerHand();
/// The bat is going to meet the delivery now bowled.
bool batGoingToHit(mq::World& world);
/// The ball object of the match.
mq::Object* matchBall(mq::World& world);
/// The delivery was judged wide.
bool isWide(mq::World& world);
/// The ball has landed, and its first landing lay beyond the rope.
bool ballLandedBeyondRope(mq::World& world);
/// The ball back into delivery mode at its start (true) or stopped where it is; shown and kinematic.
void resetBall(mq::World& world, StateController* controller, bool toStart);
/// The shot's outcomes.
void ballCaught(mq::World& world);
void calculateRunByKeeper(mq::World& world);
void fireCatchState(mq::World& world);
/// The running between the wickets.
bool runInProgress(mq::World& world);
void checkForRunOut(mq::World& world, float delay, bool keepersEnd);
void runLoopComplete(mq::World& world);
/// The bowler as fielder, on the ground; none when there is no field.
std::optional<mq::Vec3> bowlerFielderPosition();
/// The name of the player credited with the last catch or run-out, and that name now.
void setCatchFielderName(const std::string& name);
const std::string& catchFielderName();

} // namespace keeper_links
