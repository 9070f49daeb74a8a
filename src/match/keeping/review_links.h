#pragma once
// What the review and the ball-tracking view ask of the other parts of the match: the
// striker, who decides the review, the cut-scene player, the match camera, the ball and
// the ball's result. Each call copes with a part that is not in the scene.

#include "foundation/game_enums.h"
#include "match/keeping/hawk_eye_delivery.h"

#include <functional>
#include <string>

class StateController;
namespace mq {
class World;
}

namespace review_links {

PlayerHandType strikerHand();
/// The computer's side decides the current review.
bool computerDecides(mq::World& world);
/// The umpire's out goes against the batting side, who then decide; his not out, the fielding side.
inline bool battingSideDecides(bool umpireSaysOut) { return umpireSaysOut; }
/// Seconds of the discussion cut-scene, which is the challenge window.
float discussionLength(bool battingSideDecides);
/// The sprite of the user's side's flag, by the game mode; empty for none.
std::string userFlag(const StateController* controller);
/// The match camera: behind the batsman, or none while the review camera shows.
void batsmanCamera();
void noCamera();
/// The cut-scene player: stop what plays, whether it holds none, play an event cut-scene.
void stopPlayingCutscene(StateController* controller);
bool cutsceneHolderEmpty();
void playEventCutscene(StateController* controller, CutsceneType type, std::function<void()> onEnd);
/// The ball's result becomes a leg-before out.
void giveLegBeforeOut(StateController& controller);
/// The ball back at its start, and the pitch marker hidden.
void resetBallToStart(mq::World& world);
/// The over's recorded deliveries, and a fresh list for the next over.
const HawkEyeDeliveryList& overDeliveries(mq::World& world);
void clearOverDeliveries(mq::World& world);
/// Hands over to the choice of the next bowler.
void gotoBowlerSelection(StateController* controller);

} // namespace review_links
