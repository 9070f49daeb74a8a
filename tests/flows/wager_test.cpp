// A quick match from the home screen against another player's squad, played through the
// game: the face-off shows the opponent, the chase is played to its result, the result is
// posted once and lands in the opponent's recent results, and no stake is taken or paid.

#include "foundation/constants.h"
#include "modes/online/screens/match_making.h"
#include "platform/core/world.h"
#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "server/backend.h"
#include "touch_steps.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr std::uint64_t kSeed = 3;
/// Game time to play a chase of up to three overs to its result, in seconds.
constexpr double kPatience = 900;

std::unique_ptr<server::Backend> startBackend(const fs::path& folder, int port, double now) {
    server::BackendOptions options{server::Backend::databaseIn(folder), MQ_CONTENT_DIR, port,
                                   [now] { return static_cast<std::int64_t>(now); },
                                   server::Backend::seededRandom(kSeed)};
    auto backend = std::make_unique<server::Backend>(std::move(options));
    std::string error;
    EXPECT_TRUE(backend->start(error)) << error;
    return backend;
}

/// The results credited against every squad a search can find: the seeded players and the
/// one account beside them.
std::size_t creditedResults(int port, const std::string& rivalId) {
    httplib::Client http("127.0.0.1", port);
    auto login =
        http.Put("/user/login", json({{"id", rivalId}, {"password", "rival-pass-1"}}).dump(), "application/json");
    if (!login || login->status != 200) return 0;
    const std::string token = login->get_header_value("X-Auth-Token");
    std::vector<std::string> squads{rivalId};
    for (int i = 1; i <= 40; ++i) squads.push_back((i < 10 ? "seed-0" : "seed-") + std::to_string(i));
    std::size_t results = 0;
    for (const auto& id : squads)
        if (auto recent = http.Get("/fetch_recent/" + id, {{"X-Auth-Token", token}}); recent && recent->status == 200)
            results += json::parse(recent->body).size();
    return results;
}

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
    ASSERT_TRUE(flow::onScreen(driver, "MATCHMAKING"));
    flow::tapWhenReady(driver, "Start");
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
    flow::tapWhenReady(driver, "Confirm");
    ASSERT_TRUE(flow::onScreen(driver, "INGAME_HUD"));
    EXPECT_FALSE(Constants::IS_BOWLING_MODE) << "the player bats the chase";
}
} // namespace

TEST(Wager, AQuickMatchFromHomePlaysTheChaseAgainstAnotherSquadAndPostsItOnce) {
    playtest::probeScreensAndPopups();
    const flow::ScratchFolder scratch(fs::temp_directory_path() / ("mq_wager_" + std::to_string(::getpid())));
    playtest::LaunchOptions options;
    options.data = (scratch.path / "game").string();
    options.seed = kSeed;
    options.pictures = false;
    const double now = options.now;
    server::BackendOptions backendOptions{server::Backend::databaseIn(scratch.path / "backend"), MQ_CONTENT_DIR, 0,
                                          [now] { return static_cast<std::int64_t>(now); },
                                          server::Backend::seededRandom(kSeed)};
    server::Backend backend(std::move(backendOptions));
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    options.server = backend.baseUrl();

    // Another account beside the seeded players, whose token reads the recent results.
    httplib::Client http("127.0.0.1", backend.port());
    const json rival = {{"gid", "rival"}, {"username", "Harbour Rangers"}, {"password", "rival-pass-1"}};
    auto signedUp = http.Post("/user/Signup", rival.dump(), "application/json");
    ASSERT_TRUE(signedUp && signedUp->status == 200);
    const std::string rivalId = json::parse(signedUp->body)["id"];

    playtest::Driver driver(options);
    flow::launchToMenu(driver, false);
    flow::claimTheDailyReward(driver);
    ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
    const auto rivalToken = [&] {
        auto login =
            http.Put("/user/login", json({{"id", rivalId}, {"password", "rival-pass-1"}}).dump(), "application/json");
        return login ? login->get_header_value("X-Auth-Token") : std::string();
    };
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

    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "WAGER_RESULT"; }))
        << bot.stallReport("stall");
    ASSERT_TRUE(flow::waitForTarget(driver, "Continue"));
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::shows(l, "YOU WON") || flow::shows(l, "YOU LOST");
    })) << "the result was credited and shown";

    // One result, against the squad that was found: it shows in that squad's recent results.
    const std::string token = rivalToken();
    std::vector<std::string> squads{rivalId};
    for (int i = 1; i <= 40; ++i) squads.push_back((i < 10 ? "seed-0" : "seed-") + std::to_string(i));
    std::size_t results = 0;
    for (const auto& id : squads) {
        auto recent = http.Get("/fetch_recent/" + id, {{"X-Auth-Token", token}});
        ASSERT_TRUE(recent && recent->status == 200);
        results += json::parse(recent->body).size();
    }
    EXPECT_EQ(results, 1u);
}

TEST(Wager, AResultRefusedWhileTheBackendIsGoneIsRetriedAndCreditedOnce) {
    playtest::probeScreensAndPopups();
    const flow::ScratchFolder scratch(fs::temp_directory_path() / ("mq_wager_retry_" + std::to_string(::getpid())));
    playtest::LaunchOptions options;
    options.data = (scratch.path / "game").string();
    options.seed = kSeed;
    options.pictures = false;
    auto backend = startBackend(scratch.path / "backend", 0, options.now);
    const int port = backend->port();
    options.server = backend->baseUrl();
    const std::string rivalId = signUpRival(port);
    ASSERT_FALSE(rivalId.empty());

    playtest::Driver driver(options);
    startQuickMatch(driver);
    // The stake is paid; the backend goes away for the chase.
    backend->stop();
    backend.reset();
    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "WAGER_RESULT"; }))
        << bot.stallReport("stall");
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "ConnectionPopupScript");
    })) << "the player is told that the result did not go";

    backend = startBackend(scratch.path / "backend", port, options.now);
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

TEST(Wager, AResultLeftByAStopIsSentAtTheNextStartAndCreditedOnce) {
    playtest::probeScreensAndPopups();
    const flow::ScratchFolder scratch(fs::temp_directory_path() / ("mq_wager_stop_" + std::to_string(::getpid())));
    playtest::LaunchOptions options;
    options.data = (scratch.path / "game").string();
    options.seed = kSeed;
    options.pictures = false;
    auto backend = startBackend(scratch.path / "backend", 0, options.now);
    const int port = backend->port();
    options.server = backend->baseUrl();
    const std::string rivalId = signUpRival(port);
    {
        playtest::Driver driver(options);
        startQuickMatch(driver);
        backend->stop();
        backend.reset();
        playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
        ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "WAGER_RESULT"; }))
            << bot.stallReport("stall");
        ASSERT_TRUE(
            flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
        // The game stops here, its result unsent.
    }
    backend = startBackend(scratch.path / "backend", port, options.now);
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

TEST(Wager, ABetPlacedOnTheWagerTileIsChargedOnceAndItsPrizeStaysAfterARestart) {
    playtest::probeScreensAndPopups();
    const flow::ScratchFolder scratch(fs::temp_directory_path() / ("mq_wager_bet_" + std::to_string(::getpid())));
    playtest::LaunchOptions options;
    options.data = (scratch.path / "game").string();
    options.seed = kSeed;
    options.pictures = false;
    auto backend = startBackend(scratch.path / "backend", 0, options.now);
    options.server = backend->baseUrl();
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
        ASSERT_TRUE(flow::onScreen(driver, "MATCHMAKING"));
        flow::tapWhenReady(driver, "Start");
        ASSERT_TRUE(
            flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupConfirmBet"); }));
        flow::tapWhenReady(driver, "Confirm");
        playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
        ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "WAGER_RESULT"; }))
            << bot.stallReport("stall");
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
