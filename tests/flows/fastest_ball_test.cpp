// The fastest ball of the bowling tables on the striker's stumps, in the running game: the
// computer bowls every ball of the user's innings at the top pace of its fastest style on the
// stumps, the bot leaves every ball heading for them, and each one that the pad or the bat
// does not stop is bowled: none passes through the stumps between two frames or two steps.

#include "playtest/bot.h"
#include "playtest/bot_verbs.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

namespace {

/// Game speed at the top of the fast style's range.
constexpr float kTopPace = 105;

} // namespace

TEST(FastestBall, EveryOneOnTheStumpsIsBowledInTheRunningGame) {
    int bowled = 0, clearOnes = 0;
    // At 60 frames a second and at 30: the frames' clock never lines up with the playback's steps.
    for (auto [seed, fps] : {std::pair<std::uint64_t, int>{5, 60}, {12, 30}}) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " at " + std::to_string(fps) + " frames a second");
        playtest::probeScreensAndPopups();
        playtest::LaunchOptions options;
        options.offline = true;
        options.seed = seed;
        options.fps = fps;
        playtest::Driver driver(options);
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        playtest::FastestAtTheStumps stumps;
        driver.afterEachFrame([&] { stumps.afterFrame(); });
        playtest::BotPlan plan{2, "medium"};
        plan.padUp = true;
        playtest::Bot bot(driver, playtest::Skill::Average, seed, plan);
        bool home = false;
        bot.onBackHome = [&] { home = true; };
        EXPECT_TRUE(bot.play(1500, [&] { return home; })) << bot.stallReport("stall");
        driver.afterEachFrame({});
        ASSERT_GT(stumps.deliveries().size(), 5u);
        int n = 0;
        for (const auto& d : stumps.deliveries()) {
            SCOPED_TRACE("delivery " + std::to_string(++n));
            EXPECT_FLOAT_EQ(d.speed, kTopPace);
            const bool clear = d.onTheStumps && !d.body && !d.bat;
            EXPECT_TRUE(!clear || d.bowled) << "the ball passed through the stumps";
            bowled += d.bowled;
            clearOnes += clear;
        }
    }
    EXPECT_GE(clearOnes, 5);
    EXPECT_GE(bowled, 5);
}
