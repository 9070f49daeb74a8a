// The tutorial's steps, one table for each batting control, with the shorthands they are
// written in, and the arrows and highlights that point at what a step teaches.

#include "ui/match/in_game_ftue.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/joystick_control_script.h"
#include "match/batting/shot_data_container.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_radar_script.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/match/ui_screen_hud.h"

#include <cmath>

namespace {

/// The arrows' travel, canvas units, and the highlights' pulse.
constexpr float kArrowReach = 400;
constexpr float kArrowSeconds = 1;
// At 180 degrees the arrow starts at (-400, 0) and crosses to (400, 0), since the sideways
// animation mirrors its starting point.
constexpr float kSideArrowAngle = 180, kSideArrowSeconds = 2;
// In practice endless: 5000 loops of a one-second arrow last over 80 minutes. A step therefore has
// to stop its animation itself and cannot wait for it to run out.
constexpr int kLoops = 5000;
constexpr float kPulseLow = 0.9f, kPulseHigh = 1.2f, kPulseSeconds = 0.5f;
/// The radar's place in the drawing order: above the tutorial's shade (which is at 6) while
/// a step shows it, then back under it, still above the delivery's pad and meters.
constexpr int kRadarAboveShade = 10, kRadarUnderShade = 5;
/// The bowler types the batting lessons face.
constexpr BowlerType kSpinner = BowlerType::OFF_SPIN, kPace = BowlerType::FAST;

// Accepts null, so the steps can pass HUD parts that may be absent without testing them first.
void show(mq::Object* o, bool on) {
    if (o) o->setActive(on);
}

/// Unit vector of an angle in degrees.
mq::Vec2 direction(float degrees) {
    const float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r)};
}

} // namespace

// Shows the text of the current step and waits for a tap. Steps that want the text without the tap
// call text() alone.
void InGameFTUE::prompt() {
    showTap(true);
    text();
}

// The tutorial's tap object and the HUD's own "tap to continue" prompt exclude each other: turning
// one on turns the other off.
void InGameFTUE::showTap(bool on) {
    show(_TapObject.get(), on);
    if (_UIScreenHUD && _UIScreenHUD->_TapToContinuePrompt) _UIScreenHUD->_TapToContinuePrompt->object().setActive(!on);
}

// The wording comes from mBallCounter and mActionCounter, not from the ball and action passed to a
// step, so both counters must already stand at the step being played.
void InGameFTUE::text() {
    show(_DisplayObjectParent.get(), true);
    if (_Text_Info) _Text_Info->setText(GetDisplayString(mBallCounter, mActionCounter));
}

// Through showTap(false) this also brings the HUD's own tap prompt back. A caller that doesn't
// want that must hide the text panel directly, as resumeFromArrow does.
void InGameFTUE::hide() {
    showTap(false);
    show(_DisplayObjectParent.get(), false);
}

// Starts the delivery by doing what the tap would have done. It acts only while the match waits in
// INGAME_TAPTOCONTINUE; in another sub-state the call does nothing, so a step can call it without
// restarting a ball already under way.
void InGameFTUE::deliver() {
    if (StateController* c = mStateController.get();
        c && c->CurrentState() && c->CurrentSubState() == SubState::INGAME_TAPTOCONTINUE) {
        if (_UIScreenHUD) _UIScreenHUD->EnableTapButton(false);
        c->RequestSubState(SubState::INGAME_ShowPitch);
    }
}

// Stops or restarts the world's clock. Whatever must keep moving during a freeze has to be set to
// real time, as the tweens below are. Unfreezing sets the scale to 1, not to what it was before.
void InGameFTUE::freeze(bool frozen) { world().clock().setTimeScale(frozen ? 0.f : 1.f); }

// Makes the HUD visible and also lets it take input; meterHud raises only the alpha and leaves the
// input flags as they are.
void InGameFTUE::screenOn() {
    if (!_UIScreenHUD) return;
    if (auto& g = _UIScreenHUD->canvasGroup) {
        g->alpha = 1;
        g->interactable = true;
        g->blocksInput = true;
    }
    _UIScreenHUD->EnbaleHUDParent(true);
}

void InGameFTUE::hudOn() {
    if (!_UIScreenHUD) return;
    screenOn();
    for (auto& part : _HudParts) show(part.get(), true);
    for (auto& part : _HudHiddenParts) show(part.get(), false);
}

// The HUD for the meter steps: the parent is on but the parts listed in _HudParts are off. Unlike
// hudOn it leaves _HudHiddenParts alone.
void InGameFTUE::meterHud() {
    if (!_UIScreenHUD) return;
    if (auto& g = _UIScreenHUD->canvasGroup) g->alpha = 1;
    _UIScreenHUD->EnbaleHUDParent(true);
    for (auto& part : _HudParts) show(part.get(), false);
}

// The lofted and grounded choices are remembered as well as applied, because radar() shows the
// shot pad again later and must not bring back a stroke that a lesson has hidden.
void InGameFTUE::buttons(bool defence, bool joystick, bool lofted, bool grounded) {
    if (!_UIScreenHUD) return;
    mLoftedShown = lofted;
    mGroundedShown = grounded;
    show(_UIScreenHUD->_DefenceButton.get(), defence);
    show(_UIScreenHUD->_Button_Shot_Joystick.get(), joystick);
    showStrokeButtons();
}

// Reapplies the remembered choices to the children of the shot pad, which are found by name; a
// child with another name is passed over.
void InGameFTUE::showStrokeButtons() {
    mq::Object* shots = _UIScreenHUD ? _UIScreenHUD->_Button_Shot_Joystick.get() : nullptr;
    if (!shots) return;
    show(shots->findDeep("Lofted"), mLoftedShown);
    show(shots->findDeep("Grounded"), mGroundedShown);
    // Not taught: the lessons keep to the two strokes of a beginner.
    show(shots->findDeep("Unorthodox"), false);
}

match::FielderRadarScript* InGameFTUE::fieldRadar() const {
    mq::Object* parent = _UIScreenHUD ? _UIScreenHUD->_FieldindRadarParent.get() : nullptr;
    return parent ? parent->getComponentInChildren<match::FielderRadarScript>(true) : nullptr;
}

// After step 104 has hidden both strokes, for example, radar(true) in step 200 shows the pad again
// with neither stroke on it. In bowling mode or with swipe control the pad is left as it was.
void InGameFTUE::radar(bool on) {
    if (!_UIScreenHUD) return;
    _UIScreenHUD->ShowRadar(on);
    if (auto* r = fieldRadar()) r->ShowRadar(on);
    // The batting dial comes with the radar while the user bats with the joystick; the
    // stroke buttons stay as the lessons left them.
    if (on && !Constants::IS_BOWLING_MODE && !swipeControl()) {
        show(_UIScreenHUD->_Button_Shot_Joystick.get(), true);
        showStrokeButtons();
    }
}

void InGameFTUE::practiceBowler(BowlerType type) {
    StateController* c = mStateController.get();
    if (c && c->container && c->container->_NetPracticeDataContainer)
        c->container->_NetPracticeDataContainer->_BowlerType = static_cast<int>(type);
}

// Hiding cancels the tween too, as it would otherwise go on moving the hidden image. Showing does
// not start one: StartArrowAnimation has to follow. An mTweenID of 0 means that no tween is
// running.
void InGameFTUE::showArrow(bool on) {
    show(_ArrowImage.get(), on);
    if (!on && mTweenID) {
        mq::tween::cancel(mTweenID);
        mTweenID = 0;
    }
}

// The image can be shown without being pressable: step 101 of the swipe lesson points it out, and
// step 102 lets the user press it.
void InGameFTUE::showLoftImage(bool shown, bool enabled) {
    show(_LoftImage.get(), shown);
    if (auto* button = _LoftImage ? _LoftImage->getComponent<mq::Button>() : nullptr) button->interactable = enabled;
}

void InGameFTUE::batsmanOnRealTime(bool realTime) {
    if (auto* batsman = world().findComponent<match::BatsmanController>())
        if (batsman->mAnim) batsman->mAnim->realTime = realTime;
}

// Points the arrow and stops the game until resumeFromArrow. With left set the arrow runs to the
// left; otherwise its direction comes from the shot type of the current delivery.
void InGameFTUE::pauseOnArrow(bool left, bool batsmanMoves) {
    showArrow(true);
    StartArrowAnimation(left);
    text();
    freeze(true);
    // While the game stands still the batsman may still be moved across his crease.
    if (batsmanMoves) batsmanOnRealTime(true);
}

// Undoes pauseOnArrow. The animator goes back to game time even where it was never taken off it,
// so the same call closes both kinds of pause.
void InGameFTUE::resumeFromArrow() {
    showArrow(false);
    // Not hide(), which would turn the HUD's tap prompt on in the middle of a ball.
    show(_DisplayObjectParent.get(), false);
    batsmanOnRealTime(false);
    freeze(false);
}

// Plays one step of the lessons for the joystick. Balls 0 to 3 teach batting and are handled here;
// from ball 4 on, both controls share bowlingStep.
void InGameFTUE::joystickStep(int ball, int action) {
    if (ball >= 4) {
        bowlingStep(ball, action, false);
        return;
    }
    mq::Object* shots = _UIScreenHUD ? _UIScreenHUD->_Button_Shot_Joystick.get() : nullptr;
    mq::Object* grounded = shots ? shots->findDeep("Grounded") : nullptr;
    mq::Object* lofted = shots ? shots->findDeep("Lofted") : nullptr;
    mq::Object* defence = _UIScreenHUD ? _UIScreenHUD->_DefenceButton.get() : nullptr;
    // Ball and action are folded into one number: ball 1, action 4 is case 104. This holds as long
    // as an action stays below 100.
    switch (ball * 100 + action) {
    case 0:
        Constants::IS_BOWLING_MODE = false;
        Constants::IS_LOFTED_SHOT = false;
        prompt();
        break;
    case 1:
        hide();
        deliver();
        break;
    case 2:
        text();
        radar(true);
        // The pull hint lies in the radar's object but is moved onto the batting dial, wherever
        // the dial stands on the screen. Step 3 takes it away again.
        if (auto* r = fieldRadar(); r && r->_JoystickFtuePull) {
            r->_JoystickFtuePull->setActive(true);
            if (auto* dial = match::JoystickControlScript::current())
                r->_JoystickFtuePull->setPosition(dial->object().position());
        }
        freeze(true);
        break;
    case 3:
        hide();
        if (auto* r = fieldRadar(); r && r->_JoystickFtuePull) r->_JoystickFtuePull->setActive(false);
        freeze(false);
        break;
    case 4:
        text();
        if (_UIScreenHUD && _UIScreenHUD->_MainHudCanvasGroup) _UIScreenHUD->_MainHudCanvasGroup->alpha = 1;
        freeze(true);
        hudOn();
        // Only the grounded stroke is offered on the pad here, so the highlighted button is the
        // one stroke the user can choose.
        buttons(false, true, false, true);
        AnimateMeterObject(grounded);
        break;
    case 5:
        StopMeterObjectAniamtion(grounded);
        // Cleared along with the button itself; otherwise the next radar(true) would show the
        // stroke again.
        mGroundedShown = false;
        show(grounded, false);
        show(_DisplayObjectParent.get(), false);
        freeze(false);
        break;
    case 100:
        Constants::SetCurrentControlModeType(static_cast<int>(Constants::ControlModeType::BOWLER));
        prompt();
        radar(true);
        break;
    case 101:
        prompt();
        hudOn();
        buttons(true, true, true, true);
        AnimateMeterObject(lofted);
        break;
    case 102:
        // The highlight moves from the lofted button to the defence button. Stopping it also puts
        // the lofted button back to its normal size.
        StopMeterObjectAniamtion(lofted);
        AnimateMeterObject(defence);
        prompt();
        break;
    case 103:
        StopMeterObjectAniamtion(defence);
        hide();
        deliver();
        break;
    // The steps that clear the pad and the defence button on balls 1, 2 and 3. They also clear the
    // remembered strokes.
    case 104:
    case 204:
    case 302:
        buttons(false, false, false, false);
        break;
    case 200:
    case 300:
        practiceBowler(kSpinner);
        prompt();
        radar(true);
        break;
    case 201:
        hide();
        deliver();
        break;
    case 202:
        pauseOnArrow(true, true);
        break;
    case 203:
        resumeFromArrow();
        hudOn();
        buttons(true, true, true, true);
        break;
    case 301:
        hide();
        deliver();
        hudOn();
        buttons(true, true, true, true);
        break;
    default:
        break;
    }
}

// The swipe counterpart of joystickStep, with the same numbering of cases and the same hand-over
// to bowlingStep from ball 4 on.
void InGameFTUE::swipeStep(int ball, int action) {
    if (ball >= 4) {
        bowlingStep(ball, action, true);
        return;
    }
    mq::Object* loft = _LoftImage.get();
    switch (ball * 100 + action) {
    case 0:
        Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::SWIPE));
        Constants::IS_BOWLING_MODE = false;
        Constants::IS_LOFTED_SHOT = false;
        prompt();
        break;
    case 1:
    case 201:
    case 301:
        hide();
        deliver();
        break;
    // These pauses show the direction of the stroke that suits the delivery, while step 202 shows
    // the batsman's movement and so lets him move during the freeze.
    case 2:
    case 104:
    case 204:
        pauseOnArrow(false, false);
        break;
    case 3:
    case 105:
    case 205:
    case 203:
        resumeFromArrow();
        break;
    case 100:
        Constants::SetCurrentControlModeType(static_cast<int>(Constants::ControlModeType::BOWLER));
        prompt();
        radar(true);
        if (auto* r = fieldRadar()) r->PlayFtueTween();
        break;
    case 101:
        prompt();
        if (auto* image = loft ? loft->getComponent<mq::Image>() : nullptr)
            image->setOverrideSprite(_UIScreenHUD ? _UIScreenHUD->_LoftSelectedSprite : nullptr);
        // Shown but not yet pressable, so a tap on it cannot set anything while its purpose is
        // being explained.
        showLoftImage(true, false);
        AnimateMeterObject(loft);
        if (auto* r = fieldRadar()) r->StopFtueTween();
        break;
    case 102:
        // The tutorial's tap object goes but the text stays, which hide() would not allow.
        showTap(false);
        text();
        showLoftImage(true, true);
        StopMeterObjectAniamtion(loft);
        break;
    case 103:
        hide();
        showLoftImage(false, false);
        deliver();
        break;
    case 200:
    case 300:
        practiceBowler(kSpinner);
        prompt();
        radar(true);
        // Stays available through balls 2 and 3; step 400 removes it when the bowling lessons
        // begin.
        showLoftImage(true, true);
        break;
    case 202:
        pauseOnArrow(true, true);
        break;
    default:
        break;
    }
}

// The bowling lessons, balls 4 and 5, for both controls. The swipe flag makes a difference in step
// 501 alone. Meters and radar may be null, and each use allows for that.
void InGameFTUE::bowlingStep(int ball, int action, bool swipe) {
    auto* meters = match::BowlingMeters::current();
    auto meterObject = [&](UiMeterType type) -> mq::Object* {
        match::UiMeterScript* m = meters ? meters->GetMeterObject(type) : nullptr;
        return m ? &m->object() : nullptr;
    };
    // Fades a meter through its canvas group, adding one if the meter has none. The object stays
    // active, unlike with show().
    auto meterAlpha = [](mq::Object* meter, float alpha) {
        if (!meter) return;
        auto* g = meter->getComponent<mq::CanvasGroup>();
        if (!g) g = &meter->addComponent<mq::CanvasGroup>();
        g->alpha = alpha;
    };
    // One callback ends both meter lessons: step 407 after the pause of 406, and step 411 after
    // that of 410.
    auto tapMeter = [&] {
        if (meters) meters->Cb_OnSpinMeterTpaClicked();
    };
    match::FielderRadarScript* r = fieldRadar();
    mq::Object* arrow = _UIScreenHUD ? _UIScreenHUD->_SelectionArrow.get() : nullptr;
    switch (ball * 100 + action) {
    case 400:
        practiceBowler(kPace);
        // From here on radar(true) no longer brings the batting pad back.
        Constants::IS_BOWLING_MODE = true;
        prompt();
        radar(false);
        showLoftImage(false, false);
        break;
    case 401:
        showTap(false);
        text();
        deliver();
        showArrow(true);
        StartArrowAnimation(kSideArrowAngle, kArrowReach, kSideArrowSeconds);
        if (auto* marker = world().findComponent<match::PitchMarkerHandler>()) marker->AnimatePitchMarker();
        break;
    case 402:
        prompt();
        break;
    case 406:
    case 410:
        freeze(true);
        prompt();
        break;
    case 403:
        showTap(false);
        text();
        showArrow(true);
        // Restarts the sideways arrow of step 401. The start cancels the tween still held in
        // mTweenID, so the two do not run together.
        StartArrowAnimation(kSideArrowAngle, kArrowReach, kSideArrowSeconds);
        break;
    case 404:
        freeze(true);
        prompt();
        meterHud();
        if (meters) {
            mSpinMeterobject = meters->GetMeterObject(UiMeterType::Spin);
            mSpeedMeterobject = meters->GetMeterObject(UiMeterType::Speed);
        }
        // Only the spin meter is to be seen in this lesson. The speed meter returns in step 408,
        // and step 503 sets both to full alpha again.
        meterAlpha(meterObject(UiMeterType::Speed), 0);
        AnimateMeterObject(meterObject(UiMeterType::Spin));
        break;
    case 405:
        freeze(false);
        hide();
        StopMeterObjectAniamtion(meterObject(UiMeterType::Spin));
        break;
    case 407:
    case 411:
        freeze(false);
        hide();
        tapMeter();
        break;
    case 408:
        prompt();
        meterHud();
        meterAlpha(meterObject(UiMeterType::Speed), 1);
        AnimateMeterObject(meterObject(UiMeterType::Speed));
        freeze(true);
        break;
    case 409:
        freeze(false);
        hide();
        StopMeterObjectAniamtion(meterObject(UiMeterType::Speed));
        if (meters) meters->CheckFTUEMeter(true);
        break;
    case 500:
        Constants::IS_BOWLING_MODE = true;
        prompt();
        break;
    case 501:
        prompt();
        radar(true);
        if (r) {
            // With the joystick the radar cannot be pressed while it is only being pointed out;
            // with swipe it stays pressable until step 502.
            if (r->_RadarButton && !swipe) r->_RadarButton->interactable = false;
            r->SetSortingOrder(kRadarAboveShade);
            r->PlayFtueTween();
        }
        break;
    case 502:
        prompt();
        if (r) {
            if (r->_RadarButton) r->_RadarButton->interactable = false;
            r->SetSortingOrder(kRadarUnderShade);
            r->StopFtueTween();
        }
        show(arrow, true);
        AnimateMeterObject(arrow);
        break;
    case 503:
        hide();
        StopMeterObjectAniamtion(arrow);
        show(arrow, false);
        // Not hudOn(), which would switch on the parts that the next line turns off for the
        // delivery.
        screenOn();
        for (auto& part : _HudParts) show(part.get(), false);
        meterAlpha(meterObject(UiMeterType::Spin), 1);
        meterAlpha(meterObject(UiMeterType::Speed), 1);
        deliver();
        break;
    default:
        break;
    }
}

// Runs the arrow from its anchor outwards. With left set both angles stay 0 and the target is
// (-400, 0). A shot type without a row in the table leaves the angles at 0 too and gives the same
// arrow.
void InGameFTUE::StartArrowAnimation(bool left) {
    float minAngle = 0, maxAngle = 0;
    if (!left) {
        const BattingShotType shot = GetCurrentBowlingdataContaier()._BattingShotType;
        for (const auto& row : match::ShotDataContainer::shared()._ShotdataContainrObjectList)
            if (row._BattingShotType == shot) {
                minAngle = row._MinAngle;
                maxAngle = row._MaxAngle;
                break;
            }
    }
    // The target lies halfway between the two unit vectors, reversed and scaled. For angles 0 and
    // 90 the midpoint is (0.5, 0.5) and the target (-200, -200), about 283 units away, so a wide
    // range of angles shortens the arrow's path.
    const mq::Vec2 m = direction(minAngle), n = direction(maxAngle);
    auto* rect = _ArrowImage ? _ArrowImage->getComponent<mq::RectTransform>() : nullptr;
    if (!rect) return;
    // Without this the old tween would go on moving the same image, and its id, needed to cancel
    // it, would be overwritten.
    if (mTweenID) mq::tween::cancel(mTweenID);
    rect->setAnchoredPosition({0, 0});
    // Real time is essential here, as pauseOnArrow sets the time scale to 0 right after the arrow
    // starts.
    mTweenID = mq::tween::anchoredPosition(*rect, -kArrowReach * (m + 0.5f * (n - m)), kArrowSeconds)
                   .ease(mq::Ease::Linear)
                   .realTime()
                   .repeat(kLoops)
                   .id();
}

// Unlike the other overload, this one crosses the anchor: it starts dist away at the given angle
// and ends at the mirrored point, covering twice dist in tweenTime.
void InGameFTUE::StartArrowAnimation(float angle, float dist, float tweenTime) {
    auto* rect = _ArrowImage ? _ArrowImage->getComponent<mq::RectTransform>() : nullptr;
    if (!rect) return;
    if (mTweenID) mq::tween::cancel(mTweenID);
    const mq::Vec2 p = dist * direction(angle);
    rect->setAnchoredPosition(p);
    mTweenID = mq::tween::anchoredPosition(*rect, -p, tweenTime).ease(mq::Ease::Linear).realTime().repeat(kLoops).id();
}

// Pulses an object between 0.9 and 1.2 of its size. The tween is cancelled through the object, so
// no id is kept, and calling this twice does not stack two pulses.
void InGameFTUE::AnimateMeterObject(mq::Object* object) {
    if (!object) return;
    mq::tween::cancel(*object);
    object->setLocalScale(mq::Vec3(kPulseLow));
    mq::tween::scale(*object, mq::Vec3(kPulseHigh), kPulseSeconds)
        .ease(mq::Ease::Linear)
        .pingPong()
        .repeat(kLoops)
        .realTime();
}

// The pulse can be cut off at a scale between the two limits, so the size is set back to 1
// explicitly.
void InGameFTUE::StopMeterObjectAniamtion(mq::Object* object) {
    if (!object) return;
    mq::tween::cancel(*object);
    object->setLocalScale(mq::Vec3(1));
}
