// The EXTRAS tab as a new player uses it: it opens on SETTINGS, a camera or batting control
// chosen there is the one stored for the next match, and the profile shows his name and his
// figures (0 where the boards lack him); the match history of a new player lists nothing, and
// its hints come once, the back key waiting for them; the statistics open the games service's
// views; and a finished score window's reward is claimed once from the match types' score tile.

#include "flows/touch_steps.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "platform/core/world.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

using namespace flow;

// Plays the game's menus by touch through a Driver: each test launches to the main menu, claims
// the daily reward, taps named targets and then polls the driver's look until a text, target or
// popup appears or goes. Assertions stop a test where later taps depend on the screen;
// expectations let it go on. Outcomes are read from the screen except for the control settings,
// which come from Constants, and the coins, which come from the user in the current world.
TEST(Extras, OpensOnSettingsKeepsTheChoicesAndShowsTheProfile) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Extras");
    ASSERT_TRUE(onScreen(driver, "EXTRAS"));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "Batting control"); }))
        << "the settings tab is the first shown";

    // The two choices are stored separately: picking SWIPE must leave PRO in place, and BOWLER
    // below then replaces PRO.
    tapWhenReady(driver, "PRO");
    tapWhenReady(driver, "SWIPE");
    driver.wait(0.2);
    EXPECT_EQ(Constants::GetCurrentControlModeType(), Constants::ControlModeType::PRO);
    EXPECT_EQ(Constants::GetCurrentGamePlayControlModeType(), Constants::GameplayControlType::SWIPE);
    tapWhenReady(driver, "BOWLER");
    driver.wait(0.2);
    EXPECT_EQ(Constants::GetCurrentControlModeType(), Constants::ControlModeType::BOWLER);

    tapWhenReady(driver, "Profile");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "LEAGUES WON"); }));
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "LEAGUE RUNS") && l.popups.empty(); }));
    tapWhenReady(driver, "Next");
    driver.wait(1.2);
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "STARS EARNED"); }));
}

// The hints swallow the back key, so the first visit must page through them before it can leave.
// The second visit goes the same way again and proves that having seen them outlasts the screen.
TEST(MatchHistory, ANewPlayerSeesNoMatchesAndTheHintsOnceWhileTheBackKeyWaits) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Play");
    ASSERT_TRUE(onScreen(driver, "PLAY"));
    tapWhenReady(driver, "History");
    ASSERT_TRUE(onScreen(driver, "MATCH_HISTORY"));
    const std::string none = "No matches yet. Play a wager against another squad and it shows here.";
    ASSERT_TRUE(waitFor(driver, [&](const playtest::Look& l) { return shows(l, none) && hasTarget(l, "Hints"); }))
        << "the list arrives and the hints come";
    driver.back();
    driver.wait(0.5);
    EXPECT_EQ(driver.look().screen, "MATCH_HISTORY") << "the back key waits for the hints";
    // One tap for each hint page; the wait that follows shows that no fourth page is left.
    for (int page = 0; page < 3; ++page) tapWhenReady(driver, "Hints");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return !hasTarget(l, "Hints"); }));
    tapWhenReady(driver, "PlayedAgainstMe");
    EXPECT_TRUE(waitFor(driver, [&](const playtest::Look& l) { return shows(l, none); }));
    // From the history, back leads to the main menu and not to PLAY, so the second visit starts
    // from Play again.
    driver.back();
    EXPECT_TRUE(onScreen(driver, "MAIN_MENU"));
    driver.wait(1);

    tapWhenReady(driver, "Play");
    ASSERT_TRUE(onScreen(driver, "PLAY"));
    tapWhenReady(driver, "History");
    ASSERT_TRUE(onScreen(driver, "MATCH_HISTORY"));
    // The list text is awaited first: a check for absent hints made before the reply would pass
    // without proving anything.
    ASSERT_TRUE(waitFor(driver, [&](const playtest::Look& l) { return shows(l, none); }));
    driver.wait(0.5);
    EXPECT_FALSE(hasTarget(driver.look(), "Hints")) << "the hints come once";
}

// Opens the two games service views one after the other from the statistics popup. Each must be
// closed and gone before the other is asked for, since a second view does not open while one is
// showing.
TEST(PlayerStats, ThePlayerChipOpensTheStatisticsWithTheSquadAndTheGamesServiceViewsAndTheyClose) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Player");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopUpPlayerStats"); }));
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "NA") && shows(l, "VIEW SQUAD"); }));
    tapWhenReady(driver, "Arrow");
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "VIEW STATS"); }));

    tapWhenReady(driver, "Leaderboards");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) {
        return popupOpen(l, "PopupGamesServiceView") && shows(l, "Matches played") && shows(l, "Team rating");
    })) << "the games service's leaderboards with the player's local bests";
    driver.wait(0.5);
    driver.back();
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return !popupOpen(l, "PopupGamesServiceView"); }));
    tapWhenReady(driver, "Achievements");
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) {
        return popupOpen(l, "PopupGamesServiceView") && shows(l, "Three wickets in a match") && shows(l, "LOCKED");
    }));
    driver.wait(0.5);
    driver.back();
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return !popupOpen(l, "PopupGamesServiceView"); }));
    EXPECT_TRUE(popupOpen(driver.look(), "PopUpPlayerStats")) << "the statistics stay under the view";
    tapWhenReady(driver, "Close");
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
}

// Follows one short competition window from entry to payout. Coins are compared before the claim,
// after it and on a later visit, so a second payment would show as a changed balance.
TEST(MatchTypes, AFinishedScoreWindowsClaimOnTheScoreTileIsPaidOnce) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    // Windows of two minutes are 120 seconds long, so the wait of 130 below outlasts the entered
    // one wherever in it the player joined.
    options.competitionMinutes = 2;
    options.pictures = false;
    playtest::Driver driver(options);
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    // Gives -1 when there is no container or no user, so the check that before is at least 0 tells
    // a missing account from an empty purse.
    const auto coins = [] {
        auto* data = mq::World::current().findComponent<model::Container>(true);
        return data && data->user ? data->user->coins : -1;
    };

    // Entered into this window's score board, through its CONTINUE.
    tapWhenReady(driver, "Play");
    tapWhenReady(driver, "Score");
    ASSERT_TRUE(onScreen(driver, "LEADERBOARD_LEAGUE_WEEKLY"));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "MY_SQUAD"));
    // Presses back at most four times and looks before each press, so it stops on the main menu
    // without leaving it.
    const auto backHome = [&] {
        for (int i = 0; i < 4 && driver.look().screen != "MAIN_MENU"; ++i) {
            driver.back();
            driver.wait(1);
        }
        return onScreen(driver, "MAIN_MENU");
    };
    ASSERT_TRUE(backHome());

    // The window ends; the match types' score tile offers its reward.
    driver.wait(130);
    tapWhenReady(driver, "Play");
    tapWhenReady(driver, "MatchTypes");
    ASSERT_TRUE(onScreen(driver, "MAIN_MATCH_SELECTION"));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "CLAIM REWARD"); }));
    const int before = coins();
    ASSERT_GE(before, 0);
    tapWhenReady(driver, "Score");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupRewardClaim"); }));
    tapWhenReady(driver, "Claim");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    // The popup may close before the balance and the tile have changed, so both are read a second
    // later.
    driver.wait(1);
    const int paid = coins();
    EXPECT_GT(paid, before) << "the reward is paid";
    EXPECT_FALSE(shows(driver.look(), "CLAIM REWARD")) << "and no longer offered";

    // Back on the tile later: the claim is gone and nothing more is paid.
    tapWhenReady(driver, "Back");
    ASSERT_TRUE(onScreen(driver, "PLAY"));
    tapWhenReady(driver, "MatchTypes");
    ASSERT_TRUE(onScreen(driver, "MAIN_MATCH_SELECTION"));
    // Two seconds give a late offer or popup time to appear before its absence is checked.
    driver.wait(2);
    EXPECT_FALSE(shows(driver.look(), "CLAIM REWARD"));
    EXPECT_FALSE(popupOpen(driver.look(), "PopupRewardClaim"));
    EXPECT_EQ(coins(), paid);
}
