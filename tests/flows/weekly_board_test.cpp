// A week of the league as a new player lives it, with windows of two minutes: the league
// button opens the week's board with its prize strips and the player's row, CONTINUE enters
// once and leads to the squad; once the week is over the play tab's button offers its reward,
// which the claim pays once, after which no reward is due. A league match from the board is
// searched at the league's own difficulty; a player outside every block continues and is paid
// nothing.

#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "modes/online/model/matchmaking_reply.h"
#include "platform/core/world.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

using namespace flow;

namespace {

/// Back, as often as it takes, to the home screen.
bool backHome(playtest::Driver& driver) {
    for (int i = 0; i < 4; ++i) {
        if (onScreen(driver, "MAIN_MENU")) return true;
        driver.back();
    }
    return onScreen(driver, "MAIN_MENU");
}

bool showsPrefix(const playtest::Look& look, const std::string& prefix) {
    return std::any_of(look.texts.begin(), look.texts.end(), [&](const auto& t) { return t.rfind(prefix, 0) == 0; });
}

} // namespace

TEST(WeeklyBoard, TheLeagueWeekEntersOnceAndItsRewardIsClaimedOnce) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.competitionMinutes = 2;
    options.pictures = false;
    playtest::Driver driver(options);
    launchToMenu(driver, false);
    claimTheDailyReward(driver);

    tapWhenReady(driver, "League");
    ASSERT_TRUE(onScreen(driver, "LEADERBOARD_LEAGUE_WEEKLY"));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "Finish 1-3 To Win"); }));
    playtest::Look board = driver.look();
    EXPECT_TRUE(shows(board, "#")) << "not entered yet: the player's own row at the end";
    EXPECT_TRUE(showsPrefix(board, "TIME LEFT - "));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "MY_SQUAD")) << "entering leads on to the squad";

    ASSERT_TRUE(backHome(driver));
    tapWhenReady(driver, "League");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "41") && !shows(l, "#"); }))
        << "entered: the player is ranked on the board";
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "MY_SQUAD")) << "entered already: straight on";
    ASSERT_TRUE(backHome(driver));

    // The week ends; the play tab (not home) offers its reward.
    driver.wait(130);
    tapWhenReady(driver, "Play");
    ASSERT_TRUE(onScreen(driver, "PLAY"));
    ASSERT_TRUE(
        waitFor(driver, [](const playtest::Look& l) { return shows(l, "Claim Reward") || shows(l, "CLAIM REWARD"); }))
        << [&] {
               std::string all;
               for (const auto& t : driver.look().texts) all += t + " | ";
               return all;
           }();
    // A new account holds 2500 coins and 25 cash after its first daily reward.
    ASSERT_TRUE(shows(driver.look(), "2500"));
    tapWhenReady(driver, "League");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupRewardClaim"); }));
    tapWhenReady(driver, "Claim");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    driver.wait(1);
    EXPECT_TRUE(shows(driver.look(), "3100") && shows(driver.look(), "30"))
        << "41st of the week: the block of places 26-50 pays 600 coins and 5 cash";

    // Paid: the league's id is cleared, so no reward is due and the ended week's button goes.
    driver.wait(1);
    EXPECT_FALSE(hasTarget(driver.look(), "League"));
}

TEST(WeeklyBoard, ALeagueMatchIsSearchedAtTheLeaguesOwnDifficulty) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.pictures = false;
    playtest::Driver driver(options);
    launchToMenu(driver, false);
    claimTheDailyReward(driver);

    tapWhenReady(driver, "League");
    ASSERT_TRUE(onScreen(driver, "LEADERBOARD_LEAGUE_WEEKLY"));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "MY_SQUAD"));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "STADIUM_SELECTION"));
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.screen == "MATCHMAKING"; }));

    // A new squad's points lie in the ladder's middle band: its first league match is of medium
    // difficulty, whatever a wager left behind.
    const auto* data = mq::World::current().findComponent<model::Container>(true);
    ASSERT_TRUE(data && data->opponentResponse && data->opponentResponse->challenge);
    EXPECT_GT(data->user->squadpoints, 4.0f);
    EXPECT_LE(data->user->squadpoints, 7.0f);
    EXPECT_EQ(data->opponentResponse->challenge->difficulty, 1);
    EXPECT_EQ(PlayerPrefsPlus::GetInt("LEAGUEDIFFICULTYCOUNT", -1), 1) << "kept for the next match";
}

// A player whom a hundred others passed in the week: the claim shows no prize and CONTINUE,
// which sends the claim with no block, pays nothing and releases the player from the week.
TEST(WeeklyBoard, APlayerOutsideEveryBlockContinuesAndIsPaidNothing) {
    constexpr std::int64_t kWindow = 600;
    playtest::probeScreensAndPopups();
    const ScratchFolder scratch("outside");
    playtest::LaunchOptions options;
    options.data = (scratch.path / "game").string();
    options.pictures = false;
    // A minute into a week, which the game's calendar follows.
    options.now += 60;
    ScratchBackend backend(scratch.path / "backend", options.now, std::nullopt, kWindow);
    ASSERT_NO_FATAL_FAILURE(backend.start());
    options.server = backend.baseUrl();
    std::string week;
    {
        playtest::Driver driver(options);
        launchToMenu(driver, false);
        claimTheDailyReward(driver);
        tapWhenReady(driver, "League");
        ASSERT_TRUE(onScreen(driver, "LEADERBOARD_LEAGUE_WEEKLY"));
        tapWhenReady(driver, "Continue");
        ASSERT_TRUE(onScreen(driver, "MY_SQUAD"));
        driver.quit();
    }
    backend.stop();
    auto stored = [&] {
        return storedRecord(backend.database(), "SELECT record FROM users WHERE id NOT LIKE 'filler-%'");
    };
    const nlohmann::json before = stored();
    week = before.value("leagueid", "");
    ASSERT_FALSE(week.empty()) << "entered the week";
    {
        // A hundred and ten players ahead of the player in that week.
        server::Database db(backend.database());
        for (int i = 0; i < 110; ++i) {
            const std::string id = "filler-" + std::to_string(i);
            server::Statement user(db, "INSERT INTO users (id, gid, password_hash, record) VALUES (?, ?, 'x', ?)");
            user.bind(id).bind("g-" + id).bind(nlohmann::json({{"id", id}, {"username", "Filler " + id}}).dump()).run();
            server::Statement entry(db, "INSERT INTO weekly_entries (competition, window_id, user_id, points, seq) "
                                        "VALUES ('league', ?, ?, 99, ?)");
            entry.bind(week).bind(id).bind(std::int64_t{1000 + i}).run();
        }
    }
    backend.now += kWindow;
    options.now += kWindow;
    ASSERT_NO_FATAL_FAILURE(backend.start());

    playtest::Driver driver(options);
    ASSERT_NO_FATAL_FAILURE(relaunchToMenu(driver));
    driver.wait(2);
    if (popupOpen(driver.look(), "PopupDailyReward")) claimTheDailyReward(driver);
    tapWhenReady(driver, "Play");
    ASSERT_TRUE(onScreen(driver, "PLAY"));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return shows(l, "CLAIM REWARD"); }));
    tapWhenReady(driver, "League");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupRewardClaim"); }));
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return hasTarget(l, "Claim"); }));
    const playtest::Look look = driver.look();
    const auto claim = std::find_if(look.targets.begin(), look.targets.end(),
                                    [](const playtest::Target& t) { return t.name == "Claim"; });
    ASSERT_NE(claim, look.targets.end());
    EXPECT_EQ(claim->text, "CONTINUE");
    tapWhenReady(driver, "Claim");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    driver.wait(1);
    driver.quit();
    backend.stop();
    const nlohmann::json after = stored();
    EXPECT_EQ(after["coins"], before["coins"]) << "nothing paid";
    EXPECT_EQ(after["cash"], before["cash"]);
    EXPECT_TRUE(!after.contains("leagueid") || after["leagueid"].is_null() || after["leagueid"] == "")
        << "released from the week";
}
