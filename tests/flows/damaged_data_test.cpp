// The data folder of a game left in the middle of an exhibition, with each of its files in
// turn cut short or filled with noise: the game starts on it and comes to a home screen (a
// clean start, or offline after a message that it cannot sign in), then plays on, without
// a crash, an exception or a stall; and it is on the account that it left, or a popup told
// the player why not.

#include "foundation/config.h"
#include "platform/device/games_service.h"
#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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

/// The backend's account for the signed-in games-service player ("" when it has none).
std::string accountOfThePlayer() {
    httplib::Client client(Config::API_BASE_URL());
    auto found = client.Get("/user/gplay/" + mq::GamesService::playerId());
    if (!found || found->status != 200) return {};
    return nlohmann::json::parse(found->body, nullptr, false).value("id", "");
}

/// Whether a popup now tells the player that his account cannot be opened, or was restored.
bool tellsOfTheAccount(playtest::Driver& driver, const playtest::Look& seen) {
    if (seen.popups.empty()) return false;
    for (const auto& text : driver.look().texts)
        for (const char* told : {"cannot be opened here", "was not found on the server", "has been restored"})
            if (text.find(told) != std::string::npos) return true;
    return false;
}

/// Plays into an exhibition and leaves the game after a few balls; the account it played on.
void leaveInTheMiddleOfAMatch(const fs::path& data, std::string& account) {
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
    account = accountOfThePlayer();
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

struct DamagedData : flow::ScratchGame {
    DamagedData() : ScratchGame(kSeed) {}
};

} // namespace

TEST_F(DamagedData, EveryFileCutShortOrFilledWithNoiseStillStartsTheGame) {
    const fs::path left = scratch.path / "left";
    std::string account;
    leaveInTheMiddleOfAMatch(left, account);
    ASSERT_FALSE(account.empty());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(left))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), left));
    ASSERT_GE(files.size(), 5u) << "the folder lacks the files of a match under way";

    for (const auto& file : files)
        for (bool noise : {false, true}) {
            SCOPED_TRACE(file.string() + (noise ? " filled with noise" : " cut short"));
            const fs::path data = scratch.path / "case";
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
            bool home = false, told = false;
            EXPECT_TRUE(bot.play(kToHome, [&] {
                told = told || tellsOfTheAccount(driver, bot.lastLook());
                return home = home || atHome(bot.lastLook());
            })) << bot.stallReport("stall");
            EXPECT_TRUE(home) << bot.stallReport("not at home");
            const bool reached = bot.lastLook().screen == "MAIN_MENU" && accountOfThePlayer() == account;
            EXPECT_TRUE(reached || told) << "on another account, and nothing said why";
            EXPECT_TRUE(bot.play(kPlayOn)) << bot.stallReport("stall after the home screen");
        }
}

// A save refused in mid-match (a full disk: here a folder where the match file's temporary
// copy would be written) leaves the older save on disk. The innings change reloads the match
// scene: it must go on from the match as played, not from that older file, which would send
// the game back into the first innings.
TEST_F(DamagedData, ARefusedSaveAtTheInningsChangeKeepsTheMatchAsPlayed) {
    const fs::path data = options.data;
    options.offline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    std::vector<playtest::BallRecord> balls;
    bot.onBall = [&](const playtest::BallRecord& ball) { balls.push_back(ball); };
    ASSERT_TRUE(bot.play(kToHome * 3, [&] { return balls.size() >= kBallsBeforeLeaving; })) << bot.stallReport("stall");

    const fs::path save = data / "EXHIBITION_OFFLINE_FILE.sav";
    ASSERT_TRUE(fs::exists(save)) << "the running match was never saved";
    fs::create_directory(fs::path(save) += ".tmp");
    const auto older = fs::last_write_time(save);
    auto chasing = [&] { return !balls.empty() && balls.back().innings == 2; };
    ASSERT_TRUE(bot.play(kToHome * 3, chasing)) << bot.stallReport("stall before the chase");
    EXPECT_EQ(fs::last_write_time(save), older) << "the save was not refused";

    // The first innings runs forward to its end, once, and the chase is after its total.
    const auto chase = std::find_if(balls.begin(), balls.end(), [](const auto& b) { return b.innings == 2; });
    ASSERT_NE(chase, balls.begin());
    const playtest::BallRecord& last = *(chase - 1);
    for (auto ball = balls.begin(); ball != chase; ++ball) {
        EXPECT_EQ(ball->innings, 1);
        if (ball != balls.begin()) { EXPECT_GE(ball->balls, (ball - 1)->balls) << "the first innings went back"; }
    }
    EXPECT_TRUE(last.balls == last.overs * 6 || last.wickets == 10) << "the first innings ended early";
    EXPECT_EQ(chase->target, last.total) << "the chase is not after the first innings as played";
}
