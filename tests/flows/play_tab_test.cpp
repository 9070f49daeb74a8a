// From the home screen through the PLAY tab into an exhibition, as a player goes: the tab,
// the match types, the chooser and the set-up; the exhibition tile and the nets of the tab
// itself; and the Christmas gift of the home screen.

#include "platform/ui/text/translations.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

using namespace flow;

namespace {

/// Launches online, claims the first day's reward and opens the PLAY tab.
void toThePlayTab(playtest::Driver& driver) {
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Play");
    ASSERT_TRUE(onScreen(driver, "PLAY"));
}

} // namespace

TEST(PlayTab, TheMatchTypesLeadThroughTheChooserIntoTheExhibitionSetUpAndBack) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    toThePlayTab(driver);
    // The week's league and score windows run: their buttons head the tab and lead to the weekly boards.
    EXPECT_TRUE(waitForTarget(driver, "League"));
    auto look = driver.look();
    EXPECT_TRUE(shows(look, "LEAGUE"));
    EXPECT_TRUE(shows(look, "SCORE"));

    tapWhenReady(driver, "MatchTypes");
    ASSERT_TRUE(onScreen(driver, "MAIN_MATCH_SELECTION"));
    driver.wait(1);
    look = driver.look();
    EXPECT_TRUE(std::any_of(look.texts.begin(), look.texts.end(), [](const std::string& t) {
        return t.find("Ends in") != std::string::npos;
    })) << "the score tile counts down its window";
    EXPECT_TRUE(hasTarget(look, "Score")) << "and leads to the weekly board";
    EXPECT_TRUE(hasTarget(driver.look(), "Wager")) << "the wager match is offered";

    // Back to the tab, and in again.
    tapWhenReady(driver, "Back");
    ASSERT_TRUE(onScreen(driver, "PLAY"));
    tapWhenReady(driver, "MatchTypes");
    ASSERT_TRUE(onScreen(driver, "MAIN_MATCH_SELECTION"));

    tapWhenReady(driver, "Exhibition");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupMatchChoose"); }));
    tapWhenReady(driver, "Computer");
    ASSERT_TRUE(onScreen(driver, "EXHIBITION_MATCH"));
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return hasTarget(l, "Continue"); }));
}

TEST(PlayTab, TheExhibitionTileOpensTheChooserAndTheBackKeyReturnsHome) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    toThePlayTab(driver);
    tapWhenReady(driver, "Exhibition");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupMatchChoose"); }));
    driver.back();
    driver.wait(1);
    EXPECT_TRUE(popupOpen(driver.look(), "PopupMatchChoose")) << "the chooser ignores the back key";
    tapWhenReady(driver, "Close");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    driver.back();
    EXPECT_TRUE(onScreen(driver, "MAIN_MENU"));
}

TEST(PlayTab, TheWagerTileLeadsThroughTheSquadToTheGround) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    toThePlayTab(driver);
    tapWhenReady(driver, "Wager");
    ASSERT_TRUE(onScreen(driver, "MY_SQUAD"));
    tapWhenReady(driver, "Continue");
    EXPECT_TRUE(onScreen(driver, "STADIUM_SELECTION"));
}

TEST(PlayTab, TheNetsOpenFromTheTab) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    toThePlayTab(driver);
    tapWhenReady(driver, "NetPractice");
    EXPECT_TRUE(onScreen(driver, "NET_PRACTICE"));
}

TEST(ChristmasGift, InTheSeasonTheGiftIsGivenOnceAndItsButtonGoes) {
    playtest::probeScreensAndPopups();
    const auto folder = std::filesystem::temp_directory_path() / ("mq_christmas_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    playtest::LaunchOptions options;
    options.data = folder.string(); // the driver's calendar starts on New Year's Day
    {
        playtest::Driver driver(options);
        toThePlayTab(driver);
        tapWhenReady(driver, "Home");
        ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
        tapWhenReady(driver, "ChristmasGift");
        tapWhenReady(driver, "Claim");
        // A new account's 2000 coins, the first day's 500 and the gift's 10000.
        EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "12500"); }));
        // The gift panel goes once the server has the new balance, and the button with it.
        EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) {
            return !hasTarget(l, "Claim") && l.popups.empty() && hasTarget(l, "Exhibition") &&
                   !hasTarget(l, "ChristmasGift");
        })) << "the gift is taken";
    }
    {
        playtest::Driver driver(options);
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        tapWhenReady(driver, "TapToContinue");
        ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
        EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "12500"); })) << "the gift is kept";
        EXPECT_FALSE(hasTarget(driver.look(), "ChristmasGift")) << "the gift is given once";
    }
    std::filesystem::remove_all(folder);
}

// The gift panel is no popup of the holder: the back key closes it, as its ✕ does, and does not
// ask to quit the game behind it.
TEST(ChristmasGift, TheBackKeyClosesTheGiftAndAsksNothingElse) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    toThePlayTab(driver);
    tapWhenReady(driver, "Home");
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    tapWhenReady(driver, "ChristmasGift");
    ASSERT_TRUE(waitForTarget(driver, "Claim"));
    driver.back();
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) {
        return !hasTarget(l, "Claim") && l.popups.empty() && hasTarget(l, "ChristmasGift");
    })) << "the gift is closed, still to be taken, and no quit question opened";
}

namespace {

/// The texts of a look that read as English sentences where the language in force has its own words.
std::vector<std::string> englishLeft(const playtest::Look& look) {
    auto& tr = mq::Translations::shared();
    const auto* english = tr.table(mq::Translations::kEnglish);
    const auto* own = tr.table(tr.language());
    std::vector<std::string> left;
    if (!english || !own) return left;
    auto trimmed = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    for (const std::string& text : look.texts) {
        const std::string words = trimmed(text);
        if (words.size() <= 2) continue;
        for (const auto& [key, value] : *english) {
            // A ground's card keeps the name the ground is known by; only the store's shelf names it.
            if (key.starts_with("store_ground_")) continue;
            auto it = own->find(key);
            if (trimmed(value) == words && it != own->end() && it->second != value) {
                left.push_back(look.screen.value_or("?") + ": \"" + words + "\" (" + key + ")");
                break;
            }
        }
    }
    return left;
}

} // namespace

// A language chosen in the settings reaches the screens already built: the home screen's ticker,
// the PLAY tab and the league's way to its ground, whose costs were written before the change.
TEST(LanguageChange, TheMenusBuiltBeforeTheChangeReadInTheNewLanguage) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Settings");
    tapWhenReady(driver, "Language");
    tapWhenReady(driver, "Hindi");
    tapWhenReady(driver, "Ok");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    std::vector<std::string> left = englishLeft(driver.look());
    for (const char* step : {"Play", "League", "Continue", "Continue"}) {
        tapWhenReady(driver, step);
        driver.wait(3);
        for (auto& words : englishLeft(driver.look())) left.push_back(std::move(words));
    }
    EXPECT_EQ(driver.look().screen, "STADIUM_SELECTION");
    // The ground chooser's row writes its names in capitals ("DHARAMSHALA"), as the ground table has them.
    auto& tr = mq::Translations::shared();
    if (const auto* english = tr.table(mq::Translations::kEnglish))
        for (const auto& [key, value] : *english) {
            if (!key.starts_with("venue_") || value.size() <= 2) continue;
            std::string upper = value;
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (const std::string& text : driver.look().texts)
                if (text == upper || text == value) left.push_back("STADIUM_SELECTION: \"" + text + "\" (" + key + ")");
        }
    for (const auto& words : left) ADD_FAILURE() << "English left: " << words;
}

// The exhibition's side carousels, built on a first visit in English, name their sides in the
// language chosen afterwards, the invented sides as the tables' other names are; so do the
// tournaments' tabs.
TEST(LanguageChange, TheSidesAndTournamentsSeenBeforeTheChangeReadInTheNewLanguage) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    claimTheDailyReward(driver);
    auto openSetup = [&] {
        tapWhenReady(driver, "Exhibition");
        tapWhenReady(driver, "Computer");
        ASSERT_TRUE(onScreen(driver, "EXHIBITION_MATCH"));
        driver.wait(2);
    };
    openSetup();
    ASSERT_TRUE(shows(driver.look(), "TEAM RUVANE")) << "the side before India, in English";
    driver.back();
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    tapWhenReady(driver, "Settings");
    tapWhenReady(driver, "Language");
    tapWhenReady(driver, "Hindi");
    tapWhenReady(driver, "Ok");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    openSetup();
    const auto look = driver.look();
    EXPECT_TRUE(shows(look, "टीम रुवाने"));
    for (const auto& words : englishLeft(look)) ADD_FAILURE() << "English left: " << words;
    // The tournaments' tabs, made with the menus, are named in the language in force too.
    driver.back();
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    tapWhenReady(driver, "Tournaments");
    ASSERT_TRUE(onScreen(driver, "TOURNAMENT_SELECT"));
    driver.wait(1);
    const auto tournaments = driver.look();
    EXPECT_TRUE(shows(tournaments, "वर्ल्ड चैंपियनशिप"));
    for (const auto& words : englishLeft(tournaments)) ADD_FAILURE() << "English left: " << words;
}

// Every locked tile of the home screen looks locked (greyed, no tap of its own) and, tapped,
// says that its feature is coming, leaving the player where he is.
TEST(PlayTab, ALockedTileSaysItIsComingWhenTapped) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    claimTheDailyReward(driver);
    const std::string coming = "Coming soon: this is not in the game yet.";
    std::vector<playtest::Target> locks;
    for (const auto& t : driver.look().targets)
        if (t.name == "Locked") locks.push_back(t);
    if (locks.empty()) GTEST_SKIP() << "every mode of the home screen is open";
    for (const auto& lock : locks) {
        driver.wait(4); // the last toast has gone
        ASSERT_FALSE(shows(driver.look(), coming));
        driver.tap({lock.x, lock.y});
        driver.wait(kStep);
        const auto look = driver.look();
        EXPECT_TRUE(shows(look, coming)) << "at " << lock.x << "," << lock.y;
        EXPECT_EQ(look.screen, "MAIN_MENU");
        EXPECT_TRUE(look.popups.empty());
    }
}
