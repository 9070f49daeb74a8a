/*
 * Checks the tables that play out overs without a batsman at the controls. Hand-made rows fix how
 * a strength difference becomes a run rate and a number of wickets, and how one ball is drawn from
 * bowling and batting weights. The shipped file is then tested for coverage and for the right
 * trend, and edited copies of it must be refused by the loader.
 */
#include "match/batting/over_simulation.h"

#include "match/bowling/bowler_data_scriptable.h"
#include "platform/core/random.h"
#include "platform/scene/content_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace match;

namespace {

OverSimulationTables shipped() {
    return OverSimulationTables::load(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" /
                                      "over_simulation.json");
}

} // namespace

TEST(OverSimulation, RunRateWicketsAndWicketsToLoseFollowTheStrengthDifference) {
    OverSimulationTables t;
    // The run rate is 7 for even sides, halfway between 5 and 9, and reaches the ends at a
    // difference of 500 either way. 250 gives 7 + 2 * 0.5 = 8, and 800 is held at 9.
    t._TeamDataOverAutoPlayContainer_RunRate_List.push_back({"", 20, 9, 5});
    t._TeamDataOverAutoPlayContainer_Wickets_List.push_back({"", 20, 3, 8});
    t._WicketLose_AutoPlayContainer_List.push_back({"", 20, {{"", 0, 19, {{"", 0, 9, 1, 3}}}}});
    struct Case {
        float pp, runRate;
    } rates[] = {{0, 7}, {250, 8}, {800, 9}, {-500, 5}};
    for (const auto& c : rates) EXPECT_FLOAT_EQ(t.GetFinaRunRate(c.pp, 20), c.runRate) << c.pp;
    EXPECT_EQ(t.GetFinaWicket(0, 20), 6); // 5.5 rounds to the even 6
    // A stronger side loses fewer wickets: 5.5 - 2.5 * 100 / 500 = 5.
    EXPECT_EQ(t.GetFinaWicket(100, 20), 5);
    // This span is 1000 rather than 500. An even contest gives 2, the middle of 1 to 3, and 1500
    // gives 2 - 1.5 = 0.5 before rounding.
    struct Lose {
        float pp;
        int wickets;
    } loses[] = {{0, 2}, {1000, 1}, {-1000, 3}, {1500, 0}}; // 1500 is not clamped: 0.5 rounds to 0
    for (const auto& c : loses) EXPECT_EQ(t.GetFinalWicketToLose(20, 5, 4, c.pp), c.wickets) << c.pp;
    // No row: 0 instead of a crash.
    EXPECT_EQ(t.GetFinaRunRate(0, 7), 0);
    // Over 30 lies outside the only over band, 0 to 19, so there is no row to read.
    EXPECT_EQ(t.GetFinalWicketToLose(20, 30, 4, 0), 0);
}

TEST(OverSimulation, ABallIsAWideWhenTheBowlingDrawSaysSo) {
    OverSimulationTables t;
    t._BatsmanAutoPlay_Over_ContainerList.push_back({"", 10, {{"", GameEvents::FOUR, 100, 100}}});
    // The bowling draw outranks the batting one: batting can only give FOUR here, yet the ball is
    // a wide.
    t._BowlerAutoPlayContainerList = {{"wide", false, 100, 100}, {"valid", true, 0, 0}};
    mq::Random random(3);
    EXPECT_EQ(t.GetSimulatedBall(500, 500, 10, random), GameEvents::WIDE);
    // The weights move with the ratings between their two ends, so wides stay between 2 and 10 in
    // 100. Halfway, at 6, about 24 of the 400 balls would be wides, which leaves room on both
    // sides of the limits below.
    t._BowlerAutoPlayContainerList = {{"valid", true, 90, 98}, {"wide", false, 10, 2}};
    // Batting weights short of 100: a draw past them gives the first row.
    t._BatsmanAutoPlay_Over_ContainerList[0]._BatsmanAutoPlayContainerList = {{"", GameEvents::SIX, 0, 0},
                                                                              {"", GameEvents::ONE, 0, 0}};
    std::map<GameEvents, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[t.GetSimulatedBall(500, 500, 10, random)];
    EXPECT_GT(seen[GameEvents::SIX], 300);
    EXPECT_GT(seen[GameEvents::WIDE], 10);
    EXPECT_EQ(seen[GameEvents::ONE], 0);
}

TEST(OverSimulation, ShippedTablesCoverEveryMatchLengthOverAndWicket) {
    const auto t = shipped();
    mq::Random random(11);
    for (int overs : kMatchLengths) {
        EXPECT_GT(t.GetFinaRunRate(500, overs), t.GetFinaRunRate(-500, overs)) << overs;
        EXPECT_LT(t.GetFinaWicket(500, overs), t.GetFinaWicket(-500, overs)) << overs;
        for (int over = 0; over < overs; ++over)
            for (int down = 0; down < 10; ++down) {
                // Overs count from 0. The result may not exceed the wickets still standing: with 8
                // down, at most 2 can fall.
                const int lose = t.GetFinalWicketToLose(overs, over, down, 0);
                EXPECT_GE(lose, 0);
                EXPECT_LE(lose, 10 - down) << overs << " " << over << " " << down;
            }
        // Over many balls a stronger side scores faster.
        auto runs = [&](float batting) {
            int total = 0;
            for (int i = 0; i < 600; ++i) {
                const auto e = t.GetSimulatedBall(batting, 500, overs, random);
                // Only runs off the bat count. Wides and wickets add 0 but still use up one of the
                // 600 balls.
                total += e == GameEvents::ONE     ? 1
                         : e == GameEvents::TWO   ? 2
                         : e == GameEvents::THREE ? 3
                         : e == GameEvents::FOUR  ? 4
                         : e == GameEvents::SIX   ? 6
                                                  : 0;
            }
            return total;
        };
        // Both totals draw from the same generator, so they do not see the same random numbers.
        // The 600 balls are there to let the difference in strength outweigh the luck.
        EXPECT_GT(runs(1000), runs(0)) << overs;
    }
}

TEST(OverSimulation, AMissingMatchLengthOrUnevenWeightsAreRejected) {
    std::ifstream in(std::filesystem::path(MQ_CONTENT_DIR) / "tables" / "batting" / "over_simulation.json");
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    // Each edit breaks one rule: no row is left for 50 overs, one weight rises by 7 and spoils its
    // sum, and the last wicket band stops at 8 so that 9 down has none.
    struct Case {
        std::string from, to, says;
    } cases[] = {{"\"overs\": 50", "\"overs\": 40", "every match length"},
                 {"\"OUT_CAUGHT\": [1, 2]", "\"OUT_CAUGHT\": [1, 9]", "sum to 100"},
                 {"[8, 9]]", "[8, 8]]", "0 to 9 wickets"}};
    for (const auto& c : cases) {
        std::string edited = text;
        // If the text to replace is no longer in the file, find returns npos and replace throws
        // std::out_of_range. The handler below does not catch that, so a stale case fails instead
        // of passing unnoticed.
        edited.replace(edited.find(c.from), c.from.size(), c.to);
        const auto file = std::filesystem::temp_directory_path() / "over_simulation_edited.json";
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the load.
        std::ofstream(file) << edited;
        try {
            OverSimulationTables::load(file);
            ADD_FAILURE() << c.from;
        } catch (const mq::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
