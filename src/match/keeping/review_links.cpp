/*
 * Carries the requests of the leg-before review and the ball-tracking view to the striker, the
 * ball, the cut-scene director, the camera feeds and the event handler. Playing and stopping
 * cut-scenes try CutsceneManager first and fall back on the controller; the ball calls share one
 * cached lookup. With nothing to play a cut-scene, its end callback still runs, so the caller's
 * sequence can go on.
 */
#include "match/keeping/review_links.h"

#include "foundation/constants.h"
#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/cameras/camera_feeds.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "platform/animation/timeline.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "teams/model/team_data.h"

namespace review_links {

namespace {
// The static is shared by all worlds: `world` is searched only while the reference is empty.
match::BallFollowPath* delivery(mq::World& world) {
    static mq::Ref<match::BallFollowPath> cached;
    if (!cached) cached = world.findComponent<match::BallFollowPath>(true);
    return cached.get();
}
/// Seconds of the challenge window when no cut-scene gives its length.
constexpr float kDefaultDiscussion = 8;
} // namespace

PlayerHandType strikerHand() { return match::BatsmanController::CURR_PLAYERHANDTYPE; }

bool computerDecides(mq::World& world) {
    auto* batsman = world.findComponent<match::BatsmanController>(true);
    return batsman && batsman->mIsAIDRSTakeen;
}

float discussionLength(bool battingSideDecides) {
    auto* director = CutsceneManager::Instance();
    mq::Timeline* piece =
        director ? director->GetCutSceneSequencerObject(battingSideDecides ? CutsceneValue::DRS_LBW_STARTING
                                                                           : CutsceneValue::DRS_LBW_FIELDER_DISCUSS)
                 : nullptr;
    // A missing director, piece or asset, or a length of zero or less, gives 8 seconds, so the
    // challenge window always has some length.
    return piece && piece->asset() && piece->asset()->length > 0 ? piece->asset()->length : kDefaultDiscussion;
}

std::string userFlag(const StateController* controller) {
    // The user's country in an exhibition against a country side; other sides show no flag.
    if (!controller || Constants::CURR_GAME_MODE != GameMode::EXHIBITION_MATCH || !Constants::IS_EXHIBITION_COUNTRY)
        return {};
    const auto* data = controller->_GameData.get();
    if (!data || !data->exhibitionChallengeData || !controller->countryData) return {};
    return controller->countryData->GetCountryFlag(data->exhibitionChallengeData->ourCountryType);
}

void batsmanCamera() { match::CameraFeeds::OnReviewChallengeOpened().raise(); }
void noCamera() { match::CameraFeeds::OnReviewTrackingStarted().raise(); }

void stopPlayingCutscene(StateController* controller) {
    if (auto* director = CutsceneManager::Instance())
        director->StopPlayingCutscene();
    else if (controller)
        controller->StopCutscene();
}

bool cutsceneHolderEmpty() {
    auto* director = CutsceneManager::Instance();
    // No director counts as an empty holder, so a caller waiting for it to empty is not held up.
    return !director || director->IsCutsceneHolderIsNUll();
}

// With neither a director nor a controller, onEnd runs at once, inside this call, so a caller must
// have its own state ready before calling.
void playEventCutscene(StateController* controller, CutsceneType type, std::function<void()> onEnd) {
    // The callback is copied into the lambda, which may outlive this call; the controller that the
    // director passes is ignored.
    if (auto* director = CutsceneManager::Instance())
        director->PlayEventCutscene(type, [onEnd](StateController&) {
            // Calling an empty std::function throws, hence the check.
            if (onEnd) onEnd();
        });
    else if (controller)
        controller->PlayCutscene(type, std::move(onEnd));
    else if (onEnd)
        onEnd();
}

void giveLegBeforeOut(StateController& controller) {
    if (auto* striker = controller.world().findComponent<match::BatsmanController>())
        striker->GiveLegBeforeOut();
    else
        controller.currBallGameEvent = GameEvents::OUT_CAUGHT;
}

void resetBallToStart(mq::World& world) {
    if (auto* ball = delivery(world)) {
        ball->resetBowling(true);
        // Hidden, not deactivated: the marker must still hear the next delivery's sub-states.
        if (auto* marker =
                ball->m_iPitchMarker ? ball->m_iPitchMarker->getComponent<match::PitchMarkerHandler>() : nullptr)
            marker->EnableRender(false);
    }
}

const HawkEyeDeliveryList& overDeliveries(mq::World& world) {
    // Static because a reference to it is returned, which must outlive the call. With a ball, the
    // reference is to the ball's own list, so later changes to that list show through it.
    static const HawkEyeDeliveryList none;
    auto* ball = delivery(world);
    return ball ? ball->_HawkEyeDeliveryConatianerList : none;
}

void clearOverDeliveries(mq::World& world) {
    if (auto* ball = delivery(world)) ball->InitHawkEyeList();
}

void gotoBowlerSelection(StateController* controller) {
    if (controller && controller->_EventsHandler) controller->_EventsHandler->GotoBowlerSelection();
}

} // namespace review_links
