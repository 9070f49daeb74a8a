/*
 * Turns the first touch on the screen into a swipe event. A touch that begins stores its position
 * and time and arms the detector; a later move that is far and late enough disarms it, measures
 * the angle from the stored start and raises the event, so one press gives at most one shot.
 * Touches are ignored unless the gate on control mode, bowling and game state is open.
 */
#include "match/batting/gesture_recognition.h"

#include "match/batting/batsman_controller.h"
#include "match/batting/shot_input.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

#include <cmath>

namespace match {

bool GestureRecognition::GetInput() const {
    if (Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::JOYSTICK) return false;
    if (Constants::IS_BOWLING_MODE) return false;
    auto* sc = world().findComponent<StateController>();
    if (!sc || !sc->CurrentState() || sc->CurrentState()->_MyStateName != IngameState::InGame) return false;
    return sc->CurrentSubState() == SubState::INGAME_ThrowBall && BatsmanController::HANDLE_SWIPE;
}

float GestureRecognition::GetTimeDotTime() const {
    auto& clock = world().clock();
    return float(Constants::CURR_GAME_MODE == GameMode::FTUE ? clock.realTime() : clock.time());
}

void GestureRecognition::update() {
    if (!GetInput() || !mq::UiSystem::exists()) return;
    const auto& touches = mq::UiSystem::current().touches();
    if (touches.empty()) return;
    const mq::Touch& t = touches.front();
    // Screen position with y up, in window pixels.
    const float height = mq::UiSystem::current().windowSize().y;
    const mq::Vec2 p{t.position.x, height - t.position.y};
    if (t.phase == mq::TouchPhase::Began) {
        lastposition = p;
        if (auto& begin = ShotInput::get().mouseBegin) begin({p.x, p.y, 0});
        startSwipeTime = GetTimeDotTime();
        isSwipe = true;
        return;
    }
    if (t.phase != mq::TouchPhase::Moved || !isSwipe) return;
    const bool farEnough =
        std::abs(p.x - lastposition.x) > minSwipeDist || std::abs(p.y - lastposition.y) > minSwipeDist;
    // Returning here leaves isSwipe set, so a short or early move is postponed, not discarded.
    // With the defaults, a move of 50 pixels after 0.03 seconds does nothing, but a further Moved
    // touch at 0.06 seconds, still 50 pixels away, fires.
    if (!farEnough || GetTimeDotTime() - startSwipeTime <= maxSwipeTime) return;
    isSwipe = false;
    if (auto& move = ShotInput::get().mouseMove) move({p.x, p.y, 0}, false);
    mSwipeAngle = Get360Angle(lastposition, p, BatsmanController::CURR_PLAYERHANDTYPE);
    OnSwipeDoneEvent().raise(mSwipeAngle, false);
}

void GestureRecognition::describe(mq::Fields& f) {
    f("minSwipeDist", minSwipeDist);
    f("maxSwipeTime", maxSwipeTime);
}

} // namespace match
