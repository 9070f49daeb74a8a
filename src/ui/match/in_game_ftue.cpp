// The tutorial's life cycle, its counters, its answers to the match parts, what it does at
// each sub-state of a delivery, and its end.

#include "ui/match/in_game_ftue.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/batting_controls.h"
#include "match/batting/shot_data_container.h"
#include "match/bowling/bowler_controller.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/bowling/ui_meter_script.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_radar_script.h"
#include "match/presentation/stadium/content_file.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/text.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/ui_screen_hud.h"

#include <cmath>
#include <fmt/format.h>

namespace ftue_file {

/// A scripted delivery as the file writes it: its kinds by name.
struct BowlingRow {
    std::string _BowlingLengthType, _BattingShotType, _ShotTiming, _ShotAgression;
    // A row that leaves the column out gets 3, the middle of the allowed 1 to 5.
    int _XGrid = 3;
    float _SpinPer = 0, _SpeedInPer = 50, xPos = 0;
    MQ_RECORD(BowlingRow, _BowlingLengthType, _XGrid, _BattingShotType, _SpinPer, _SpeedInPer, xPos, _ShotTiming,
              _ShotAgression)
};

// Has the same three lists as FtueTables, but with the deliveries' kinds still as text, so load
// copies the first two lists and converts the third row by row.
struct TablesFile {
    std::vector<int> _MaxActionContainer;
    std::vector<ActionStringContainer> _ActionStringContainerList;
    std::vector<BowlingRow> _FTUE_BowlingDataContainerList;
    MQ_RECORD(TablesFile, _MaxActionContainer, _ActionStringContainerList, _FTUE_BowlingDataContainerList)
};

} // namespace ftue_file

namespace {

template <class E>
void readName(match::ContentFile& content, const std::string& name, E& out) {
    // The optional is tested again after the check, so an unknown name is reported and out keeps
    // the value it had.
    const auto value = mq::enumFromName<E>(name);
    content.check(value.has_value(), name, "not one of the names of its kind");
    if (value) out = *value;
}

} // namespace

MQ_RECORD_IMPL(ActionStringContainer)
MQ_RECORD_IMPL(ftue_file::BowlingRow)
MQ_RECORD_IMPL(ftue_file::TablesFile)

FtueTables FtueTables::load(const std::string& file) {
    match::ContentFile content(file);
    ftue_file::TablesFile f;
    content.read(f);
    FtueTables t;
    t._MaxActionContainer = f._MaxActionContainer;
    t._ActionStringContainerList = f._ActionStringContainerList;
    for (const ftue_file::BowlingRow& row : f._FTUE_BowlingDataContainerList) {
        // The reference d holds for this pass of the loop; the next emplace_back may move the
        // rows, so it must not be kept.
        FTUE_BowlingDataContainer& d = t._FTUE_BowlingDataContainerList.emplace_back();
        readName(content, row._BowlingLengthType, d._BowlingLengthType);
        readName(content, row._BattingShotType, d._BattingShotType);
        readName(content, row._ShotTiming, d._ShotTiming);
        readName(content, row._ShotAgression, d._ShotAgression);
        d._XGrid = row._XGrid;
        d._SpinPer = row._SpinPer;
        d._SpeedInPer = row._SpeedInPer;
        d.xPos = row.xPos;
        content.check(row._XGrid >= 1 && row._XGrid <= 5, "_XGrid", "a line column is 1 to 5");
    }
    content.check(t._MaxActionContainer.size() == InGameFTUE::kBalls, "_MaxActionContainer",
                  "one step count for each of the six tutorial balls");
    // GetCurrentBowlingdataContaier relies on this: it indexes the rows by ball and needs the list
    // not to be empty.
    content.check(t._FTUE_BowlingDataContainerList.size() == InGameFTUE::kBalls, "_FTUE_BowlingDataContainerList",
                  "one scripted delivery for each of the six tutorial balls");
    // UpdateActionCounter adds one before it compares with the count, so a ball with a count of 0
    // would never match it and never end.
    for (int steps : t._MaxActionContainer)
        content.check(steps > 0, "_MaxActionContainer", "every tutorial ball has at least one step");
    for (const auto& row : t._ActionStringContainerList)
        content.check(row.id.find('&') != std::string::npos, row.id, "a key is the ball, \"&\" and the step");
    content.finish();
    return t;
}

// Loaded on the first call and kept for the rest of the run. If load throws, nothing is kept and
// the next call tries again.
const FtueTables& FtueTables::shared() {
    static const FtueTables tables =
        load((mq::Assets::shared().root() / "tables" / "match" / "Tutorial.json").string());
    return tables;
}

// The counters and the references to the controller and the screen are not listed, because
// InitFTUE sets them for each run.
void InGameFTUE::describe(mq::Fields& f) {
    f("_TapObject", _TapObject);
    f("_DisplayObjectParent", _DisplayObjectParent);
    f("_Text_Info", _Text_Info);
    f("_ArrowImage", _ArrowImage);
    f("_LoftImage", _LoftImage);
    f("_SkipButton", _SkipButton);
    f("_Text_Feedback_1_Heading", _Text_Feedback_1_Heading);
    f("_Text_Feedback_1_Result", _Text_Feedback_1_Result);
    f("_Text_Feedback_2_Heading", _Text_Feedback_2_Heading);
    f("_Text_Feedback_2_Result", _Text_Feedback_2_Result);
    f("_Text_Speed_", _Text_Speed_);
    f("_HudParts", _HudParts);
    f("_HudHiddenParts", _HudHiddenParts);
    f.operation("CbOnFtueTapClicked", [this] { CbOnFtueTapClicked(); });
    f.operation("CbonSkipButtonClicked", [this] { CbonSkipButtonClicked(); });
    f.operation("CbOnLoftButtonClicked", [this] { CbOnLoftButtonClicked(); });
}

void InGameFTUE::onStart() {
    // The lessons are written for the joystick; a later change of control picks the swipe table.
    Constants::SetCurrentGamePlayControlModeType(static_cast<int>(Constants::GameplayControlType::JOYSTICK));
}

void InGameFTUE::onEnable() {
    setCurrent(this);
    listen(Actions::OnSubStateChangedEvent(), [this](SubState prev, SubState cur) { OnSubStateChanged(prev, cur); });
    listen(StateController::currBallEvent(),
           [this](GameEvents event, bool isOverFirstBall, bool) { onBallEvent(event, isOverFirstBall); });
    listen(match::PitchMarkerHandler::OnDragEvent, [this](bool started) { onPitchMarkerDrag(started); });
}

void InGameFTUE::onDisable() {
    // Cleared only while this tutorial is still the current one, so that a second one enabled in
    // the meantime stays registered.
    if (current() == this) setCurrent(nullptr);
}

// Until this has first run, mStateController is empty and OnSubStateChanged returns at once, so no
// step can start. COUNT stands for "no ball result yet", which isOut does not take for a
// dismissal.
void InGameFTUE::InitFTUE(StateController& controller, UIScreenHUD& hud) {
    mStateController = &controller;
    _UIScreenHUD = &hud;
    mBallCounter = 0;
    mActionCounter = 0;
    mChkNormalBallFTUECondition = false;
    mCurrGameEvent = GameEvents::COUNT;
    // The lessons time the strokes of the classic batting: the held ball stops at its shot's
    // perfect frames, and a held stroke is always perfect.
    controller._UseNewGridBatting = false;
    ResetHud();
    radar(false);
    // The tutorial's batsman always has the measure of the bowling.
    if (controller.container && controller.container->_NetPracticeDataContainer)
        if (auto& card = controller.container->_NetPracticeDataContainer->_BatsmnaCard) card->batting = 999;
    hide();
    showArrow(false);
    showLoftImage(false, false);
    // The stroke buttons appear as the lessons teach them.
    buttons(false, false, false, false);
    for (auto& part : _HudHiddenParts)
        if (part) part->setActive(false);
}

void InGameFTUE::ResetHud() {
    const bool bowling = Constants::IS_BOWLING_MODE;
    SetFeedBackText(1, uiText(bowling ? "spin_input" : "shot"), "");
    SetFeedBackText(2, bowling ? "@release" : "@timing", "");
    if (_Text_Speed_) _Text_Speed_->setText("");
}

// The heading and result pointers are null for the same indices, so testing h covers both. Each
// text object may still be missing and is skipped on its own.
void InGameFTUE::SetFeedBackText(int index, const std::string& heading, const std::string& result) {
    mq::Ref<mq::Text>* h = index == 1 ? &_Text_Feedback_1_Heading : index == 2 ? &_Text_Feedback_2_Heading : nullptr;
    mq::Ref<mq::Text>* r = index == 1 ? &_Text_Feedback_1_Result : index == 2 ? &_Text_Feedback_2_Result : nullptr;
    if (!h) return;
    if (*h) (*h)->setText(heading);
    if (*r) (*r)->setText(result);
}

void InGameFTUE::UpdateNetPracticeShotSelectionInput() {
    if (auto* controls = world().findComponent<match::BattingControls>()) {
        const std::vector<std::string> lines = controls->UpdateShotSelectionInput();
        // The four lines are heading and result for slot 1, then the same for slot 2. With any
        // other number the slots keep what they show.
        if (lines.size() == 4) {
            SetFeedBackText(1, lines[0], lines[1]);
            SetFeedBackText(2, lines[2], lines[3]);
        }
    }
    if (mStateController && mStateController->_GameData && _Text_Speed_)
        _Text_Speed_->setText(fmt::format("{:.0f}", mStateController->_GameData->_CurrBallSpeed));
}

std::string InGameFTUE::GetDisplayString(int ball, int action) const {
    // Ball 4, step 3 looks for the row "4&3". A text that starts with "@" names an entry for
    // uiText, without the sign; any other text is shown as written.
    const std::string key = std::to_string(ball) + "&" + std::to_string(action);
    for (const auto& row : FtueTables::shared()._ActionStringContainerList)
        if (row.id == key)
            return row._DispalyText.starts_with('@') ? uiText(row._DispalyText.substr(1)) : row._DispalyText;
    return "NA";
}

const std::vector<int>& InGameFTUE::maxActions() const { return FtueTables::shared()._MaxActionContainer; }

// Asked afresh each time, so a change of control in mid-lesson switches the step table and the
// answers given to the match parts at once, while the counters stay where they are.
bool InGameFTUE::swipeControl() const {
    return Constants::GetCurrentGamePlayControlModeType() == Constants::GameplayControlType::SWIPE;
}

// Moves one step on, runs that step, and after a ball's last step sets the counters to step 0 of
// the next ball. With a count of 3, the calls run steps 1, 2 and 3, and the third leaves the next
// ball at step 0. That step 0 is not run here but by OnAction at the next Init.
void InGameFTUE::UpdateActionCounter() {
    const int action = mActionCounter + 1;
    mActionCounter = action;
    mq::log::info("tutorial ball {} step {}", mBallCounter, action);
    const auto& steps = maxActions();
    // For a ball beyond the table the current step counts as its last, so the lookup stays within
    // the list.
    const int last = mBallCounter < static_cast<int>(steps.size()) ? steps[size_t(mBallCounter)] : action;
    // Runs before the ball counter moves, because the last step still belongs to the ball it ends.
    OnAction();
    if (action == last) {
        ++mBallCounter;
        mActionCounter = 0;
    }
}

// Leaves both counters alone itself, so the Init sub-state can use it to run the current step
// without moving on.
void InGameFTUE::OnAction() {
    if (swipeControl())
        swipeStep(mBallCounter, mActionCounter);
    else
        joystickStep(mBallCounter, mActionCounter);
}

void InGameFTUE::CbOnFtueTapClicked() {
    // On ball 5 a tap on the 3D arrow belongs to the arrow; counting it here as well would move
    // the lesson on at the same touch.
    if (mBallCounter == 5 && _UIScreenHUD && _UIScreenHUD->IsPointerOver3DArrowObject()) return;
    UpdateActionCounter();
}

void InGameFTUE::CbonSkipButtonClicked() {
    if (_SkipButton) _SkipButton->setActive(false);
    OnFtueComplete();
}

void InGameFTUE::CbOnLoftButtonClicked() {
    // On ball 1 pressing the button is the lesson, so the loft is set rather than toggled: a
    // switch that was already on stays on, and the step moves forward. On other balls the button
    // is a plain toggle and leaves the steps alone.
    if (mBallCounter == 1) {
        Constants::IS_LOFTED_SHOT = true;
        UpdateActionCounter();
    } else {
        Constants::IS_LOFTED_SHOT = !Constants::IS_LOFTED_SHOT;
    }
    UpdateLoftButtonSprite();
}

void InGameFTUE::UpdateLoftButtonSprite() {
    auto* image = _LoftImage ? _LoftImage->getComponent<mq::Image>() : nullptr;
    if (!image) return;
    image->setOverrideSprite(Constants::IS_LOFTED_SHOT && _UIScreenHUD ? _UIScreenHUD->_LoftSelectedSprite : nullptr);
}

void InGameFTUE::OnFtueComplete() {
    // A step may have stopped the clock, and the skip button can end the lesson at that point, so
    // the time scale is put back before leaving.
    world().clock().setTimeScale(1);
    if (_UIScreenHUD && _UIScreenHUD->_UiScreeenHolder)
        _UIScreenHUD->_UiScreeenHolder->EnableINAGME_Interactive_Ftue(false);
    if (AudioHandler* audio = AudioHandler::SharedInstance()) {
        // Old sounds stop before the menu sound starts; the other way round would silence the menu
        // too.
        audio->StopAllAudio();
        audio->OnGameResume();
        audio->PlayMainMenuSound();
    }
    if (_UIScreenHUD) _UIScreenHUD->GoTomainMenu();
}

const FTUE_BowlingDataContainer& InGameFTUE::GetCurrentBowlingdataContaier() const {
    const auto& rows = FtueTables::shared()._FTUE_BowlingDataContainerList;
    // The counter goes one past the last ball when ball 5 runs out of steps; with six rows a
    // counter of 6 is held to row 5.
    return rows[size_t(std::clamp(mBallCounter, 0, static_cast<int>(rows.size()) - 1))];
}

// The two controls differ: with swipe this holds for balls 0 to 2, with the joystick for every
// ball but 0.
bool InGameFTUE::IsNormalBallFTUE() const { return swipeControl() ? mBallCounter < 3 : mBallCounter != 0; }

bool InGameFTUE::FreezeInGame() const { return swipeControl() ? mBallCounter < 3 : mBallCounter <= 0; }

// With the joystick, balls 0 and 1 keep the batsman still, ball 2 frees him in step 2 alone, and
// from ball 3 on he may move. With swipe he may move on balls 0 to 2 and not after.
bool InGameFTUE::ISBAtsmNanMove() const {
    if (swipeControl()) return mBallCounter < 3;
    if (mBallCounter == 2) return mActionCounter == 2;
    return mBallCounter > 1;
}

bool InGameFTUE::IsJoyStickModeFirstBallFTUE() const { return !swipeControl() && mBallCounter == 0; }

// The first row with the lesson's shot type decides, and its angle range gives the answer. A shot
// without a row accepts no angle.
bool InGameFTUE::IsIsJoyStickModeFirstBallFTUEAngle(float angle) const {
    const BattingShotType shot = GetCurrentBowlingdataContaier()._BattingShotType;
    for (const auto& row : match::ShotDataContainer::shared()._ShotdataContainrObjectList)
        if (row._BattingShotType == shot)
            return match::BatsmanController::IsAngleAvailabe(angle, row._MinAngle, row._MaxAngle);
    return false;
}

// The delivery's sub-states.

namespace {
// Decides whether ball 3 is repeated: a result not listed here counts as having stayed in.
bool isOut(GameEvents e) {
    return e == GameEvents::OUT || e == GameEvents::OUT_CAUGHT || e == GameEvents::OUT_BOWLED ||
           e == GameEvents::OUT_DUCK;
}
} // namespace

void InGameFTUE::OnSubStateChanged(SubState, SubState cur) {
    StateController* c = mStateController.get();
    if (!c) return;
    switch (cur) {
    case SubState::Init:
        // Init outside the InGame state is not the start of a tutorial ball; running a step there
        // would show it too early.
        if (!c->CurrentState() || c->CurrentState()->_MyStateName != IngameState::InGame) return;
        if (IsTryAgainFtue()) {
            // At the first Init of ball 3, mCurrGameEvent still holds the result of an earlier
            // ball, so it is not judged and only the flag is set. From the next Init on, the
            // result is that of ball 3 itself.
            if (!mChkNormalBallFTUECondition) {
                mChkNormalBallFTUECondition = true;
            } else if (!isOut(mCurrGameEvent)) {
                UpdateActionCounter();
            } else {
                // Out: ball 3 again from its first step.
                mActionCounter = 0;
            }
        }
        // Runs whatever step the counters now stand at: step 0 of a new ball, step 0 of ball 3
        // after an out, or step 0 of ball 4 when the update above ended ball 3.
        OnAction();
        break;
    case SubState::INGAME_SetSpinMeter:
        // The swing lesson's step 3 ends here, not at the release of the drag, which
        // onPitchMarkerDrag leaves without effect in that step.
        if (mBallCounter == 4 && mActionCounter == 3) UpdateActionCounter();
        break;
    case SubState::INGAME_StartBowling:
        // The verdict on the last ball stays until the next is bowled, then waits for it under
        // the headings of the side the user now plays.
        ResetHud();
        if (mBallCounter == 2)
            run(batsmanStopStep());
        else if (mBallCounter == 4 && mActionCounter == 7)
            UpdateActionCounter();
        break;
    case SubState::INGAME_OnShoot:
    case SubState::INGAME_MISS:
    case SubState::INGAME_SetBallResult:
        // One delivery can pass through more than one of these sub-states. The first moves the
        // counters off the tested step, so a later one does not advance the lesson twice.
        if (((mBallCounter == 1 || mBallCounter == 2) && mActionCounter == 3) ||
            (mBallCounter == 3 && mActionCounter == 1))
            UpdateActionCounter();
        if (cur == SubState::INGAME_SetBallResult) UpdateNetPracticeShotSelectionInput();
        radar(false);
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        if (mBallCounter == 4 && mActionCounter == 11) UpdateActionCounter();
        if (mBallCounter == 5 && mActionCounter == 3) OnFtueComplete();
        break;
    default:
        break;
    }
}

mq::Task InGameFTUE::batsmanStopStep() {
    // Half way through the bowler's action, at most half its length: the ball is still in
    // his hand when the game stops to show the move across.
    // The release is kept as a percentage, read here as a fraction: any release gives half the clip.
    float length = 0, fraction = 0;
    if (auto* bowler = world().findComponent<match::BowlerController>())
        if (const match::BowlerStyle* style = bowler->GetBowlerStyle()) {
            length = style->bowlAnimation ? style->bowlAnimation->length : 0;
            fraction = style->throwTimePercentage;
        }
    // Without a bowler, a style or a clip the length stays 0, so the wait is 0 seconds and the
    // step still moves on. A clip of 3 seconds with a release of 60 waits 1.5 seconds.
    co_await mq::seconds(0.5f * mq::lerp(0.f, length, fraction));
    UpdateActionCounter();
}

void InGameFTUE::onBallEvent(GameEvents event, bool isOverFirstBall) {
    // Events flagged isOverFirstBall are dropped, so the stored result stays the one that the
    // repeat of ball 3 has to judge.
    if (!isOverFirstBall) mCurrGameEvent = event;
}

// Matters on ball 4 alone. In step 1 the start of a drag clears the arrow and the marker's
// animation, and letting go moves to step 2; in step 3 the start clears the arrow and letting go
// does nothing.
void InGameFTUE::onPitchMarkerDrag(bool started) {
    if (mBallCounter != 4) return;
    if (started) {
        if (mActionCounter == 1) {
            showArrow(false);
            if (auto* marker = world().findComponent<match::PitchMarkerHandler>()) marker->Stop_AnimatePitchMarker();
        } else if (mActionCounter == 3) {
            showArrow(false);
        }
    } else if (mActionCounter == 1) {
        UpdateActionCounter();
    }
}
