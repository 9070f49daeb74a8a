/*
 * Runs a whole game for two virtual seconds and checks that the frame count, both times and the
 * calendar agree.
 */
#include "app/game.h"
#include "app/game_runner.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mq;

TEST(GameRunner, StepsAVirtualClockAtAFixedRate) {
    auto data = std::filesystem::temp_directory_path() / ("mq_runner_" + std::to_string(::getpid()));
    std::string error;
    {
        constexpr double kStart = 1'700'000'000;
        // The game lives in this inner block so that it is destroyed before its data folder is
        // removed.
        Game game;
        GameOptions options;
        options.dataFolder = data;
        options.virtualCalendar = kStart;
        ASSERT_TRUE(game.open(options, error)) << error;
        ASSERT_TRUE(game.start(nullptr, error)) << error;
        GameRunner runner(game, 50);
        runner.run(2);
        const Clock& clock = game.world().clock();
        // 2 s at 50 frames a second make 100 frames of 0.02 s.
        EXPECT_EQ(runner.frames(), 100);
        EXPECT_EQ(clock.frameCount(), 100);
        EXPECT_NEAR(clock.realTime(), 2, 1e-4);
        EXPECT_NEAR(clock.time(), 2, 1e-4);
        EXPECT_NEAR(clock.calendar(), kStart + 2, 1e-3);
    }
    std::filesystem::remove_all(data);
}
