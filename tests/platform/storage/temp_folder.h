#pragma once
// A fresh data folder for each test, removed afterwards.

#include "platform/core/reset.h"
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace mq::testing {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::string error;
        ASSERT_TRUE(DataFolder::open(folder, error)) << error;
    }
    void TearDown() override {
        resetProcessState();
        std::filesystem::remove_all(folder);
    }
    /// Forgets everything held in memory and opens the same folder again, as a new run would.
    void restart() {
        resetProcessState();
        std::string error;
        ASSERT_TRUE(DataFolder::open(folder, error)) << error;
    }

    std::filesystem::path folder;
};

} // namespace mq::testing
