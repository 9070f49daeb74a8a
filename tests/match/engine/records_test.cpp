/*
 * Checks the score record and the figures drawn from it: rates, ball history, copies, the stored
 * form of an innings and over texts. These tests fill a bare Gamedata or score container by hand
 * and need no scene. The last test uses the fixture, because the cards, the difficulty and the
 * bowler's quota depend on the controller and on the global mode in Constants as well as on the
 * record.
 */
#include "match_fixture.h"

#include "platform/core/record_json.h"

TEST(ScoreModel, RatesFollowTheOversBowled) {
    Gamedata g;
    g.TotalChallengeBalls = 120;
    g.RemainingBalls = 120;
    g.TotalChallengeRuns = 150;
    g.TeamRuns = 0;
    // No ball has been bowled, so there are no overs to divide by; the rate is 0 instead of a
    // division by zero.
    EXPECT_EQ(g.GetCurrentRunRate(true), 0.0f);
    EXPECT_EQ(g.GetProjectedRun(), 0);
    EXPECT_EQ(g.GetFirstinnngreqRateRunRunRate(0), 10.0f);

    // 120 - 113 = 7 balls, which is one over and one ball, or 1 + 1/6 overs.
    g.RemainingBalls = 113;
    g.TeamRuns = 10;
    g.TeamRunsByAI = 4;
    EXPECT_NEAR(g.GetCurrentRunRate(true), 10.0f / (1 + 1 / 6.0f), 1e-4);
    // With false the 4 runs in TeamRunsByAI are left out: 6 runs, about 5.14 an over against 8.57
    // for all 10.
    EXPECT_NEAR(g.GetCurrentRunRate(false), 6.0f / (1 + 1 / 6.0f), 1e-4);
    // 113 balls left are 18 overs and 5 balls. At 8.57 an over they add about 161.4 to the 10
    // scored, cut down to 171.
    EXPECT_EQ(g.GetProjectedRun(), static_cast<int>((18 + 5 / 6.0f) * (10.0f / (1 + 1 / 6.0f)) + 10));

    g.RemainingBalls = 0;
    // Runs are still needed and no ball is left, so no finite rate would do. Once the score passes
    // 150 the answer is 0, even with no balls left.
    EXPECT_TRUE(std::isinf(g.GetRequiredRunRunRate()));
    g.TeamRuns = 160;
    EXPECT_EQ(g.GetRequiredRunRunRate(), 0.0f);
}

TEST(ScoreModel, BallHistoryQueries) {
    Gamedata g;
    g._AllBallgameventsList_ = {GameEvents::SIX, GameEvents::DOT, GameEvents::ONE, GameEvents::TWO};
    // The latest ball comes first. Asking for more balls than were bowled gives an empty list, not
    // a shorter one.
    EXPECT_EQ(g.GetPreviousBallEvent(2), (std::vector<GameEvents>{GameEvents::TWO, GameEvents::ONE}));
    EXPECT_TRUE(g.GetPreviousBallEvent(5).empty());
    EXPECT_TRUE(g.GetPreviousBallEvent(0).empty());
    // Counts back from the last ball while the event is in the given set: TWO, ONE and DOT match
    // and SIX ends the run. For SIX alone the count is 0, as the last ball was a TWO.
    EXPECT_EQ(g.GetrepeatedBallEventCount({GameEvents::DOT, GameEvents::ONE, GameEvents::TWO}), 3);
    EXPECT_EQ(g.GetrepeatedBallEventCount({GameEvents::SIX}), 0);
}

TEST(ScoreModel, EconomyAndStrikeRate) {
    BowlerContainer wides;
    wides.runs = 3;
    EXPECT_EQ(wides.GetEconomy(), 0.0f) << "runs off wides alone give no economy";
    BowlerContainer b;
    b.runs = 14;
    b.balls = 9;
    // 9 balls are 1.5 overs, not 1.3 as the over text would show.
    EXPECT_NEAR(b.GetEconomy(), 14 / 1.5f, 1e-4);
    BatsmanScoreContainer s;
    s.run = 7;
    s.ball = 4;
    EXPECT_EQ(s.GetStrikerRate(), "175.0");
}

// The retry puts back a copy taken before the ball: nothing of it may be shared.
TEST(ScoreModel, CloneSharesNothing) {
    Gamedata g;
    g.userDeckList = side("U");
    g.CreateScoreRecords();
    g.exhibitionChallengeData = std::make_shared<model::ExhibitionChallengeData>();
    g.exhibitionChallengeData->oppDeck = side("O");
    g.TeamRuns = 42;
    g._AllBallgameventsList_ = {GameEvents::FOUR};
    auto copy = g.Clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->TeamRuns, 42);
    EXPECT_EQ(copy->_AllBallgameventsList_, g._AllBallgameventsList_);
    ASSERT_EQ(copy->batsmanContainerList.size(), 11u);
    EXPECT_EQ(copy->batsmanContainerList[10].cardIndex, 10);
    // The deck cards and the challenge data are held through pointers, so copying the members
    // alone would leave both records on the same cards. Changing the copy and reading the original
    // shows this.
    copy->userDeckList[0]->name = "changed";
    copy->exhibitionChallengeData->oppDeck[0]->bowling = 1;
    EXPECT_EQ(textOr(g.userDeckList[0]->name), "U0");
    EXPECT_EQ(g.exhibitionChallengeData->oppDeck[0]->bowling, 10);
}

// A stored innings keeps what a resumed match needs, the extras and the free hit
// included, and restores it member by member.
TEST(ScoreModel, StoredInningsRoundTrip) {
    Gamedata g;
    g.CreateScoreRecords();
    g.TeamRuns = 77;
    g.TeamWickets = 3;
    g._ExtraRun = 9;
    g.IsFreeHit = true;
    // The value must differ from the one a new Gamedata has, or a restore that skipped this field
    // would pass unnoticed.
    g.isOverFirstBall = false;
    g.strikerBatsmanIndex = 4;
    g.nonStrikerBatsmanIndex = 2;
    g.oppBowlerIndex = 9;
    g.onFieldBowlerList = {8, 9};
    g.batsmanContainerList[4].run = 31;
    g._OverDataContainerList.push_back({0, 12, 12, 1});
    // Two balls of the over so far: a dot, and a single off a no-ball.
    g.gameventsList_ = {GameEvents::DOT, GameEvents::ONE};
    // One mark for each entry in gameventsList_: 0 for the fair dot and 1 for the no-ball. The two
    // lists must keep the same length and order.
    g.gameventsMarks_ = {0, 1};

    InningData stored = toInningData(g, true);
    EXPECT_TRUE(stored.isBowlingMode);
    InningData read;
    // Goes through the bytes and not just the struct, so a member missing from the binary form
    // shows up as a lost value below.
    ASSERT_TRUE(mq::fromBinary(mq::toBinary(stored), read));
    Gamedata resumed;
    restoreInning(resumed, read);
    EXPECT_EQ(resumed.TeamRuns, 77);
    EXPECT_EQ(resumed.TeamWickets, 3u);
    EXPECT_EQ(resumed._ExtraRun, 9);
    EXPECT_TRUE(resumed.IsFreeHit);
    EXPECT_FALSE(resumed.isOverFirstBall) << "from the file, not from the constructor";
    EXPECT_EQ(resumed.strikerBatsmanIndex, 4);
    EXPECT_EQ(resumed.nonStrikerBatsmanIndex, 2);
    EXPECT_EQ(resumed.oppBowlerIndex, 9);
    EXPECT_EQ(resumed.onFieldBowlerList, (std::vector<int>{8, 9}));
    EXPECT_EQ(resumed.batsmanContainerList[4].run, 31);
    ASSERT_EQ(resumed._OverDataContainerList.size(), 1u);
    EXPECT_EQ(resumed._OverDataContainerList[0]._TotalWickets, 1);
    EXPECT_EQ(resumed.gameventsList_, (std::vector<GameEvents>{GameEvents::DOT, GameEvents::ONE}));
    EXPECT_EQ(resumed.gameventsMarks_, (std::vector<int>{0, 1}));
    // No ball counts were set, so no overs count as bowled and the rate is 0 in spite of the 77
    // runs.
    EXPECT_NEAR(read.GetCurrentRunRate(true), 0.0f, 1e-6);
}

TEST(ScoreModel, OverTexts) {
    // 23 = 3 * 6 + 5: the digit after the point counts balls, from 0 to 5, and is not a decimal
    // fraction.
    EXPECT_EQ(EventsHandler::GetOverTextByBall(23), "3.5");
    EXPECT_EQ(EventsHandler::GetOverTextByBall(0), "0.0");
    EXPECT_EQ(EventsHandler::GetOverTextByBall(120), "20.0");
}

using Services = MatchFixture;

// Who bats and bowls, and how many overs a bowler may have, follow the mode.
TEST_F(Services, CardsDifficultyAndQuota) {
    Gamedata& g = newInnings(120, 150);
    g.OVER_ID = 20;
    g.strikerBatsmanIndex = 3;
    EXPECT_EQ(textOr(controller->GetCurrentBatsmanCard()->name), "User3");
    EXPECT_EQ(textOr(controller->GetCurrentBowlerCard()->name), "Opp8");
    EXPECT_EQ(controller->GetBowlinQuoata(), 4);
    g.OVER_ID = 7;
    EXPECT_EQ(controller->GetBowlinQuoata(), 0) << "no row for the length";
    Constants::CURR_BET_CHALLENGE_DIFFICULTY = 2;
    EXPECT_EQ(controller->GetCurrentDifficulty(), 2);

    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::IS_BOWLING_MODE = true;
    Gamedata& e = newInnings(42, 0);
    e.exhibitionChallengeData->challangeDifficulty = ChallengeDifficulty::Hard;
    e.strikerBatsmanIndex = 2;
    EXPECT_EQ(textOr(controller->GetCurrentBatsmanCard()->name), "Opp2") << "the computer bats when the user bowls";
    EXPECT_EQ(textOr(controller->GetCurrentBowlerCard()->name), "User8");
    EXPECT_EQ(controller->GetCurrentDifficulty(), 2);
    handler->exhibitionMatchData()->_iSDLSAlraedyApply = true;
    // Once the rain rule is marked as applied, a length without a row no longer gives 0: 7 / 5 =
    // 1.4 becomes 2.
    EXPECT_EQ(controller->GetBowlinQuoata(), 2) << "seven overs: a fifth, rounded up";
}
