#pragma once
// One playable shot's data: its power values per timing grade and its grid timing
// windows per control type, and the grid timing computation that moves and resizes
// those windows for a batsman and grades the moment of a swipe. A holder is read-only
// at run time apart from the last computed bar, which is kept only for inspection.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "match/batting/batting_records.h"
#include "match/batting/batting_types.h"
#include "platform/animation/clip.h"

#include <string>
#include <vector>

namespace match {

/// One timing window, in percent of the delivery's travel from the bowler's stumps to
/// the batsman's.
struct GridCell_TimingInfoContainer {
    std::string name;
    GridShotTiming _GridShotTiming = GridShotTiming::MISS;
    float _StartValue = 0, _EndValue = 0;

    GridCell_TimingInfoContainer() = default;
    GridCell_TimingInfoContainer(GridShotTiming timing, float start, float end);
};

/// An authored window set: in time order, adjoining, covering 0..100, one PERFECT window.
struct GridCell_Control_TimingInfoContainer {
    std::string name;
    Constants::GameplayControlType _GameplayControlType = Constants::GameplayControlType::SWIPE;
    std::vector<GridCell_TimingInfoContainer> _GridCell_TimingInfoContainer;
};

/// A parameter's value at a batsman-minus-bowler difference of -500 and of +500.
/// _ShotTiming is the classic timing grade.
struct ShotTimingValueHolder {
    std::string name;
    ShotType _ShotTiming = ShotType::PERFECT;
    float _MinVal = 0, _MaxVal = 0;
};

struct ShotParameterHolder {
    std::string name;
    ShotParaMeterType _ShotParaMeterType = ShotParaMeterType::GROUND_POWER;
    std::vector<ShotTimingValueHolder> _ShotTimingValueHolder;
};

/// The clip's frames [_MinFrame, _MaxFrame] that give a classic timing grade.
struct TimingMeterInfoContainer {
    ShotType _BatsmanShotTiming = ShotType::PERFECT;
    int _MinFrame = 0, _MaxFrame = 0;
};

/// The outcome of grading one swipe.
struct GridShotTiming_Resultcontainer {
    GridShotTiming _GridShotTiming = GridShotTiming::MISS;
    /// Where in its window the swipe fell, 0..100.
    float _TimingPerc = 0;
    /// The swipe's travel percentage on -100..100.
    float _TimingPercInMinus100ToPlus100 = 0;
    /// 100 at the middle of the perfect window, 0 at travel 0 or 100.
    float _ActuaTimingByPerfectBar = 0;
    std::vector<GridCell_TimingInfoContainer> _GridCell_TimingInfoContainer_Updated;
};

class ShotDataHolder {
public:
    std::string name;
    BattingShotType _BattingShotType = BattingShotType::STRAIGHT_DRIVE;
    /// Percent of the clip at which the bat meets the ball.
    float _HitPercentage = 0;
    int _TotalFrame = 0;
    std::vector<TimingMeterInfoContainer> _TimingMeterInfoContainer;
    std::vector<ShotParameterHolder> _ShotParameterHolderList;
    /// Lengths of delivery the shot may answer in classic batting.
    std::vector<BowlingLengthType> _PlaybleLength;
    std::vector<GridCell_Control_TimingInfoContainer> _GridCell_Control_TimingInfoContainer_List;
    /// The shot's clip, generated from the players' clip library.
    mq::ClipPtr _ShotAnimatioClip;
    /// The bat's pose at each frame, local to the striker: entry i is frame i + 1.
    std::vector<TransformInfoHolder> _BattingTransformFrameData;
    /// Where the middle of the bat meets the ball at _HitPercentage, local to the striker.
    mq::Vec3 _BatLocalPos_HitPercentage{0};
    /// Frames per second of the clip on the holder's frame scale.
    float _FrameRate = 30;
    /// The last bar computed by GetGridShotTimingContainer; nothing reads it.
    mutable std::vector<GridCell_TimingInfoContainer> _GridCell_TimingInfoContainer_Test;

    /// The grade of the first frame range holding the frame; TOO_LATE when none does.
    ShotType GetShotTypeByFrameIndex(int frameNo_) const;
    /// The frame's fraction of the clip (frameNo / _TotalFrame), not seconds.
    float GetFrameDuration(int frameNo_) const;
    /// The parameter for the classic grade, converted from a batting-minus-bowling
    /// difference clamped to [-500, 500]; 0 when the holder lacks the row.
    float GetFinalPower(ShotType shotTiming, ShotParaMeterType value, float battingval_, float bowlingval_) const;
    /// The window set of a control; null when the holder has none.
    const std::vector<GridCell_TimingInfoContainer>* windows(Constants::GameplayControlType control) const;

    /// Grades a swipe at travel perc (0..100) after shifting the control's windows later
    /// by a tenth of the perfect middle and resizing the perfect window by the
    /// batsman's advantage _BatsmanBowlerDiff (percent, clamped to +-50) and the widening
    /// earned by his shot-time rating. ballspeed plays no part. A swipe that no window
    /// holds, or a control without windows, is a MISS.
    GridShotTiming_Resultcontainer GetGridShotTimingContainer(float perc, float _BatsmanBowlerDiff,
                                                              Constants::GameplayControlType control,
                                                              float attributeTimingIncrement_, float ballspeed) const;
    /// The windows after the shift and resize, without grading anything.
    std::vector<GridCell_TimingInfoContainer> adjustedWindows(Constants::GameplayControlType control,
                                                              float batsmanBowlerDiff, float increment,
                                                              int* perfectMiddle = nullptr) const;

    static float GetPerfectMiddle(const GridCell_TimingInfoContainer& window);
    /// The width of the first PERFECT window; 0 when there is none.
    static float GetTotalPerfect(const std::vector<GridCell_TimingInfoContainer>& bar);
    /// currPerfect * (1 + d / 100).
    static float GetBatsmanBowlerPerfect(float currPerfect, float batsmanBowlerDiff_);
    /// Grows or shrinks the first PERFECT window to finalPerfectArea, half on each side,
    /// moving the other windows with it so the bar stays adjoining; in place.
    static std::vector<GridCell_TimingInfoContainer>& GetFinalTimeBar(std::vector<GridCell_TimingInfoContainer>& bar,
                                                                      float currPerfectArea, float finalPerfectArea);
};

} // namespace match
