// The composition rule of the eleven, on an eleven that just meets it: five who bowl
// and one keeper.
#include "teams/model/playing_eleven.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using P = Constants::PlayingType;
constexpr int kBat = static_cast<int>(P::BATSMAN), kBowl = static_cast<int>(P::BOWLER),
              kAll = static_cast<int>(P::ALLROUNDER), kKeep = static_cast<int>(P::WK);

/// Four batsmen, the keeper, four bowlers and an all-rounder.
constexpr std::array<int, 11> kTight = {kBat, kBat, kBat, kBat, kBat, kKeep, kBowl, kBowl, kBowl, kBowl, kAll};

} // namespace

TEST(PlayingEleven, TheRuleNeedsFiveWhoBowlAndAKeeper) {
    struct Case {
        int position, role;
        bool valid;
    };
    const Case cases[] = {
        {0, kBat, true},  {0, kBowl, true},  {0, kAll, true},  {0, kKeep, true},  // a batsman replaced by anyone
        {5, kBat, false}, {5, kBowl, false}, {5, kAll, false}, {5, kKeep, true},  // the only keeper
        {6, kBat, false}, {6, kKeep, false}, {6, kAll, true},  {10, kBowl, true}, // one of the five who bowl
    };
    EXPECT_TRUE(squad::obeysCompositionRule(kTight));
    for (const Case& c : cases) {
        auto eleven = kTight;
        eleven[c.position] = c.role;
        EXPECT_EQ(squad::obeysCompositionRule(eleven), c.valid) << "position " << c.position << " role " << c.role;
    }
}
