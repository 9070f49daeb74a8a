// A running exhibition left on the device, as a returning player meets it: the home screen
// shows its card with the score and what is needed, and its button offers the saved match.

#include "foundation/constants.h"
#include "foundation/save_game_system.h"
#include "modes/online/model/exhibition_match_data.h"
#include "platform/core/reset.h"
#include "platform/storage/data_folder.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

constexpr double kStep = 0.25;
constexpr double kPatience = 20;

/// A 20-over chase against the computer, left after 8 overs of India's reply.
model::ExhibitionMatchData chase() {
    model::ExhibitionMatchData s;
    s.totalOverMatch = 20;
    s.inningIndex = 1;
    s.isCountryType = true;
    s.isPlayerVsComputer = true;
    s._MatchstadiumName = SceneName::Wankhede_Night;
    s._Match_STADIUM_TIME = StadiumTime::NIGHT;
    s.exhibitionChallangeData.ourCountryType = ExhibitionCountry::India;
    s.exhibitionChallangeData.oppCountryType = ExhibitionCountry::Australia;
    InningData first, second;
    first.TeamRuns = 150;
    first.TeamWickets = 6;
    first.isBowlingMode = true;
    second.TeamRuns = 40;
    second.TeamWickets = 2;
    second.RemainingBalls = 72;
    second.TotalChallengeRuns = 150;
    s.innings = {first, second};
    return s;
}

struct HomeSavedMatch : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("mq_home_saved_" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(folder);
        mq::resetProcessState();
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(folder, error)) << error;
        ASSERT_TRUE(SaveGameSystem::SaveGame(chase(), Constants::EXHIBITION_MATCH_DATA_FILE));
    }
    void TearDown() override { fs::remove_all(folder); }

    static bool until(playtest::Driver& driver, const std::function<bool(const playtest::Look&)>& ready) {
        for (double t = 0; t < kPatience; t += kStep) {
            if (ready(driver.look())) return true;
            driver.wait(kStep);
        }
        return false;
    }
    static bool shows(const playtest::Look& look, const std::string& text) {
        return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
    }
    static void tap(playtest::Driver& driver, const std::string& name) {
        ASSERT_TRUE(until(driver,
                          [&](const playtest::Look& l) {
                              return std::any_of(l.targets.begin(), l.targets.end(),
                                                 [&](const auto& t) { return t.name == name; });
                          }))
            << "no " << name;
        std::string error;
        ASSERT_TRUE(driver.tap(name, error)) << error;
    }
};

} // namespace

TEST_F(HomeSavedMatch, TheCardShowsTheChaseAndLeadsToTheSavedMatch) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.data = folder.string();
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    tap(driver, "Ok");
    tap(driver, "TapToContinue");
    ASSERT_TRUE(until(driver, [](const playtest::Look& l) {
        return std::find(l.popups.begin(), l.popups.end(), "PopupDailyReward") != l.popups.end();
    }));
    tap(driver, "Button");
    tap(driver, "Collect");

    ASSERT_TRUE(until(driver, [](const playtest::Look& l) { return shows(l, "IND 40/2 (8.0)"); }));
    auto look = driver.look();
    EXPECT_EQ(look.screen, "MAIN_MENU");
    EXPECT_TRUE(shows(look, "AUS 150/6 (20.0)"));
    EXPECT_TRUE(shows(look, "India need 111 runs in 72 balls to win the match"));
    EXPECT_TRUE(shows(look, "20 Overs"));

    tap(driver, "SavedMatchContinue");
    ASSERT_TRUE(until(driver, [](const playtest::Look& l) {
        return std::find(l.popups.begin(), l.popups.end(), "PopupExhibitionMatchConflict") != l.popups.end();
    }));
    EXPECT_TRUE(shows(driver.look(), "India innings (You) : 40/2 (8.0)"));

    // Its close button leaves it with nothing chosen: home again, the match still saved.
    tap(driver, "Close");
    ASSERT_TRUE(until(driver, [](const playtest::Look& l) {
        return std::find(l.popups.begin(), l.popups.end(), "PopupExhibitionMatchConflict") == l.popups.end();
    }));
    look = driver.look();
    EXPECT_EQ(look.screen, "MAIN_MENU");
    EXPECT_TRUE(shows(look, "IND 40/2 (8.0)"));
}
