// The partnership, worm, wagon-wheel and spider charts drawn from innings scored ball by
// ball, and the scorecard's buttons that open them.

#include "hud_fixture.h"

#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/match/chart_sample.h"
#include "ui/match/popup_partner_ship.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/popup_wagon_wheel.h"
#include "ui/match/popup_worm.h"

#include <numeric>

namespace {

// Builds one over's record for the worm. The id counts from 0 and total is the innings' running
// score, not the runs of that over. The wicket count, despite the field's name, is used below as
// the wickets that fell in that over.
OverDataContainer over(int id, int total, int wickets = 0) {
    OverDataContainer o;
    o._OverId = id;
    o._TotalTeamRunsAtThatOver = total;
    o._TotalWickets = wickets;
    return o;
}

class InningsChartsTest : public HudFixture {
protected:
    // Instantiates the layout straight under the popup holder and hands back its P component. The
    // chart has no innings yet, so a test calls InitPopup on it before reading anything.
    template <class P>
    P& open(const char* layout) {
        return mq::Template::get(layout).instantiate<P>(&holder->object());
    }
    // Collects the texts in list order, so a comparison checks the order of the axis labels as
    // well as their values.
    static std::vector<std::string> labels(const std::vector<mq::Ref<mq::Text>>& list) {
        std::vector<std::string> out;
        for (const auto& t : list) out.push_back(t->source());
        return out;
    }
};

TEST_F(InningsChartsTest, PartnershipsOfAScoredInningsAddUpToItsRunsOffTheBat) {
    chart_sample::firstInnings(*match);
    auto& p = open<PopupPartnerShip>("hud/partnership_popup");
    p.InitPopup(controller(), 0);
    ASSERT_EQ(p._PartnerShipSlotScriptContainerList.size(), 10u);
    int runs = 0;
    // Eleven batsmen can make at most ten stands, so there are ten slots whatever the score.
    for (int id = 0; id < 10; ++id) {
        const auto& slot = p._PartnerShipSlotScriptContainerList[id];
        SCOPED_TRACE(id);
        EXPECT_EQ(slot._HeadingText->source(), std::to_string(id + 1));
        // Stand id ends with wicket id + 1, and the one after the last wicket is still open. With
        // 2 wickets down, stands 0, 1 and 2 hold names and slots 3 to 9 stay blank with an empty
        // bar.
        const bool stand = id <= static_cast<int>(g().TeamWickets);
        EXPECT_EQ(slot._PlayerNameext->source().empty(), !stand);
        if (!stand) {
            EXPECT_EQ(slot._Image_PartnerShipFiller->fillAmount, 0);
            continue;
        }
        const int r = PopupPartnerShip::PartnershipRuns(g().batsmanContainerList, id);
        // The bar is the stand's share of the axis, not of the innings: 20 runs on an axis of 80
        // fill 0.25.
        EXPECT_FLOAT_EQ(slot._Image_PartnerShipFiller->fillAmount, r / float(p.mCurrMaxRun));
        runs += r;
    }
    // Every run but the wide's came off the bat; the openers' stand names them in order.
    EXPECT_EQ(runs, g().TeamRuns - g()._ExtraRun);
    EXPECT_EQ(p._PartnerShipSlotScriptContainerList[0]._PlayerNameext->source(), "Arjun Mehta - Ravi Kulkarni");
    // A five-over match's axis is the authored one, in tenths.
    EXPECT_EQ(p.mCurrMaxRun, 80);
    EXPECT_EQ(labels(p._RunObjectSpawnerList).front(), "8");
    // Just one innings has been scored, so there is no other side for the arrow to turn to.
    EXPECT_FALSE(p._Country_LeftArrow->activeSelf());
}

TEST_F(InningsChartsTest, APartnershipAxisRisesToTheLiveTotalAndTheChaseTogglesInnings) {
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    g().TeamRuns = 180;
    auto& wager = open<PopupPartnerShip>("hud/partnership_popup");
    // The one authored entry stops at 150, below the live 180, so the total takes over as the axis
    // maximum. Ten labels then stand 180 / 10 = 18 apart.
    wager._OverMaxRunHolderList = {{10, 150}};
    wager.InitPopup(controller(), 0);
    EXPECT_EQ(wager.mCurrMaxRun, 180);
    EXPECT_EQ(labels(wager._RunObjectSpawnerList),
              (std::vector<std::string>{"18", "36", "54", "72", "90", "108", "126", "144", "162", "180"}));
    EXPECT_EQ(wager._CountryNameText->source(), "skipper");

    // The second half starts from a newly built screen: it expects country names and two scored
    // innings, not the wager's heading and its total set by hand.
    build(1280, 720);
    chart_sample::chase(*match);
    auto& p = open<PopupPartnerShip>("hud/partnership_popup");
    p.InitPopup(controller(), 1);
    EXPECT_EQ(p._CountryNameText->source(), "Australia");
    EXPECT_EQ(p._PartnerShipSlotScriptContainerList[0]._PlayerNameext->source(), "Liam Carter - Josh Harding");
    // With two innings the arrows wrap round: +1 from innings 1 lands on innings 0, and -1 from
    // there lands on innings 1 again.
    p.CbOnCountryArrowClicked(1);
    EXPECT_EQ(p._CountryNameText->source(), "India");
    EXPECT_EQ(p._PartnerShipSlotScriptContainerList[0]._PlayerNameext->source(), "Arjun Mehta - Ravi Kulkarni");
    p.CbOnCountryArrowClicked(-1);
    EXPECT_EQ(p._CountryNameText->source(), "Australia");
}

TEST_F(InningsChartsTest, TheWormDrawsTheOversPlayedAndMarksEachWicket) {
    Constants::CURR_GAME_MODE = GameMode::LEAGUE;
    // 120 balls are 20 overs. Ten labels share them, so the axis is marked at every second over.
    g().TotalChallengeBalls = 120;
    const int totals[] = {6, 14, 20, 31, 38, 44, 52};
    // Seven overs are played and both wickets fall in the one with id 3, the fourth. The loop
    // variable serves as id, so totals[5] is the score after six overs.
    for (int i = 0; i < 7; ++i) g()._OverDataContainerList.push_back(over(i, totals[i], i == 3 ? 2 : 0));
    auto& p = open<PopupWORM>("hud/worm_popup");
    p.InitPopup(controller(), 0);
    EXPECT_EQ(labels(p._OverObjectSpawnerList),
              (std::vector<std::string>{"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
    // Below 120 runs the axis starts at 120, a tenth to spare.
    EXPECT_EQ(p.mCurrMaxRun, 132);
    std::vector<bool> drawn;
    for (const auto& s : p.mWormPrefab_First_Inning_List) drawn.push_back(s->object().activeSelf());
    // A segment spans two overs, so seven overs need four: 0 to 2, 2 to 4, 4 to 6 and a short one
    // from 6 to 7. The other six stay hidden.
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
    for (const auto& s : p.mWormPrefab_Second_Inning_List) EXPECT_FALSE(s->object().activeSelf());
    // The fourth segment runs from over 6 to over 7: its length and slope follow the totals.
    const auto& area = p._MainWormParentPrefab->getComponent<mq::RectTransform>()->size();
    // Points are measured from the middle of the area, with over 0 and run 0 at its lower left
    // corner. In an area of 2000 by 1320, over 6 at 44 runs lies at (-400, -220) and over 7 at 52
    // runs at (-300, -140). Multiplying by area.x first keeps 6 / 20 from becoming an integer
    // division that gives 0.
    const mq::Vec2 from{-area.x / 2 + area.x * 6 / 20, -area.y / 2 + area.y * 44 / 132.f};
    const mq::Vec2 to{-area.x / 2 + area.x * 7 / 20, -area.y / 2 + area.y * 52 / 132.f};
    auto* fourth = p.mWormPrefab_First_Inning_List[3]->get<mq::RectTransform>();
    EXPECT_NEAR(fourth->anchoredPosition().x, from.x, 0.01);
    // The segment is placed by its starting point and drawn 4 longer than the distance between its
    // ends. In the example above that is about 128.06 + 4.
    EXPECT_NEAR(fourth->size().x, glm::length(to - from) + 4, 0.01);
    // Two wickets in the fourth over: two markers, stacked 20 apart above its point.
    ASSERT_EQ(p._WikcetParent->childCount(), 2);
    const float y0 = p._WikcetParent->children()[0]->getComponent<mq::RectTransform>()->anchoredPosition().y;
    const float y1 = p._WikcetParent->children()[1]->getComponent<mq::RectTransform>()->anchoredPosition().y;
    EXPECT_NEAR(y1 - y0, 20, 0.01);
    EXPECT_EQ(p._CountryNameText->source(), "skipper");
}

TEST_F(InningsChartsTest, TheWormOfAnExhibitionChaseStepsThroughBothInnings) {
    chart_sample::chase(*match);
    auto& p = open<PopupWORM>("hud/worm_popup");
    p.InitPopup(controller(), 1);
    // A five-over match: ten overs of axis, the longer innings' total and a tenth.
    EXPECT_EQ(p.mCurrOver, 10);
    InningData first;
    ASSERT_TRUE(PopupScoreBoard::InningsRecord(controller(), 0, first));
    const int m = first._OverDataContainerList.back()._TotalTeamRunsAtThatOver;
    // The spare tenth is an integer division, so it rounds down: a total of 47 gives 47 + 4 = 51.
    EXPECT_EQ(p.mCurrMaxRun, m + m / 10);
    EXPECT_EQ(p._CountryNameText->source(), "Australia");
    // Unlike the partnerships, the worm has a stop between the two innings that draws both lines.
    // The second line shows there and goes away again at the next step.
    p.CbOnCountryArrowClicked(1);
    EXPECT_EQ(p._CountryNameText->source(), "BOTH");
    EXPECT_TRUE(p.mWormPrefab_Second_Inning_List[0]->object().activeSelf());
    EXPECT_EQ(p._FirstNameCountry_text->source(), "Australia");
    EXPECT_EQ(p._SecondNameCountry_text->source(), "India");
    p.CbOnCountryArrowClicked(1);
    EXPECT_EQ(p._CountryNameText->source(), "India");
    EXPECT_FALSE(p.mWormPrefab_Second_Inning_List[0]->object().activeSelf());
}

TEST_F(InningsChartsTest, TheWagonWheelAndSpiderShowWhereEachBatsmansRunsWent) {
    chart_sample::firstInnings(*match);
    auto& wheel = open<PopupWagonWheel>("hud/wagon_wheel_popup");
    wheel.InitPopup(controller(), false, 0);
    for (int position = 0; position < 11; ++position) {
        SCOPED_TRACE(position);
        wheel.mCurrPlayerViewIndex = position;
        // A step of 0 stays on the same batsman and redraws the chart, which is how the index set
        // by hand above takes effect.
        wheel.OnArrowClicked(0);
        const BatsmanScoreContainer& r = g().batsmanContainerList[position];
        int sections = 0;
        // std::stoi throws on text that is not a number, so a section without runs has to read as
        // a number too.
        for (const auto& t : wheel._SectionHeadingText) sections += std::stoi(t->source());
        EXPECT_EQ(sections, r.run) << "the sections hold every run he hit";
        EXPECT_EQ(wheel._Text_MainRuns->source(), PopupWagonWheel::ScoreText(r));
    }
    EXPECT_EQ(wheel._HeadingTextOfStatType->source(), "WAGON WHEEL");
    // Past the eleventh comes the first.
    wheel.OnArrowClicked(1);
    EXPECT_EQ(wheel.mCurrPlayerViewIndex, 0);
    wheel.OnArrowClicked(-1);
    EXPECT_EQ(wheel.mCurrPlayerViewIndex, 10);
    EXPECT_EQ(wheel._Text_MainRuns->source(), "Yet To Bat");

    auto& spider = open<PopupWagonWheel>("hud/wagon_wheel_popup");
    spider.InitPopup(controller(), true, 0);
    spider.mCurrPlayerViewIndex = 0;
    spider.OnArrowClicked(0);
    int shots = 0;
    // His list also holds balls that his partner faced. Those are skipped, and so are balls
    // without runs, which draw no line.
    for (const auto& b : g().batsmanContainerList[0]._BatsmanBallEventContainerList)
        shots += !b._IsBallPlayedByOtherPartner && runsOfEvent(b._GameEvents) > 0;
    // Without a scoring shot the comparison below would hold even for a spider that draws nothing.
    EXPECT_GT(shots, 0);
    EXPECT_EQ(static_cast<int>(spider._SpyderPoolUsedList.size()), shots);
    // Redrawing reuses the lines.
    spider.OnArrowClicked(0);
    EXPECT_EQ(static_cast<int>(spider._SpyderPoolUsedList.size()), shots);
    EXPECT_EQ(spider._HeadingTextOfStatType->source(), "SPIDER");
    // The angles are in degrees and the sweep passes through zero: from 300 to 30 is 90, a quarter
    // of the circle.
    EXPECT_FLOAT_EQ(PopupWagonWheel::GetFillAmout(300, 30), 0.25f);
}

TEST_F(InningsChartsTest, TheScorecardsButtonsOpenEachChartAndItsCloseButtonShutsIt) {
    chart_sample::chase(*match);
    auto& card = open<PopupScoreBoard>("hud/scoreboard_popup");
    card.UpdateExhibitinoMatchSummery(controller(), true);
    run(0.5f);
    struct Case {
        const char* button;
        mq::Ref<Popup> PopupScoreBoard::*ref;
    };
    // The wagon wheel and the spider share one reference. It has to be empty again after the first
    // is closed, or the spider's check would pass on the popup left from the wheel.
    const Case cases[] = {{"WagonWheel", &PopupScoreBoard::refPopupWagonWheel},
                          {"Spider", &PopupScoreBoard::refPopupWagonWheel},
                          {"Partnerships", &PopupScoreBoard::refPopupPartnerShip},
                          {"RunsPerOver", &PopupScoreBoard::refPopupManHatten},
                          {"Worm", &PopupScoreBoard::refPopupWORM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(tap(c.button));
        run(0.5f);
        ASSERT_TRUE(card.*c.ref);
        Popup* chart = (card.*c.ref).get();
        ASSERT_TRUE(chart);
        ASSERT_TRUE(tap("Close"));
        run(0.5f);
        EXPECT_FALSE(card.*c.ref);
    }
}

} // namespace
