/*
 * Runs the two timing dials of a user's delivery, from the stage where they appear until the ball
 * is thrown. A sub-state change lays both rings out together from the dragged percentages, then
 * each frame moves the active pointer alone, spin first and speed second. A tap and a finished
 * sweep lead to the same completion step, which turns the pointer's position into a percentage,
 * writes it to the ball path and announces the result. Completing the spin dial requests the
 * bowling state, and that state change selects the speed dial. A ring must be laid out before its
 * pointer percentages mean anything.
 */
#include "match/bowling/ui_meter_script.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/state_controller.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
/// The green arc's share of the circle for each percent of green.
constexpr float kGreenFillPerPercent = 0.004f;
/// The pointer sweeps most of the ring: 360 less this many degrees.
constexpr float kSweepGap = 216;
/// The dials run for this share of the bowler's release time.
constexpr float kSweepShareOfRelease = 0.8f;

// Returns the slot by reference so that enabling and disabling can assign to it. The pointer is
// borrowed; the slot does not own the meters.
BowlingMeters*& currentMeters() {
    static BowlingMeters* meters = nullptr;
    return meters;
}
} // namespace

// Works out each mark as a z angle and stores it; the later queries map those angles back to
// pointer percentages, so a change to the geometry here also changes what counts as green or red.
void UiMeterScript::New_SetMeter(float perc, float duration, float greenPerc_) {
    mq::log::debug("_MeterType {}perc_ {}duration_ {}greenPerc_ {}", static_cast<int>(_MeterType), perc, duration,
                   greenPerc_);
    const bool cw = !_CircleMeter_GreenFiller || _CircleMeter_GreenFiller->fillClockwise;
    // Clockwise filling means falling angles, so s, b and h flip sign together and the other
    // direction is a mirror image. With the default offset of 12 the pointer starts at 168
    // clockwise and at -168 the other way.
    const float s = cw ? -1.f : 1.f, b = cw ? 1.f : -1.f, h = cw ? 180.f : -180.f, k = _Circle_Knob_Offset;

    // A greenPerc_ of 25 gives g = 0.1, an arc of 36 degrees.
    const float g = greenPerc_ * kGreenFillPerPercent;
    // Shifts the green arc along the ring by the dragged value. Clockwise with g = 0.1 and perc =
    // 50, the far limit is 324 - 216 = 108 degrees, so theta is -54.
    const float theta = s * mq::lerp(0.f, 360.f * (1 - g) - kSweepGap, perc / 100.f);
    if (_CircleMeter_GreenFiller) _CircleMeter_GreenFiller->fillAmount = g;
    // The same example puts the end marker at -54 + 144 = 90 and the start marker at 90 + 36 - 12
    // = 114. At perc 0 the start marker coincides with the pointer's start, and at perc 100 the
    // clockwise end marker lies at 36; neither limit depends on g.
    mCircle_Meter_GreenArea_EndMarkerRotZ = theta + h * (1 - 2 * g);
    mCircle_Meter_GreenAreaStartMarkerRotZ = mCircle_Meter_GreenArea_EndMarkerRotZ + b * (360 * g - k);

    // The red arc's width comes from its image's own fill, not from an argument; without the image
    // it is zero.
    const float r = _CircleMeter_RedFiller ? _CircleMeter_RedFiller->fillAmount : 0.f;
    // The red arc's authored turn, read once: the arcs are turned below to where they lie.
    if (!mRedAuthoredRotZ)
        mRedAuthoredRotZ = _CircleMeter_RedFiller ? _CircleMeter_RedFiller->object().localEulerAngles().z : 0.f;
    // Clockwise with r = 0.1 and an authored turn of 90, the red end marker is 144 - 270 = -126
    // and the start marker is -126 + 36 - 12 = -102.
    const float c = *mRedAuthoredRotZ;
    mCircle_Meter_RedArea_EndMarkerRotZ = h * (1 - 2 * r) + std::fabs(cw ? 360 - c : c) * s;
    mCircle_Meter_RedAreaStartMarkerRotZ = mCircle_Meter_RedArea_EndMarkerRotZ + b * (360 * r - k);

    // The sweep finishes on the red end marker, so the red angles have to be known first. In the
    // example the pointer travels from 168 down to -126, which is 294 degrees.
    mCirclemarketStartPos = h - k * b;
    mCirclemarketEndPos = mCircle_Meter_RedArea_EndMarkerRotZ;
    // Each arc fills from its image's top in the sweep's direction: turn it to its start.
    TurnImage(_CircleMeter_GreenFiller,
              cw ? std::max(mCircle_Meter_GreenAreaStartMarkerRotZ, mCircle_Meter_GreenArea_EndMarkerRotZ)
                 : std::min(mCircle_Meter_GreenAreaStartMarkerRotZ, mCircle_Meter_GreenArea_EndMarkerRotZ));
    TurnImage(_CircleMeter_RedFiller,
              cw ? std::max(mCircle_Meter_RedAreaStartMarkerRotZ, mCircle_Meter_RedArea_EndMarkerRotZ)
                 : std::min(mCircle_Meter_RedAreaStartMarkerRotZ, mCircle_Meter_RedArea_EndMarkerRotZ));

    // Resets all that the previous run left behind. The result returns to GREEN, so a query made
    // before this dial stops does not report an earlier delivery.
    mTotaTimer = duration;
    mMeterTimeCounter = 0;
    mActualMeterValue = perc;
    _CurrPointerPerc = 0;
    _CurrSpinMeterResult = SpinMeterResult::GREEN;
    mPointerInRedArea = mPointerInGreenArea = false;
    TurnImage(_CircleMeter_Marker, mCirclemarketStartPos);
}

void UiMeterScript::New_FakeUpdate(float dt) {
    // The percentage already includes this frame's dt: 0.5 s elapsed plus 0.1 s of a 2 s run gives
    // 30. A duration of zero or less puts the pointer at 100 at once, which also avoids the
    // division.
    _CurrPointerPerc = mTotaTimer > 0 ? std::clamp((mMeterTimeCounter + dt) / mTotaTimer * 100.f, 0.f, 100.f) : 100.f;
    mMeterTimeCounter += dt;
    TurnImage(_CircleMeter_Marker, mq::lerp(mCirclemarketStartPos, mCirclemarketEndPos, _CurrPointerPerc / 100.f));
}

float UiMeterScript::PointerPercOf(float angle) const {
    // Works for falling angles too, because both the span and the offset are then negative. With a
    // sweep from 168 to -126, an angle of 114 is 54 / 294, about 18.4 percent.
    return mq::inverseLerp(mCirclemarketStartPos, mCirclemarketEndPos, angle) * 100.f;
}

// Besides returning the value, this stores the result and the area flags that BowlingMeters reads
// later, so it must run before they are consulted.
float UiMeterScript::New_GetActualPerVal() {
    mPointerInRedArea = mPointerInGreenArea = false;
    // Red is tested first and has no upper bound, so it wins wherever the arcs overlap and a
    // pointer past its start cannot fall through to neutral.
    if (_CurrPointerPerc >= PointerPercOf(mCircle_Meter_RedAreaStartMarkerRotZ)) {
        _CurrSpinMeterResult = SpinMeterResult::RED;
        mPointerInRedArea = true;
        return 100;
    }
    const float greenA = PointerPercOf(mCircle_Meter_GreenAreaStartMarkerRotZ);
    const float greenB = PointerPercOf(mCircle_Meter_GreenArea_EndMarkerRotZ);
    // Both edges count as green. The dragged value is returned unchanged wherever in the arc the
    // pointer stopped.
    if (greenA <= _CurrPointerPerc && _CurrPointerPerc <= greenB) {
        _CurrSpinMeterResult = SpinMeterResult::GREEN;
        mPointerInGreenArea = true;
        return mActualMeterValue;
    }
    _CurrSpinMeterResult = SpinMeterResult::NEUTRAL;
    // Outside both arcs the value is the pointer's progress towards the red arc, not towards the
    // end of the sweep. Halfway through the example sweep the angle is 168 - 147 = 21, and 147 of
    // the 270 degrees up to red gives about 54.4.
    const float pointer = mq::lerp(mCirclemarketStartPos, mCirclemarketEndPos, _CurrPointerPerc / 100.f);
    return mq::inverseLerp(mCirclemarketStartPos, mCircle_Meter_RedAreaStartMarkerRotZ, pointer) * 100.f;
}

// Averages the two edges as percentages; edges at 18.4 and 26.5 give about 22.4. It reads angles
// stored by New_SetMeter, so that must have run first.
float UiMeterScript::GetGreenAreamarkerPerc() const {
    const float a = PointerPercOf(mCircle_Meter_GreenAreaStartMarkerRotZ);
    const float b = PointerPercOf(mCircle_Meter_GreenArea_EndMarkerRotZ);
    return (a + b) / 2;
}

void UiMeterScript::TurnImage(const mq::Ref<mq::Image>& image, float degrees) const {
    if (image) image->object().setLocalEulerAngles({0, 0, degrees});
}

// The angles and timers are left out because New_SetMeter computes them for each run.
void UiMeterScript::describe(mq::Fields& f) {
    f("_MeterType", _MeterType);
    f("_CircleMeter_RedFiller", _CircleMeter_RedFiller);
    f("_CircleMeter_GreenFiller", _CircleMeter_GreenFiller);
    f("_CircleMeter_Marker", _CircleMeter_Marker);
    f("_DispalyImage", _DispalyImage);
    f("_Circle_Knob_Offset", _Circle_Knob_Offset);
}

// The two dials of a delivery.

BowlingMeters* BowlingMeters::current() { return currentMeters(); }

// The most recently enabled instance becomes the current one. References that are already filled
// are kept, and the world is searched just for the empty ones.
void BowlingMeters::onEnable() {
    currentMeters() = this;
    // The dials may sit on the match screen, away from the delivery they time.
    if (!_StateController) _StateController = world().findComponent<StateController>();
    if (!_BallFollowPath) _BallFollowPath = world().findComponent<BallFollowPath>();
    if (!_BowlerController) _BowlerController = world().findComponent<BowlerController>();
    listen(Actions::OnSubStateChangedEvent(), [this](SubState prev, SubState curr) { OnSubStateChanged(prev, curr); });
}

void BowlingMeters::onDisable() {
    // Another instance may have taken the slot since, and disabling this one must not clear that
    // entry.
    if (currentMeters() == this) currentMeters() = nullptr;
}

void BowlingMeters::OnSubStateChanged(SubState, SubState curr) {
    if (!StateController::IsUserBowling()) {
        ShowDragPrompt("");
        return;
    }
    const auto& asset = BowlerDataScriptable::shared();
    switch (curr) {
    case SubState::INGAME_SetPitch:
        ShowDragPrompt("bowl_prompt_marker");
        break;
    case SubState::INGAME_SetSpin:
        ShowDragPrompt(SpinnerBowls() ? "bowl_prompt_spin" : "bowl_prompt_swing");
        break;
    case SubState::INGAME_SetSpinMeter:
        ShowDragPrompt("");
        SetDialPrompt(SpinnerBowls() ? "bowl_prompt_spin_dial" : "bowl_prompt_swing_dial");
        // Both dials start from the percentages the drags left on the ball path, so without a path
        // neither is laid out here.
        if (_BallFollowPath)
            StartSpeedMeter(_BallFollowPath->_SpinInPer, _BallFollowPath->_SpeedInPer, asset._BowlingMeterDuration,
                            asset._MeterDelayDuration);
        break;
    case SubState::INGAME_StartBowling:
        // Reached after the spin dial completes. The speed dial was laid out together with it, so
        // it only has to be made active.
        SetMeterindex(MeterType::Speed);
        SetDialPrompt("bowl_prompt_speed_dial");
        break;
    default:
        // The ball is on its way, or the delivery has not begun.
        if (curr == SubState::INGAME_ThrowBall) EnableMeters(false);
        ShowDragPrompt("");
        break;
    }
}

bool BowlingMeters::SpinnerBowls() const {
    // With no ball path the bowler counts as fast, which selects the swing wording and sprite.
    const BowlerType bowler = _BallFollowPath ? _BallFollowPath->_BowlerType : BowlerType::FAST;
    return bowler == BowlerType::OFF_SPIN || bowler == BowlerType::LEG_SPIN;
}

void BowlingMeters::ShowDragPrompt(const char* key) {
    if (!_DragPromptObject) return;
    const bool show = *key && !FtueLessons::inTutorialMode();
    if (show && _DragPromptText) _DragPromptText->setText(std::string("@") + key);
    _DragPromptObject->setActive(show);
}

void BowlingMeters::SetDialPrompt(const char* key) {
    if (_DialPromptText) _DialPromptText->setText(std::string("@") + key);
}

void BowlingMeters::update() {
    if (!_StateController || !StateController::IsUserBowling()) return;
    const SubState now = _StateController->CurrentSubState();
    // These are the two states in which a pointer may move, and the tap handler accepts the same
    // two.
    if (now == SubState::INGAME_SetSpinMeter || now == SubState::INGAME_StartBowling)
        SpinMeterUpdate(world().clock().deltaTime());
}

void BowlingMeters::StartSpeedMeter(float spinPer, float speedPer, float, float speedMeterDelayDuration) {
    // The sweep is scaled to the bowler's animation: a release time of 2.5 s gives a pointer run
    // of 2 s.
    const float release = _BowlerController ? _BowlerController->GetCurrentBowlingAnimationTime()
                                            : BowlerController::kDefaultReleaseSeconds;
    const float sweep = kSweepShareOfRelease * release;
    const GameMode mode = Constants::CURR_GAME_MODE;
    // Net practice and the tutorial mode use difficulty 0, as does a scene with no state
    // controller. If the table has no entry for the difficulty, the minimum green bar is used.
    const int difficulty = mode == GameMode::NetPractice || mode == GameMode::FTUE || !_StateController
                               ? 0
                               : _StateController->GetCurrentDifficulty();
    const auto& asset = BowlerDataScriptable::shared();
    const float green = asset.GetGreenPerc(static_cast<ChallengeDifficulty>(difficulty)).value_or(asset._MinGreenBar);
    const auto card = _StateController ? _StateController->GetCurrentBowlerCard() : nullptr;
    if (_SpinMeterParentObject) _SpinMeterParentObject->setActive(true);
    mAllMeterSet = false;
    // Each dial's green share is adjusted by the matching card skill, pace for speed and spin or
    // swing for the other. A missing card counts as skill 0.
    if (auto* speed = GetMeterObject(MeterType::Speed))
        speed->New_SetMeter(speedPer, sweep, asset.GetAdjustedGreenBarValue(card ? card->bowlpace : 0, green));
    if (auto* spin = GetMeterObject(MeterType::Spin))
        spin->New_SetMeter(spinPer, sweep, asset.GetAdjustedGreenBarValue(card ? card->bowlspinswing : 0, green));
    for (auto& m : _SpinMeterList)
        if (m) m->_CurrPointerPerc = 0;
    SetMeterindex(MeterType::Spin);
    // The delay applies to the spin dial; by the time the speed dial is selected it has run out.
    mSpinMeterCounter = speedMeterDelayDuration;
    // The tutorial's bowling lesson stops each pointer in the middle of its green arc.
    if (FtueLessons* lessons = FtueLessons::inTutorialMode(); lessons && lessons->IsSpinMeterFtue()) {
        // Must follow New_SetMeter, since the stops are taken from the angles it has just stored.
        if (auto* spin = GetMeterObject(MeterType::Spin)) mFtueSpinMeterGreenStop = spin->GetGreenAreamarkerPerc();
        if (auto* speed = GetMeterObject(MeterType::Speed)) mFtueSpeedMeterGreenStop = speed->GetGreenAreamarkerPerc();
        mCheckFTUEMeter = true;
    }
}

namespace {
bool spinMeterLesson() {
    FtueLessons* lessons = FtueLessons::inTutorialMode();
    return lessons && lessons->IsSpinMeterFtue();
}
} // namespace

// Advances the active dial by one frame, after the start delay and until both dials are set.
void BowlingMeters::SpinMeterUpdate(float dt) {
    if (mAllMeterSet) return;
    if (mSpinMeterCounter > 0) {
        // The frame that uses up the delay still returns. With 0.05 s left and frames of 0.02 s,
        // three frames count down to -0.01 and the fourth starts the pointer and shows the tap
        // area.
        mSpinMeterCounter -= dt;
        if (!mUpdateMeter) return;
    } else if (!mUpdateMeter) {
        mUpdateMeter = true;
        if (_SpinMeterTapObject && !spinMeterLesson()) _SpinMeterTapObject->setActive(true);
    }
    UiMeterScript* meter = GetMeterObject(mCurrActiveMeter);
    if (!meter) return;
    meter->New_FakeUpdate(dt);
    const float stop = mCurrActiveMeter == MeterType::Spin ? mFtueSpinMeterGreenStop : mFtueSpeedMeterGreenStop;
    if (mCheckFTUEMeter && meter->_CurrPointerPerc > stop) {
        // Disarmed before the call so that the lesson advances once per arming, and so that arming
        // it again from within the call would stand.
        mCheckFTUEMeter = false;
        if (FtueLessons* lessons = FtueLessons::inTutorialMode()) lessons->UpdateActionCounter();
    }
    if (meter->_CurrPointerPerc >= 100) OnMeterCompleteCallback();
}

void BowlingMeters::Cb_OnSpinMeterTpaClicked() {
    // mUpdateMeter rejects a tap during the start delay, and mAllMeterSet rejects one after the
    // speed dial has stopped.
    if (!_StateController || !mUpdateMeter || mAllMeterSet) return;
    const SubState now = _StateController->CurrentSubState();
    if (now != SubState::INGAME_SetSpinMeter && now != SubState::INGAME_StartBowling) return;
    OnMeterCompleteCallback();
}

void BowlingMeters::OnMeterCompleteCallback() {
    UiMeterScript* meter = GetMeterObject(mCurrActiveMeter);
    if (!meter) return;
    // Must come before the event is raised, because this call also stores the result passed to the
    // listeners.
    const float value = meter->New_GetActualPerVal();
    const MeterType type = mCurrActiveMeter;
    if (type == MeterType::Spin) {
        // The value is written and the event raised before the state is requested, so whatever
        // reacts to the new state finds the spin already settled.
        if (_BallFollowPath) _BallFollowPath->_SpinInPer = value;
        meterCompleted.raise(type, meter->_CurrSpinMeterResult);
        if (_StateController) _StateController->RequestSubState(SubState::INGAME_StartBowling);
        return;
    }
    if (_BallFollowPath) _BallFollowPath->_SpeedInPer = value;
    // Set before listeners run. From here on neither a frame nor a tap can complete a dial until
    // StartSpeedMeter clears it.
    mAllMeterSet = true;
    if (_SpinMeterTapObject && !spinMeterLesson()) _SpinMeterTapObject->setActive(false);
    meterCompleted.raise(type, meter->_CurrSpinMeterResult);
}

void BowlingMeters::SetMeterindex(MeterType type) {
    // Picks the first dial of this type. If there is none the index keeps its old value while the
    // active type still changes.
    for (std::size_t i = 0; i < _SpinMeterList.size(); ++i)
        if (_SpinMeterList[i] && _SpinMeterList[i]->_MeterType == type) {
            mCurrActiveMeterindex = static_cast<int>(i);
            break;
        }
    mCurrActiveMeter = type;
    if (type == MeterType::Spin && _SpinDialLabel) _SpinDialLabel->setText(SpinnerBowls() ? "@hud_spin" : "@hud_swing");
    if (!_CircleHeaderImage) return;
    std::string sprite = _SpeedMeterBowling_Sprite;
    if (type == MeterType::Spin) sprite = SpinnerBowls() ? _SpinMeterSpinBowling_Sprite : _SpinMeterSwingBowling_Sprite;
    // If the sprite is not found, the header keeps the picture it had.
    if (const auto* s = mq::Assets::shared().find<mq::SpriteAsset>(sprite)) _CircleHeaderImage->setSprite(s->sprite);
}

void BowlingMeters::EnableMeters(bool enable) {
    if (_SpinMeterParentObject) _SpinMeterParentObject->setActive(enable);
    if (!enable) {
        // Clearing this makes the next delivery wait out its start delay again; left set, the
        // pointer would move while the delay was still counting.
        mUpdateMeter = false;
        if (_SpinMeterTapObject) _SpinMeterTapObject->setActive(false);
    }
}

bool BowlingMeters::IsSpinMeterInredArea() const {
    const UiMeterScript* spin = GetMeterObject(MeterType::Spin);
    // The flag is set when the dial is evaluated, not while the pointer moves, and a new layout
    // clears it.
    return spin && spin->IsPointerInRedArea();
}

SpinMeterResult BowlingMeters::GetSpinMeterResult(MeterType type) const {
    const UiMeterScript* meter = GetMeterObject(type);
    return meter ? meter->_CurrSpinMeterResult : SpinMeterResult::GREEN;
}

// Returns a borrowed pointer to the first dial of the type, skipping empty entries, or null if
// none matches. Callers have to check it.
UiMeterScript* BowlingMeters::GetMeterObject(MeterType type) const {
    for (const auto& m : _SpinMeterList)
        if (m && m->_MeterType == type) return m.get();
    return nullptr;
}

void BowlingMeters::describe(mq::Fields& f) {
    f("_SpinMeterList", _SpinMeterList);
    f("_SpinMeterParentObject", _SpinMeterParentObject);
    f("_SpinMeterTapObject", _SpinMeterTapObject);
    f("_CircleHeaderImage", _CircleHeaderImage);
    f("_DragPromptObject", _DragPromptObject);
    f("_DragPromptText", _DragPromptText);
    f("_DialPromptText", _DialPromptText);
    f("_SpinDialLabel", _SpinDialLabel);
    f("_SpinMeterSpinBowling_Sprite", _SpinMeterSpinBowling_Sprite);
    f("_SpinMeterSwingBowling_Sprite", _SpinMeterSwingBowling_Sprite);
    f("_SpeedMeterBowling_Sprite", _SpeedMeterBowling_Sprite);
    f("_StateController", _StateController);
    f("_BallFollowPath", _BallFollowPath);
    f("_BowlerController", _BowlerController);
    // Registers the tap handler under its name, bound to this instance.
    f.operation("Cb_OnSpinMeterTpaClicked", [this] { Cb_OnSpinMeterTpaClicked(); });
}

} // namespace match
