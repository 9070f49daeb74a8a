// The scorecard read from the two innings' own records: each card with its own extras,
// batsmen and bowlers, the fall of wickets, and the empty places of an innings that has
// only just begun.

#include "ui/match/hud_fixture.h"
#include "ui/match/popup_score_board.h"

#include "platform/ui/text.h"

namespace {

class ScorecardTest : public HudFixture {
protected:
    PopupScoreBoard& open() {
        auto& p = mq::Template::get("hud/scoreboard_popup").instantiate<PopupScoreBoard>(&holder->object());
        frame();
        return p;
    }
    std::string text(PopupScoreBoard& p, const std::string& path) {
        mq::Object* o = p.object().find("Panel/Content/Cards/" + path);
        auto* t = o ? o->getComponent<mq::Text>() : nullptr;
        return t ? t->source() : "<none>";
    }
    bool rowShown(PopupScoreBoard& p, const std::string& row) {
        mq::Object* o = p.object().find("Panel/Content/Cards/" + row);
        return o && o->activeSelf();
    }

    /// The first innings, the user batting: 41 for 2 off 5 overs with 3 extras, stored.
    void firstInnings() {
        Gamedata& f = g();
        f.TeamRuns = 41;
        f.TeamWickets = 2;
        f.RemainingBalls = 0;
        f._ExtraRun = 3;
        f.batsmanContainerList[0].isout = true;
        f.batsmanContainerList[0].isOutByCatch = true;
        f.batsmanContainerList[0].catchFielderName = "Tom Reyes";
        f.batsmanContainerList[0].bowlerName = "Kyle Brandt";
        f.batsmanContainerList[0].run = 12;
        f.batsmanContainerList[0].runsInOvers = 18;
        f.batsmanContainerList[0].outInOver = 11;
        f.batsmanContainerList[1].isout = true;
        f.batsmanContainerList[1].isRUNOUT = true;
        f.batsmanContainerList[1].runsInOvers = 26;
        f.batsmanContainerList[1].outInOver = 15;
        f.outBatsmanList = {0, 1};
        f.UpdateStrikerIndex(3, 2);
        f.onFieldBatsmanList = {0, 1, 2, 3};
        f.bowlerIndexes = {9, 8, 9};
        f.bowlerContainerList[9].balls = 18;
        f.bowlerContainerList[9].runs = 27;
        f.bowlerContainerList[9].wickets = 1;
        f.bowlerContainerList[8].balls = 12;
        f.bowlerContainerList[8].runs = 11;
        match->handler->UpdateCurrentState(controller(), false);
    }
    /// The break: the sides change over and the chase is stored with nobody in yet.
    void secondInningsBegins() {
        Constants::INNING_INDEX = 1;
        Constants::IS_BOWLING_MODE = true;
        match->handler->UpdateCurrentState(controller(), true);
        match->exhibition();
        Constants::INNING_INDEX = 1;
        Constants::IS_BOWLING_MODE = true;
        g().onFieldBatsmanList = {-1, -1};
        g().strikerBatsmanIndex = g().nonStrikerBatsmanIndex = -1;
    }
};

TEST_F(ScorecardTest, EachInningsCardReadsItsOwnRecord) {
    firstInnings();
    PopupScoreBoard& p = open();
    p.UpdateExhibitinoMatchSummery(controller(), 0);
    // One innings so far: no switch to a second card.
    EXPECT_FALSE(rowShown(p, "Bowling/SecondInnings"));
    EXPECT_EQ(text(p, "Batting/B0/Name"), "Arjun Mehta");
    EXPECT_EQ(text(p, "Batting/B0/Out"), "c Tom Reyes b Kyle Brandt");
    EXPECT_EQ(text(p, "Batting/B1/Out"), "run out");
    EXPECT_EQ(text(p, "Batting/B2/Name"), "Dev Sharma");
    EXPECT_EQ(text(p, "Batting/B2/Out"), "Not Out");
    EXPECT_EQ(text(p, "Batting/B3/Name"), "Kabir Nair *");
    EXPECT_EQ(text(p, "Batting/B4/Out"), "Did Not Bat");
    EXPECT_EQ(text(p, "Batting/B4/Runs"), "");
    EXPECT_NE(text(p, "Batting/Extras").find(">3<"), std::string::npos) << text(p, "Batting/Extras");
    EXPECT_EQ(text(p, "Batting/Total"), "41/2  (5.0 Overs, RR: 8.20)");
    const std::string fow = text(p, "Batting/Fow");
    EXPECT_NE(fow.find(">1-18</color><color=#F5C542> (1.5)"), std::string::npos) << fow;
    EXPECT_NE(fow.find(">2-26</color><color=#F5C542> (2.3)"), std::string::npos) << fow;
    // Two wickets: one separator, and none after the last.
    EXPECT_EQ(fow.find(",  "), fow.rfind(",  "));
    // Bowlers in the order they came on, the opponent's cards, economy to two decimals.
    EXPECT_EQ(text(p, "Bowling/W0/Name"), "Marc Oliver");
    EXPECT_EQ(text(p, "Bowling/W0/Overs"), "3.0");
    EXPECT_EQ(text(p, "Bowling/W0/Economy"), "9");
    EXPECT_EQ(text(p, "Bowling/W1/Name"), "Kyle Brandt");
    EXPECT_EQ(text(p, "Bowling/W1/Economy"), "5.5");
    EXPECT_FALSE(rowShown(p, "Bowling/W2"));

    // At the break, after the sides have changed over: the first card is still the stored
    // one, and the second innings' card shows its own extras and nobody in yet.
    secondInningsBegins();
    p.UpdateExhibitinoMatchSummery(controller(), 0);
    EXPECT_EQ(text(p, "Batting/B0/Name"), "Arjun Mehta");
    EXPECT_NE(text(p, "Batting/Extras").find(">3<"), std::string::npos);
    EXPECT_TRUE(rowShown(p, "Bowling/SecondInnings"));
    p.CbOnDetailsBtnClicked(1);
    EXPECT_EQ(text(p, "Batting/B0/Name"), "Liam Carter");
    EXPECT_EQ(text(p, "Batting/B0/Out"), "Did Not Bat");
    EXPECT_EQ(text(p, "Batting/B0/Runs"), "");
    EXPECT_EQ(text(p, "Batting/B10/Name"), "Dean Fischer");
    EXPECT_NE(text(p, "Batting/Extras").find(">0<"), std::string::npos);
    EXPECT_EQ(text(p, "Batting/Fow"), "");
    EXPECT_EQ(text(p, "Batting/Total"), "0/0  (0.0 Overs, RR: 0.00)");
    EXPECT_FALSE(rowShown(p, "Bowling/W0"));

    // Two wides into the chase: the second card has them, the first keeps its own.
    g()._ExtraRun = 2;
    g().TeamRuns = 2;
    g().bowlerIndexes = {2};
    g().bowlerContainerList[2].runs = 2;
    match->handler->UpdateCurrentState(controller(), false);
    p.CbOnDetailsBtnClicked(1);
    EXPECT_NE(text(p, "Batting/Extras").find(">2<"), std::string::npos);
    EXPECT_EQ(text(p, "Bowling/W0/Name"), "Dev Sharma");
    p.CbOnDetailsBtnClicked(0);
    EXPECT_NE(text(p, "Batting/Extras").find(">3<"), std::string::npos);
}

TEST_F(ScorecardTest, AnInningsNotBegunShowsAnEmptyCard) {
    PopupScoreBoard& p = open();
    p.UpdateExhibitinoMatchSummery(controller(), 1);
    EXPECT_FALSE(rowShown(p, "Batting/B0"));
    EXPECT_FALSE(rowShown(p, "Bowling/W0"));
    EXPECT_EQ(text(p, "Batting/Total"), "");
    EXPECT_FALSE(rowShown(p, "Bowling/FirstInnings"));
}

TEST(ScorecardBowlers, SummaryOrderPutsWicketTakersFirstByEconomy) {
    auto bowler = [](int card, int balls, int runs, int wickets) {
        BowlerContainer b;
        b.cardIndex = card;
        b.balls = balls;
        b.runs = runs;
        b.wickets = wickets;
        return b;
    };
    // Economies: 6.0 (3 wickets), 4.5 (3), 3.0 (1), 7.0 and 5.0 without a wicket, a maiden
    // bowler (0) and one who has not bowled.
    const std::vector<BowlerContainer> bowlers = {bowler(0, 12, 12, 3), bowler(1, 6, 7, 0), bowler(2, 12, 9, 3),
                                                  bowler(3, 6, 0, 0),   bowler(4, 6, 3, 1), bowler(5, 6, 5, 0),
                                                  bowler(6, 0, 0, 0)};
    EXPECT_EQ(PopupScoreBoard::GetSortedBowlerList(bowlers), (std::vector<int>{4, 2, 0, 5, 1, 3, 6}));
}

} // namespace
