// A running exhibition left on the device, as a returning player meets it: the home screen
// shows its card with the score and what is needed, and its button offers the saved match.

#include "foundation/constants.h"
#include "foundation/save_game_system.h"
#include "modes/online/model/exhibition_match_data.h"
#include "platform/core/reset.h"
#include "platform/storage/data_folder.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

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

/// The chase saved in the game's data before its first launch.
struct HomeSavedMatch : flow::ScratchGame {
    void SetUp() override {
        ScratchGame::SetUp();
        mq::resetProcessState();
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(options.data, error)) << error;
        ASSERT_TRUE(SaveGameSystem::SaveGame(chase(), Constants::EXHIBITION_MATCH_DATA_FILE));
    }
};

} // namespace

TEST_F(HomeSavedMatch, TheCardShowsTheChaseAndLeadsToTheSavedMatch) {
    playtest::Driver driver(options);
    ASSERT_NO_FATAL_FAILURE(flow::launchToMenu(driver, false));
    ASSERT_NO_FATAL_FAILURE(flow::claimTheDailyReward(driver));

    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::shows(l, "IND 40/2 (8.0)"); }));
    auto look = driver.look();
    EXPECT_EQ(look.screen, "MAIN_MENU");
    EXPECT_TRUE(flow::shows(look, "AUS 150/6 (20.0)"));
    EXPECT_TRUE(flow::shows(look, "India need 111 runs in 72 balls to win the match"));
    EXPECT_TRUE(flow::shows(look, "20 Overs"));

    flow::tapWhenReady(driver, "SavedMatchContinue");
    ASSERT_TRUE(flow::waitFor(
        driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupExhibitionMatchConflict"); }));
    EXPECT_TRUE(flow::shows(driver.look(), "India innings (You) : 40/2 (8.0)"));

    // Its close button leaves it with nothing chosen: home again, the match still saved.
    flow::tapWhenReady(driver, "Close");
    ASSERT_TRUE(flow::waitFor(
        driver, [](const playtest::Look& l) { return !flow::popupOpen(l, "PopupExhibitionMatchConflict"); }));
    look = driver.look();
    EXPECT_EQ(look.screen, "MAIN_MENU");
    EXPECT_TRUE(flow::shows(look, "IND 40/2 (8.0)"));
}
