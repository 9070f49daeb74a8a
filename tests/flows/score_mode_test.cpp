// A score innings played from the weekly board: the entry, the opening pair, the ground, the
// face-off, the innings; its first runs are a new high score that the backend pays a bonus
// for, and the week's board shows them when the player is back on it.

#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {
// Seeds both the game, through the fixture, and the bot that bats the innings.
constexpr std::uint64_t kSeed = 4;
// The most time that the bot gets to reach the result screen, in seconds.
constexpr double kPatience = 900;

struct ScoreMode : flow::ScratchGame {
    // Set before the test body builds its driver from `options`.
    ScoreMode() : ScratchGame(kSeed) { options.pictures = false; }
};
} // namespace

TEST_F(ScoreMode, AnInningsFromTheWeeklyBoardStoresItsHighScoreAndReturnsToTheBoard) {
    playtest::Driver driver(options);
    flow::launchToMenu(driver, false);
    flow::claimTheDailyReward(driver);
    flow::tapWhenReady(driver, "Play");
    flow::tapWhenReady(driver, "Score");
    ASSERT_TRUE(flow::onScreen(driver, "LEADERBOARD_LEAGUE_WEEKLY"));
    flow::tapWhenReady(driver, "Continue");
    ASSERT_TRUE(flow::onScreen(driver, "MY_SQUAD"));
    flow::tapWhenReady(driver, "Continue");
    ASSERT_TRUE(flow::onScreen(driver, "SCORE_MODE"));
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupSelectPlayer"); }))
        << "the opening pair is chosen first";
    // Two rows are picked, one for each opener, before Continue confirms the pair.
    flow::tapWhenReady(driver, "R0");
    flow::tapWhenReady(driver, "R1");
    flow::tapWhenReady(driver, "Continue");
    ASSERT_TRUE(flow::onScreen(driver, "STADIUM_SELECTION"));
    flow::tapWhenReady(driver, "Continue");
    // A fatal failure inside the helper would leave only the helper; the wrapper ends the test
    // before the bot starts on a match that is not there.
    ASSERT_NO_FATAL_FAILURE(flow::confirmTheFaceOff(driver));

    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "RESULT_SCORE_MODE"; }))
        << bot.stallReport("stall");
    // Waits for the bonus line first, so that the look taken next holds a result screen already
    // filled in.
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::shows(l, "High-score bonus"); }));
    // Kept to the end of the test, because `runs` is an iterator into its texts and is read again
    // on the board.
    const auto result = driver.look();
    const auto runs = std::find_if(result.texts.begin(), result.texts.end(),
                                   [](const std::string& t) { return t.ends_with(" Runs"); });
    // Must stay fatal: `runs` is dereferenced below.
    ASSERT_NE(runs, result.texts.end()) << "the innings made runs";
    EXPECT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::shows(l, "A NEW HIGH SCORE!"); }));
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::shows(l, "500"); }))
        << "the backend pays the first innings' high-score bonus";

    flow::tapWhenReady(driver, "Continue");
    ASSERT_TRUE(flow::onScreen(driver, "LEADERBOARD_LEAGUE_WEEKLY"));
    // Cuts the five characters of " Runs" off the end: "57 Runs" leaves "57", the figure to look
    // for on the board.
    const std::string figure = runs->substr(0, runs->size() - std::string(" Runs").size());
    ASSERT_TRUE(flow::waitFor(driver, [&](const playtest::Look& l) { return flow::shows(l, figure); }))
        << "the week's board holds the innings' " << figure << " runs";
    driver.quit();
}
