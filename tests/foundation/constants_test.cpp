// Start values, the reset of the process-wide state, display names and small helpers.
#include "foundation/constants.h"
#include "foundation/game_utils.h"
#include "platform/core/reset.h"

#include <gtest/gtest.h>

// Checks the process-wide constants and the stateless helpers against fixed values. The state is
// shared by every test in the process, so the first test resets it before reading start values,
// then dirties two fields and resets again to prove that the reset restores them. The other tests
// are tables of inputs and results, with out-of-range inputs among them.
TEST(Constants, StartValuesComeBackWithTheReset) {
    mq::resetProcessState();
    EXPECT_EQ(Constants::CURR_GAME_MODE, GameMode::WAGER_MATCH);
    EXPECT_TRUE(Constants::IS_BOWLING_MODE);
    EXPECT_EQ(Constants::stadiumName, SceneName::LORDS_BAKE);
    EXPECT_EQ(Constants::PITCH_TYPE, PitchType::GREEN);
    Constants::CURR_GAME_MODE = GameMode::LEAGUE;
    Constants::INNING_INDEX = 1;
    mq::resetProcessState();
    EXPECT_EQ(Constants::CURR_GAME_MODE, GameMode::WAGER_MATCH);
    EXPECT_EQ(Constants::INNING_INDEX, 0);
}

TEST(Constants, NamesAndTheirFallbacks) {
    struct Case {
        std::string got, want;
    };
    // Numbers outside a table do not fail: tier 6 and league 9 fall back to the first name, while
    // an unknown stadium or time gives an empty text. Nine balls read as one over of six and three
    // more, "1.3".
    const std::vector<Case> cases = {
        {Constants::GetTierName(0), "C"},
        {Constants::GetTierName(4), "L"},
        {Constants::GetTierName(6), "C"},
        {Constants::GetScorePremiumLeagueName(0), "Delhi"},
        {Constants::GetScorePremiumLeagueName(6), "Banaglore"},
        {Constants::GetScorePremiumLeagueName(9), "Delhi"},
        {Constants::GetExhibitionCountryName(16), "Papua New Guinea"},
        {Constants::GetExhibitionCountryName(25), "Holland"},
        {Constants::GetExhibitionclubName(8), "Chennai"},
        {Constants::GetStadiumName(3), ""},
        {Constants::GetStadiumName(static_cast<int>(SceneName::CHINNASWAMY_RAIN)), "BANGLORE"},
        {Constants::GetStadiumName(static_cast<int>(SceneName::Generic_Day)), ""},
        {Constants::GetStringFromBowlerType(5), "Wicket Keeper"},
        {Constants::GetTime(2), ""},
        {utils::GameUtils::GetOverText(120, 120), "0.0"},
        {utils::GameUtils::GetOverTextByBall(9), "1.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(Constants::ParseTeam(1), 6);
    EXPECT_EQ(Constants::ParseTeam(0), 0);
    EXPECT_EQ(Constants::ParseTeam(8), 0);
    // The second and third arguments bound an arc that may run through 360: from 300 to 30 it
    // holds 350 and 10 but not 100. The end itself belongs to the arc, as 30 does in 10 to 30.
    EXPECT_TRUE(Constants::IsAngleAvailabe(350, 300, 30));
    EXPECT_TRUE(Constants::IsAngleAvailabe(10, 300, 30));
    EXPECT_FALSE(Constants::IsAngleAvailabe(100, 300, 30));
    EXPECT_TRUE(Constants::IsAngleAvailabe(30, 10, 30));
}

TEST(GameUtils, RangesEasingAndThePasswordAlphabet) {
    EXPECT_FLOAT_EQ(utils::GameUtils::ConvertRange(0, 3, 0, 1, 3), 1);
    EXPECT_FLOAT_EQ(utils::GameUtils::ConvertRange(0, 3, 0, 1, 6), 2) << "no clamping";
    EXPECT_FLOAT_EQ(Easing::GetLerpPercentage(0.5f, static_cast<int>(EasingType::EaseInOutQuadratic)), 0.5f);
    // An easing number that is not known gives 0, not the linear value.
    EXPECT_EQ(Easing::GetLerpPercentage(0.5f, 13), 0);
    EXPECT_FALSE(utils::GameUtils::IsItChristmas(0));
    // The output is random, hence the many rounds. The upper length is exclusive, so 8 and 12 give
    // 8 to 11 characters, yet a limit of 1 still yields one character, a letter from a to y.
    for (int i = 0; i < 200; ++i) {
        std::string one = utils::GameUtils::generateRandomString(i % 2, 1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_TRUE(one[0] >= 'a' && one[0] <= 'y') << one;
        std::string longer = utils::GameUtils::generateRandomString(8, 12);
        EXPECT_TRUE(longer.size() >= 8 && longer.size() < 12);
        for (char c : longer) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    }
}
