#pragma once
// What the in-match tutorial tells the parts of the match while it runs. The tutorial lives
// on the match screen, above the match; it makes itself the current one while it is enabled,
// and the bowling, batting and meter parts ask it their questions only in the tutorial mode
// (GameMode::FTUE), where there is always one.
//
// Its state is a lesson (the tutorial ball, 0 to 5) and a step within it: balls 0 to 3 teach
// batting, 4 bowling and 5 the bowling side and the field.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/batting/batting_types.h"

/// The scripted delivery of one tutorial ball, and how the computer bats on the bowling ones.
struct FTUE_BowlingDataContainer {
    BowlingLengthType _BowlingLengthType = BowlingLengthType::GOOD;
    /// The delivery's line column (1 to 5).
    int _XGrid = 3;
    /// The shot the ball teaches.
    BattingShotType _BattingShotType = BattingShotType::STRAIGHT_DRIVE;
    /// Spin, -100 to 100, and speed, percent.
    float _SpinPer = 0, _SpeedInPer = 50;
    /// The pitch marker's x, metres.
    float xPos = 0.29f;
    /// The computer batsman's timing and aggression while the user bowls.
    ShotType _ShotTiming = ShotType::PERFECT;
    ShotAgression _ShotAgression = ShotAgression::GROUND;
};

class FtueLessons {
public:
    virtual ~FtueLessons() = default;

    /// The running tutorial, or null.
    static FtueLessons* current() { return current_; }
    /// The running tutorial when the match is in the tutorial mode, else null.
    static FtueLessons* inTutorialMode() { return Constants::CURR_GAME_MODE == GameMode::FTUE ? current_ : nullptr; }

    /// The one way forward: the next step of the lesson, and the next lesson after its last step.
    virtual void UpdateActionCounter() = 0;
    virtual int BallCounter() const = 0;
    virtual int ActionCounter() const = 0;
    /// The scripted delivery of this lesson.
    virtual const FTUE_BowlingDataContainer& GetCurrentBowlingdataContaier() const = 0;

    /// The ball is played as in a match (the stroke does not drive the lesson).
    virtual bool IsNormalBallFTUE() const = 0;
    /// The ball holds the game at the ideal moment of its shot.
    virtual bool FreezeInGame() const = 0;
    virtual bool IsBowlingFTUE() const = 0;
    virtual bool IsSpinMeterFtue() const = 0;
    virtual bool IsTryAgainFtue() const = 0;
    /// The lesson of moving across: its ball, and the step that waits for the drag.
    virtual bool IsBatsManStopMoveBallFTUE() const = 0;
    virtual bool IsBatsManStopMoveActionFTUE() const = 0;
    /// Whether the batsman may be moved across now.
    virtual bool ISBAtsmNanMove() const = 0;
    virtual bool IsJoyStickModeFirstBallFTUE() const = 0;
    /// Whether a dial angle (degrees) aims the shot this lesson teaches.
    virtual bool IsIsJoyStickModeFirstBallFTUEAngle(float angle) const = 0;

protected:
    static void setCurrent(FtueLessons* lessons) { current_ = lessons; }

private:
    static inline FtueLessons* current_ = nullptr;
};
