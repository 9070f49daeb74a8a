#pragma once
// The steps of a flow test, as a player takes them: wait until the game shows something, then
// touch what a finger would touch.

#include "playtest/driver.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace flow {

/// A folder of the test's own, removed however the test ends (declare it before what writes there).
/// `name` tells it from the other tests' folders, and the process id from another run's.
struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("mq_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

/// A flow test's own game data, in a scratch folder named for the test: the game's data in
/// "game". A test's fixture sets `options` in its constructor, or the test before it
/// launches the game.
class ScratchGame : public ::testing::Test {
protected:
    /// `seed` seeds the game.
    explicit ScratchGame(std::uint64_t seed = playtest::LaunchOptions{}.seed) : scratch(testName()) {
        options.data = (scratch.path / "game").string();
        options.seed = seed;
    }
    void SetUp() override { playtest::probeScreensAndPopups(); }

    const ScratchFolder scratch;
    playtest::LaunchOptions options;

private:
    static std::string testName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    }
};

inline constexpr double kStep = 0.25;
/// Game time the login chain, an advert card or a scene load may take, in seconds.
inline constexpr double kPatience = 15;

inline bool waitFor(playtest::Driver& driver, const std::function<bool(const playtest::Look&)>& ready) {
    for (double t = 0; t < kPatience; t += kStep) {
        if (ready(driver.look())) return true;
        driver.wait(kStep);
    }
    return false;
}

inline bool hasTarget(const playtest::Look& look, const std::string& name) {
    return std::any_of(look.targets.begin(), look.targets.end(), [&](const auto& t) { return t.name == name; });
}

inline bool waitForTarget(playtest::Driver& driver, const std::string& name) {
    return waitFor(driver, [&](const playtest::Look& look) { return hasTarget(look, name); });
}

inline bool onScreen(playtest::Driver& driver, const std::string& screen) {
    return waitFor(driver, [&](const playtest::Look& look) { return look.screen == screen; });
}

inline bool shows(const playtest::Look& look, const std::string& text) {
    return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
}

inline bool popupOpen(const playtest::Look& look, const std::string& popup) {
    return std::find(look.popups.begin(), look.popups.end(), popup) != look.popups.end();
}

inline void tapWhenReady(playtest::Driver& driver, const std::string& name) {
    ASSERT_TRUE(waitForTarget(driver, name)) << "no " << name << " on " << driver.look().screen.value_or("?");
    std::string error;
    ASSERT_TRUE(driver.tap(name, error)) << error;
}

/// The folder as a kill leaves it: every file but the database's shared-memory index, which
/// the next opener builds again.
inline void copyAsKilled(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path target = to / fs::relative(it->path(), from);
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
        } else if (!it->path().string().ends_with("-shm")) {
            fs::create_directories(target.parent_path(), ec);
            // A file that a save replaced a moment ago is gone: its replacement is copied instead.
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        }
        ec.clear();
    }
}

/// Launches the game and passes the start-up screen, into the home screen or the offline menu.
inline void launchToMenu(playtest::Driver& driver, bool offline) {
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    tapWhenReady(driver, "Ok");
    tapWhenReady(driver, offline ? "Button2" : "TapToContinue");
}

/// A later start on the same data, into the home screen: the language is chosen already.
inline void relaunchToMenu(playtest::Driver& driver) {
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    tapWhenReady(driver, "TapToContinue");
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
}

/// From the face-off through the confirmation of its stake, into the match.
inline void confirmTheFaceOff(playtest::Driver& driver) {
    ASSERT_TRUE(onScreen(driver, "MATCHMAKING"));
    tapWhenReady(driver, "Start");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupConfirmBet"); }));
    tapWhenReady(driver, "Confirm");
}

/// The first day's login reward: the one slot that can be pressed reads "CLAIM".
inline void claimTheDailyReward(playtest::Driver& driver) {
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupDailyReward"); }));
    tapWhenReady(driver, "Button");
    tapWhenReady(driver, "Collect");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
}

} // namespace flow
