// A quick match from the home screen against another player's squad, played through the
// game: the face-off shows the opponent, the chase is played to its result, the result is
// posted once and lands in the opponent's recent results, and no stake is taken or paid.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/online/screens/match_making.h"
#include "online/model/result_models.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <regex>

using nlohmann::json;

namespace {
constexpr std::uint64_t kSeed = 3;
/// Game time to play a chase of up to three overs to its result, in seconds.
constexpr double kPatience = 900;

/// The results credited against every squad a search can find: the seeded players and the
/// one account beside them.
std::size_t creditedResults(int port, const std::string& rivalId) {
    httplib::Client http("127.0.0.1", port);
    auto login =
        http.Put("/user/login", json({{"id", rivalId}, {"password", "rival-pass-1"}}).dump(), "application/json");
    EXPECT_TRUE(login && login->status == 200) << "the rival's login";
    if (!login || login->status != 200) return 0;
    const std::string token = login->get_header_value("X-Auth-Token");
    std::vector<std::string> squads{rivalId};
    for (int i = 1; i <= 40; ++i) squads.push_back((i < 10 ? "seed-0" : "seed-") + std::to_string(i));
    std::size_t results = 0;
    for (const auto& id : squads) {
        auto recent = http.Get("/fetch_recent/" + id, {{"X-Auth-Token", token}});
        EXPECT_TRUE(recent && recent->status == 200) << id;
        if (recent && recent->status == 200) results += json::parse(recent->body).size();
    }
    return results;
}

/// Another account beside the seeded players, whose token reads the recent results.
std::string signUpRival(int port) {
    httplib::Client http("127.0.0.1", port);
    const json rival = {{"gid", "rival"}, {"username", "Harbour Rangers"}, {"password", "rival-pass-1"}};
    auto res = http.Post("/user/Signup", rival.dump(), "application/json");
    return res && res->status == 200 ? json::parse(res->body)["id"].get<std::string>() : std::string();
}

/// Launches into the home screen; the first-run language screen shows only on a first launch.
void launchHome(playtest::Driver& driver) {
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::hasTarget(l, "Ok") || flow::hasTarget(l, "TapToContinue");
    }));
    if (flow::hasTarget(driver.look(), "Ok")) flow::tapWhenReady(driver, "Ok");
    flow::tapWhenReady(driver, "TapToContinue");
}

/// From the home screen through a quick match's face-off and confirmation into the chase.
void startQuickMatch(playtest::Driver& driver) {
    launchHome(driver);
    flow::claimTheDailyReward(driver);
    ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
    flow::tapWhenReady(driver, "QuickMatch");
    ASSERT_NO_FATAL_FAILURE(flow::confirmTheFaceOff(driver));
    ASSERT_TRUE(flow::onScreen(driver, "INGAME_HUD"));
    EXPECT_FALSE(Constants::IS_BOWLING_MODE) << "the player bats the chase";
}

/// The bot plays the chase on to the result screen.
void playTheChase(playtest::Driver& driver) {
    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "WAGER_RESULT"; }))
        << bot.stallReport("stall");
}

struct Wager : flow::GameOnBackend {
    Wager() : GameOnBackend(kSeed) { options.pictures = false; }
};
} // namespace

TEST_F(Wager, AQuickMatchFromHomePlaysTheChaseAgainstAnotherSquadAndPostsItOnce) {
    const std::string rivalId = signUpRival(backend.port());
    ASSERT_FALSE(rivalId.empty());

    playtest::Driver driver(options);
    flow::launchToMenu(driver, false);
    flow::claimTheDailyReward(driver);
    ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
    flow::tapWhenReady(driver, "QuickMatch");
    ASSERT_TRUE(flow::onScreen(driver, "MATCHMAKING"));
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::shows(l, "TARGET"); }))
        << "the face-off shows the chase";
    // The opponent's account date reads as a day, a month and a year, and his squad is rated.
    const auto& texts = driver.look().texts;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return std::regex_match(t, std::regex("[0-9]{1,2} [A-Z]{3} [0-9]{4}"));
    })) << "PLAYING SINCE shows a date";
    const auto* faceOff = mq::World::current().findComponent<UIScreenMatchMaking>(true);
    ASSERT_NE(faceOff, nullptr);
    EXPECT_GT(faceOff->TeamRating, 0.0f);
    EXPECT_LE(faceOff->TeamRating, 5.0f);
    flow::tapWhenReady(driver, "Start");
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
    flow::tapWhenReady(driver, "Confirm");

    ASSERT_NO_FATAL_FAILURE(playTheChase(driver));
    ASSERT_TRUE(flow::waitForTarget(driver, "Continue"));
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::shows(l, "YOU WON") || flow::shows(l, "YOU LOST");
    })) << "the result was credited and shown";

    // One result, against the squad that was found: it shows in that squad's recent results.
    EXPECT_EQ(creditedResults(backend.port(), rivalId), 1u);
}

TEST_F(Wager, AResultRefusedWhileTheBackendIsGoneIsRetriedAndCreditedOnce) {
    const int port = backend.port();
    const std::string rivalId = signUpRival(port);
    ASSERT_FALSE(rivalId.empty());

    playtest::Driver driver(options);
    startQuickMatch(driver);
    // The stake is paid; the backend goes away for the chase.
    backend.stop();
    ASSERT_NO_FATAL_FAILURE(playTheChase(driver));
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript");
    })) << "the player is told that the result did not go";

    ASSERT_NO_FATAL_FAILURE(backend.start());
    flow::tapWhenReady(driver, "Button1");
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::shows(l, "YOU WON") || flow::shows(l, "YOU LOST");
    })) << "the retried result was credited and shown";
    EXPECT_EQ(creditedResults(port, rivalId), 1u);
    driver.quit();

    // The kept result was struck off: the next start sends nothing again.
    playtest::Driver again(options);
    launchHome(again);
    ASSERT_TRUE(flow::onScreen(again, "MAIN_MENU"));
    EXPECT_EQ(creditedResults(port, rivalId), 1u);
}

TEST_F(Wager, AResultLeftByAStopIsSentAtTheNextStartAndCreditedOnce) {
    const int port = backend.port();
    const std::string rivalId = signUpRival(port);
    {
        playtest::Driver driver(options);
        startQuickMatch(driver);
        backend.stop();
        ASSERT_NO_FATAL_FAILURE(playTheChase(driver));
        ASSERT_TRUE(
            flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
        // The game stops here, its result unsent.
    }
    ASSERT_NO_FATAL_FAILURE(backend.start());
    EXPECT_EQ(creditedResults(port, rivalId), 0u);
    for (int start = 0; start < 2; ++start) {
        playtest::Driver driver(options);
        launchHome(driver);
        ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
        driver.wait(2);
        EXPECT_EQ(creditedResults(port, rivalId), 1u) << "start " << start;
        driver.quit();
    }
}

TEST_F(Wager, ABetPlacedOnTheWagerTileIsChargedOnceAndItsPrizeStaysAfterARestart) {
    const auto coinsOf = [](const playtest::Look& look) {
        // The menu bar's coin chip: the number that follows the TR and superbat figures.
        for (std::size_t i = 0; i + 3 < look.texts.size(); ++i)
            if (look.texts[i] == "TR") return std::stoi(look.texts[i + 3]);
        return -1;
    };
    int before = -1, after = -1, reward = 0;
    bool won = false;
    {
        playtest::Driver driver(options);
        launchHome(driver);
        ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
        if (flow::popupOpen(driver.look(), "PopupDailyReward")) flow::claimTheDailyReward(driver);
        before = coinsOf(driver.look());
        flow::tapWhenReady(driver, "Play");
        flow::tapWhenReady(driver, "MatchTypes");
        // The play tab has a wager banner of its own, which leads through the squad: wait for the tiles.
        ASSERT_TRUE(flow::onScreen(driver, "MAIN_MATCH_SELECTION"));
        flow::tapWhenReady(driver, "Wager");
        ASSERT_TRUE(flow::onScreen(driver, "STADIUM_SELECTION"));
        flow::tapWhenReady(driver, "Continue");
        // The free ground's video plays first; then the bets.
        ASSERT_TRUE(
            flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupWagerSystem"); }));
        const auto look = driver.look();
        const auto rookie = std::find_if(look.targets.begin(), look.targets.end(),
                                         [](const playtest::Target& t) { return t.text == "100"; });
        ASSERT_NE(rookie, look.targets.end()) << "the 100-coin bet";
        driver.tap({rookie->x, rookie->y});
        ASSERT_NO_FATAL_FAILURE(flow::confirmTheFaceOff(driver));
        ASSERT_NO_FATAL_FAILURE(playTheChase(driver));
        ASSERT_TRUE(flow::waitFor(
            driver, [](const playtest::Look& l) { return flow::shows(l, "YOU WON") || flow::shows(l, "YOU LOST"); }));
        const auto result = driver.look();
        won = flow::shows(result, "YOU WON");
        const auto batting = std::find(result.texts.begin(), result.texts.end(), "Batting performance");
        ASSERT_NE(batting, result.texts.end());
        ASSERT_NE(batting + 1, result.texts.end());
        reward = std::stoi(*(batting + 1));
        flow::tapWhenReady(driver, "Continue");
        ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
        after = coinsOf(driver.look());
        driver.quit();
    }
    // 100 staked; the batting reward, and on a win the easy chase's bonus of 150 and the prize of 190.
    EXPECT_EQ(after, before - 100 + reward + (won ? 150 + 190 : 0));
    playtest::Driver again(options);
    launchHome(again);
    ASSERT_TRUE(flow::onScreen(again, "MAIN_MENU"));
    EXPECT_EQ(coinsOf(again.look()), after) << "the backend holds what the screen showed";
}

// The doubling on the result screen: a video watched to its end pays the match's reward once
// more, and only once; with no video to show, the notice says so and pays nothing.
TEST_F(Wager, TheDoublingVideoPaysTheRewardOnceMoreAndNoVideoPaysNothing) {
    for (const bool video : {true, false}) {
        SCOPED_TRACE(video ? "a video to show" : "no video to show");
        options.data = (scratch.path / (video ? "video" : "none")).string();
        playtest::Driver driver(options);
        ASSERT_NO_FATAL_FAILURE(startQuickMatch(driver));
        mq::Adverts::script().rewardedAvailable = video;
        ASSERT_NO_FATAL_FAILURE(playTheChase(driver));
        ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
            return flow::shows(l, "YOU WON") || flow::shows(l, "YOU LOST");
        })) << "the result was credited and shown";
        ASSERT_TRUE(data().challengeModeResultResponse);
        const auto& reward = *data().challengeModeResultResponse;
        const int coins = data().user->coins;

        flow::tapWhenReady(driver, "Double");
        if (video) {
            ASSERT_TRUE(flow::waitFor(driver, [](const auto&) { return mq::Adverts::houseCard() != nullptr; }));
            ASSERT_TRUE(flow::waitFor(driver, [](const auto&) { return mq::Adverts::houseCard() == nullptr; }));
            const int doubled = coins + reward.battingPerformanceReward + reward.betWinAmount + reward.winBonus;
            EXPECT_TRUE(flow::waitFor(driver, [&](const auto&) { return data().user->coins == doubled; }))
                << "the backend's reply pays the doubling";
            std::string ignored; // the button takes no more taps once it has paid
            driver.tap("Double", ignored);
            driver.wait(1);
            EXPECT_EQ(mq::Adverts::houseCard(), nullptr) << "a second video for one doubling";
            EXPECT_EQ(data().user->coins,
                      coins + reward.battingPerformanceReward + reward.betWinAmount + reward.winBonus)
                << "doubled once";
        } else {
            ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "NoAdPopup"); }))
                << "the notice that there is no video";
            EXPECT_EQ(data().user->coins, coins);
            flow::tapWhenReady(driver, "Ok");
            EXPECT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
        }
        driver.quit();
    }
}

// A doubling whose claim finds the backend gone, left for the offline menu, is not lost: the
// backend pays it once the game is online again, once.
TEST_F(Wager, ADoublingLeftUnpaidForTheOfflineMenuIsPaidOnceOnlineAgain) {
    playtest::Driver driver(options);
    ASSERT_NO_FATAL_FAILURE(startQuickMatch(driver));
    mq::Adverts::script().rewardedAvailable = true;
    ASSERT_NO_FATAL_FAILURE(playTheChase(driver));
    ASSERT_TRUE(flow::waitFor(
        driver, [](const playtest::Look& l) { return flow::shows(l, "YOU WON") || flow::shows(l, "YOU LOST"); }));
    ASSERT_TRUE(data().challengeModeResultResponse);
    const auto& reward = *data().challengeModeResultResponse;
    const int doubled = reward.battingPerformanceReward + reward.betWinAmount + reward.winBonus;
    const int coins = data().user->coins;

    backend.stop();
    flow::tapWhenReady(driver, "Double");
    ASSERT_TRUE(flow::waitFor(driver, [](const auto&) { return mq::Adverts::houseCard() != nullptr; }));
    ASSERT_TRUE(flow::waitFor(driver, [](const auto&) { return mq::Adverts::houseCard() == nullptr; }));
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript") && flow::shows(l, Constants::serverConnectionError);
    }));
    EXPECT_EQ(data().user->coins, coins) << "nothing is paid before the backend has it";
    flow::tapWhenReady(driver, "Button2"); // play offline
    ASSERT_TRUE(flow::onScreen(driver, "OFFLINE_MAIN_MENU"));

    backend.start();
    flow::tapWhenReady(driver, "GoOnline");
    ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
    EXPECT_TRUE(flow::waitFor(driver, [&](const auto&) { return data().user->coins == coins + doubled; }))
        << "the doubling the video earned is paid";
    driver.quit();

    playtest::Driver again(options);
    launchHome(again);
    ASSERT_TRUE(flow::onScreen(again, "MAIN_MENU"));
    again.wait(2);
    EXPECT_EQ(data().user->coins, coins + doubled) << "paid once";
}
