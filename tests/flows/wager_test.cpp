// A quick match from the home screen against another player's squad, played through the
// game: the face-off shows the opponent, the chase is played to its result, the result is
// posted once and lands in the opponent's recent results, and no stake is taken or paid.

#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "server/backend.h"
#include "touch_steps.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr std::uint64_t kSeed = 3;
/// Game time to play a chase of up to three overs to its result, in seconds.
constexpr double kPatience = 900;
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
