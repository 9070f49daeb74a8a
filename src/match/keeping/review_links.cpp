#include "match/keeping/review_links.h"

#include "match/batting/batsman_controller.h"
#include "match/cameras/camera_feeds.h"
#include "match/engine/events_handler.h"
#include "match/engine/state_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace review_links {

namespace {
/// Seconds of the challenge window when no cut-scene gives its length.
constexpr float kDefaultDiscussion = 8;
} // namespace

PlayerHandType strikerHand() { return match::BatsmanController::CURR_PLAYERHANDTYPE; }

bool computerDecides(mq::World&) { return false; }

float discussionLength(bool) { return kDefaultDiscussion; }

std::string userFlag(const StateController*) { return {}; }

void batsmanCamera() { match::CameraFeeds::OnReviewChallengeOpened().raise(); }
void noCamera() { match::CameraFeeds::OnReviewTrackingStarted().raise(); }

void stopPlayingCutscene(StateController* controller) {
    if (controller) controller->StopCutscene();
}

bool cutsceneHolderEmpty() { return true; }

void playEventCutscene(StateController* controller, CutsceneType type, std::function<void()> onEnd) {
    if (controller)
        controller->PlayCutscene(type, std::move(onEnd));
    else if (onEnd)
        onEnd();
}

void giveLegBeforeOut(StateController& controller) { controller.currBallGameEvent = GameEvents::OUT_CAUGHT; }

void resetBallToStart(StateController* controller) {
    if (controller && controller->presentation.resetBall) controller->presentation.resetBall(true);
}

const HawkEyeDeliveryList& overDeliveries() {
    static const HawkEyeDeliveryList none;
    return none;
}

void clearOverDeliveries() {}

void gotoBowlerSelection(StateController* controller) {
    if (controller && controller->_EventsHandler) controller->_EventsHandler->GotoBowlerSelection();
}

} // namespace review_links
