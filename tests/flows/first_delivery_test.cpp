// A first-time bowler told nothing but what the screen shows: the bot plays an exhibition up to
// the user's first delivery, and from there each touch is the one that the screen's prompt asks
// for, made at a person's pace. Every stage names its touch from its first frame, and the ball
// bowled so is not a no-ball.

#include "playtest/bot.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint64_t kSeed = 1;
/// Game time to reach the user's first delivery, in seconds.
constexpr double kToTheFirstDelivery = 900;
/// How long a newcomer takes to read a prompt and tap, in seconds.
constexpr double kReaction = 0.4;

std::string promptOf(playtest::Driver& driver) {
    for (const auto& t : driver.look().texts)
        if (t.find("DRAG ") != std::string::npos || t.find("TAP TO STOP") != std::string::npos) return t;
    return "";
}

void drag(playtest::Driver& driver, mq::Vec2 from, mq::Vec2 to) {
    constexpr int kSteps = 12;
    driver.press(from);
    for (int i = 1; i <= kSteps; ++i) driver.move(from + (to - from) * (float(i) / kSteps));
    driver.release();
}

} // namespace

TEST(FirstDelivery, EachStageAsksForItsTouchAndTheBallFollowingThemIsLegal) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions launch;
    launch.offline = true;
    launch.seed = kSeed;
    playtest::Driver driver(launch);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    ASSERT_TRUE(bot.play(kToTheFirstDelivery, [&] {
        return promptOf(driver).find("DRAG THE MARKER") != std::string::npos;
    })) << bot.stallReport("no first delivery");

    const mq::Vec2 pad{640, 560};
    drag(driver, pad, pad + mq::Vec2(-30, -60));
    EXPECT_NE(promptOf(driver).find("DRAG LEFT OR RIGHT"), std::string::npos) << "after the marker";
    drag(driver, pad, pad + mq::Vec2(60, 0));
    driver.wait(1.0 / launch.fps);
    EXPECT_NE(promptOf(driver).find("IN THE GREEN AND KEEP"), std::string::npos) << "the first dial sweeps unannounced";
    driver.wait(kReaction);
    driver.tap({640, 300});
    driver.wait(1.0 / launch.fps);
    EXPECT_NE(promptOf(driver).find("NO-BALL"), std::string::npos) << "the speed dial sweeps unannounced";
    driver.wait(kReaction);
    driver.tap({640, 300});

    bool scored = false;
    std::string extra;
    bot.onBall = [&](const playtest::BallRecord& ball) {
        if (scored) return;
        scored = true;
        extra = ball.extra;
    };
    ASSERT_TRUE(bot.play(120, [&] { return scored; })) << bot.stallReport("the ball was never scored");
    EXPECT_NE(extra, "noball");
}
