/*
 * Checks how a swipe on the timing bar is graded and the small rules that batting lookups share.
 * Most bar tests start from one even bar, whose windows are moved and resized for the batsman and
 * bowler before the swipe is compared with them. The last two tests cover the static helpers for
 * angles, weighted draws and three-column rows, with values on and just past each limit.
 */
#include "match/batting/shot_data_container.h"

#include <gtest/gtest.h>

using namespace match;
using Control = Constants::GameplayControlType;

namespace {

// TOO_EARLY 0-20, EARLY 20-40, PERFECT 40-60, LATE 60-80, TOO_LATE 80-100.
ShotDataHolder evenBar() {
    ShotDataHolder h;
    GridCell_Control_TimingInfoContainer set;
    // Only SWIPE gets windows, so the same bar can also show what a control without any does.
    set._GameplayControlType = Control::SWIPE;
    float start = 0;
    for (auto t : {GridShotTiming::TOO_EARLY, GridShotTiming::EARLY, GridShotTiming::PERFECT, GridShotTiming::LATE,
                   GridShotTiming::TOO_LATE}) {
        set._GridCell_TimingInfoContainer.emplace_back(t, start, start + 20);
        start += 20;
    }
    h._GridCell_Control_TimingInfoContainer_List.push_back(set);
    return h;
}

// Reduces the windows to plain pairs, so that whole bars can be compared with ==.
std::vector<std::pair<float, float>> spans(const std::vector<GridCell_TimingInfoContainer>& bar) {
    std::vector<std::pair<float, float>> out;
    for (const auto& w : bar) out.emplace_back(w._StartValue, w._EndValue);
    return out;
}

using Spans = std::vector<std::pair<float, float>>;

} // namespace

TEST(GridTiming, BarMovesLaterAndThePerfectWindowFollowsAdvantageAndRating) {
    const auto h = evenBar();
    // The perfect window is centred on 55 in each case. Its width is 20 for even sides, 30 with an
    // increment of 10, and 10 at a difference of -50. EARLY and LATE keep their 20 and slide
    // along, while the outer windows take what is left of 0 to 100.
    struct Case {
        float diff, increment;
        Spans bar;
    } cases[] = {
        {0, 0, {{0, 25}, {25, 45}, {45, 65}, {65, 85}, {85, 100}}},
        {0, 10, {{0, 20}, {20, 40}, {40, 70}, {70, 90}, {90, 100}}},
        {-50, 0, {{0, 30}, {30, 50}, {50, 60}, {60, 80}, {80, 100}}},
        {-80, 0, {{0, 30}, {30, 50}, {50, 60}, {60, 80}, {80, 100}}}, // clamped to -50
    };
    for (const auto& c : cases) {
        const auto r = h.GetGridShotTimingContainer(50, c.diff, Control::SWIPE, c.increment, 0);
        EXPECT_EQ(spans(r._GridCell_TimingInfoContainer_Updated), c.bar) << c.diff << " " << c.increment;
    }
    // The authored windows stay as they were.
    EXPECT_EQ(spans(h._GridCell_Control_TimingInfoContainer_List[0]._GridCell_TimingInfoContainer),
              (Spans{{0, 20}, {20, 40}, {40, 60}, {60, 80}, {80, 100}}));
}

TEST(GridTiming, GradesTheSwipeByTheFirstWindowHoldingIt) {
    const auto h = evenBar();
    const auto perfect = h.GetGridShotTimingContainer(50, 0, Control::SWIPE, 0, 0);
    EXPECT_EQ(perfect._GridShotTiming, GridShotTiming::PERFECT);
    // The swipe at 50 is a quarter of the way through the moved perfect window, 45 to 65. The next
    // value measures it against that window's centre, 55.
    EXPECT_FLOAT_EQ(perfect._TimingPerc, 25);
    EXPECT_NEAR(perfect._ActuaTimingByPerfectBar, 100.f * 50 / 55, 1e-3);
    EXPECT_FLOAT_EQ(perfect._TimingPercInMinus100ToPlus100, 0);

    const auto early = h.GetGridShotTimingContainer(10, 0, Control::SWIPE, 0, 0);
    EXPECT_EQ(early._GridShotTiming, GridShotTiming::TOO_EARLY);
    // TOO_EARLY now runs from 0 to 25, so 10 is 40 % of the way through.
    EXPECT_FLOAT_EQ(early._TimingPerc, 40);
    // On a boundary the earlier window wins.
    EXPECT_EQ(h.GetGridShotTimingContainer(45, 0, Control::SWIPE, 0, 0)._GridShotTiming, GridShotTiming::EARLY);
    // A control without windows is a miss rather than a crash.
    EXPECT_EQ(h.GetGridShotTimingContainer(50, 0, Control::JOYSTICK, 0, 0)._GridShotTiming, GridShotTiming::MISS);
}

TEST(GridTiming, PerfectWidthAndPowerFollowTheBatsmanBowlerDifference) {
    EXPECT_FLOAT_EQ(ShotDataHolder::GetBatsmanBowlerPerfect(20, 0), 20);
    // The width changes by the difference in percent: 20 + 20 * 50 / 100 = 30.
    EXPECT_FLOAT_EQ(ShotDataHolder::GetBatsmanBowlerPerfect(20, 50), 30);
    EXPECT_FLOAT_EQ(ShotDataHolder::GetBatsmanBowlerPerfect(20, -50), 10);

    ShotDataHolder h;
    h._TotalFrame = 60;
    EXPECT_FLOAT_EQ(h.GetFrameDuration(30), 0.5f);
    h._ShotParameterHolderList.push_back(
        {"ground", ShotParaMeterType::GROUND_POWER, {{"perfect", ShotType::PERFECT, 20, 40}}});
    // Only the difference of the two ratings counts. Even ratings give 30, the middle of 20 to 40,
    // and 700 already gives the full 40. The ends are held, as -1000 still gives 20.
    EXPECT_FLOAT_EQ(h.GetFinalPower(ShotType::PERFECT, ShotParaMeterType::GROUND_POWER, 900, 200), 40);
    EXPECT_FLOAT_EQ(h.GetFinalPower(ShotType::PERFECT, ShotParaMeterType::GROUND_POWER, 400, 400), 30);
    EXPECT_FLOAT_EQ(h.GetFinalPower(ShotType::PERFECT, ShotParaMeterType::GROUND_POWER, 0, 1000), 20);
}

TEST(BattingRules, WrapAroundAnglesAndTheCumulativeDraw) {
    // A minimum above the maximum means the range passes through 0, and both ends belong to it. So
    // 350 to 10 holds 355, while 10 to 350 does not.
    struct Angle {
        float angle, min, max;
        bool in;
    } angles[] = {{355, 350, 10, true}, {0, 350, 10, true},   {10, 350, 10, true},  {11, 350, 10, false},
                  {10, 10, 350, true},  {350, 10, 350, true}, {355, 10, 350, false}};
    for (const auto& a : angles)
        EXPECT_EQ(ShotDataContainer::IsAngleAvailabe(a.angle, a.min, a.max), a.in) << a.angle << " " << a.min;

    for (int r : {0, 50, 99}) {
        // The roll must be strictly below the running total. With {0, 100} a roll of 0 is not
        // below 0, so an entry of weight 0 is never picked.
        EXPECT_EQ(ShotDataContainer::GetCumalativeProbIndex({0, 100}, r), 1);
        EXPECT_EQ(ShotDataContainer::GetCumalativeProbIndex({100, 0}, r), 0);
    }
    EXPECT_EQ(ShotDataContainer::GetCumalativeProbIndex({30, 30}, 29), 0);
    EXPECT_EQ(ShotDataContainer::GetCumalativeProbIndex({30, 30}, 30), 1);
    EXPECT_EQ(ShotDataContainer::GetCumalativeProbIndex({30, 30}, 59), 1);
    // A total below 100 leaves rolls that no entry covers, and these give the first index.
    EXPECT_EQ(ShotDataContainer::GetCumalativeProbIndex({30, 30}, 60), 0); // the list ends first
}

TEST(BattingRules, ThreeColumnRowsInterpolateEachSideOfZero) {
    // top 90, zero 50, bottom 10 over a span of 500.
    struct Case {
        float d, value;
    } cases[] = {{0, 50}, {250, 70}, {500, 90}, {-250, 30}, {-500, 10}, {750, 110}};
    // Positive differences move from the middle value towards the top and negative ones towards
    // the bottom: 50 + 40 * 250 / 500 = 70. Nothing is clamped, so 750 gives 110, and a caller
    // that needs a limit must apply it to the difference first.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ShotDataContainer::differenceValue(90, 50, 10, c.d, 500), c.value);
}
