// The runs-per-over chart drawn from the over records: its slots, bars, wicket circles,
// run axis, and the views of an exhibition's two innings.

#include "ui/match/hud_fixture.h"
#include "ui/match/popup_man_hatten.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace {

// Ids count from zero while the slot label counts from one, so id 0 is drawn under "1".
OverDataContainer over(int id, int runs, int wickets = 0) {
    OverDataContainer o;
    o._OverId = id;
    o._TotalRuns = runs;
    o._TotalWickets = wickets;
    return o;
}

class ChartsTest : public HudFixture {
protected:
    // Each call instantiates another popup under the holder, so a test that opens two closes the
    // first. The argument picks the view shown first: open(1) starts with mCurrTeamViewIndex at 1.
    PopupManHatten& open(int innings) {
        auto& p = mq::Template::get("hud/manhattan_popup").instantiate<PopupManHatten>(&holder->object());
        p.InitPopup(controller(), innings);
        frame();
        return p;
    }
    // A slot without an over stays in the list and is only faded out, so the list's size says
    // nothing about how many overs are drawn.
    static bool visible(ManahttenSlotScript& s) { return s.get<mq::CanvasGroup>()->alpha > 0; }
    // Empty references count as zero. activeSelf ignores the parents, so circles in a faded slot
    // would still be counted.
    static int circles(const std::vector<mq::Ref<mq::Object>>& list) {
        int n = 0;
        for (const auto& c : list) n += c && c->activeSelf();
        return n;
    }
    // Labels come in list order, lowest first, with the top of the axis last.
    static std::vector<std::string> axis(PopupManHatten& p) {
        std::vector<std::string> labels;
        for (const auto& t : p._RunObjectSpawnerList) labels.push_back(t->source());
        return labels;
    }
    bool arrows(PopupManHatten& p) { return p._Country_LeftArrow->activeSelf(); }
};

TEST_F(ChartsTest, AWagerMatchDrawsABarForEachOverBowled) {
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    // At six balls an over, 120 balls make the 20 slots expected below.
    g().TotalChallengeBalls = 120;
    // The best over, 12, leaves the axis at its floor of 20, so that bar fills 12 / 20 = 0.6. The
    // over with 0 runs must still be visible, with an empty bar.
    const int runs[] = {4, 9, 12, 3, 7, 0, 11};
    for (int i = 0; i < 7; ++i) g()._OverDataContainerList.push_back(over(i, runs[i], i == 2 ? 2 : 0));
    PopupManHatten& p = open(0);
    ASSERT_EQ(p.mManahttenSlotScriptList.size(), 20u);
    EXPECT_EQ(p.mCurrMaxRun, 20);
    EXPECT_EQ(axis(p), (std::vector<std::string>{"4", "8", "12", "16", "20"}));
    EXPECT_FALSE(arrows(p));
    EXPECT_EQ(p._CountryNameText->source(), "skipper");
    for (int i = 0; i < 20; ++i) {
        ManahttenSlotScript& s = *p.mManahttenSlotScriptList[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(visible(s), i < 7);
        if (i >= 7) continue;
        EXPECT_EQ(s._OverText->source(), std::to_string(i + 1));
        EXPECT_FLOAT_EQ(s._FirstBar->fillAmount, runs[i] / 20.f);
        EXPECT_EQ(circles(s._FirstWickets), i == 2 ? 2 : 0);
    }
}

TEST_F(ChartsTest, TheAxisRisesAboveABigOver) {
    // Every pair fits the larger of 20 and the best over plus 4: 16 is the last score that keeps
    // 20, and 22 gives 26.
    const std::pair<int, int> tops[] = {{0, 20}, {15, 20}, {16, 20}, {22, 26}, {36, 40}};
    for (auto [best, top] : tops) EXPECT_EQ(PopupManHatten::AxisTop(best), top) << best;
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    g()._OverDataContainerList = {over(0, 22)};
    PopupManHatten& p = open(0);
    // The labels are fifths of 26 rounded to the nearest run: 5.2, 10.4, 15.6, 20.8 and 26.
    // Truncating would give 15 and 20 for the third and fourth.
    EXPECT_EQ(axis(p), (std::vector<std::string>{"5", "10", "16", "21", "26"}));
}

TEST_F(ChartsTest, AnExhibitionStepsThroughBothInningsOnceTheChaseHasBegun) {
    g()._OverDataContainerList = {over(0, 6), over(1, 10, 1), over(2, 8)};
    match->handler->UpdateCurrentState(controller(), false);
    {
        PopupManHatten& p = open(0);
        EXPECT_FALSE(arrows(p));
        EXPECT_EQ(p.mManahttenSlotScriptList.size(), 5u);
        EXPECT_EQ(p._CountryNameText->source(), "India");
        EXPECT_TRUE(visible(*p.mManahttenSlotScriptList[2]));
        EXPECT_FALSE(visible(*p.mManahttenSlotScriptList[3]));
        p.ClosePopupAbstarct();
    }
    // The break and two overs of the chase.
    Constants::INNING_INDEX = 1;
    Constants::IS_BOWLING_MODE = true;
    match->handler->UpdateCurrentState(controller(), true);
    match->exhibition();
    Constants::INNING_INDEX = 1;
    Constants::IS_BOWLING_MODE = true;
    // The records below bypass the scorer, so the totals are set by hand to agree with them: 9 +
    // 12 = 21 runs, and 12 balls for two overs.
    g().TeamRuns = 21;
    g().RemainingBalls -= 12;
    g()._OverDataContainerList = {over(0, 9), over(1, 12, 2)};
    match->handler->UpdateCurrentState(controller(), false);

    PopupManHatten& p = open(1);
    EXPECT_TRUE(arrows(p));
    EXPECT_EQ(p.mCurrTeamViewIndex, 1);
    EXPECT_EQ(p._CountryNameText->source(), "Australia");
    EXPECT_FALSE(visible(*p.mManahttenSlotScriptList[2]));
    EXPECT_EQ(circles(p.mManahttenSlotScriptList[1]->_FirstWickets), 2);
    // One step right from view 1 reaches the combined view, and the next wraps round to view 0.
    p.CbOnCountryArrowClicked(1);
    EXPECT_EQ(p._CountryNameText->source(), "BOTH");
    // The third over only the first innings reached: its bar beside an empty one.
    ManahttenSlotScript& third = *p.mManahttenSlotScriptList[2];
    EXPECT_TRUE(visible(third));
    EXPECT_FLOAT_EQ(third._FirstBar->fillAmount, 8 / 20.f);
    EXPECT_TRUE(third._SecondBar->object().activeSelf());
    // The bar's object is active with no fill, which tells an over not bowled by the second side
    // from a bar that is switched off.
    EXPECT_FLOAT_EQ(third._SecondBar->fillAmount, 0);
    EXPECT_FALSE(visible(*p.mManahttenSlotScriptList[3]));
    p.CbOnCountryArrowClicked(1);
    EXPECT_EQ(p.mCurrTeamViewIndex, 0);
    EXPECT_EQ(p._CountryNameText->source(), "India");
    EXPECT_TRUE(visible(*p.mManahttenSlotScriptList[2]));
}

} // namespace
