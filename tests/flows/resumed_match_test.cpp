// An online exhibition left in the chase, as a game killed in mid-match leaves it, and
// taken up again from the home screen after a fresh start: it is played to its result,
// which names the match's own sides.

#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSeed = 11;
/// Game time to reach the chase, and to play the resumed match to its result, in seconds.
constexpr double kPatience = 1500;

struct ResumedMatch : flow::ScratchGame {
    ResumedMatch() : ScratchGame(kSeed) {}
};
} // namespace

TEST_F(ResumedMatch, AChaseTakenUpAfterARestartEndsWithTheResultOfItsOwnSides) {
    {
        playtest::Driver driver(options);
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
        bool chasing = false;
        bot.onBall = [&](const playtest::BallRecord& ball) { chasing = chasing || ball.innings == 2; };
        ASSERT_TRUE(bot.play(kPatience, [&] { return chasing; })) << bot.stallReport("stall");
        ASSERT_TRUE(chasing);
    }

    options.seed = kSeed + 1;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    playtest::Bot bot(driver, playtest::Skill::Average, kSeed + 1);
    ASSERT_TRUE(bot.play(kPatience, [&] { return flow::hasTarget(bot.lastLook(), "SavedMatchContinue"); }))
        << bot.stallReport("stall");
    ASSERT_TRUE(driver.tap("SavedMatchContinue", error)) << error;
    ASSERT_TRUE(bot.play(kPatience, [&] { return flow::hasTarget(bot.lastLook(), "Resume"); }))
        << bot.stallReport("stall");
    // The sides as the saved match names them: "India innings (You) : 40/2 (8.0)".
    const playtest::Look offer = driver.look();
    std::string user, computer;
    for (const auto& t : offer.texts) {
        if (const auto at = t.find(" innings (You) : "); at != std::string::npos)
            user = t.substr(0, at);
        else if (const auto at2 = t.find(" innings : "); at2 != std::string::npos)
            computer = t.substr(0, at2);
    }
    ASSERT_FALSE(user.empty() || computer.empty()) << "the offer does not name the sides";
    ASSERT_TRUE(driver.tap("Resume", error)) << error;

    bool result = false;
    ASSERT_TRUE(bot.play(kPatience, [&] { return result = bot.lastLook().screen == "EXHIBITION_RESULT"; }))
        << bot.stallReport("stall");
    ASSERT_TRUE(result);
    const playtest::Look end = driver.look();
    const bool won = std::find(end.texts.begin(), end.texts.end(), "YOU WON") != end.texts.end();
    const bool tie = std::find(end.texts.begin(), end.texts.end(), "TIE") != end.texts.end();
    // A tie has no winner's line; any other result names the winner, and only him.
    int lines = 0;
    for (const auto& t : end.texts)
        if (t.find(" won by ") != std::string::npos) {
            ++lines;
            EXPECT_EQ(t.rfind((won ? user : computer) + " won by ", 0), 0u)
                << t << ", in a match of " << user << " (the user) against " << computer;
        }
    EXPECT_TRUE(tie || lines > 0) << "the result has no winner's line";
    driver.quit();
}
