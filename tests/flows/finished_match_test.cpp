// An online exhibition stopped at every step from its deciding ball to the backend's
// acknowledgement of its result. Each stop is the game's data folder and the backend's database
// as a kill at that moment leaves them, copied between two frames, and once more at the moment
// the backend has taken the result but its reply has not yet reached the game (held back on the
// way by a relay). The next start from any of them has the account with the match credited
// exactly once, shows that balance, keeps no result still to send, and offers no finished match
// to play again. A result kept while the backend could not be reached goes on the way online.

#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/save_game_system.h"
#include "online/model/pending_results.h"
#include "platform/core/world.h"
#include "platform/device/reachability.h"
#include "platform/storage/data_folder.h"
#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "relay.h"
#include "scratch_backend.h"
#include "server/backend.h"
#include "server/database.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSeed = 5;
/// Game time to play a two-over exhibition to its result, in seconds.
constexpr double kPatience = 1500;

/// The one account of a data folder, as its backend holds it.
struct Account {
    int coins = -1, results = -1;
};

/// A stop: the game's data folder and the backend's folder beside it.
fs::path gameIn(const fs::path& stop) { return stop / "game"; }
fs::path backendIn(const fs::path& stop) { return stop / "backend"; }

Account accountIn(const fs::path& stop) {
    const auto record = flow::storedRecord(server::Backend::databaseIn(backendIn(stop)));
    Account a;
    if (!record.is_object()) return a;
    a.coins = record.value("coins", -1);
    a.results = record.value("wins", 0) + record.value("loses", 0);
    return a;
}

bool has(const fs::path& stop, const std::string& saveName) {
    return fs::exists(gameIn(stop) / SaveGameSystem::fileName(saveName));
}

struct Stop {
    std::string step;
    fs::path data;
};

/// The step the game is at: its screen, sub-state and popups.
std::string stepNow() {
    const playtest::GameProbe& probe = playtest::gameProbe();
    std::string step = probe.screen ? probe.screen().value_or("-") : "-";
    step += " " + (probe.subState ? probe.subState().value_or("-") : "-");
    if (probe.popups)
        for (const auto& p : probe.popups()) step += " " + p;
    return step;
}

/// Starts the game on a data folder and passes the start-up, as far as the home screen.
void startToHome(playtest::Driver& driver) {
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    for (double t = 0; t < 60; t += flow::kStep) {
        const playtest::Look look = driver.look();
        if (look.screen == "MAIN_MENU") return;
        for (const char* onward : {"Ok", "TapToContinue"})
            if (flow::hasTarget(look, onward)) driver.tap(onward, error);
        driver.wait(flow::kStep);
    }
    FAIL() << "no home screen after the start: " << driver.look().screen.value_or("?");
}

/// Each stop of a test is a folder of its scratch folder.
struct FinishedMatch : flow::ScratchGame {
    FinishedMatch() : ScratchGame(kSeed) {}
};

} // namespace

TEST_F(FinishedMatch, AStopAtAnyStepUntilTheResultIsAcknowledgedLosesNothingAndCreditsItOnce) {
    const fs::path played = scratch.path / "played";
    options.data = gameIn(played).string();
    const std::string matchSave = Constants::EXHIBITION_MATCH_DATA_FILE;

    std::vector<Stop> stops;
    // Stops come from the game's frames and from the relay's thread.
    std::mutex stopping;
    auto stop = [&](const std::string& step) {
        Stop s{step, scratch.path / ("stop" + std::to_string(stops.size()))};
        flow::copyAsKilled(played, s.data);
        stops.push_back(std::move(s));
    };
    {
        flow::ScratchBackend backend(backendIn(played), options.now, kSeed);
        ASSERT_NO_FATAL_FAILURE(backend.start());
        bool decided = false, home = false;
        std::atomic<bool> taken = false;
        std::string last;
        // Once the backend has taken the result: the game waits for the reply meanwhile, writing nothing.
        flow::Relay relay(backend.baseUrl(), [&](const httplib::Request& in, const httplib::Response& reply) {
            if (in.method != "POST" || in.path != Config::POST_EXHIBITION_RESULT || reply.status != 200) return;
            const std::lock_guard lock(stopping);
            taken = true;
            stop(last + " (taken by the backend, its reply not yet read)");
        });
        options.server = relay.baseUrl();
        playtest::Driver driver(options);
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
        bot.onBall = [&](const playtest::BallRecord& b) {
            decided = decided || (b.innings == 2 && (b.wickets >= 10 || b.balls >= b.overs * 6 || b.total > b.target));
        };
        bot.onBackHome = [&] { home = decided; };
        driver.afterEachFrame([&] {
            if (!decided || home) return;
            const std::string step = stepNow();
            const std::lock_guard lock(stopping);
            if (step == last) return;
            last = step;
            stop(step);
        });
        ASSERT_TRUE(bot.play(kPatience, [&] { return home; })) << bot.stallReport("stall");
        ASSERT_TRUE(home);
        ASSERT_TRUE(taken) << "the result never reached the backend";
        driver.afterEachFrame({});
        driver.quit();
    }
    const Account after = accountIn(played);
    ASSERT_EQ(after.results, 1) << "the match was credited " << after.results << " times";
    EXPECT_FALSE(has(played, model::pending_results::kSaveName));
    EXPECT_FALSE(has(played, matchSave));
    ASSERT_GT(stops.size(), 5u);

    int ended = 0, takenUnread = 0;
    for (const Stop& s : stops) {
        SCOPED_TRACE("stopped at " + s.step);
        const bool kept = has(s.data, model::pending_results::kSaveName);
        // Before the deciding ball has been dealt with, the save holds the ball before it: the
        // match is offered from there, and played on as any match stopped in its course.
        if (!kept && ended == 0 && has(s.data, matchSave)) continue;
        ++ended;
        EXPECT_FALSE(kept && has(s.data, matchSave)) << "a kept result beside its finished match's save";
        takenUnread += kept && accountIn(s.data).results == 1;

        {
            flow::ScratchBackend backend(backendIn(s.data), options.now, kSeed);
            ASSERT_NO_FATAL_FAILURE(backend.start());
            playtest::LaunchOptions again = options;
            again.data = gameIn(s.data).string();
            again.server = backend.baseUrl();
            playtest::Driver driver(again);
            startToHome(driver);
            if (HasFatalFailure()) return;
            driver.wait(1);
            auto* holder = mq::World::current().findComponent<model::Container>(true);
            ASSERT_TRUE(holder && holder->user);
            EXPECT_EQ(holder->user->coins, after.coins) << "the balance shown after the start";
            driver.quit();
        }
        const Account restarted = accountIn(s.data);
        EXPECT_EQ(restarted.results, 1) << "results credited";
        EXPECT_EQ(restarted.coins, after.coins);
        EXPECT_FALSE(has(s.data, model::pending_results::kSaveName)) << "a result still to send";
        EXPECT_FALSE(has(s.data, matchSave)) << "the finished match is offered again";
    }
    EXPECT_GT(ended, 5);
    EXPECT_EQ(takenUnread, 1) << "the stop between the backend taking the result and the game reading its reply";
}

// A result left by a stop while the backend could not be reached: the next start goes on into
// the offline menu with it still kept, and GO ONLINE, once the network is back, sends it on
// the way to the home screen, as the start-up would have.
TEST_F(FinishedMatch, AResultKeptWhileOfflineIsSentOnTheWayOnline) {
    const fs::path stop = scratch.path / "stop";
    options.data = gameIn(stop).string();
    flow::ScratchBackend backend(backendIn(stop), options.now, kSeed);
    ASSERT_NO_FATAL_FAILURE(backend.start());
    options.server = backend.baseUrl();
    std::string userId;
    {
        playtest::Driver driver(options);
        startToHome(driver);
        if (HasFatalFailure()) return;
        auto* holder = mq::World::current().findComponent<model::Container>(true);
        ASSERT_TRUE(holder && holder->user);
        userId = textOr(holder->user->id);
        driver.quit();
    }
    const Account before = accountIn(stop);
    ASSERT_EQ(before.results, 0);
    {
        std::string error;
        ASSERT_TRUE(mq::DataFolder::open(gameIn(stop), error)) << error;
        model::PendingResult kept;
        kept.request.resultId = "left-by-a-stop";
        kept.request.userId = userId;
        kept.request.totalRuns = 30;
        kept.request.isWin = true;
        ASSERT_TRUE(model::pending_results::keep(kept));
    }

    options.offline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    ASSERT_TRUE(flow::waitFor(
        driver, [](const playtest::Look& l) { return l.popups == std::vector<std::string>{"ConnectionPopupScript"}; }));
    ASSERT_TRUE(driver.tap("Button2", error)) << error;
    ASSERT_TRUE(flow::onScreen(driver, "OFFLINE_MAIN_MENU"));
    EXPECT_TRUE(has(stop, model::pending_results::kSaveName)) << "nothing is sent offline";

    mq::Reachability::setOffline(false);
    driver.wait(0.5);
    ASSERT_TRUE(flow::waitForTarget(driver, "GoOnline"));
    ASSERT_TRUE(driver.tap("GoOnline", error)) << error;
    ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));
    driver.quit();
    EXPECT_FALSE(has(stop, model::pending_results::kSaveName)) << "the kept result still waits";
    const Account after = accountIn(stop);
    EXPECT_EQ(after.results, 1);
    EXPECT_EQ(after.coins, before.coins + 30 * 2 + 250);
}
