// The data folder of a game left in the middle of an exhibition, with each of its files in
// turn cut short or filled with noise: the game starts on it and comes to a home screen (a
// clean start, or offline after a message that it cannot sign in), then plays on, without
// a crash, an exception or a stall.

#include "playtest/bot.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSeed = 3;
/// Game time to reach the home screen, and to play on from there, in seconds.
constexpr double kToHome = 300, kPlayOn = 60;
/// Balls of the first innings played before the game is left.
constexpr int kBallsBeforeLeaving = 3;

bool atHome(const playtest::Look& look) { return look.screen == "MAIN_MENU" || look.screen == "OFFLINE_MAIN_MENU"; }

/// Plays into an exhibition and leaves the game after a few balls.
void leaveInTheMiddleOfAMatch(const fs::path& data) {
    playtest::LaunchOptions options;
    options.data = data.string();
    options.seed = kSeed;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    int balls = 0;
    bot.onBall = [&](const playtest::BallRecord&) { ++balls; };
    ASSERT_TRUE(bot.play(kToHome * 3, [&] { return balls >= kBallsBeforeLeaving; })) << bot.stallReport("stall");
}

void damage(const fs::path& file, bool noise) {
    const auto size = fs::file_size(file);
    if (!noise) {
        fs::resize_file(file, size / 2);
        return;
    }
    std::mt19937 random(static_cast<unsigned>(size));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::uintmax_t i = 0; i < std::max<std::uintmax_t>(size, 64); ++i) out.put(static_cast<char>(random()));
}

} // namespace

TEST(DamagedData, EveryFileCutShortOrFilledWithNoiseStillStartsTheGame) {
    playtest::probeScreensAndPopups();
    const fs::path root = fs::temp_directory_path() / ("mq_damaged_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path left = root / "left";
    leaveInTheMiddleOfAMatch(left);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(left))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), left));
    ASSERT_GE(files.size(), 5u) << "the folder lacks the files of a match under way";

    for (const auto& file : files)
        for (bool noise : {false, true}) {
            SCOPED_TRACE(file.string() + (noise ? " filled with noise" : " cut short"));
            const fs::path data = root / "case";
            fs::remove_all(data);
            fs::copy(left, data, fs::copy_options::recursive);
            damage(data / file, noise);

            playtest::LaunchOptions options;
            options.data = data.string();
            options.seed = kSeed + 1;
            playtest::Driver driver(options);
            std::string error;
            ASSERT_TRUE(driver.launch(error)) << error;
            playtest::Bot bot(driver, playtest::Skill::Average, kSeed + 1);
            bool home = false;
            EXPECT_TRUE(bot.play(kToHome, [&] { return home = home || atHome(bot.lastLook()); }))
                << bot.stallReport("stall");
            EXPECT_TRUE(home) << bot.stallReport("not at home");
            EXPECT_TRUE(bot.play(kPlayOn)) << bot.stallReport("stall after the home screen");
        }
    fs::remove_all(root);
}
