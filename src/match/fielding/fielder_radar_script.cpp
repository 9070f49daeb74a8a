/*
 * Maps the ground positions of the fielders, the bowler and the ball to dots on a small panel,
 * every frame while the match state is InGame. Fielders and dots are gathered into two lists that
 * are paired by index. Visibility is worked out in ShowRadar, which weighs the caller's wish
 * against a review in progress, the match flow's hide flag and the net practice rules, and writes
 * the answer to one canvas group. Between frames, events from the fielding manager and the
 * sub-state changes refresh the field's name, the ball dot and the button.
 */
#include "match/fielding/fielder_radar_script.h"

#include "match/batting/joystick_control_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/fielding/fielder_manager.h"
#include "match/running/cricket_shots.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace match {
namespace {
/// Panel units from the bottom-left corner of the radar's parent.
const mq::Vec2 kRadarPos{229, 362};
/// Panel units: where the label sits above (or, turned round, below) the field.
constexpr float kLabelOffset = 148;
/// The tutorial pulse: from 0.9 to 1.1 and back, 1.5 s each way.
constexpr float kPulseFrom = 0.9f, kPulseTo = 1.1f, kPulseSeconds = 1.5f;
// At 1.5 s a pass, 5000 repeats last at least 7500 s, a little over two hours, so in effect the
// pulse runs until StopFtueTween cancels it.
constexpr int kPulseRepeats = 5000;
/// Canvas units the batting dial may stand off the radar's centre before it is put back.
constexpr float kDialSlack = 0.5f;
/// Where the bowler stands while no bowler is known: at the far end, behind the stumps.
const mq::Vec3 kBowlerEnd{0.29f, 0, 12};

float sign(float v) { return v > 0 ? 1.f : v < 0 ? -1.f : 0.f; }

bool netPractice() { return Constants::CURR_GAME_MODE == GameMode::NetPractice; }
} // namespace

void FielderRadarScript::onCreate() {
    mCanvasGroup = get<mq::CanvasGroup>();
    // The group has to exist before ShowRadar is called, which leaves early without one.
    if (!mCanvasGroup) mCanvasGroup = &object().addComponent<mq::CanvasGroup>();
    collect();
    UpdateFielderPos(false);
    SetFielderRadarByMode(Constants::GetCurrentControlModeType());
    SetJoystickBymode(Constants::GetCurrentGamePlayControlModeType());
    if (netPractice()) {
        if (_FieldingText) _FieldingText->setEnabled(false);
        ShowRadar(false);
    }
}

// Rebuilds both lists from the scene. A dot object without a RectTransform takes no slot, so the
// dots after it each move up by one fielder.
void FielderRadarScript::collect() {
    mFielderTransform.clear();
    mFielderUITransformList.clear();
    // Without an authored parent the manager's own object serves. If there is no manager yet the
    // list stays empty, and UpdateFielderPos collects again on its next call.
    if (!_FiederParent)
        if (auto* m = FielderManager::instance()) _FiederParent = &m->object();
    if (_FiederParent)
        for (mq::Object* c : _FiederParent->children()) mFielderTransform.emplace_back(c);
    if (_FiederUIParent)
        for (mq::Object* c : _FiederUIParent->children())
            if (auto* r = c->getComponent<mq::RectTransform>()) mFielderUITransformList.emplace_back(r);
}

void FielderRadarScript::answerRadarHook() {
    auto* c = controller();
    // A hook already in place is kept, which lets onEnable and onStart both call this.
    if (!c || c->presentation.showFieldRadar) return;
    // The hook is stored in the controller and may be called after this component is gone, so it
    // holds a reference it can test and not a bare this.
    mq::Ref<FielderRadarScript> self(this);
    c->presentation.showFieldRadar = [self](bool on) {
        if (!self) return;
        // Set before the call because ShowRadar reads it. It also outlasts the call: a later
        // ShowRadar(true) from elsewhere cannot bring back a radar the match flow has hidden.
        self->hiddenByMatch_ = !on;
        self->ShowRadar(on);
    };
}

void FielderRadarScript::onStart() { answerRadarHook(); }

void FielderRadarScript::onEnable() {
    answerRadarHook();
    listen(EventsHandler::OnGameOverEvent(), [this](auto) { object().setActive(false); });
    listen(FielderManager::OnFieldSet(), [this] { CbFieldingChangedScript_OnFieldingChangedEvent(); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState from, SubState to) {
        if (to == SubState::GameDecision_HawkEye || to == SubState::INGAME_DLSCalculation) ShowRadar(false);
        // This is a request and not an order: ShowRadar still refuses it during INGAME_DRS or
        // while hiddenByMatch_ is set.
        if (from == SubState::GameDecision_HawkEye && to != SubState::GameDecision_HawkEye) ShowRadar(true);
        if (to == SubState::GameDecision_ValidateResult && _BallUI)
            _BallUI->setAnchoredPosition(Get2DUIPos(bowlerPosition()));
        bool enterTap = to == SubState::INGAME_TAPTOCONTINUE, leaveTap = from == SubState::INGAME_TAPTOCONTINUE;
        if (Constants::IS_BOWLING_MODE) {
            // While the user bowls, the button takes taps during tap-to-continue and again from
            // GameDecision_ExtraVFX. Going straight from the first to the second switches it off
            // here and on again below, so the order of these tests matters.
            if (leaveTap && !enterTap && _RadarButton) _RadarButton->interactable = false;
            if (enterTap) {
                CbFieldingChangedScript_OnFieldingChangedEvent();
                if (_RadarButton) _RadarButton->interactable = true;
            }
            if (to == SubState::GameDecision_ExtraVFX && _RadarButton) _RadarButton->interactable = true;
        } else if (enterTap || leaveTap) {
            CbFieldingChangedScript_OnFieldingChangedEvent();
        }
    });
    // The field may have been placed before this listener existed, so the label is read once
    // straight away.
    CbFieldingChangedScript_OnFieldingChangedEvent();
}

StateController* FielderRadarScript::controller() {
    if (!mStateControllerRef) mStateControllerRef = world().findComponent<StateController>(true);
    return mStateControllerRef.get();
}

void FielderRadarScript::update() {
    // Runs ahead of the state test, so the dial follows the radar outside the InGame state too.
    placeDial();
    auto* c = controller();
    if (!c || !c->CurrentState() || c->CurrentState()->_MyStateName != IngameState::InGame) return;
    // During INGAME_StartBowling the ball dot is drawn at the bowler's place, wherever the ball
    // object is.
    UpdateFielderPos(c->CurrentSubState() == SubState::INGAME_StartBowling);
}

mq::Object* FielderRadarScript::ballObject() {
    if (!mBall) mBall = world().findComponent<CricketShots>(true);
    return mBall ? &mBall->object() : nullptr;
}

// Tries the bowler-as-fielder, then the bowler's own object, then the fixed point. The activity
// test is needed because the double is parked at (0, 1000, 0) when not in use, which would put the
// dot in the middle of the panel.
mq::Vec3 FielderRadarScript::bowlerPosition() const {
    auto* m = FielderManager::instance();
    if (m && m->BowlerFielder() && m->BowlerFielder()->object().activeInHierarchy())
        return m->BowlerFielder()->object().position();
    if (_Bowler) return _Bowler->position();
    return kBowlerEnd;
}

// Height is ignored. With the default reaches x = -41.25 gives -133 * 0.5 = -66.5, and z = 100
// gives 130 because 100 / 82.5 is cut to 1. Each axis is cut by itself, so a point far out on both
// lands in a corner.
mq::Vec2 FielderRadarScript::Get2DUIPos(const mq::Vec3& p) const {
    return {sign(p.x) * mUI_X_Max * std::min(std::fabs(p.x) / mFielder_X_Y_Max, 1.f),
            sign(p.z) * mUI_Y_Max * std::min(std::fabs(p.z) / mFielder_X_Y_Max, 1.f)};
}

void FielderRadarScript::UpdateFielderPos(bool isbowlerPos) {
    if (mFielderTransform.empty()) collect();
    mq::Vec3 bowler = bowlerPosition();
    if (_BallUI) {
        mq::Object* b = ballObject();
        _BallUI->setAnchoredPosition(Get2DUIPos(isbowlerPos || !b ? bowler : b->position()));
    }
    if (_BowlerUI) _BowlerUI->setAnchoredPosition(Get2DUIPos(bowler));
    // The shorter list sets the count. An emptied reference is skipped but keeps its slot, so the
    // dots after it still match their fielders.
    for (size_t i = 0; i < mFielderTransform.size() && i < mFielderUITransformList.size(); ++i)
        if (mFielderTransform[i] && mFielderUITransformList[i])
            mFielderUITransformList[i]->setAnchoredPosition(Get2DUIPos(mFielderTransform[i]->position()));
}

void FielderRadarScript::placeDial() {
    if (!mDial) {
        mq::Object* dial = _JoystickControlScript.get();
        if (!dial)
            if (auto* script = world().findComponent<JoystickControlScript>(true)) dial = &script->object();
        if (dial) mDial = dial->getComponent<mq::RectTransform>();
    }
    if (!mDial || !_Holder) return;
    // The two lie under different parents: the dial is moved by what lies between the centres.
    const mq::Vec2 off = _Holder->worldRect().center() - mDial->worldRect().center();
    // The offset is added to the present position, so a dial standing 10 units left of the radar's
    // centre moves 10 to the right. Offsets within the slack are left, which spares a write every
    // frame.
    if (glm::length(off) > kDialSlack) mDial->setAnchoredPosition(mDial->anchoredPosition() + off);
}

void FielderRadarScript::SetRadarPos() {
    if (!_Holder) return;
    _Holder->setAnchors({0, 0}, {0, 0});
    // With a middle pivot kRadarPos is the radar's centre, and the half turn for the bowler's
    // camera leaves it in place.
    _Holder->setPivot({0.5f, 0.5f});
    _Holder->setAnchoredPosition(kRadarPos);
}

bool FielderRadarScript::visible() const { return mCanvasGroup && mCanvasGroup->alpha > 0; }

void FielderRadarScript::ShowRadar(bool enable) {
    SetRadarPos();
    bool joystick = Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::JOYSTICK;
    bool userBats = !Constants::IS_BOWLING_MODE;
    // Decided apart from the radar's own visibility: when the user bats with JOYSTICK control the
    // joystick is active even if the radar ends up hidden.
    if (_JoystickControlScript) _JoystickControlScript->setActive(joystick && userBats);
    auto* c = controller();
    bool review = c && c->CurrentSubState() == SubState::INGAME_DRS;
    bool show = enable && !review && !hiddenByMatch_;
    if (netPractice()) {
        if (_OtherObject) _OtherObject->setActive(false);
        // In net practice the radar goes with the joystick, so with any other control, or while
        // bowling, it stays hidden even when enable is true.
        show = show && joystick && userBats;
    }
    if (!mCanvasGroup) return;
    // Alpha alone would leave an unseen panel that still takes taps, so all three follow the same
    // value. The object itself stays active, and update and the listeners carry on while it is
    // hidden.
    mCanvasGroup->alpha = show ? 1.f : 0.f;
    mCanvasGroup->interactable = show;
    mCanvasGroup->blocksInput = show;
}

void FielderRadarScript::SetFielderRadarByMode(Constants::ControlModeType mode) {
    bool turned = mode == Constants::ControlModeType::BOWLER;
    if (_Holder) _Holder->object().setLocalEulerAngles({0, 0, turned ? 180.f : 0.f});
    if (radarText) {
        radarText->object().setLocalEulerAngles({0, 0, turned ? 180.f : 0.f});
        radarText->setAnchoredPosition({0, turned ? -kLabelOffset : kLabelOffset});
    }
}

// Looks at the control type alone, and a type other than these two changes nothing. The next
// ShowRadar applies the batting condition as well.
void FielderRadarScript::SetJoystickBymode(Constants::GameplayControlType type) {
    if (!_JoystickControlScript) return;
    if (type == Constants::GameplayControlType::JOYSTICK) _JoystickControlScript->setActive(true);
    if (type == Constants::GameplayControlType::SWIPE) _JoystickControlScript->setActive(false);
}

void FielderRadarScript::CbFieldingChangedScript_OnFieldingChangedEvent() {
    auto* m = FielderManager::instance();
    if (!m || !_FieldingText) return;
    _FieldingText->setText(
        presetLabel(m->mUsesNewPresets ? mq::enumName(m->CurrNewFielderPreset) : mq::enumName(m->CurrFielderPreset)));
}

void FielderRadarScript::CbOnRadarClicked() {
    mq::log::error("CbOnRadarClicked");
    if (!Constants::IS_BOWLING_MODE || netPractice()) return;
    mq::log::error("CbOnRadarClicked");
    OnRadarClickedEvent().raise();
}

void FielderRadarScript::ResetJoyStick() {
    if (_JoystickControlScript) _JoystickControlScript->setActive(_JoystickControlScript->activeSelf());
}

void FielderRadarScript::PlayFtueTween() {
    // mTweenId holds a single id, so a pulse still running is cancelled before its id is
    // overwritten.
    StopFtueTween();
    object().setLocalScale(mq::Vec3(kPulseFrom));
    if (!_Holder) return;
    mTweenId = mq::tween::scale(_Holder->object(), mq::Vec3(kPulseTo), kPulseSeconds)
                   .ease(mq::Ease::Linear)
                   .repeat(kPulseRepeats)
                   .pingPong()
                   .id();
}

void FielderRadarScript::StopFtueTween() {
    // A negative id means no pulse is running, so this can be called at any time.
    if (mTweenId >= 0) mq::tween::cancel(mTweenId);
    mTweenId = -1;
    object().setLocalScale(mq::Vec3(1));
}

void FielderRadarScript::SetSortingOrder(int order) {
    if (auto* canvas = get<mq::Canvas>()) canvas->setSortOrder(order);
}

void FielderRadarScript::describe(mq::Fields& f) {
    f("_FiederParent", _FiederParent);
    f("_FiederUIParent", _FiederUIParent);
    f("_BowlerUI", _BowlerUI);
    f("_BallUI", _BallUI);
    f("_Holder", _Holder);
    f("radarText", radarText);
    f("_FieldingText", _FieldingText);
    f("_RadarButton", _RadarButton);
    f("_JoystickControlScript", _JoystickControlScript);
    f("_JoystickFtuePull", _JoystickFtuePull);
    f("_OtherObject", _OtherObject);
    f("_Bowler", _Bowler);
    f("mFielder_X_Y_Max", mFielder_X_Y_Max);
    f("mUI_X_Max", mUI_X_Max);
    f("mUI_Y_Max", mUI_Y_Max);
    f.operation("CbOnRadarClicked", [this] { CbOnRadarClicked(); });
    f.operation("ResetJoyStick", [this] { ResetJoyStick(); });
}

} // namespace match
