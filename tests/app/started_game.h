#pragma once
// A game opened and started on a data folder of its own, taken away again after the test.

#include "app/game.h"
#include "platform/core/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class StartedGame : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = std::filesystem::temp_directory_path() / ("mq_started_game_" + std::to_string(::getpid()));
        game_ = std::make_unique<mq::Game>();
        mq::GameOptions options;
        options.dataFolder = data_;
        std::string error;
        ASSERT_TRUE(game_->open(options, error)) << error;
        ASSERT_TRUE(game_->start(nullptr, error)) << error;
    }
    void TearDown() override {
        game_.reset();
        std::filesystem::remove_all(data_);
    }
    mq::World& world() { return game_->world(); }

private:
    std::filesystem::path data_;
    std::unique_ptr<mq::Game> game_;
};
