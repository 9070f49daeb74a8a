// The leaderboards as a new player finds them: home's button shows the seeded players' runs
// with trophies for the first three and the player's own row after them; the bar's icon pages
// through the general, league and score boards.

#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace flow;

namespace {

int countText(const playtest::Look& look, const std::string& text) {
    return static_cast<int>(std::count(look.texts.begin(), look.texts.end(), text));
}

} // namespace

TEST(Leaderboards, HomeShowsTheSeededRunsWithTheNewPlayersOwnRowAndTheIconPagesTheBoards) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Leaderboard");
    ASSERT_TRUE(onScreen(driver, "LEADERBOARD_GRIDVIEWLIST_GLOBAL"));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "LeaderboardNoticePopup"); }))
        << "the one-time notice";
    tapWhenReady(driver, "Ok");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty() && shows(l, "20"); }));
    playtest::Look runs = driver.look();
    EXPECT_TRUE(shows(runs, "1") && shows(runs, "2") && shows(runs, "3"));
    EXPECT_EQ(countText(runs, "100+"), 1) << "a player with no runs is not among them: one row of his own";
    EXPECT_TRUE(shows(runs, "RUNS"));

    // The bar's icon: general, then league, then score.
    tapWhenReady(driver, "Leaderboard");
    ASSERT_TRUE(onScreen(driver, "LEADERBOARD_GRIDVIEWLIST_LEAGUE"));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "UNRANKED"); }))
        << "absent from the total runs: UNRANKED after the first twenty";
    EXPECT_TRUE(shows(driver.look(), "N/A"));
    tapWhenReady(driver, "Next");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "LEAGUE WON"); }));
    tapWhenReady(driver, "Next");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "HIGH SCORE") && shows(l, "1"); }));
    EXPECT_FALSE(hasTarget(driver.look(), "Next")) << "the score board is the last page";
    tapWhenReady(driver, "Previous");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "LEAGUE WON"); }));
}

// The exhibition chooser closed with its ✕ leaves no section behind: the board's title path
// names home and the board alone.
TEST(Leaderboards, AChooserClosedUnchosenLeavesNoSectionInTheTitlePath) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Exhibition");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupMatchChoose"); }));
    tapWhenReady(driver, "Close");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    tapWhenReady(driver, "Leaderboard");
    ASSERT_TRUE(onScreen(driver, "LEADERBOARD_GRIDVIEWLIST_GLOBAL"));
    driver.wait(0.5);
    const playtest::Look board = driver.look();
    EXPECT_TRUE(shows(board, "HOME"));
    EXPECT_FALSE(shows(board, "EXHIBITION"));
}
