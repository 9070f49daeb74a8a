// The start-up as a player goes through it on a first run: the language screen with the
// permission explainer, the start-up screen, then the menu scene, online through the
// login chain and "tap to continue", offline through "PLAY OFFLINE".

#include "playtest/driver.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

namespace {

/// Game time the login chain may take, in seconds.
constexpr double kLoginSeconds = 10;
constexpr double kStep = 0.25;

bool waitForTarget(playtest::Driver& driver, const std::string& name, double seconds) {
    for (double t = 0; t < seconds; t += kStep) {
        for (const auto& target : driver.look().targets)
            if (target.name == name) return true;
        driver.wait(kStep);
    }
    return false;
}

/// The first run asks about the location before anything else.
void answerTheExplainer(playtest::Driver& driver) {
    driver.wait(0.5);
    auto look = driver.look();
    EXPECT_EQ(look.screen, "LANGUAGE");
    ASSERT_EQ(look.popups, std::vector<std::string>{"PopupPermissionHandle"});
    std::string error;
    ASSERT_TRUE(driver.tap("Ok", error)) << error;
    driver.wait(0.5);
}

} // namespace

TEST(StartUp, OnlineTheLoginChainEndsInTapToContinueWhichOpensTheMainMenu) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    answerTheExplainer(driver);
    EXPECT_EQ(driver.look().screen, "SERVER_LOADING");
    ASSERT_TRUE(waitForTarget(driver, "TapToContinue", kLoginSeconds));
    EXPECT_TRUE(driver.look().popups.empty());
    ASSERT_TRUE(driver.tap("TapToContinue", error)) << error;
    driver.wait(3);
    EXPECT_EQ(driver.look().screen, "MAIN_MENU");
}

TEST(StartUp, OfflineTheConnectionPopupOffersPlayOfflineWhichOpensTheOfflineMenu) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    answerTheExplainer(driver);
    auto look = driver.look();
    ASSERT_EQ(look.popups, std::vector<std::string>{"ConnectionPopupScript"});
    // Retrying without a connection and the back key both leave the popup where it is.
    ASSERT_TRUE(driver.tap("Button1", error)) << error;
    driver.back();
    driver.wait(0.5);
    EXPECT_EQ(driver.look().popups.size(), 1u);

    ASSERT_TRUE(driver.tap("Button2", error)) << error;
    driver.wait(3);
    look = driver.look();
    EXPECT_EQ(look.screen, "OFFLINE_MAIN_MENU");
    EXPECT_TRUE(look.popups.empty());
}
