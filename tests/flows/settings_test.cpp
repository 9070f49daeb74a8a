// The settings popup as a player uses it: a new graphics quality takes a moment to apply, during
// which nothing takes a touch; once it is applied, one tap on OK closes the popup.

#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <string>

using namespace flow;

TEST(Settings, WhileAGraphicsQualityAppliesNothingTakesATouchThenOneTapOnOkCloses) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Settings");
    tapWhenReady(driver, "Graphics");
    tapWhenReady(driver, "Medium");
    driver.wait(0.5);
    std::string error;
    EXPECT_FALSE(hasTarget(driver.look(), "Ok")) << "the quality is being applied";
    EXPECT_FALSE(driver.tap("Ok", error));
    tapWhenReady(driver, "Ok");
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); })) << "one tap on OK closes it";
}
