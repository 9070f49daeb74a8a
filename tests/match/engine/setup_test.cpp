// The set-up of the score mode's open innings and of a cup-event match, and the
// exhibition's player of the match.

#include "match/engine/match_actions.h"
#include "match_fixture.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/score_mode_data.h"

namespace {

class SetupTest : public MatchFixture {};

TEST_F(SetupTest, ScoreModeOpensWithTheChosenPairAndEndsOnlyAtTheFirstWicket) {
    Constants::CURR_GAME_MODE = GameMode::Score;
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
    container->_ScoreModeDataContainer = std::make_shared<model::ScoreModeDataContainer>();
    container->_ScoreModeDataContainer->_BatsmanCard = side("Score");
    container->scoreModeStrikerIndex = 3;
    container->scoreModeNonStrikerIndex = 7;
    container->opponentResponse->challenge.emplace();
    container->opponentResponse->challenge->runs = 40;
    container->opponentResponse->challenge->balls = 30;

    events->FakeStart();
    const Gamedata& g = *controller->_GameData;
    EXPECT_EQ(g.userDeckList.front()->name, "Score0");
    EXPECT_EQ(g.TotalChallengeRuns, 99999);
    EXPECT_EQ(g.RemainingBalls, 99999);
    EXPECT_EQ(events->challengeData->wickets, 1);
    EXPECT_EQ(g.strikerBatsmanIndex, 3);
    EXPECT_EQ(g.nonStrikerBatsmanIndex, 7);
    EXPECT_TRUE(g.batsmanContainerList.at(3).isOnField);
    EXPECT_TRUE(g.batsmanContainerList.at(7).isOnField);
    EXPECT_FALSE(g.bowlerList.empty());
}

TEST_F(SetupTest, CupChallengeChasesFromItsFallenWicketsWithTheOpposingBowlers) {
    Constants::CURR_GAME_MODE = GameMode::VAZ;
    Constants::CURR_VAZ_SUB_MODE = VazSubGameMode::T20_CHALLENGE;
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
    container->_VazDataContainer = std::make_shared<model::VAZModeDataContainer>();
    container->_VazDataContainer->_BatsmanCard = side("Cup");
    container->_VazOppDataContaienr = std::make_shared<model::VAZModeDataContainer>();
    // Only the last three of the opposing side bowl; the rest of its list is batsmen.
    auto bowlers = side("Rival");
    for (int i = 0; i < 8; ++i) bowlers[i]->cardtype = static_cast<int>(Constants::PlayingType::BATSMAN);
    container->_VazOppDataContaienr->_BowlerCard = bowlers;
    auto& cup = world.find("match")->addComponent<model::VAZMatchHandler>();
    cup.challenge.emplace();
    cup.challenge->wicketstart = 4;
    container->opponentResponse->challenge.emplace();
    container->opponentResponse->challenge->runs = 36;
    container->opponentResponse->challenge->balls = 24;

    events->FakeStart();
    const Gamedata& g = *controller->_GameData;
    EXPECT_EQ(g.userDeckList.front()->name, "Cup0");
    EXPECT_EQ(g.RemainingScore, 36);
    EXPECT_EQ(g.RemainingBalls, 24);
    EXPECT_EQ(g.strikerBatsmanIndex, 4);
    EXPECT_EQ(g.nonStrikerBatsmanIndex, 5);
    EXPECT_EQ(cup.batsmanIndexes, (std::vector<int>{4, 5}));
    EXPECT_EQ(g.bowlerList, (std::vector<int>{8, 9, 10}));

    // A challenge that claims more wickets down than the side has still leaves a pair to bat.
    cup.batsmanIndexes.clear();
    cup.challenge->wicketstart = 14;
    events->FakeStart();
    EXPECT_EQ(controller->_GameData->nonStrikerBatsmanIndex, 10);
}

} // namespace

namespace {

class ManOfTheMatchTest : public MatchFixture {};

TEST_F(ManOfTheMatchTest, RunsAndTenAWicketOverBothInningsTiesToThePlayerMetFirst) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Gamedata& g = newInnings(120, 0);
    for (auto* deck : {&g.exhibitionChallengeData->myDeck, &g.exhibitionChallengeData->oppDeck})
        for (auto& c : *deck) c->id = *c->name;
    auto& innings = handler->exhibitionMatchData()->innings;
    innings.resize(2);
    for (InningData& i : innings) {
        i.batsmanContainerList.resize(11);
        i.bowlerContainerList.resize(11);
        for (int k = 0; k < 11; ++k) i.batsmanContainerList[k].cardIndex = i.bowlerContainerList[k].cardIndex = k;
    }
    // The user bats first: his batsman 1 makes 45 and the computer's bowler 8 takes two.
    innings[0].batsmanContainerList[1].run = 45;
    innings[0].bowlerContainerList[8].wickets = 2;
    // Then the computer bats: its batsman 2 also makes 45, the user's bowler 9 takes one.
    innings[1].isBowlingMode = true;
    innings[1].batsmanContainerList[2].run = 45;
    innings[1].bowlerContainerList[9].wickets = 1;
    Constants::IS_BOWLING_MODE = true;

    ActionGameDecision decision;
    decision.SetManOfTheMatchContiner(*controller);
    EXPECT_EQ(decision._ManOfTheMatchContainer._MOMCard->name, "User1");
    EXPECT_TRUE(decision._ManOfTheMatchContainer._IsUserPlayer);
    EXPECT_TRUE(Constants::IS_BOWLING_MODE);

    // Thirty with the bat on top of his two wickets makes the computer's bowler the pick.
    innings[1].batsmanContainerList[8].run = 30;
    decision.SetManOfTheMatchContiner(*controller);
    EXPECT_EQ(decision._ManOfTheMatchContainer._MOMCard->name, "Opp8");
    EXPECT_FALSE(decision._ManOfTheMatchContainer._IsUserPlayer);
    EXPECT_FALSE(Constants::IS_BOWLING_MODE);
    decision.ChangeMatchWinnigJersey_OnEndMatchWinning();
    EXPECT_TRUE(Constants::IS_BOWLING_MODE);
}

} // namespace
