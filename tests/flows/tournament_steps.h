#pragma once
// A tournament played through the game by touch: the game launched against a backend of the
// test's own, the daily reward claimed, and the steps into and around the tournament screens.

#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/tournaments/screens/tournament_screens.h"
#include "platform/core/world.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "server/backend.h"
#include "touch_steps.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace flow {

inline constexpr std::uint64_t kTournamentSeed = 5;

inline std::unique_ptr<server::Backend> startBackend(const std::filesystem::path& folder, int port, double now) {
    server::BackendOptions options{server::Backend::databaseIn(folder), MQ_CONTENT_DIR, port,
                                   [now] { return static_cast<std::int64_t>(now); },
                                   server::Backend::seededRandom(kTournamentSeed)};
    auto backend = std::make_unique<server::Backend>(std::move(options));
    std::string error;
    EXPECT_TRUE(backend->start(error)) << error;
    return backend;
}

class TournamentFlow : public ::testing::Test {
protected:
    const ScratchFolder scratch{std::filesystem::temp_directory_path() /
                                ("mq_tournaments_" + std::to_string(::getpid()))};
    playtest::LaunchOptions options;
    std::unique_ptr<playtest::Driver> driver;
    std::unique_ptr<server::Backend> backend;
    int port = 0;

    void SetUp() override {
        playtest::probeScreensAndPopups();
        options.data = (scratch.path / "game").string();
        options.seed = kTournamentSeed;
        options.pictures = false;
        backend = startBackend(scratch.path / "backend", 0, options.now);
        port = backend->port();
        options.server = backend->baseUrl();
        driver = std::make_unique<playtest::Driver>(options);
        launchToMenu(*driver, false);
        claimTheDailyReward(*driver);
        ASSERT_TRUE(onScreen(*driver, "MAIN_MENU"));
    }
    void TearDown() override {
        if (driver) driver->quit();
    }
    void restart() {
        driver->quit();
        driver = std::make_unique<playtest::Driver>(options);
        std::string error;
        ASSERT_TRUE(driver->launch(error)) << error;
        tapWhenReady(*driver, "TapToContinue");
        ASSERT_TRUE(onScreen(*driver, "MAIN_MENU"));
    }
    UiScreenHolder* holder() const { return mq::World::current().findComponent<UiScreenHolder>(); }
    model::Container& data() const { return *holder()->Container_Ref(); }
    UIScreenTournamentsMain& hub() const {
        return *static_cast<UIScreenTournamentsMain*>(holder()->screen(UIScreenState::TOURNAMENT_MAIN));
    }
    /// The k-th target of a name, top to bottom and left to right as the look lists them.
    void tapNth(const std::string& name, std::size_t k) {
        ASSERT_TRUE(waitForTarget(*driver, name));
        driver->wait(1); // the screen's entrance takes input back first
        std::vector<playtest::Target> found;
        for (const auto& t : driver->look().targets)
            if (t.name == name) found.push_back(t);
        ASSERT_GT(found.size(), k) << name;
        driver->tap({found[k].x, found[k].y});
        driver->wait(0.5);
    }
    /// The squad editor's row at a place: of the eleven (the left list) or of the bench (the right).
    void tapPlace(std::size_t place, bool eleven) {
        const std::string number = std::to_string(place + 1);
        for (const auto& t : driver->look().targets)
            if (t.name == "Slot" && t.text == number && (t.x < 640) == eleven) {
                driver->tap({t.x, t.y});
                driver->wait(0.5);
                return;
            }
        FAIL() << "no place " << number << (eleven ? " in the eleven" : " on the bench");
    }
    /// The tab of the list whose title reads `title`.
    void tapTab(const std::string& title) {
        ASSERT_TRUE(waitForTarget(*driver, "Tab"));
        driver->wait(1);
        for (const auto& t : driver->look().targets)
            if (t.name == "Tab" && t.text.find(title) != std::string::npos) {
                driver->tap({t.x, t.y});
                driver->wait(0.5);
                return;
            }
        FAIL() << "no tab " << title;
    }
    /// From the home screen into the creation screen of the premier league's round robin.
    void openPremierLeague() {
        tapWhenReady(*driver, "Tournaments");
        ASSERT_TRUE(onScreen(*driver, "TOURNAMENT_SELECT"));
        tapTab("Round Robin");
        ASSERT_TRUE(onScreen(*driver, "TOURNAMENT_CREATE"));
    }
    bool notice(const std::string& text) {
        return waitFor(*driver,
                       [&](const playtest::Look& l) { return popupOpen(l, "TournamentSlotPopup") && shows(l, text); });
    }
};

} // namespace flow
