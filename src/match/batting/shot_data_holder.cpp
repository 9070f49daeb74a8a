/*
 * Grades the timing of one shot and works out its power, under two separate schemes. The classic
 * one maps a clip frame to a grade and interpolates a power value for it. The grid one has
 * GetGridShotTimingContainer call adjustedWindows, which copies a control's authored windows,
 * shifts them later and lets GetFinalTimeBar resize the perfect one, and then finds the window
 * that holds the swipe. The authored windows are never altered, so each swipe starts from the same
 * bar.
 */
#include "match/batting/shot_data_holder.h"

#include "platform/core/math.h"

#include <cmath>

namespace match {

namespace {
// The shifted bar moves every window later by this share of the perfect middle.
constexpr float kShiftShareOfMiddle = 0.1f;
// ShotDataContainer::load checks its windows at -50 and 50 written out as numbers, so a change
// here must be made there too.
constexpr float kMaxAdvantage = 50;
// The stored power values belong to differences of -500 and 500; another span would rescale every
// one of them.
constexpr float kDifferenceSpan = 500;

float clampPerc(float v) { return mq::clamp(v, 0.f, 100.f); }
} // namespace

GridCell_TimingInfoContainer::GridCell_TimingInfoContainer(GridShotTiming timing, float start, float end)
    : name(mq::enumName(timing)), _GridShotTiming(timing), _StartValue(start), _EndValue(end) {}

ShotType ShotDataHolder::GetShotTypeByFrameIndex(int frameNo_) const {
    for (const auto& r : _TimingMeterInfoContainer)
        if (r._MinFrame <= frameNo_ && frameNo_ <= r._MaxFrame) return r._BatsmanShotTiming;
    // Frames outside every range end here, as does any frame of a holder without ranges.
    return ShotType::TOO_LATE;
}

float ShotDataHolder::GetFrameDuration(int frameNo_) const {
    // Frame 15 of 60 gives 0.25. The result is not clamped, so a frame past the end gives more
    // than 1.
    return _TotalFrame > 0 ? static_cast<float>(frameNo_) / static_cast<float>(_TotalFrame) : 0.f;
}

float ShotDataHolder::GetFinalPower(ShotType shotTiming, ShotParaMeterType value, float battingval_,
                                    float bowlingval_) const {
    for (const auto& p : _ShotParameterHolderList) {
        if (p._ShotParaMeterType != value) continue;
        for (const auto& v : p._ShotTimingValueHolder) {
            if (v._ShotTiming != shotTiming) continue;
            const float d = mq::clamp(battingval_ - bowlingval_, -kDifferenceSpan, kDifferenceSpan);
            // Values 10 and 30 with batting 700 against bowling 450 give 10 + 20 * 750 / 1000 =
            // 25. Equal ratings give the midpoint, 20.
            return v._MinVal + (v._MaxVal - v._MinVal) * (d + kDifferenceSpan) / (2 * kDifferenceSpan);
        }
        return 0;
    }
    return 0;
}

// The pointer refers into this holder and is valid only while its list of window sets is
// unchanged.
const std::vector<GridCell_TimingInfoContainer>* ShotDataHolder::windows(Constants::GameplayControlType control) const {
    for (const auto& c : _GridCell_Control_TimingInfoContainer_List)
        if (c._GameplayControlType == control) return &c._GridCell_TimingInfoContainer;
    return nullptr;
}

float ShotDataHolder::GetPerfectMiddle(const GridCell_TimingInfoContainer& window) {
    return window._StartValue + (window._EndValue - window._StartValue) * 0.5f;
}

float ShotDataHolder::GetTotalPerfect(const std::vector<GridCell_TimingInfoContainer>& bar) {
    for (const auto& w : bar)
        if (w._GridShotTiming == GridShotTiming::PERFECT) return w._EndValue - w._StartValue;
    return 0;
}

// A width of 12 becomes 15 at +25 and 9 at -25. Below -100 the width would turn negative;
// adjustedWindows clamps the difference first.
float ShotDataHolder::GetBatsmanBowlerPerfect(float currPerfect, float batsmanBowlerDiff_) {
    const float sign = batsmanBowlerDiff_ >= 0 ? 1.f : -1.f;
    return currPerfect + std::abs(batsmanBowlerDiff_) * currPerfect / 100.f * sign;
}

std::vector<GridCell_TimingInfoContainer>&
ShotDataHolder::GetFinalTimeBar(std::vector<GridCell_TimingInfoContainer>& bar, float currPerfectArea,
                                float finalPerfectArea) {
    const float delta = finalPerfectArea - currPerfectArea;
    if (delta == 0) return bar;
    float perfectStart = 0;
    GridCell_TimingInfoContainer* perfect = nullptr;
    for (auto& w : bar)
        if (w._GridShotTiming == GridShotTiming::PERFECT) {
            perfect = &w, perfectStart = w._StartValue;
            break;
        }
    // Each side takes half the change: going from 12 to 18, earlier windows move 3 earlier and
    // later ones 3 later.
    const float a = std::abs(delta) / 2;
    for (size_t k = 0; k < bar.size(); ++k) {
        auto& w = bar[k];
        if (w._GridShotTiming == GridShotTiming::PERFECT) continue;
        // Reads the start before it is moved, and perfectStart stays fixed because the perfect
        // window is resized only after this loop.
        const float away = w._StartValue < perfectStart ? -1.f : 1.f;
        const float c = delta > 0 ? away : -away;
        // The outer ends of the bar stay put, so it still spans the same travel; the first and
        // last windows absorb the change.
        if (k != 0) w._StartValue += a * c;
        if (k + 1 != bar.size()) w._EndValue += a * c;
        // A window pushed past 0 or 100 loses width and may become empty. Shared borders are
        // clamped alike, so no gap opens.
        w._StartValue = clampPerc(w._StartValue), w._EndValue = clampPerc(w._EndValue);
    }
    if (perfect) {
        const float grow = delta > 0 ? a : -a;
        perfect->_StartValue = clampPerc(perfect->_StartValue - grow);
        perfect->_EndValue = clampPerc(perfect->_EndValue + grow);
    }
    return bar;
}

std::vector<GridCell_TimingInfoContainer> ShotDataHolder::adjustedWindows(Constants::GameplayControlType control,
                                                                          float batsmanBowlerDiff, float increment,
                                                                          int* perfectMiddle) const {
    std::vector<GridCell_TimingInfoContainer> bar;
    int m = 0;
    if (const auto* authored = windows(control)) {
        for (const auto& w : *authored) {
            bar.emplace_back(w._GridShotTiming, w._StartValue, w._EndValue);
            if (w._GridShotTiming == GridShotTiming::PERFECT) m = static_cast<int>(GetPerfectMiddle(w));
        }
    }
    // The middle is cut to a whole number first, so a middle of 66.5 shifts the bar by 6.6.
    const float shift = kShiftShareOfMiddle * static_cast<float>(m);
    for (size_t k = 0; k < bar.size(); ++k) {
        auto& w = bar[k];
        // The previous end has already been shifted, so taking it as the start keeps the windows
        // adjoining while the first still starts at its authored value.
        if (k > 0) w._StartValue = bar[k - 1]._EndValue;
        w._EndValue += shift;
        w._StartValue = clampPerc(w._StartValue), w._EndValue = clampPerc(w._EndValue);
        // Replaces m with the shifted middle, here 72 for a window of 60 to 72. The shift itself
        // was fixed before the loop and does not change.
        if (w._GridShotTiming == GridShotTiming::PERFECT) m = static_cast<int>(GetPerfectMiddle(w));
    }
    const float d = mq::clamp(batsmanBowlerDiff, -kMaxAdvantage, kMaxAdvantage);
    const float current = GetTotalPerfect(bar);
    // The widening is added before the advantage is applied, so it is scaled as well: width 12,
    // increment 4 and advantage 25 give 16 * 1.25 = 20.
    GetFinalTimeBar(bar, current, GetBatsmanBowlerPerfect(current + increment, d));
    if (perfectMiddle) *perfectMiddle = m;
    return bar;
}

GridShotTiming_Resultcontainer ShotDataHolder::GetGridShotTimingContainer(float perc, float _BatsmanBowlerDiff,
                                                                          Constants::GameplayControlType control,
                                                                          float attributeTimingIncrement_,
                                                                          float /*ballspeed*/) const {
    int m = 0;
    GridShotTiming_Resultcontainer result;
    result._GridCell_TimingInfoContainer_Updated =
        adjustedWindows(control, _BatsmanBowlerDiff, attributeTimingIncrement_, &m);
    // This writes to a holder that is const and shared, so calls on the same holder must not
    // overlap between threads.
    _GridCell_TimingInfoContainer_Test = result._GridCell_TimingInfoContainer_Updated;
    for (const auto& w : result._GridCell_TimingInfoContainer_Updated) {
        // Both ends count and the first match wins, so a swipe exactly on a border gets the
        // earlier window's grade.
        if (w._StartValue <= perc && perc <= w._EndValue) {
            result._GridShotTiming = w._GridShotTiming;
            result._TimingPerc = 100.f * mq::inverseLerp(w._StartValue, w._EndValue, perc);
            break;
        }
    }
    result._TimingPercInMinus100ToPlus100 = -100.f + 200.f * mq::clamp01(perc / 100.f);
    const float middle = static_cast<float>(m);
    // Measured against the whole travel, not the window: with the middle at 60, swipes at 30 and
    // at 80 both score 50.
    result._ActuaTimingByPerfectBar =
        100.f * (perc > middle ? mq::inverseLerp(100.f, middle, perc) : mq::inverseLerp(0.f, middle, perc));
    return result;
}

} // namespace match
