// Whole exhibitions played by the bot, by touch alone, from launch to the result and back
// to the home screen: no stall, and the scorer's figures keep the Laws ball by ball. And
// a short run of random touches among spells of the bot, without a crash or a stall.

#include "bot_match_steps.h"

#include "playtest/bot_verbs.h"

#include <sstream>

TEST(BotMatch, TwoSeededOfflineExhibitionsArePlayedByTouchToTheirResultsAndKeepTheLaws) {
    for (auto [seed, skill] : {std::pair{1ull, playtest::Skill::Average}, std::pair{5ull, playtest::Skill::Average}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        flow::expectTheLaws(flow::playOneMatch(seed, skill));
    }
}

TEST(Monkey, AMinuteOfRandomTouchesAmongSpellsOfTheBotNeitherCrashesNorStalls) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    options.seed = 5;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    std::ostringstream out;
    EXPECT_EQ(playtest::runMonkey(driver, 1, out), 0) << out.str();
    EXPECT_NE(out.str().find("{\"type\":\"monkey\""), std::string::npos) << out.str();
}
