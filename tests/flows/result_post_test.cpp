// An online exhibition whose backend goes away before the result is sent: the player who
// hurries on from the result screen cannot leave the result behind unseen. He is told that
// the server cannot be reached, and once it is back his retry lands the result.

#include "foundation/constants.h"
#include "platform/device/analytics.h"
#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr std::uint64_t kSeed = 5;
/// Game time to play a two-over exhibition to its last scoreboard, in seconds.
constexpr double kPatience = 1500;
/// Game time that the player keeps trying to leave the result screen, in seconds.
constexpr double kHurry = 30;
constexpr double kFrame = 1.0 / 60;

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct ResultPost : flow::GameOnBackend {
    ResultPost() : GameOnBackend(kSeed) {}
};

} // namespace

TEST_F(ResultPost, AResultLeftWhileTheBackendIsGoneIsOfferedAgainAndLandsOnceItIsBack) {
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    bool chasing = false;
    bot.onBall = [&](const playtest::BallRecord& ball) { chasing = chasing || ball.innings == 2; };
    // The match's last scoreboard: the result screen, and its post, come next.
    ASSERT_TRUE(bot.play(kPatience, [&] { return chasing && has(bot.lastLook().popups, "PopupScoreBoard"); }))
        << bot.stallReport("stall");
    ASSERT_TRUE(chasing);
    backend.stop();
    ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "EXHIBITION_RESULT"; }))
        << bot.stallReport("stall");

    // A wager played earlier left its outcome behind, the opposite of this match's.
    const bool won = flow::shows(driver.look(), "YOU WON");
    Constants::WAGER_MATCH_WON = !won;

    // The player taps Continue at every chance: he stays until he is told the result did not go.
    bool told = false;
    for (double t = 0; t < kHurry && !told; t += kFrame) {
        const playtest::Look look = driver.look();
        ASSERT_EQ(look.screen, "EXHIBITION_RESULT") << "the result screen was left while its result was unsent";
        told = has(look.popups, "ConnectionPopupScript");
        if (!told) {
            std::string ignored; // input is off while the result is being sent
            driver.tap("Continue", ignored);
            driver.wait(kFrame);
        }
    }
    ASSERT_TRUE(told) << "no message that the result could not be sent";

    // The backend is back on its address: RETRY sends the result, and its rewards arrive.
    ASSERT_NO_FATAL_FAILURE(backend.start());
    flow::tapWhenReady(driver, "Button1");
    bool rewarded = false;
    for (double t = 0; t < kHurry && !rewarded; t += kFrame) {
        driver.wait(kFrame);
        const playtest::Look look = driver.look();
        for (const auto& text : look.texts) rewarded = rewarded || text.rfind("Total Reward Earned ", 0) == 0;
    }
    EXPECT_TRUE(rewarded) << "the retried result brought no rewards";
    const auto& events = mq::Analytics::recent();
    const auto reported = std::find_if(events.rbegin(), events.rend(),
                                       [](const mq::AnalyticsEvent& e) { return e.name == "ExhibitionResult"; });
    ASSERT_NE(reported, events.rend()) << "the result was not reported";
    const auto outcome = std::find_if(reported->parameters.begin(), reported->parameters.end(),
                                      [](const auto& p) { return p.first == "MatchResult "; });
    ASSERT_NE(outcome, reported->parameters.end());
    EXPECT_EQ(outcome->second, won ? "WIN" : "LOSE") << "the report holds this match's outcome";
    EXPECT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return !has(l.popups, "ConnectionPopupScript"); }))
        << "the connection message stays with the backend back";
    flow::tapWhenReady(driver, "Continue");
    EXPECT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
    driver.quit();
}
