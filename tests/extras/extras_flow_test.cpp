// The EXTRAS tab as a new player uses it: it opens on SETTINGS, a camera or batting control
// chosen there is the one stored for the next match, and the profile shows his name and his
// figures (0 where the boards lack him).

#include "flows/touch_steps.h"
#include "foundation/constants.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

using namespace flow;

TEST(Extras, OpensOnSettingsKeepsTheChoicesAndShowsTheProfile) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Extras");
    ASSERT_TRUE(onScreen(driver, "EXTRAS"));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "Batting control"); }))
        << "the settings tab is the first shown";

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
