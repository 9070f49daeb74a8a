/*
 * Turns a half-played scorecard into a live match through FakeStart, then bowls balls to find when
 * the chase's objective passes or fails. The fixture fills the container with decks, ids,
 * scorecard and objective; the tests read the resulting Gamedata and ask events for the verdicts.
 * Two ball limits run side by side: the innings' own count in Gamedata and the shorter one of the
 * objective.
 */
#include "match_fixture.h"

#include "modes/events/model/scenario_models.h"

using E = GameEvents;

namespace {
// The scorecard holds its figures as text and the status as a plain int, hence the conversions.
// Each row carries a wicket taker, the not-out ones too, so only the status tells who is out.
model::Player row(const std::string& cardid, int runs, int balls, int fours, ScenarioBatsmanStatus status) {
    model::Player p;
    p.cardid = cardid;
    p.runsscored = std::to_string(runs);
    p.ballsfaced = std::to_string(balls);
    p.fourhit = std::to_string(fours);
    p.sixhit = "0";
    p.batsmanstatus = static_cast<int>(status);
    p.wickettaker1name = "Opp8";
    return p;
}
} // namespace

class Scenario : public MatchFixture {
protected:
    /// The user's side chases 150 and stands at 100 for 2 after 15 overs; it must add
    /// 51 in 30 balls, with two fours on the way.
    void SetUp() override {
        MatchFixture::SetUp();
        Constants::CURR_GAME_MODE = GameMode::SCENARIO;
        Constants::IS_BOWLING_MODE = false;
        container->user = std::make_shared<model::User>();
        container->user->userDeck = side("User");
        for (int i = 0; i < kPlayersInSide; ++i) {
            // Scorecard rows refer to players by these ids. The lone bowler row is "o9", first in
            // its list, yet must land on bowler index 9, so list position cannot stand in for the
            // id.
            container->user->userDeck[i]->id = "u" + std::to_string(i);
            container->opponentResponse->opponent->opponentDeck[i]->id = "o" + std::to_string(i);
        }
        container->opponentResponse->challenge.emplace();
        container->opponentResponse->challenge->wickets = 10;
        auto p = std::make_shared<model::ProgressionChallenge>();
        p->userteam = "Home";
        p->challengetype = static_cast<int>(ScenarioPrimaryChallengeType::Chase);
        p->matchovers = 20;
        auto& card = p->scorecard.emplace();
        card.team1bat.emplace().teamname = "Away";
        card.team1bat->teamruns = "149";
        auto& bat = card.team2bat.emplace();
        bat.teamname = "Home";
        bat.teamruns = "100";
        bat.teamballs = "90";
        bat.teamwickets = "2";
        // The rows agree with the team line: 40 + 35 + 20 + 5 runs make 100, 30 + 40 + 15 + 5
        // balls make 90, and the bowled and caught rows are the two wickets. Keep the sums in step
        // when changing a row.
        bat.players = std::vector<model::Player>{
            row("u0", 40, 30, 4, ScenarioBatsmanStatus::Bowled),
            row("u1", 35, 40, 3, ScenarioBatsmanStatus::NotOutOffStrike),
            row("u2", 20, 15, 2, ScenarioBatsmanStatus::Caught),
            row("u3", 5, 5, 0, ScenarioBatsmanStatus::NotOutOnStrike),
            row("u4", 0, 0, 0, ScenarioBatsmanStatus::DidnotBat),
        };
        model::Player2 bowler;
        bowler.cardid = "o9";
        bowler.oversbowled = "3";
        bowler.runsgiven = "30";
        bowler.wicketstaken = "1";
        card.team2ball.emplace().players = std::vector<model::Player2>{bowler};
        auto& chase = p->battingchallenge.emplace().chase.emplace();
        auto& primary = chase.primarychallenge.emplace();
        primary.title = "Win it";
        // The objective counts from this start: it passes at 100 + 51 = 151 runs and closes at 90
        // + 30 = 120 balls.
        primary.startrun = 100;
        primary.startballs = 90;
        primary.targetruns = 51;
        primary.targetballs = 30;
        model::Secondarychallenge fours;
        fours.title = "Two fours";
        fours.secondarytype = static_cast<int>(ScenarioSecondaryChallengeType::TeamFours);
        fours.numoffour = 2;
        chase.secondarychallenge = std::vector<model::Secondarychallenge>{fours};
        container->progressionChallenge = p;
        controller->_GameData = std::make_shared<Gamedata>();
        // Comes last, since the match is built from what the container holds at this point.
        events->FakeStart();
    }
};

TEST_F(Scenario, TheScorecardBecomesTheMatchSoFar) {
    const Gamedata& g = *controller->_GameData;
    // One more than the 149 of the side that batted first.
    EXPECT_EQ(g.TotalChallengeRuns, 150);
    EXPECT_EQ(g.TotalChallengeBalls, 300) << "a chase always has fifty overs";
    EXPECT_EQ(g.TeamRuns, 100);
    EXPECT_EQ(g.TeamWickets, 2u);
    // 300 balls less the 90 already faced; matchovers = 20 plays no part here.
    EXPECT_EQ(g.RemainingBalls, 210);
    EXPECT_EQ(g.strikerBatsmanIndex, 3);
    EXPECT_EQ(g.nonStrikerBatsmanIndex, 1);
    EXPECT_TRUE(g.batsmanContainerList[0].isout);
    EXPECT_TRUE(g.batsmanContainerList[2].isOutByCatch);
    EXPECT_FALSE(g.batsmanContainerList[4].isOnField) << "he did not bat and may come in";
    // 4 + 3 + 2 fours from the rows, those of dismissed batsmen included.
    EXPECT_EQ(g.numOfFours, 9);
    EXPECT_EQ(g.oppBowlerIndex, 9);
    // Three overs on the card become 18 balls.
    EXPECT_EQ(g.bowlerContainerList[9].balls, 18);
    EXPECT_EQ(events->GetCurrentPrimaryChallenegeText(), "Win it");
    EXPECT_EQ(events->GetCurrentSecondaryChallenegeText(0), "Two fours");
}

TEST_F(Scenario, TheChaseObjectivePassesOrFailsWithinItsBalls) {
    Gamedata& g = *controller->_GameData;
    // Twelve fours bring 48 runs, so 148 in all: three short of 151, though the two fours of the
    // secondary are long since hit.
    play(std::vector<Ball>(12, Ball{E::FOUR}));
    EXPECT_FALSE(events->IsChallenegePass());
    EXPECT_FALSE(events->IsScenario_SceondaryChallengePass(0, false)) << "secondaries count once the primary passes";
    EXPECT_TRUE(events->IsScenario_SceondaryChallengePass(0, true));
    play(Ball{E::FOUR});
    EXPECT_EQ(g.TeamRuns, 152);
    EXPECT_TRUE(events->IsChallenegePass());
    EXPECT_TRUE(events->IsScenario_SceondaryChallengePass(0, false));
    EXPECT_TRUE(g.batsmanContainerList[3].run > 5);
}

TEST_F(Scenario, RunningOutOfTheObjectivesBallsFailsIt) {
    // Singles never reach the target: 129 after 29 balls, 130 after the thirtieth. The failure
    // therefore comes from the ball limit alone, and not one ball early.
    play(std::vector<Ball>(29, Ball{E::ONE}));
    EXPECT_FALSE(events->IsChallenegeFail());
    play(Ball{E::ONE});
    EXPECT_TRUE(events->IsChallenegeFail());
    EXPECT_FALSE(events->IsChallenegePass());
}

TEST_F(Scenario, TheProjectionStopsWhereTheChasesBallsRunOut) {
    const Gamedata& g = *controller->_GameData;
    EXPECT_EQ(events->GetScenarioBallsLeft(), 30) << "the chase has 30 balls, not the 210 of fifty overs";
    EXPECT_EQ(g.GetProjectedRunOver(events->GetScenarioBallsLeft()), 133) << "100 at 6.67 an over, 5 overs more";
    play(std::vector<Ball>(6, Ball{E::ONE}));
    EXPECT_EQ(events->GetScenarioBallsLeft(), 24);
    // Without an argument the projection still runs over the innings' remaining balls, not the
    // objective's 24.
    EXPECT_EQ(g.GetProjectedRun(), g.GetProjectedRunOver(g.RemainingBalls));
}
