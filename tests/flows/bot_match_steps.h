#pragma once
// One whole exhibition played by the bot, by touch alone, from launch to the result and back
// to the home screen, and the Laws that its scorer's figures keep ball by ball.

#include "playtest/bot.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace flow {

/// Game time a two-over exhibition may take from launch back to the home screen, in seconds.
inline constexpr double kMatchPatience = 1500;
inline constexpr int kOvers = 2;

struct Played {
    std::vector<playtest::BallRecord> balls;
    std::optional<playtest::MatchResult> result;
    bool home = false;
    /// Cut-scenes skipped by a tap.
    int skips = 0;
};

/// `afterEachFrame`, when given, runs after every frame of the match.
inline Played playOneMatch(std::uint64_t seed, playtest::Skill skill, playtest::BotPlan plan = {kOvers, "medium"},
                           std::function<void()> afterEachFrame = {}) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    options.seed = seed;
    playtest::Driver driver(options);
    std::string error;
    EXPECT_TRUE(driver.launch(error)) << error;
    if (afterEachFrame) driver.afterEachFrame(afterEachFrame);
    Played played;
    playtest::Bot bot(driver, skill, seed, plan);
    bot.onBall = [&](const playtest::BallRecord& r) { played.balls.push_back(r); };
    bot.onResult = [&](const playtest::MatchResult& m) { played.result = m; };
    bot.onBackHome = [&] { played.home = true; };
    const bool noStall = bot.play(kMatchPatience, [&] { return played.home; });
    EXPECT_TRUE(noStall) << bot.stallReport("stall");
    driver.afterEachFrame({});
    played.skips = bot.skips();
    return played;
}

/// Each innings' figures follow from its balls, nobody bats after he is out, no bowler
/// bowls two overs running, and the result follows from the totals.
inline void expectTheLaws(const Played& played) {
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

/// Metres from the ball to the blade (its middle for a clean stroke) that still show the
/// ball on the bat (its radius, half the blade's thickness and a margin), and that nine
/// strokes in ten, and every one, should stay within even where the arms and the body can
/// carry the bat only so far.
inline constexpr float kOnTheBat = 0.1f, kNearTheBat = 0.25f, kOffTheBat = 0.5f;

/// Over more than `atLeast` strokes, each one's distance from the ball to the blade in the frame
/// in which it meets the ball: the picture shows the ball on the bat.
inline void expectTheBallOnTheBat(std::vector<float> contacts, std::size_t atLeast) {
    ASSERT_GT(contacts.size(), atLeast);
    std::sort(contacts.begin(), contacts.end());
    const float median = contacts[contacts.size() / 2], ninetieth = contacts[contacts.size() * 9 / 10];
    const std::string spread = fmt::format("over {} contacts the ball stood {:.2f} m from the blade at the median, "
                                           "{:.2f} m at the ninetieth percentile, {:.2f} m at most",
                                           contacts.size(), median, ninetieth, contacts.back());
    EXPECT_LT(median, kOnTheBat) << spread;
    EXPECT_LT(ninetieth, kNearTheBat) << spread;
    EXPECT_LT(contacts.back(), kOffTheBat) << spread;
}

} // namespace flow
