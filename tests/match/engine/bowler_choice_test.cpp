#include "match_fixture.h"

#include <set>

namespace {
/// A short line-up: only three cards may bowl, the rest bat (one of them keeps wicket).
std::vector<model::CardRef> fewBowlers() {
    auto deck = side("Opp");
    deck[5]->cardtype = static_cast<int>(Constants::PlayingType::BATSMAN);
    deck[6]->cardtype = static_cast<int>(Constants::PlayingType::BATSMAN);
    return deck;
}
} // namespace

using BowlerChoice = MatchFixture;

TEST(BowlerTable, EveryOverOfEveryLengthAndPitchNamesAllFiveTypes) {
    auto table = AIBowlerSelectionDataContainer::load(MQ_CONTENT_DIR);
    ASSERT_TRUE(table);
    const std::vector<std::pair<int, int>> lengths = {{2, 1}, {5, 1}, {10, 2}, {20, 4}, {50, 10}};
    for (auto [overs, quota] : lengths) {
        const BowlerData* entry = table->find(overs);
        ASSERT_TRUE(entry) << overs;
        EXPECT_EQ(entry->bowlingQuota, quota);
        ASSERT_EQ(entry->dataByPitch.size(), 3u);
        for (const auto& pitch : entry->dataByPitch) {
            ASSERT_EQ(static_cast<int>(pitch.prorietyByOver.size()), overs);
            for (const auto& over : pitch.prorietyByOver) {
                std::set<BowlerType> named(over.priorietyList_1.begin(), over.priorietyList_1.end());
                named.insert(over.priorietyList_2.begin(), over.priorietyList_2.end());
                EXPECT_EQ(named.size(), 5u) << overs << " overs, " << pitch.pitchName << ", " << over.overName;
                EXPECT_FALSE(named.count(BowlerType::WK));
            }
        }
    }
}

TEST(BowlerTable, WrongParametersAreReportedAndRejected) {
    EXPECT_FALSE(AIBowlerSelectionDataContainer::expand("{ \"lengths\": [", "t.json"));
    EXPECT_FALSE(AIBowlerSelectionDataContainer::expand(
        R"({"lengths":[{"overs":2,"quota":1}],"pitches":[{"pitch":"GREEN","opening":["FAST"],"middle":["WK"],"closing":["FAST"]}]})",
        "t.json"));
    EXPECT_FALSE(AIBowlerSelectionDataContainer::expand(
        R"({"lengths":[{"overs":2,"quota":1}],"pitches":[{"pitch":"WET","opening":["FAST"],"middle":["FAST"],"closing":["FAST"]}]})",
        "t.json"));
}

// The best-rated fresh bowler of the preferred types bowls; next over the rotation
// keeps him off, and nobody bowls two overs running.
TEST_F(BowlerChoice, TheBestFreshBowlerOfThePreferredTypesBowls) {
    Gamedata& g = newInnings(60, 100);
    std::vector<int> bowlers{g.oppBowlerIndex};
    for (int over = 1; over < 10; ++over) {
        events->UpdateAIBowlercardIndex();
        g.bowler().bowlingQuota += 1;
        EXPECT_NE(g.oppBowlerIndex, bowlers.back()) << "over " << over;
        bowlers.push_back(g.oppBowlerIndex);
    }
    EXPECT_EQ(bowlers[1], 9) << "85 opened; the 80 of the same type follows";
    EXPECT_EQ(bowlers[2], 5) << "then the medium-fast all-rounder";
}

// An exhibition of five overs with a quota of one each and only three bowlers: the
// rotation is cleared once it has been round, and the fallback puts on batsmen who
// still have their over, never one who has bowled his.
TEST_F(BowlerChoice, AnExhibitionNeverGoesBeyondTheQuota) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Gamedata& g = newInnings(30, 0);
    g.exhibitionChallengeData->oppDeck = fewBowlers();
    events->UpdateBowlerList(events->FieldingDeck());
    ASSERT_EQ(g.bowlerList, (std::vector<int>{8, 9, 10}));
    std::vector<int> bowlers{g.oppBowlerIndex};
    for (int over = 1; over < 5; ++over) {
        g.RemainingBalls = 30 - over * 6;
        events->UpdateAIBowlercardIndex();
        g.bowler().bowlingQuota += 1;
        bowlers.push_back(g.oppBowlerIndex);
    }
    EXPECT_EQ(bowlers, (std::vector<int>{8, 9, 10, 7, 6}));
    for (const auto& record : g.bowlerContainerList) EXPECT_LE(record.bowlingQuota, 1) << record.cardIndex;
}

// A rotation longer than the bowler list (a fallback bowler counts in it) is cleared too.
TEST_F(BowlerChoice, ARotationPastItsLengthIsCleared) {
    Gamedata& g = newInnings(60, 100);
    g.onFieldBowlerList = {8, 7, 9, 5, 6, 10};
    g.oppBowlerIndex = 10;
    events->UpdateAIBowlercardIndex();
    EXPECT_EQ(g.oppBowlerIndex, 8);
    EXPECT_EQ(g.onFieldBowlerList, (std::vector<int>{8}));
}

TEST_F(BowlerChoice, AnOverBeyondTheTableTakesItsLastRow) {
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Gamedata& g = newInnings(30, 0);
    g.OVER_ID = 5;
    g.RemainingBalls = -12; // as far past the table's five overs as a rain-shortened count can put it
    events->UpdateAIBowlercardIndex();
    EXPECT_EQ(g.oppBowlerIndex, 9);
}
