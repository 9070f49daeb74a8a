// The scorecard read from the two innings' own records: the summary's top four batsmen and
// leading bowlers of the right innings, each card with its own extras, batsmen and bowlers,
// the fall of wickets, the walk from summary to batting card to bowling card and back, and
// the empty places of an innings that has only just begun.

#include "ui/match/hud_fixture.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/scenario_sample.h"
#include "ui/match/scenario_scorecard.h"
#include "ui/match/scorecard_rows.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

std::string label(const mq::Ref<mq::Text>& t) { return t ? t->source() : "<none>"; }

/// The rows of a list that are still shown (rows being removed go at the end of the frame).
template <class Row>
std::vector<Row*> rowsOf(const mq::Ref<mq::Object>& parent) {
    std::vector<Row*> rows;
    if (!parent) return rows;
    for (mq::Object* o : parent->children())
        if (o->activeSelf() && !o->isDestroying())
            if (auto* r = o->getComponent<Row>()) rows.push_back(r);
    return rows;
}
bool separator(const mq::Ref<mq::Object>& s) { return s && s->activeSelf(); }

class ScorecardTest : public HudFixture {
protected:
    PopupScoreBoard& open() {
        auto& p = mq::Template::get("hud/scoreboard_popup").instantiate<PopupScoreBoard>(&holder->object());
        frame();
        return p;
    }
    static bool shown(const mq::Ref<mq::Object>& o) { return o && o->activeSelf(); }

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
        f.batsmanContainerList[0].ball = 9;
        f.batsmanContainerList[0].runsInOvers = 18;
        f.batsmanContainerList[0].outInOver = 11;
        f.batsmanContainerList[1].isout = true;
        f.batsmanContainerList[1].isRUNOUT = true;
        f.batsmanContainerList[1].catchFielderName = "Ben Whitley";
        f.batsmanContainerList[1].run = 5;
        f.batsmanContainerList[1].runsInOvers = 26;
        f.batsmanContainerList[1].outInOver = 15;
        f.batsmanContainerList[2].run = 12;
        f.batsmanContainerList[2].ball = 7;
        f.batsmanContainerList[3].run = 9;
        f.batsmanContainerList[3].ball = 4;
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

TEST_F(ScorecardTest, SummaryShowsTheTopFourOfTheInningsPlayed) {
    firstInnings();
    PopupScoreBoard& p = open();
    p.UpdateExhibitinoMatchSummery(controller(), true);
    EXPECT_TRUE(shown(p.matchSummery));
    EXPECT_FALSE(shown(p.matchDetails));
    // One innings so far: its block alone, moved to the middle.
    EXPECT_FALSE(shown(p.secondInning));
    EXPECT_EQ(p.firstInning->getComponent<mq::RectTransform>()->anchoredPosition().y, 0);
    EXPECT_EQ(label(p.txtFirstInningTeamName), "India 41/2");
    EXPECT_EQ(label(p.txtFirstInningOverInfo), "(5.0 Overs, RR: 8.20)");

    // Most runs first; the two on 12 keep their card order.
    auto batsmen = rowsOf<SummeryInfoPanel>(p.firstInningLHS);
    ASSERT_EQ(batsmen.size(), 4u);
    EXPECT_EQ(label(batsmen[0]->txtPlayerName), "Arjun Mehta");
    EXPECT_EQ(label(batsmen[0]->txtValue), "12  (9)");
    EXPECT_EQ(label(batsmen[1]->txtPlayerName), "Dev Sharma");
    EXPECT_EQ(label(batsmen[2]->txtPlayerName), "Kabir Nair");
    EXPECT_EQ(label(batsmen[3]->txtPlayerName), "Ravi Kulkarni");
    EXPECT_TRUE(separator(batsmen[2]->lightingSpr));
    EXPECT_FALSE(separator(batsmen[3]->lightingSpr));
    // The wicket-taker, then the cheaper of the rest, then those who have not bowled.
    auto bowlers = rowsOf<SummeryInfoPanel>(p.firstInningRHS);
    ASSERT_EQ(bowlers.size(), 4u);
    EXPECT_EQ(label(bowlers[0]->txtPlayerName), "Marc Oliver");
    EXPECT_EQ(label(bowlers[0]->txtValue), "1-27 (3.0)");
    EXPECT_EQ(label(bowlers[1]->txtPlayerName), "Kyle Brandt");
    EXPECT_EQ(label(bowlers[2]->txtValue), "0-0 (0.0)");

    // Filled again (the pause menu and the break both ask): no second set of rows.
    p.UpdateExhibitinoMatchSummery(controller(), true);
    EXPECT_EQ(rowsOf<SummeryInfoPanel>(p.firstInningLHS).size(), 4u);

    // At the break after the change of ends the chase has not begun: still one block.
    secondInningsBegins();
    PopupScoreBoard& atBreak = open();
    atBreak.UpdateExhibitinoMatchSummery(controller(), true);
    EXPECT_FALSE(shown(atBreak.secondInning));
    EXPECT_EQ(label(atBreak.txtFirstInningTeamName), "India 41/2");

    // Two wides and a four into the chase: both blocks, the second the opponent's (a match against another player names
    // the users).
    g().TeamRuns = 6;
    g()._ExtraRun = 2;
    g().RemainingBalls -= 1;
    g().UpdateStrikerIndex(0, 1);
    g().batsmanContainerList[0].run = 4;
    g().batsmanContainerList[0].ball = 1;
    g().UpdateBowlerIndex(2);
    g().bowlerContainerList[2].balls = 1;
    g().bowlerContainerList[2].runs = 6;
    // Then the opener out, and the sixth card in on nought.
    g().batsmanContainerList[0].isout = true;
    g().outBatsmanList = {0};
    g().UpdateStrikerIndex(5);
    match->handler->UpdateCurrentState(controller(), false);
    PopupScoreBoard& chase = open();
    chase.UpdateExhibitinoMatchSummery(controller(), false);
    EXPECT_TRUE(shown(chase.secondInning));
    EXPECT_FALSE(shown(chase.background));
    EXPECT_EQ(label(chase.txtSecondInningTeamName), "Australia 6/0");
    EXPECT_EQ(label(chase.txtSecondInningOverInfo), "(0.1 Overs, RR: 36.00)");
    // Only those who came in, equal runs in the order they came in: nobody yet to bat shows "0 (0)".
    auto chasers = rowsOf<SummeryInfoPanel>(chase.secondInningLHS);
    ASSERT_EQ(chasers.size(), 3u);
    EXPECT_EQ(label(chasers[0]->txtPlayerName), "Liam Carter");
    EXPECT_EQ(label(chasers[0]->txtValue), "4  (1)");
    EXPECT_EQ(label(chasers[1]->txtPlayerName), "Josh Harding");
    EXPECT_EQ(label(chasers[2]->txtPlayerName), "Callum Price");
    EXPECT_FALSE(separator(chasers[2]->lightingSpr));
    EXPECT_EQ(label(rowsOf<SummeryInfoPanel>(chase.secondInningRHS)[0]->txtPlayerName), "Dev Sharma");
    EXPECT_EQ(label(rowsOf<SummeryInfoPanel>(chase.firstInningLHS)[0]->txtPlayerName), "Arjun Mehta");
}

TEST_F(ScorecardTest, CardsWalkFromBattingToBowlingAndBack) {
    firstInnings();
    PopupScoreBoard& p = open();
    p.UpdateExhibitinoMatchSummery(controller(), true);
    p.CbOnDetailsBtnClicked(0);
    EXPECT_FALSE(shown(p.matchSummery));
    EXPECT_TRUE(shown(p.matchDetails));
    EXPECT_EQ(label(p.txtTeamName), "India 41/2");
    EXPECT_EQ(label(p.txtOverInfo), "(5.0 Overs, RR: 8.20)");
    EXPECT_NE(label(p.txtExtra).find(">3<"), std::string::npos) << label(p.txtExtra);
    const std::string fow = label(p.txtFallOfWickets);
    EXPECT_NE(fow.find(">1-18</color><color=#F5C542> (1.5)"), std::string::npos) << fow;
    EXPECT_NE(fow.find(">2-26</color><color=#F5C542> (2.3)"), std::string::npos) << fow;
    EXPECT_EQ(fow.find(",  "), fow.rfind(",  "));

    // In the order they came in, then the rest; dismissals as the card writes them.
    auto rows = rowsOf<ScoreCardcardInfoPanel>(p.scoreCardParent);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(label(rows[0]->txtPlayerName), "Arjun Mehta");
    EXPECT_EQ(label(rows[0]->txtFielderName), "<color=#9FB0D8>c</color>  <color=#FFFFFF>Tom Reyes</color>");
    EXPECT_EQ(label(rows[0]->txtBowlerName), "<color=#9FB0D8>b</color>  <color=#FFFFFF>Kyle Brandt</color>");
    EXPECT_EQ(label(rows[0]->txtStrikerRate), "133.3");
    // A run-out names the fielder and no bowler.
    EXPECT_NE(label(rows[1]->txtFielderName).find("run out"), std::string::npos);
    EXPECT_FALSE(rows[1]->txtBowlerName->object().activeSelf());
    EXPECT_EQ(label(rows[2]->txtStriker), "Not Out");
    EXPECT_TRUE(rows[2]->txtStriker->object().activeSelf());
    EXPECT_EQ(label(rows[3]->txtPlayerName), "Kabir Nair *");
    EXPECT_EQ(label(rows[4]->txtStriker), "Did Not Bat");
    EXPECT_EQ(label(rows[4]->txtRuns), "");
    EXPECT_TRUE(separator(rows[9]->lightingSpr));
    EXPECT_FALSE(separator(rows[10]->lightingSpr));

    // Next: the bowlers in the order they came on, economy as the card prints it.
    p.CbOnDetailsContinueClicked();
    EXPECT_FALSE(shown(p.matchDetails));
    EXPECT_TRUE(shown(p.bowlerDetails));
    EXPECT_TRUE(rowsOf<ScoreCardcardInfoPanel>(p.scoreCardParent).empty());
    EXPECT_EQ(label(p.txtBowlerTeam), "Australia (BOWLING)");
    auto bowlers = rowsOf<BowlerSelectionPanelInfo>(p.bowlerCardParent);
    ASSERT_EQ(bowlers.size(), 2u);
    EXPECT_EQ(label(bowlers[0]->playerName), "Marc Oliver");
    EXPECT_EQ(label(bowlers[0]->txtOvers), "3.0");
    EXPECT_EQ(label(bowlers[0]->txtEconomy), "9");
    EXPECT_EQ(label(bowlers[1]->playerName), "Kyle Brandt");
    EXPECT_EQ(label(bowlers[1]->txtEconomy), "5.5");

    // Next again: back to the summary, the bowling rows gone.
    p.CbOnDetailsContinueClicked();
    EXPECT_TRUE(shown(p.matchSummery));
    EXPECT_FALSE(shown(p.bowlerDetails));
    EXPECT_TRUE(rowsOf<BowlerSelectionPanelInfo>(p.bowlerCardParent).empty());

    // After the change of ends the first card still reads its own record; the second
    // innings' card has its own extras and nobody in yet.
    secondInningsBegins();
    p.CbOnDetailsBtnClicked(0);
    EXPECT_EQ(label(rowsOf<ScoreCardcardInfoPanel>(p.scoreCardParent)[0]->txtPlayerName), "Arjun Mehta");
    EXPECT_NE(label(p.txtExtra).find(">3<"), std::string::npos);
    p.CbOnDetailsBtnClicked(1);
    auto chase = rowsOf<ScoreCardcardInfoPanel>(p.scoreCardParent);
    ASSERT_EQ(chase.size(), 11u);
    EXPECT_EQ(label(chase[0]->txtPlayerName), "Liam Carter");
    EXPECT_EQ(label(chase[0]->txtStriker), "Did Not Bat");
    EXPECT_NE(label(p.txtExtra).find(">0<"), std::string::npos);
    EXPECT_EQ(label(p.txtFallOfWickets), "");
    EXPECT_EQ(label(p.txtOverInfo), "(0.0 Overs, RR: 00)");
    p.CbOnDetailsContinueClicked();
    EXPECT_TRUE(rowsOf<BowlerSelectionPanelInfo>(p.bowlerCardParent).empty());
}

TEST_F(ScorecardTest, TheBackKeyDoesNotLeaveTheScorecard) {
    firstInnings();
    auto& p = holder->openPopup<PopupScoreBoard>(mq::Template::get("hud/scoreboard_popup"));
    run(0.3f);
    int answered = 0;
    p.SetResult([&](int) { ++answered; });
    p.UpdateExhibitinoMatchSummery(controller(), true);
    back();
    run(0.1f);
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(p.isOpen());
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
    // 1 for 1 after 1.2 overs: the wicket-taker, then the man on now with 0 off 2 balls, then
    // those who have not bowled, in their order.
    const std::vector<BowlerContainer> early = {bowler(0, 0, 0, 0), bowler(1, 0, 0, 0), bowler(2, 0, 0, 0),
                                                bowler(3, 2, 0, 0), bowler(4, 6, 1, 1)};
    EXPECT_EQ(PopupScoreBoard::GetSortedBowlerList(early), (std::vector<int>{4, 3, 0, 1, 2}));
}

TEST(ScorecardRows, FiguresAndDismissalsAsTheCardWritesThem) {
    BatsmanScoreContainer r;
    // Nought off no balls has no strike rate yet: a dash, as on a printed card.
    EXPECT_EQ(r.GetStrikerRate(), "-");
    r.run = 37;
    r.ball = 20;
    EXPECT_EQ(r.GetStrikerRate(), "185.0");
    EXPECT_EQ(BowlerSelectionPanelInfo::Economy(0), "");
    EXPECT_EQ(BowlerSelectionPanelInfo::Economy(4.5f), "4.5");
    EXPECT_EQ(BowlerSelectionPanelInfo::Economy(7.3333f), "7.33");
    EXPECT_EQ(BowlerSelectionPanelInfo::Economy(6), "6");
    EXPECT_EQ(BowlerSelectionPanelInfo::Economy(0.5f), ".5");
    InningData none;
    none.TotalChallengeBalls = 30;
    none.RemainingBalls = 26;
    none.TeamRuns = 3;
    EXPECT_EQ(PopupScoreBoard::OverLine(none, false), "(0.4 Overs, RR: 4.50)");
    none.TeamRuns = 0;
    EXPECT_EQ(PopupScoreBoard::OverLine(none, true), "(0.4 Overs,RR: .00)");
}

class ScenarioScorecardTest : public ScorecardTest {
protected:
    std::shared_ptr<ScenarioScorecard> position() { return scenario_sample::position(*match->container); }
};

TEST_F(ScenarioScorecardTest, APositionInTheChaseShowsBothInningsFromTheChallengesOwnRecord) {
    auto s = position();
    EXPECT_FALSE(s->mIsFirstInning);
    ASSERT_EQ(s->_ScenarioInnginData.size(), 2u);
    const InningData& chase = s->_ScenarioInnginData[1];
    EXPECT_EQ(chase.TeamRuns, 47);
    EXPECT_EQ(chase.strikerBatsmanIndex, 3);
    EXPECT_EQ(chase.nonStrikerBatsmanIndex, 2);
    EXPECT_EQ(chase.onFieldBatsmanList, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(chase.batsmanContainerList[1].isOutByCatch);
    EXPECT_EQ(chase.bowlerContainerList.size(), 3u);

    auto& p = open();
    p.UpdateScenarioScoreCardMatchSummery(s);
    frame();
    EXPECT_EQ(label(p.txtFirstInningTeamName), "Australia 187/6");
    EXPECT_EQ(label(p.txtFirstInningOverInfo), "20.0 Overs");
    EXPECT_EQ(label(p.txtSecondInningTeamName), "India 47/2");
    EXPECT_EQ(label(p.txtSecondInningOverInfo), "3.1 Overs");
    EXPECT_TRUE(shown(p.secondInning));
    EXPECT_EQ(rowsOf<SummeryInfoPanel>(p.secondInningRHS).size(), 3u) << "only the bowlers who bowled";

    p.CbOnDetailsBtnClicked(1);
    EXPECT_EQ(label(p.txtOverInfo), "(3.1 Overs )");
    EXPECT_EQ(label(p.txtFallOfWickets), "");
    auto rows = rowsOf<ScoreCardcardInfoPanel>(p.scoreCardParent);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(label(rows[3]->txtPlayerName).rfind("Kabir Nair", 0), 0u);
    p.CbOnDetailsContinueClicked();
    EXPECT_EQ(label(p.txtBowlerTeam), "Australia (BOWLING)");
    EXPECT_EQ(rowsOf<BowlerSelectionPanelInfo>(p.bowlerCardParent).size(), 3u);
}

TEST_F(ScenarioScorecardTest, APositionInTheFirstInningsShowsOneBlockAtTheTop) {
    auto s = position();
    auto card = s->scorecard;
    s->FillInningData(card, "Australia");
    EXPECT_TRUE(s->mIsFirstInning);
    ASSERT_EQ(s->_ScenarioInnginData.size(), 1u);
    auto& p = open();
    p.UpdateScenarioScoreCardMatchSummery(s);
    EXPECT_FALSE(shown(p.secondInning));
    EXPECT_EQ(label(p.txtSecondInningOverInfo).size(), 0u);
}

} // namespace
