#pragma once
// The steps of a flow test, as a player takes them: wait until the game shows something, then
// touch what a finger would touch.

#include "playtest/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace flow {

/// A folder of the test's own, removed however the test ends (declare it before what writes there).
struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(std::filesystem::path p) : path(std::move(p)) { std::filesystem::remove_all(path); }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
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

/// Launches the game and passes the start-up screen, into the home screen or the offline menu.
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

inline void launchToMenu(playtest::Driver& driver, bool offline) {
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    tapWhenReady(driver, "Ok");
    tapWhenReady(driver, offline ? "Button2" : "TapToContinue");
}

/// The first day's login reward: the one slot that can be pressed reads "CLAIM".
inline void claimTheDailyReward(playtest::Driver& driver) {
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupDailyReward"); }));
    tapWhenReady(driver, "Button");
    tapWhenReady(driver, "Collect");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
}

} // namespace flow
