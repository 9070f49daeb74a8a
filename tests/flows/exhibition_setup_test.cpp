// From the home screen into an exhibition against the computer, as a player goes: the
// match chooser, the sides and overs, the stadium, the fee question, and the match scene;
// offline the same way without a fee or a request.

#include "playtest/driver.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double kStep = 0.25;
/// Game time the login chain, an advert card or a scene load may take, in seconds.
constexpr double kPatience = 15;

bool waitFor(playtest::Driver& driver, const std::function<bool(const playtest::Look&)>& ready) {
    for (double t = 0; t < kPatience; t += kStep) {
        if (ready(driver.look())) return true;
        driver.wait(kStep);
    }
    return false;
}

bool waitForTarget(playtest::Driver& driver, const std::string& name) {
    return waitFor(driver, [&](const playtest::Look& look) {
        return std::any_of(look.targets.begin(), look.targets.end(), [&](const auto& t) { return t.name == name; });
    });
}

bool onScreen(playtest::Driver& driver, const std::string& screen) {
    return waitFor(driver, [&](const playtest::Look& look) { return look.screen == screen; });
}

bool shows(const playtest::Look& look, const std::string& text) {
    return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
}

void tapWhenReady(playtest::Driver& driver, const std::string& name) {
    ASSERT_TRUE(waitForTarget(driver, name)) << "no " << name << " on " << driver.look().screen.value_or("?");
    std::string error;
    ASSERT_TRUE(driver.tap(name, error)) << error;
}

void launchToMenu(playtest::Driver& driver, bool offline) {
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    tapWhenReady(driver, "Ok");
    tapWhenReady(driver, offline ? "Button2" : "TapToContinue");
}

} // namespace

TEST(ExhibitionSetUp, OnlineTheChooserSidesOversStadiumAndFeeLeadIntoTheMatchScene) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    tapWhenReady(driver, "Exhibition");
    tapWhenReady(driver, "Computer");
    ASSERT_TRUE(onScreen(driver, "EXHIBITION_MATCH"));
    ASSERT_TRUE(waitForTarget(driver, "Continue"));

    // Five overs at 150 coins; the sides turn on their carousels.
    auto look = driver.look();
    auto five = std::find_if(look.targets.begin(), look.targets.end(),
                             [](const auto& t) { return t.name == "Over" && t.text.rfind("5", 0) == 0; });
    ASSERT_NE(five, look.targets.end());
    driver.tap({five->x, five->y});
    tapWhenReady(driver, "RightArrow");
    driver.wait(0.5);
    tapWhenReady(driver, "Continue");

    ASSERT_TRUE(onScreen(driver, "STADIUM_SELECTION"));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) {
        return std::find(l.popups.begin(), l.popups.end(), "PopupConfirmBet") != l.popups.end();
    }));
    look = driver.look();
    EXPECT_TRUE(shows(look, "150")) << "the fee of five overs";
    EXPECT_TRUE(shows(look, "Match Fees :"));
    tapWhenReady(driver, "Confirm");
    EXPECT_TRUE(onScreen(driver, "INGAME_HUD"));
}

TEST(ExhibitionSetUp, OfflineTheFreeMatchGoesStraightFromTheStadiumIntoTheMatchScene) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    playtest::Driver driver(options);
    launchToMenu(driver, true);
    ASSERT_TRUE(onScreen(driver, "OFFLINE_MAIN_MENU"));
    tapWhenReady(driver, "Exhibition");
    ASSERT_TRUE(onScreen(driver, "EXHIBITION_MATCH"));
    // Offline the clubs and the paid lengths cannot be chosen.
    tapWhenReady(driver, "Club");
    driver.wait(0.5);
    EXPECT_TRUE(shows(driver.look(), "India"));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "STADIUM_SELECTION"));
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "WANKHEDE"); }))
        << "the offline stadium is chosen";
    tapWhenReady(driver, "Continue");
    EXPECT_TRUE(onScreen(driver, "INGAME_HUD"));
    EXPECT_TRUE(driver.look().popups.empty());
}
