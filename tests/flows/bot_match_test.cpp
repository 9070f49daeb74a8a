// Whole exhibitions played by the bot, by touch alone, from launch to the result and back
// to the home screen: no stall, and the scorer's figures keep the Laws ball by ball. And
// a short run of random touches among spells of the bot, without a crash or a stall.

#include "playtest/bot.h"
#include "playtest/bot_verbs.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

/// Game time a two-over exhibition may take from launch back to the home screen, in seconds.
constexpr double kMatchPatience = 1500;
constexpr int kOvers = 2;

struct Played {
    std::vector<playtest::BallRecord> balls;
    std::optional<playtest::MatchResult> result;
    bool home = false;
};

Played playOneMatch(std::uint64_t seed, playtest::Skill skill) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    options.seed = seed;
    playtest::Driver driver(options);
    std::string error;
    EXPECT_TRUE(driver.launch(error)) << error;
    Played played;
    playtest::Bot bot(driver, skill, seed, {kOvers, "medium"});
    bot.onBall = [&](const playtest::BallRecord& r) { played.balls.push_back(r); };
    bot.onResult = [&](const playtest::MatchResult& m) { played.result = m; };
    bot.onBackHome = [&] { played.home = true; };
    const bool noStall = bot.play(kMatchPatience, [&] { return played.home; });
    EXPECT_TRUE(noStall) << bot.stallReport("stall");
    return played;
}

/// Each innings' figures follow from its balls, nobody bats after he is out, no bowler
/// bowls two overs running, and the result follows from the totals.
void expectTheLaws(const Played& played) {
    ASSERT_TRUE(played.result) << "no result after " << played.balls.size() << " balls";
    EXPECT_TRUE(played.home) << "not back on the home screen";
    std::map<int, int> totals;
    std::map<int, bool> userBatting;
    for (int innings : {1, 2}) {
        int runs = 0, wickets = 0, legal = 0;
        std::set<int> out;
        std::vector<int> overBowlers;
        for (const auto& b : played.balls) {
            if (b.innings != innings) continue;
            userBatting[innings] = b.userBatting;
            EXPECT_FALSE(out.count(b.striker) || out.count(b.nonStriker)) << "a dismissed batsman batted again";
            if (legal % 6 == 0 && (overBowlers.size() == size_t(legal / 6))) overBowlers.push_back(b.bowler);
            runs += b.runs;
            legal += b.extra == "none" ? 1 : 0;
            if (b.wicket != "none") {
                ++wickets;
                EXPECT_TRUE(b.out == b.striker || b.out == b.nonStriker) << "the dismissed one was not batting";
                out.insert(b.out);
            }
            EXPECT_EQ(b.total, runs);
            EXPECT_EQ(b.wickets, wickets);
            EXPECT_EQ(b.balls, legal);
            EXPECT_TRUE(b.boundary == 0 || b.runs >= b.boundary);
        }
        EXPECT_LE(legal, kOvers * 6);
        EXPECT_GT(legal, 0) << "innings " << innings << " was not played";
        for (size_t o = 1; o < overBowlers.size(); ++o)
            EXPECT_NE(overBowlers[o], overBowlers[o - 1]) << "a bowler bowled two overs running";
        totals[innings] = runs;
    }
    EXPECT_NE(userBatting[1], userBatting[2]) << "the sides swap at the innings break";
    const int user = userBatting[1] ? totals[1] : totals[2];
    const int computer = userBatting[1] ? totals[2] : totals[1];
    EXPECT_EQ(played.result->userTotal, user);
    EXPECT_EQ(played.result->computerTotal, computer);
    EXPECT_EQ(played.result->result, user > computer ? "win" : user < computer ? "loss" : "tie");
    EXPECT_LE(totals[2], totals[1] + 6) << "the chase stops once it is won";
}

} // namespace

TEST(BotMatch, TwoSeededOfflineExhibitionsArePlayedByTouchToTheirResultsAndKeepTheLaws) {
    for (auto [seed, skill] : {std::pair{1ull, playtest::Skill::Average}, std::pair{5ull, playtest::Skill::Average}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectTheLaws(playOneMatch(seed, skill));
    }
}

TEST(Monkey, AMinuteOfRandomTouchesAmongSpellsOfTheBotNeitherCrashesNorStalls) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    options.seed = 5;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    std::ostringstream out;
    EXPECT_EQ(playtest::runMonkey(driver, 1, out), 0) << out.str();
    EXPECT_NE(out.str().find("{\"type\":\"monkey\""), std::string::npos) << out.str();
}
