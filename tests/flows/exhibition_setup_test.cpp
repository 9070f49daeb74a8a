// From the home screen into an exhibition against the computer, as a player goes: the
// match chooser, the sides and overs, the stadium, the fee question, and the match scene;
// offline the same way without a fee or a request; against a player's squad the stadium
// screen offers the overs inside its settings panel.

#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"
#include "ui/menus/stadium_selection.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

using namespace flow;

TEST(ExhibitionSetUp, OnlineTheChooserSidesOversStadiumAndFeeLeadIntoTheMatchScene) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    claimTheDailyReward(driver);
    // A new account's 2000 coins and the first day's 500, in the menu bar.
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "2500"); }));
    // A finger on the tile's picture of the ground, where the saved-match panel stands when
    // a match is saved.
    ASSERT_TRUE(waitForTarget(driver, "Exhibition"));
    driver.tap({380, 200});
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

TEST(ExhibitionSetUp, AgainstAPlayersSquadEveryOverChoiceStandsInsideTheStadiumsSettings) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    ASSERT_TRUE(waitForTarget(driver, "Exhibition"));
    driver.tap({380, 200});
    tapWhenReady(driver, "Player");
    tapWhenReady(driver, "Random");
    ASSERT_TRUE(onScreen(driver, "MY_SQUAD"));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "STADIUM_SELECTION"));
    ASSERT_TRUE(waitForTarget(driver, "Over"));

    const auto* screen = mq::World::current().findComponent<UIScreenStadiumSelection>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->overParentPanel && screen->overTabParent && screen->overTabParent->parent());
    const mq::Rect settings = mq::rectOf(*screen->overTabParent->parent()).worldRect();
    const auto options = screen->overParentPanel->children();
    ASSERT_EQ(options.size(), 5u) << "2, 5, 10, 20 and 50 overs";
    for (auto* option : options) {
        const mq::Rect r = mq::rectOf(*option).worldRect();
        EXPECT_GE(r.x, settings.x) << option->name();
        EXPECT_LE(r.x + r.width, settings.x + settings.width) << option->name();
    }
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
    // Offline the clubs and the paid lengths cannot be chosen: the club tab says why.
    tapWhenReady(driver, "Club");
    driver.wait(0.5);
    EXPECT_TRUE(shows(driver.look(), "India"));
    EXPECT_TRUE(shows(driver.look(), "Club sides need a connection: go online to play with a club."));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "STADIUM_SELECTION"));
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "WANKHEDE"); }))
        << "the offline stadium is chosen";
    tapWhenReady(driver, "Continue");
    EXPECT_TRUE(onScreen(driver, "INGAME_HUD"));
    EXPECT_TRUE(driver.look().popups.empty());
}

TEST(ExhibitionSetUp, TheBotTurnsTheCarouselsToTheSidesItIsAskedFor) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    // Neither side is the set-up's own, and ours lies further round its carousel than theirs.
    playtest::BotPlan plan{2, "medium"};
    plan.side = "Nepal";
    plan.opponent = "Pakistan";
    playtest::Bot bot(driver, playtest::Skill::Average, 1, plan);
    std::optional<playtest::ExhibitionSides> shown;
    const bool noStall = bot.play(300, [&] {
        if (auto sides = playtest::readExhibitionSides()) shown = sides;
        return bot.lastLook().screen == "STADIUM_SELECTION";
    });
    ASSERT_TRUE(noStall) << bot.stallReport("stall");
    ASSERT_TRUE(shown) << "the set-up was never seen";
    EXPECT_EQ(shown->ours, "Nepal");
    EXPECT_EQ(shown->theirs, "Pakistan");
}

TEST(DailyReward, TheClaimedCoinsAreThereAfterARestartAndTheSameDayOffersNoSecondReward) {
    playtest::probeScreensAndPopups();
    const auto folder = std::filesystem::temp_directory_path() / ("mq_daily_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    playtest::LaunchOptions options;
    options.data = folder.string();
    {
        playtest::Driver driver(options);
        launchToMenu(driver, false);
        ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
        claimTheDailyReward(driver);
        EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "2500"); }));
    }
    {
        playtest::Driver driver(options);
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        tapWhenReady(driver, "TapToContinue");
        ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
        driver.wait(2);
        const auto look = driver.look();
        EXPECT_FALSE(popupOpen(look, "PopupDailyReward")) << "the same day's reward was taken";
        EXPECT_TRUE(shows(look, "2500")) << "the backend kept the claimed coins";
    }
    std::filesystem::remove_all(folder);
}
