#include "match_fixture.h"

using E = GameEvents;

namespace {
struct BatsmanLine {
    int run, ball;
    bool out;
};
struct BowlerLine {
    int runs, balls, wideBalls, fours, sixes, wickets;
};

void expectBatting(const Gamedata& g, const std::vector<BatsmanLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& record = g.batsmanContainerList[i];
        EXPECT_EQ(record.run, lines[i].run) << "batsman " << i;
        EXPECT_EQ(record.ball, lines[i].ball) << "batsman " << i;
        EXPECT_EQ(record.isout, lines[i].out) << "batsman " << i;
    }
}
void expectBowling(const BowlerContainer& b, const BowlerLine& line) {
    EXPECT_EQ(b.runs, line.runs);
    EXPECT_EQ(b.balls, line.balls);
    EXPECT_EQ(b.wideBalls, line.wideBalls);
    EXPECT_EQ(b.fours, line.fours);
    EXPECT_EQ(b.sixes, line.sixes);
    EXPECT_EQ(b.wickets, line.wickets);
}
} // namespace

using Scoring = MatchFixture;

// Two overs with every kind of extra, the free hit, wickets, run-outs at both ends and
// the end of the innings: the scorecard adds up, ball by ball.
TEST_F(Scoring, TwoOversOfExtrasWicketsAndRunOutsGiveTheScorecard) {
    Gamedata& g = newInnings(12, 40, 10);
    struct Step {
        Ball ball;
        bool freeHitAfter;
    };
    const std::vector<Step> firstOver = {
        {{E::FOUR, Extra::NoBall}, true},        // hit for four off a no-ball: 5 to the side, 4 to the striker
        {{E::WIDE, Extra::Wide, false}, true},   // a wide keeps the free hit
        {{E::ONE}, false},                       // the free hit is used up
        {{E::FOUR, Extra::NoBall, false}, true}, // four byes off a no-ball: all extras
        {{E::ONE, Extra::Wide, false}, true},    // a wide run for one: two extras and the ends change
        {{E::DOT}, false},
    };
    for (const auto& step : firstOver) {
        play(step.ball);
        EXPECT_EQ(g.IsFreeHit, step.freeHitAfter);
    }
    EXPECT_EQ(g.TeamRuns, 14);
    EXPECT_EQ(g._ExtraRun, 9);
    EXPECT_EQ(g.RemainingBalls, 10);
    EXPECT_EQ(g.strikerBatsmanIndex, 0);

    play({{E::TWO}, {E::SIX}, {E::DOT}, {E::ONE}});
    // The single off the over's last ball swaps twice: its hitter keeps the strike.
    EXPECT_EQ(g.strikerBatsmanIndex, 0);
    EXPECT_TRUE(g.isOverFirstBall);
    EXPECT_EQ(g.oppBowlerIndex, 9) << "the better fast bowler not in the rotation comes on";
    expectBowling(g.bowlerContainerList[8], {23, 6, 1, 2, 1, 0});

    play({
        {E::WIDE, Extra::Wide, false},                // before the second over's first legal ball
        {E::OUT_BOWLED},                              // the striker is bowled
        {E::OUT_RUNOUT, Extra::None, true, 1, false}, // the non-striker is run out going for a second
        {E::OUT_RUNOUT, Extra::None, true, 2, true},  // the striker is run out on the third run
        {E::THREE},
        {E::OUT_CAUGHT},
        {E::DOT},
    });

    EXPECT_EQ(g.TeamRuns, 30);
    EXPECT_EQ(g.TeamWickets, 4u);
    EXPECT_EQ(g._ExtraRun, 10);
    EXPECT_EQ(g.TeamNoBalls, 2u);
    EXPECT_EQ(g.TeamWideBalls, 2u);
    EXPECT_EQ(g.RemainingBalls, 0);
    EXPECT_EQ(g.numOfFours, 0) << "boundaries off no-balls are not the batsman's";
    EXPECT_EQ(g.numOfSixes, 1);
    expectBatting(g, {{14, 8, true}, {0, 0, true}, {3, 2, true}, {3, 1, false}, {0, 1, true}, {0, 1, false}});
    EXPECT_TRUE(g.batsmanContainerList[1].isRUNOUT);
    EXPECT_TRUE(g.batsmanContainerList[2].isRUNOUT);
    EXPECT_TRUE(g.batsmanContainerList[4].isOutByCatch);
    EXPECT_EQ(g.batsmanContainerList[0].bowlerName, "Opp9");
    EXPECT_EQ(g.batsmanContainerList[0].runsInOvers, 24);
    EXPECT_EQ(g.batsmanContainerList[0].outInOver, 7);
    EXPECT_EQ(g.outBatsmanList, (std::vector<int>{0, 1, 2, 4}));
    expectBowling(g.bowlerContainerList[9], {7, 6, 1, 0, 0, 2});

    ASSERT_EQ(g._OverDataContainerList.size(), 2u);
    EXPECT_EQ(g._OverDataContainerList[0]._TotalRuns, 23) << "the second over's opening wide is not the first's";
    EXPECT_EQ(g._OverDataContainerList[1]._TotalRuns, 7);
    EXPECT_EQ(g._OverDataContainerList[1]._TotalWickets, 2) << "run-outs are not counted";
    EXPECT_FALSE(events->IsChallenegePass());
    EXPECT_TRUE(events->IsChallenegeFail());
}

// A legal ball that beats the bat and the keeper: the runs are byes, a boundary too, and
// the striker has only faced it; the next legal ball off the bat is his again.
TEST_F(Scoring, ByesOffALegalBallAreExtrasNotTheStrikers) {
    Gamedata& g = newInnings(12, 40, 10);
    play({
        {E::FOUR, Extra::None, false},                 // past the keeper to the rope
        {E::ONE, Extra::None, false},                  // a bye: the ends change
        {E::OUT_RUNOUT, Extra::None, false, 1, false}, // a bye, then the non-striker run out going for two
        {E::FOUR},                                     // off the bat
    });
    EXPECT_EQ(g.TeamRuns, 10);
    EXPECT_EQ(g._ExtraRun, 6);
    EXPECT_EQ(g.RemainingBalls, 8);
    EXPECT_EQ(g.numOfFours, 1) << "four byes are not a four";
    expectBatting(g, {{0, 2, true}, {4, 2, false}});
    EXPECT_EQ(g.batsmanContainerList[0].numberOfFours, 0);
    EXPECT_EQ(g.batsmanContainerList[1].numberOfFours, 1);
    int batsmen = 0;
    for (const auto& b : g.batsmanContainerList) batsmen += b.run;
    EXPECT_EQ(batsmen + g._ExtraRun, g.TeamRuns);
}

// The new batsman takes the end of whichever batsman is out: after a run-out that the
// strike change or the over's end has moved to the other end, too.
TEST_F(Scoring, TheNewBatsmanReplacesWhicheverBatsmanIsOut) {
    struct Case {
        const char* name;
        std::vector<Ball> before;
        Ball wicket;
        int outRecord;
    };
    const std::vector<Case> cases = {
        {"striker run out, no change of ends", {}, {E::OUT_RUNOUT, Extra::None, true, 1, true}, 0},
        {"striker run out, ends changed", {}, {E::OUT_RUNOUT, Extra::None, true, 0, true}, 0},
        {"non-striker run out", {}, {E::OUT_RUNOUT, Extra::None, true, 1, false}, 1},
        {"non-striker run out off a wide", {}, {E::OUT_RUNOUT, Extra::Wide, false, 0, false}, 1},
        {"striker out on the over's last ball", {{E::DOT}, {E::DOT}, {E::DOT}, {E::DOT}, {E::DOT}}, {E::OUT_CAUGHT}, 0},
        {"run out on the over's last ball",
         {{E::DOT}, {E::DOT}, {E::DOT}, {E::DOT}, {E::DOT}},
         {E::OUT_RUNOUT, Extra::None, true, 1, true},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gamedata& g = newInnings(30, 100);
        play(c.before);
        const int survivor = c.outRecord == 0 ? 1 : 0;
        play(c.wicket);
        EXPECT_TRUE(g.batsmanContainerList[c.outRecord].isout);
        EXPECT_TRUE(g.strikerBatsmanIndex == 2 || g.nonStrikerBatsmanIndex == 2) << "the next in the order came in";
        EXPECT_TRUE(g.strikerBatsmanIndex == survivor || g.nonStrikerBatsmanIndex == survivor);
    }
}

// An exhibition side bowled out in its first innings: ten wickets end it with balls
// left, nine do not, and the batting order is the deck's.
TEST_F(Scoring, TenWicketsEndAnExhibitionInnings) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Gamedata& g = newInnings(30, 0);
    for (int wicket = 1; wicket <= 10; ++wicket) {
        play({{E::ONE}, {E::OUT_BOWLED}});
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(events->IsExhibitionInningOver(), wicket == 10) << wicket << " wickets";
    }
    EXPECT_EQ(g.TeamRuns, 10);
    EXPECT_EQ(g.RemainingBalls, 10);
    EXPECT_TRUE(events->IsExhibitnonAllOut());
    std::vector<int> out = g.outBatsmanList;
    std::sort(out.begin(), out.end());
    EXPECT_EQ(std::unique(out.begin(), out.end()), out.end()) << "nobody is out twice";
    EXPECT_EQ(g.onFieldBatsmanList.size(), 11u);
}

// The chase of an exhibition: level on runs is not a win; the last ball decides.
TEST_F(Scoring, AChaseThatEndsLevelIsATie) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::INNING_INDEX = 1;
    Gamedata& g = newInnings(6, 10);
    play({{E::FOUR}, {E::DOT}, {E::FOUR}, {E::DOT}, {E::ONE}});
    EXPECT_FALSE(events->IsExhibitionInningOver());
    play({E::ONE});
    EXPECT_EQ(g.TeamRuns, 10);
    EXPECT_TRUE(events->IsExhibitionInningOver());
    EXPECT_FALSE(events->IsExhibitionMatchWon());
    EXPECT_FALSE(events->IsChallenegePass());
    EXPECT_EQ(events->GetCurrentoverText(), "1.0(1)");
}

TEST_F(Scoring, TargetsOfEachModeArePassedAndFailed) {
    struct Case {
        GameMode mode;
        int inning, target, runs, wickets, remaining;
        bool inningOver, pass, fail;
    };
    const std::vector<Case> cases = {
        {GameMode::EXHIBITION_MATCH, 1, 150, 150, 3, 20, false, false, false},
        {GameMode::EXHIBITION_MATCH, 1, 150, 151, 3, 20, true, true, false},
        {GameMode::EXHIBITION_MATCH, 0, 0, 120, 9, 5, false, true, false},
        {GameMode::EXHIBITION_MATCH, 0, 0, 120, 10, 5, true, true, false},
        {GameMode::WAGER_MATCH, 0, 60, 60, 2, 10, false, true, false},
        {GameMode::WAGER_MATCH, 0, 60, 59, 2, 0, true, false, true},
        {GameMode::WAGER_MATCH, 0, 60, 40, 5, 10, false, false, true},
    };
    for (const auto& c : cases) {
        Constants::CURR_GAME_MODE = c.mode;
        Constants::INNING_INDEX = c.inning;
        Gamedata& g = newInnings(120, c.target, 5);
        g.TeamRuns = c.runs;
        g.TeamWickets = c.wickets;
        g.RemainingBalls = c.remaining;
        SCOPED_TRACE(std::string(mq::enumName(c.mode)) + " " + std::to_string(c.runs) + "/" +
                     std::to_string(c.wickets));
        EXPECT_EQ(events->IsExhibitionInningOver(), c.inningOver);
        EXPECT_EQ(events->IsChallenegePass(), c.pass);
        EXPECT_EQ(events->IsChallenegeFail(), c.fail);
    }
}

// Simulated balls are never extras, even right after a real no-ball or wide: their
// overs end, and under autoplay the computer's next bowler comes on.
TEST_F(Scoring, SimulatedBallsAfterAnExtraStillEndTheOver) {
    Gamedata& g = newInnings(30, 100);
    events->isAutoPlay = [] { return true; };
    g.IsNoBall = true;
    events->facts.isBallWide = true;
    for (int i = 0; i < 6; ++i) events->HandleGameplayScoreEvents(E::DOT, true);
    EXPECT_TRUE(g.isOverFirstBall);
    EXPECT_FALSE(g.IsNoBall);
    EXPECT_EQ(g.RemainingBallsByAI, 6);
    EXPECT_EQ(g.strikerBatsmanIndex, 1) << "ends change at the over's end";
    EXPECT_NE(g.oppBowlerIndex, 8);
    EXPECT_EQ(g.bowler().bowlingQuota, 1);
}

// Under autoplay the incoming batsman is chosen inside the scoring of the wicket; on
// an over's last ball he then crosses to the other end with the over.
TEST_F(Scoring, AutoplayBringsTheNextBatsmanInAtOnce) {
    Gamedata& g = newInnings(30, 100);
    events->isAutoPlay = [] { return true; };
    for (int i = 0; i < 5; ++i) events->HandleGameplayScoreEvents(E::DOT, true);
    events->HandleGameplayScoreEvents(E::OUT_BOWLED, true);
    EXPECT_TRUE(g.batsmanContainerList[0].isout);
    EXPECT_EQ(g.nonStrikerBatsmanIndex, 2);
    EXPECT_EQ(g.strikerBatsmanIndex, 1);
    EXPECT_EQ(g.TeamWicketsByAI, 1u);
}

TEST_F(Scoring, ConsecutiveBoundaryCountsAndAchievements) {
    Constants::IS_BOWLING_MODE = false;
    newInnings(60, 200);
    std::vector<MatchAchievement> unlocked;
    auto sub = EventsHandler::OnAchievementEvent().subscribe([&](MatchAchievement a) {
        if (a != MatchAchievement::RUNS_1000 && a != MatchAchievement::RUNS_5000) unlocked.push_back(a);
    });
    play({{E::SIX}, {E::SIX}, {E::FOUR}, {E::SIX}});
    EXPECT_EQ(events->sixcount, 1) << "a four resets the six count";
    EXPECT_EQ(events->fourcount, 1) << "a six between fours keeps the four count";
    play({{E::SIX}, {E::SIX}});
    EXPECT_EQ(unlocked,
              (std::vector<MatchAchievement>{MatchAchievement::FIRST_SIX, MatchAchievement::THREE_SIXES_IN_A_ROW}));
}
