#pragma once
// The tutorial match: six scripted balls that teach the game by doing it. Each ball is a
// short run of steps; a step shows an explanation, points at a control with a pulse or a
// moving arrow, may hold the game still at the right moment, and waits for the player to
// tap, drag, swipe or press what it teaches. Balls 0 to 3 teach batting (aim, time, loft
// and defend, move across, a ball of one's own that must not get out), ball 4 bowling
// (the pitch marker, the swing, the two meters) and ball 5 the field radar and the bowling
// side; then the game goes to the main menu.
//
// Steps move only forward, through UpdateActionCounter, called by the tap catcher and by
// the match parts at the moment their lesson is done (the questions of FtueLessons tell
// them which balls are special). Two step tables, one for each batting control:
//   in_game_ftue.cpp        life cycle, counters, answers, sub-state hooks, the end
//   in_game_ftue_steps.cpp  the step tables and the arrows and highlights they use
// The explanations, the step counts and the scripted deliveries are content
// (tables/match/Tutorial.json).

#include "foundation/game_enums.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/sub_state.h"
#include "modes/online/model/game_events.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/record.h"
#include "platform/core/task.h"

#include <string>
#include <vector>

namespace mq {
class Object;
class Text;
} // namespace mq
namespace match {
class UiMeterScript;
class FielderRadarScript;
} // namespace match
class StateController;
class UIScreenHUD;

/// One explanation: the key is the ball, "&" and the step ("0&1").
struct ActionStringContainer {
    std::string id, _DispalyText;
    MQ_RECORD(ActionStringContainer, id, _DispalyText)
};

/// The authored tables of the tutorial.
struct FtueTables {
    /// The number of steps of each tutorial ball.
    std::vector<int> _MaxActionContainer;
    std::vector<ActionStringContainer> _ActionStringContainerList;
    std::vector<FTUE_BowlingDataContainer> _FTUE_BowlingDataContainerList;

    /// Reads and checks the tables; throws mq::ContentError with the file's line.
    static FtueTables load(const std::string& file);
    static const FtueTables& shared();
};

class InGameFTUE : public mq::Component, public FtueLessons {
public:
    /// The number of tutorial balls.
    static constexpr int kBalls = 6;

    /// The full-screen tap catcher of a step, and the explanation box with its text.
    mq::Ref<mq::Object> _TapObject, _DisplayObjectParent;
    mq::Ref<mq::Text> _Text_Info;
    /// The moving arrow that shows a stroke or a drag.
    mq::Ref<mq::Object> _ArrowImage;
    /// The tutorial's own loft switch (a button with an image), for the swipe control.
    mq::Ref<mq::Object> _LoftImage;
    mq::Ref<mq::Object> _SkipButton;
    mq::Ref<mq::Text> _Text_Feedback_1_Heading, _Text_Feedback_1_Result, _Text_Feedback_2_Heading,
        _Text_Feedback_2_Result, _Text_Speed_;
    /// The parts of the display that the lessons show ("HUD on") and hide (the meters' HUD), and
    /// those that the tutorial never shows: the score strip and its panels have no match to
    /// show, and the tutorial has no pause.
    std::vector<mq::Ref<mq::Object>> _HudParts, _HudHiddenParts;

    int mBallCounter = 0, mActionCounter = 0;
    GameEvents mCurrGameEvent = GameEvents::COUNT;
    bool mChkNormalBallFTUECondition = false;
    mq::Ref<StateController> mStateController;
    mq::Ref<UIScreenHUD> _UIScreenHUD;
    mq::Ref<match::UiMeterScript> mSpinMeterobject, mSpeedMeterobject;
    int mTweenID = 0;
    bool mLoftedShown = false, mGroundedShown = false;

    // Life cycle (in_game_ftue.cpp).
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

    void InitFTUE(StateController& controller, UIScreenHUD& hud);
    void ResetHud();
    /// Writes feedback slot 1 or 2; other indices are ignored.
    void SetFeedBackText(int index, const std::string& heading, const std::string& result);
    /// The feedback slots as the match screen's read-out of the last ball, and its speed.
    void UpdateNetPracticeShotSelectionInput();
    /// The explanation of a step, "NA" when it has none.
    std::string GetDisplayString(int ball, int action) const;

    void UpdateActionCounter() override;
    /// Runs the step of (ball, action) from the table of the batting control in use.
    void OnAction();
    void CbOnFtueTapClicked();
    void CbonSkipButtonClicked();
    void CbOnLoftButtonClicked();
    void UpdateLoftButtonSprite();
    /// The end: time runs again, the tutorial is stored as done and the game goes to the menu.
    void OnFtueComplete();

    // Answers to the match parts.
    int BallCounter() const override { return mBallCounter; }
    int ActionCounter() const override { return mActionCounter; }
    const FTUE_BowlingDataContainer& GetCurrentBowlingdataContaier() const override;
    bool IsNormalBallFTUE() const override;
    bool FreezeInGame() const override;
    bool IsBowlingFTUE() const override { return mBallCounter > 3; }
    bool IsSpinMeterFtue() const override { return mBallCounter == 4; }
    bool IsTryAgainFtue() const override { return mBallCounter == 3; }
    bool IsBatsManStopMoveBallFTUE() const override { return mBallCounter == 2; }
    bool IsBatsManStopMoveActionFTUE() const override { return mBallCounter == 2 && mActionCounter == 2; }
    bool ISBAtsmNanMove() const override;
    bool IsJoyStickModeFirstBallFTUE() const override;
    bool IsIsJoyStickModeFirstBallFTUEAngle(float angle) const override;

    // Arrows and highlights (in_game_ftue_steps.cpp).
    /// The arrow along the lesson's shot, or straight to the left.
    void StartArrowAnimation(bool left);
    /// The arrow from dist along the angle (degrees) through the centre to the opposite side.
    void StartArrowAnimation(float angle, float dist, float tweenTime);
    /// A slow pulse between 0.9 and 1.2 of the object's size.
    void AnimateMeterObject(mq::Object* object);
    void StopMeterObjectAniamtion(mq::Object* object);

private:
    void joystickStep(int ball, int action);
    void swipeStep(int ball, int action);
    /// The steps shared by both tables: the bowling balls.
    void bowlingStep(int ball, int action, bool swipe);
    void OnSubStateChanged(SubState prev, SubState cur);
    void onBallEvent(GameEvents event, bool isOverFirstBall);
    void onPitchMarkerDrag(bool started);
    mq::Task batsmanStopStep();

    // The shorthands of the step tables.
    void prompt();
    void text();
    void hide();
    /// The tutorial's tap, which stands where the screen's own prompt does: that one hides
    /// while it shows, so that the player never reads two.
    void showTap(bool on);
    void deliver();
    void freeze(bool frozen);
    /// The match screen shown and taking touches.
    void screenOn();
    void hudOn();
    void meterHud();
    void buttons(bool defence, bool joystick, bool lofted, bool grounded);
    /// The joystick's stroke buttons as the last lesson left them.
    void showStrokeButtons();
    void radar(bool on);
    void practiceBowler(BowlerType type);
    void showArrow(bool on);
    void showLoftImage(bool shown, bool enabled);
    void batsmanOnRealTime(bool realTime);
    /// A step that stops the game on an arrow: straight to the left, or along the lesson's shot.
    void pauseOnArrow(bool left, bool batsmanMoves);
    /// The arrow's step done: arrow and text away, the game and the batsman on scaled time.
    void resumeFromArrow();

    match::FielderRadarScript* fieldRadar() const;
    mq::Object* hudObject(const char* path) const;
    const std::vector<int>& maxActions() const;
    bool swipeControl() const;
};
