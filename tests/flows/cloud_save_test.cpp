// The cloud choice: a second device signs in to the social network with the identity of a
// first one, whose account the backend already holds. Home offers both saves; keeping the
// cloud one moves the second device to that account, which it then plays after a restart.

#include "platform/device/social_login.h"
#include "playtest/framework_probe.h"
#include "scratch_backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using namespace flow;

namespace {

/// The menu bar's cash chip: the figure after the coins.
std::string cashOf(const playtest::Look& look) {
    for (std::size_t i = 0; i + 4 < look.texts.size(); ++i)
        if (look.texts[i] == "TR") return look.texts[i + 4];
    return "";
}

/// The social login from home's Friends button, through its connect question.
void signInFromHome(playtest::Driver& driver) {
    tapWhenReady(driver, "Friends");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "FacebookConnectPopup"); }));
    tapWhenReady(driver, "Connect");
}

/// Two devices' data in the scratch folder, beside one backend.
struct CloudSave : ScratchGame {
    CloudSave() { options.pictures = false; }
};

} // namespace

TEST_F(CloudSave, KeepingTheCloudSaveMovesTheSecondDeviceToTheFirstOnesAccount) {
    ScratchBackend backend(scratch.path / "backend", options.now, std::nullopt);
    ASSERT_NO_FATAL_FAILURE(backend.start());
    options.server = backend.baseUrl();

    // The first device signs in and takes the first login's cash.
    const fs::path first = scratch.path / "first", second = scratch.path / "second";
    std::string cloudCash;
    {
        options.data = first.string();
        playtest::Driver driver(options);
        launchToMenu(driver, false);
        claimTheDailyReward(driver);
        ASSERT_NO_FATAL_FAILURE(signInFromHome(driver));
        ASSERT_TRUE(onScreen(driver, "PLAY_WITH_FRIEND"));
        ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupReward"); }));
        tapWhenReady(driver, "Collect");
        ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
        driver.wait(2);
        cloudCash = cashOf(driver.look());
        // The identity, not the session, goes to the other device: there its player signs in anew.
        mq::SocialLogin::logOut();
        driver.quit();
    }
    // The second device carries the same identity.
    fs::path identity;
    for (const auto& entry : fs::recursive_directory_iterator(first))
        if (entry.path().filename() == "social_login.sav") identity = entry.path();
    ASSERT_FALSE(identity.empty());
    const fs::path carried = second / fs::relative(identity, first);
    fs::create_directories(carried.parent_path());
    fs::copy_file(identity, carried);

    options.data = second.string();
    {
        playtest::Driver driver(options);
        launchToMenu(driver, false);
        claimTheDailyReward(driver);
        const std::string localCash = cashOf(driver.look());
        ASSERT_NE(localCash, cloudCash) << "the two saves differ";
        ASSERT_NO_FATAL_FAILURE(signInFromHome(driver));
        ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return popupOpen(l, "PopupCloudSaveConflict"); }))
            << "both saves are offered";
        tapWhenReady(driver, "KeepCloud");
        ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return !popupOpen(l, "PopupCloudSaveConflict"); }));
        driver.wait(2);
        driver.quit();
    }
    // After a restart the second device plays the cloud account; the local one is kept.
    playtest::Driver driver(options);
    ASSERT_NO_FATAL_FAILURE(relaunchToMenu(driver));
    driver.wait(2);
    EXPECT_EQ(cashOf(driver.look()), cloudCash);
    driver.quit();
    server::Database db(backend.database());
    server::Statement count(db, "SELECT COUNT(*) FROM users");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.number(0), 2);
}
