// The start-up as a player goes through it on a first run: the language screen with the
// permission explainer, the start-up screen, then the menu scene, online through the
// login chain and "tap to continue", offline through "PLAY OFFLINE". On a later run over a
// damaged data folder: an account that cannot be opened is told and a fresh start offered,
// and a database restored from its copy is told before "tap to continue".

#include "playtest/driver.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// Game time the login chain may take, in seconds.
constexpr double kLoginSeconds = 10;
constexpr double kStep = 0.25;

bool waitForTarget(playtest::Driver& driver, const std::string& name, double seconds) {
    for (double t = 0; t < seconds; t += kStep) {
        for (const auto& target : driver.look().targets)
            if (target.name == name) return true;
        driver.wait(kStep);
    }
    return false;
}

/// The first run asks about the location before anything else.
void answerTheExplainer(playtest::Driver& driver) {
    driver.wait(0.5);
    auto look = driver.look();
    EXPECT_EQ(look.screen, "LANGUAGE");
    ASSERT_EQ(look.popups, std::vector<std::string>{"PopupPermissionHandle"});
    std::string error;
    ASSERT_TRUE(driver.tap("Ok", error)) << error;
    driver.wait(0.5);
}

bool shows(const playtest::Look& look, std::string_view text) {
    return std::any_of(look.texts.begin(), look.texts.end(),
                       [&](const std::string& t) { return t.find(text) != std::string::npos; });
}

/// A data folder of the test's own, with an account signed up in a first run that ended cleanly.
struct AfterAFirstRun {
    fs::path data = fs::temp_directory_path() / ("mq_start_up_" + std::to_string(::getpid()));

    AfterAFirstRun() {
        fs::remove_all(data);
        playtest::LaunchOptions options;
        options.data = data.string();
        playtest::Driver driver(options);
        std::string error;
        EXPECT_TRUE(driver.launch(error)) << error;
        answerTheExplainer(driver);
        EXPECT_TRUE(waitForTarget(driver, "TapToContinue", kLoginSeconds));
    }
    ~AfterAFirstRun() { fs::remove_all(data); }

    void fillWithNoise(const fs::path& file) {
        const auto size = fs::file_size(data / file);
        std::ofstream out(data / file, std::ios::binary | std::ios::trunc);
        for (std::uintmax_t i = 0; i < size; ++i) out.put(static_cast<char>(i * 131 + 7));
    }
    std::unique_ptr<playtest::Driver> launchAgain() {
        playtest::LaunchOptions options;
        options.data = data.string();
        auto driver = std::make_unique<playtest::Driver>(options);
        std::string error;
        EXPECT_TRUE(driver->launch(error)) << error;
        driver->wait(2);
        return driver;
    }
};

} // namespace

TEST(StartUp, OnlineTheLoginChainEndsInTapToContinueWhichOpensTheMainMenu) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    answerTheExplainer(driver);
    EXPECT_EQ(driver.look().screen, "SERVER_LOADING");
    ASSERT_TRUE(waitForTarget(driver, "TapToContinue", kLoginSeconds));
    EXPECT_TRUE(driver.look().popups.empty());
    ASSERT_TRUE(driver.tap("TapToContinue", error)) << error;
    driver.wait(3);
    EXPECT_EQ(driver.look().screen, "MAIN_MENU");
}

TEST(StartUp, OfflineTheConnectionPopupOffersPlayOfflineWhichOpensTheOfflineMenu) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    answerTheExplainer(driver);
    auto look = driver.look();
    ASSERT_EQ(look.popups, std::vector<std::string>{"ConnectionPopupScript"});
    // Retrying without a connection and the back key both leave the popup where it is.
    ASSERT_TRUE(driver.tap("Button1", error)) << error;
    driver.back();
    driver.wait(0.5);
    EXPECT_EQ(driver.look().popups.size(), 1u);

    ASSERT_TRUE(driver.tap("Button2", error)) << error;
    driver.wait(3);
    look = driver.look();
    EXPECT_EQ(look.screen, "OFFLINE_MAIN_MENU");
    EXPECT_TRUE(look.popups.empty());
}

// Started with --offline the player chose to play without the network: no connection to
// report, straight into the offline menu.
TEST(StartUp, ChosenOfflineGoesToTheOfflineMenuWithoutAConnectionMessage) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = options.chosenOffline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    answerTheExplainer(driver);
    driver.wait(3);
    const auto look = driver.look();
    EXPECT_EQ(look.screen, "OFFLINE_MAIN_MENU");
    EXPECT_TRUE(look.popups.empty());
}

// Both copies of the protected store damaged: the password is gone, the account is there. The
// popup says so and offers a fresh start in place of a retry that could never succeed.
TEST(StartUp, AnAccountWhosePasswordIsLostIsToldAndAFreshStartSignsUpAnew) {
    playtest::probeScreensAndPopups();
    AfterAFirstRun folder;
    folder.fillWithNoise("secrets.bin");
    folder.fillWithNoise("secrets.bin.copy");
    auto driver = folder.launchAgain();
    for (double t = 0; t < kLoginSeconds && driver->look().popups.empty(); t += kStep) driver->wait(kStep);
    auto look = driver->look();
    ASSERT_EQ(look.popups, std::vector<std::string>{"ConnectionPopupScript"});
    EXPECT_TRUE(shows(look, "sign-in key is damaged")) << "the popup says why";
    EXPECT_TRUE(shows(look, "START AFRESH"));
    std::string error;
    ASSERT_TRUE(driver->tap("Button1", error)) << error;
    ASSERT_TRUE(waitForTarget(*driver, "TapToContinue", kLoginSeconds)) << "a new account signed up";
    EXPECT_TRUE(driver->look().popups.empty());
    ASSERT_TRUE(driver->tap("TapToContinue", error)) << error;
    driver->wait(3);
    EXPECT_EQ(driver->look().screen, "MAIN_MENU");
}

TEST(StartUp, ADatabaseRestoredFromItsCopyIsToldBeforeTapToContinue) {
    playtest::probeScreensAndPopups();
    AfterAFirstRun folder;
    folder.fillWithNoise("server/moraquil.db");
    auto driver = folder.launchAgain();
    // The message comes once the restored account has logged in, over "tap to continue".
    ASSERT_TRUE(waitForTarget(*driver, "Ok", kLoginSeconds));
    auto look = driver->look();
    ASSERT_EQ(look.popups, std::vector<std::string>{"GenericPopup"});
    EXPECT_TRUE(shows(look, "has been restored as it stood at 2026-01-01 00:00 UTC")) << "the time of the copy";
    std::string error;
    ASSERT_TRUE(driver->tap("Ok", error)) << error;
    driver->wait(1);
    EXPECT_TRUE(driver->look().popups.empty());
    ASSERT_TRUE(driver->tap("TapToContinue", error)) << error;
    driver->wait(3);
    EXPECT_EQ(driver->look().screen, "MAIN_MENU");
}

// The language chosen in the settings is stored in the frame it is chosen: a copy of the data
// folder taken while the game still runs, which is what a killed game leaves, starts in it.
TEST(StartUp, ALanguageChosenInTheSettingsSurvivesAKill) {
    playtest::probeScreensAndPopups();
    AfterAFirstRun folder;
    const fs::path killed = folder.data.string() + "_killed";
    fs::remove_all(killed);
    {
        auto driver = folder.launchAgain();
        std::string error;
        ASSERT_TRUE(waitForTarget(*driver, "TapToContinue", kLoginSeconds));
        ASSERT_TRUE(driver->tap("TapToContinue", error)) << error;
        // The day's reward comes first: claim it and collect it.
        ASSERT_TRUE(waitForTarget(*driver, "Button", kLoginSeconds));
        ASSERT_TRUE(driver->tap("Button", error)) << error;
        ASSERT_TRUE(waitForTarget(*driver, "Collect", kLoginSeconds));
        ASSERT_TRUE(driver->tap("Collect", error)) << error;
        driver->wait(2);
        ASSERT_TRUE(driver->tap("Settings", error)) << error;
        driver->wait(1);
        ASSERT_TRUE(driver->tap("Language", error)) << error;
        driver->wait(0.5);
        ASSERT_TRUE(driver->tap("Marathi", error)) << error;
        driver->wait(0.1);
        fs::copy(folder.data, killed, fs::copy_options::recursive);
    }
    playtest::LaunchOptions options;
    options.data = killed.string();
    options.offline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    driver.wait(2);
    const auto look = driver.look();
    fs::remove_all(killed);
    ASSERT_EQ(look.popups, std::vector<std::string>{"ConnectionPopupScript"});
    EXPECT_TRUE(shows(look, "सूचना")) << "the popup's NOTICE in Marathi";
}
