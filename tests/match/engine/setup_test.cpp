// The set-up of the score mode's open innings and of a cup-event match.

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
