// The scenario events played by touch: an event the player cannot afford says why and asks
// nothing of the backend; a free one registers and opens its stage map; a challenge is played
// from its scorecard to the result, its stars show and stay over a restart; a cleared stage's
// reward is claimed once; the energy meter runs down to empty and refills on its clock; and a
// result sent while the backend is gone is paid once, after the retry.

#include "foundation/container.h"
#include "foundation/user.h"
#include "online/model/progression_models.h"
#include "platform/core/world.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "server/backend.h"
#include "touch_steps.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::uint64_t kSeed = 3;
/// Game time a short chase may take the bot, in seconds.
constexpr double kMatchPatience = 900;

bool showsSome(const playtest::Look& look, const std::string& part) {
    return std::any_of(look.texts.begin(), look.texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

/// What the screen shows, for a failure's message.
std::string seen(const playtest::Look& look) {
    std::string out = look.screen.value_or("?") + " |";
    for (const auto& p : look.popups) out += " [" + p + "]";
    for (const auto& t : look.texts) out += " " + t + ";";
    return out;
}

class Scenarios : public ::testing::Test {
protected:
    const flow::ScratchFolder scratch{fs::temp_directory_path() / ("mq_scenarios_" + std::to_string(::getpid()))};
    playtest::LaunchOptions options;
    std::unique_ptr<playtest::Driver> driver;
    std::unique_ptr<server::Backend> backend;
    /// Seconds the backend's clock has moved on from the driver's start.
    std::shared_ptr<std::atomic<std::int64_t>> later = std::make_shared<std::atomic<std::int64_t>>(0);
    int port = 0;

    void SetUp() override {
        playtest::probeScreensAndPopups();
        options.data = (scratch.path / "game").string();
        options.seed = kSeed;
        options.pictures = false;
        startBackend();
        options.server = backend->baseUrl();
        driver = std::make_unique<playtest::Driver>(options);
        flow::launchToMenu(*driver, false);
        flow::claimTheDailyReward(*driver);
        ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    }
    void TearDown() override {
        if (driver) driver->quit();
    }
    void startBackend() {
        const auto start = static_cast<std::int64_t>(options.now);
        server::BackendOptions o{server::Backend::databaseIn(scratch.path / "backend"), MQ_CONTENT_DIR, port,
                                 [start, later = later] { return start + later->load(); },
                                 server::Backend::seededRandom(kSeed)};
        backend = std::make_unique<server::Backend>(std::move(o));
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
        port = backend->port();
    }
    void restart() {
        driver->quit();
        driver = std::make_unique<playtest::Driver>(options);
        std::string error;
        ASSERT_TRUE(driver->launch(error)) << error;
        flow::tapWhenReady(*driver, "TapToContinue");
        ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));
    }
    model::Container& data() const { return *mq::World::current().findComponent<UiScreenHolder>()->Container_Ref(); }
    /// Changes a stored record of the backend's database, as another server process would.
    void editStored(const std::string& select, const std::string& update, const std::function<void(json&)>& edit) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(server::Backend::databaseIn(scratch.path / "backend").c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* read = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, select.c_str(), -1, &read, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
        json record = json::parse(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        sqlite3_finalize(read);
        edit(record);
        sqlite3_stmt* write = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, update.c_str(), -1, &write, nullptr), SQLITE_OK);
        const std::string text = record.dump();
        sqlite3_bind_text(write, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(write), SQLITE_DONE);
        sqlite3_finalize(write);
        sqlite3_close(db);
    }
    /// On the screen, once its entrance has given input back.
    void arrive(const std::string& screen) {
        ASSERT_TRUE(flow::onScreen(*driver, screen));
        driver->wait(1);
    }
    std::string userId() const { return data().user ? data().user->id.value_or("") : ""; }
    void tapEvent(std::size_t k) {
        ASSERT_TRUE(flow::waitForTarget(*driver, "Event"));
        driver->wait(1); // the screen's entrance takes input back first
        std::vector<playtest::Target> events;
        for (const auto& t : driver->look().targets)
            if (t.name == "Event") events.push_back(t);
        std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        ASSERT_GT(events.size(), k);
        driver->tap({events[k].x, events[k].y});
    }
    /// From home into the first challenge of the free event.
    void openFirstChallenge() {
        flow::tapWhenReady(*driver, "Scenarios");
        arrive("SCENARIO_MAIN_EVENTSCREEN");
        tapEvent(0);
        arrive("SCENARIO_MAIN_STAGE");
        flow::tapWhenReady(*driver, "Shield1");
        arrive("SCENARIO_MAIN_CHALLENEG");
        driver->wait(1);
    }
    void playToResult() {
        ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
        playtest::Bot bot(*driver, playtest::Skill::Expert, kSeed);
        ASSERT_TRUE(bot.play(kMatchPatience, [&] { return bot.lastLook().screen == "PROGRESSION_RESULT"; }))
            << bot.stallReport("stall");
    }
    bool resultShown() {
        return flow::waitFor(*driver, [](const playtest::Look& l) {
            return flow::shows(l, "CHALLENGE CLEARED") || flow::shows(l, "CHALLENGE FAILED");
        });
    }
    const model::UserProgressionChallenge& firstSlot() const {
        return data().userProgressionStageResponse->stages->at(0).challenges->at(0);
    }
};

} // namespace

TEST_F(Scenarios, AChallengeIsPlayedFromTheListToItsStarsAndTheyStayOverARestart) {
    flow::tapWhenReady(*driver, "Scenarios");
    arrive("SCENARIO_MAIN_EVENTSCREEN");
    // The second event asks more team rating than a new player has: it says so and asks nothing.
    tapEvent(1);
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "enought TR points"); }));
    flow::tapWhenReady(*driver, "Button1");
    EXPECT_TRUE(data().progressionEventsBaseResponse->EventStatus->empty()) << "no registration was sent";

    tapEvent(0);
    arrive("SCENARIO_MAIN_STAGE");
    EXPECT_EQ(data().progressionEventsBaseResponse->EventStatus->size(), 1u) << "the free event is registered";
    EXPECT_TRUE(flow::shows(driver->look(), "STAGE 1"));
    EXPECT_TRUE(flow::hasTarget(driver->look(), "Shield1"));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Shield2")) << "a locked challenge takes no tap";
    flow::tapWhenReady(*driver, "Shield1");
    arrive("SCENARIO_MAIN_CHALLENEG");
    flow::tapWhenReady(*driver, "Scorecard");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupScoreBoard"); }))
        << seen(driver->look());
    flow::tapWhenReady(*driver, "Close");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));

    const int coins = data().user->coins;
    EXPECT_EQ(data().user->energy, 5);
    flow::tapWhenReady(*driver, "Play");
    playToResult();
    EXPECT_EQ(data().user->energy, 4) << "one point spent";
    ASSERT_TRUE(resultShown());
    const auto& reward = *data().progressionResultResponse;
    EXPECT_EQ(data().user->coins, coins + reward.performanceReward + reward.bonus);
    const int stars = firstSlot().star;
    EXPECT_EQ(data().userProgressionStageResponse->stages->at(0).challenges->at(0).star, stars);
    flow::tapWhenReady(*driver, "Continue");
    ASSERT_TRUE(flow::onScreen(*driver, "MAIN_MENU"));

    restart();
    flow::tapWhenReady(*driver, "Scenarios");
    arrive("SCENARIO_MAIN_EVENTSCREEN");
    driver->wait(1);
    EXPECT_TRUE(flow::shows(driver->look(), std::to_string(stars) + "/36")) << "the stars are kept";
    EXPECT_EQ(data().user->energy, 4);
}

TEST_F(Scenarios, AClearedStagePaysItsRewardOnce) {
    openFirstChallenge();
    flow::tapWhenReady(*driver, "Back");
    arrive("SCENARIO_MAIN_STAGE");
    flow::tapWhenReady(*driver, "Reward");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "Clear every challenge"); }));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim")) << "nothing to claim yet";
    driver->back();

    // The three primary objectives of the first stage cleared, as three won matches would leave them.
    const std::string id = userId();
    editStored("SELECT record FROM progression_stages WHERE user_id = '" + id + "'",
               "UPDATE progression_stages SET record = ? WHERE user_id = '" + id + "'", [](json& progress) {
                   for (auto& slot : progress["stages"][0]["challenges"]) {
                       slot["isprimaryobjectivecleared"] = true;
                       slot["star"] = 1;
                   }
               });
    restart();
    flow::tapWhenReady(*driver, "Scenarios");
    arrive("SCENARIO_MAIN_EVENTSCREEN");
    tapEvent(0);
    arrive("SCENARIO_MAIN_STAGE");
    const int coins = data().user->coins, cash = data().user->cash;
    flow::tapWhenReady(*driver, "Reward");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "Stage 1 cleared"); }))
        << seen(driver->look());
    flow::tapWhenReady(*driver, "Claim");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "stage 1 is yours"); }));
    EXPECT_EQ(data().user->coins, coins + 300);
    EXPECT_EQ(data().user->cash, cash + 1);
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim")) << "claimed once";
    driver->back();
    flow::tapWhenReady(*driver, "Reward");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return showsSome(l, "stage 1 is yours"); }));
    EXPECT_FALSE(flow::hasTarget(driver->look(), "Claim"));
    EXPECT_EQ(data().user->coins, coins + 300);
}

TEST_F(Scenarios, TheEnergyMeterRunsDownAndRefillsOnItsClock) {
    const std::string id = userId();
    const auto start = static_cast<std::int64_t>(options.now);
    editStored("SELECT record FROM users WHERE id = '" + id + "'",
               "UPDATE users SET record = ? WHERE id = '" + id + "'", [start](json& user) {
                   user["energy"] = 0;
                   user["energytimestamp"] = start;
               });
    restart();
    openFirstChallenge();
    EXPECT_EQ(data().user->energy, 0);
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "PopupScenarioEnergy");
    })) << "an empty meter asks for time or an advert, not the backend";
    EXPECT_EQ(flow::popupOpen(driver->look(), "PopupScenarioEnergy"), true);
    driver->wait(62);
    later->store(62);
    EXPECT_EQ(data().user->energy, 1) << "a point a minute";
    driver->back();
    ASSERT_TRUE(flow::waitFor(*driver, [](const playtest::Look& l) { return l.popups.empty(); }));
    // Out to the stage map and back in: the seconds already paid for are not paid again.
    flow::tapWhenReady(*driver, "Back");
    arrive("SCENARIO_MAIN_STAGE");
    flow::tapWhenReady(*driver, "Shield1");
    arrive("SCENARIO_MAIN_CHALLENEG");
    EXPECT_EQ(data().user->energy, 1) << "reopening pays no point twice";
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    EXPECT_EQ(data().user->energy, 0) << "the point refilled was spent";
}

TEST_F(Scenarios, AResultSentWhileTheBackendIsGoneIsPaidOnceAfterTheRetry) {
    openFirstChallenge();
    const int coins = data().user->coins;
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    backend.reset();
    playToResult();
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    EXPECT_EQ(data().user->coins, coins) << "nothing paid while the backend is gone";
    startBackend();
    flow::tapWhenReady(*driver, "Button1");
    ASSERT_TRUE(resultShown());
    const auto& reward = *data().progressionResultResponse;
    EXPECT_EQ(data().user->coins, coins + reward.performanceReward + reward.bonus);
}

TEST_F(Scenarios, AnAdvertClosedEarlyGivesItsButtonBackAndOneWatchedToTheEndAddsAPoint) {
    const std::string id = userId();
    const auto start = static_cast<std::int64_t>(options.now);
    editStored("SELECT record FROM users WHERE id = '" + id + "'",
               "UPDATE users SET record = ? WHERE id = '" + id + "'", [start](json& user) {
                   user["energy"] = 0;
                   user["energytimestamp"] = start;
               });
    restart();
    openFirstChallenge();
    flow::tapWhenReady(*driver, "Advert");
    driver->wait(1);
    flow::tapWhenReady(*driver, "Close"); // the advert's card, before its countdown ends
    driver->wait(1);
    EXPECT_EQ(data().user->energy, 0) << "an advert closed early earns nothing";
    ASSERT_TRUE(flow::waitForTarget(*driver, "Advert")) << "and gives its button back";

    flow::tapWhenReady(*driver, "Advert");
    driver->wait(8); // the card's countdown runs out
    EXPECT_EQ(data().user->energy, 1) << "a watched advert adds a point through the backend";
}

TEST_F(Scenarios, LeavingAResultThatCannotBeSentPutsThePlayersOwnElevenBack) {
    std::vector<std::string> own;
    for (const auto& card : data().user->userDeck) own.push_back(card->id.value_or(""));
    openFirstChallenge();
    flow::tapWhenReady(*driver, "Play");
    ASSERT_TRUE(flow::onScreen(*driver, "INGAME_HUD"));
    EXPECT_NE(data().user->userDeck.front()->id, own.front()) << "the match plays the challenge's eleven";
    backend.reset();
    playToResult();
    ASSERT_TRUE(
        flow::waitFor(*driver, [](const playtest::Look& l) { return flow::popupOpen(l, "ConnectionPopupScript"); }));
    flow::tapWhenReady(*driver, "Button2"); // play offline
    ASSERT_TRUE(flow::onScreen(*driver, "OFFLINE_MAIN_MENU"));
    std::vector<std::string> now;
    for (const auto& card : data().user->userDeck) now.push_back(card->id.value_or(""));
    EXPECT_EQ(now, own);
}
