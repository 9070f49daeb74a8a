// The touch driver runs the real game headless: its answers, taps through hit-testing,
// and pictures.

#include "playtest/drive_protocol.h"
#include "playtest/driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace {

// The parse throws on anything but one complete JSON value, so a malformed answer fails the test
// here.
nlohmann::json ask(playtest::Driver& driver, const std::string& line) {
    return nlohmann::json::parse(playtest::runCommand(driver, line));
}

class DriverFlow : public ::testing::Test {
protected:
    void SetUp() override {
        playtest::LaunchOptions options;
        options.offline = true;
        driver = std::make_unique<playtest::Driver>(options);
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // driver without checking the launch again.
        ASSERT_TRUE(driver->launch(error)) << error;
    }
    std::unique_ptr<playtest::Driver> driver;
};

TEST_F(DriverFlow, CommandsAnswerWithOneLineOfJsonEach) {
    EXPECT_EQ(ask(*driver, "wait 0.5")["ok"], true);
    // Not const: on a mutable object, [] turns a missing key into null and the comparison fails,
    // where on a const one it would be undefined.
    auto look = ask(*driver, "look");
    ASSERT_EQ(look["ok"], true);
    for (const char* field : {"screen", "popups", "subState", "texts", "targets"}) EXPECT_TRUE(look.contains(field));
    EXPECT_FALSE(look["texts"].empty()) << "the first scene shows text";

    for (const char* bad : {"", "fly 1 2", "wait", "wait -1", "press 3", "tap NoSuchTarget", "shot"}) {
        auto answer = ask(*driver, bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_TRUE(answer["error"].is_string()) << bad;
    }
}

TEST_F(DriverFlow, TargetsCanBeTappedByNameAndPicturesAreWritten) {
    driver->wait(1);
    auto look = ask(*driver, "look");
    // Only the first target is tapped, because the list describes the screen as it stood before
    // that tap.
    for (auto& target : look["targets"]) {
        std::string name = target["name"];
        EXPECT_EQ(ask(*driver, "tap " + name)["ok"], true) << name;
        break;
    }
    auto file = std::filesystem::temp_directory_path() / "moraquil-driver-test.png";
    // A picture left by an earlier run would otherwise satisfy the size check; removing a file
    // that is not there is no error.
    std::filesystem::remove(file);
    auto shot = ask(*driver, "shot " + file.string());
    // A machine without a GL context passes too, but only with this exact error.
    if (shot["ok"] == true)
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    else
        EXPECT_EQ(shot["error"], "no GL context for pictures");
    std::filesystem::remove(file);
}

TEST(DriveLoop, EndOfInputQuitsCleanly) {
    playtest::LaunchOptions options;
    options.offline = true;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    // Two commands and no quit: the input's end alone must finish the loop, leaving two answer
    // lines.
    std::istringstream in("look\nwait 0.1\n");
    std::ostringstream out;
    EXPECT_EQ(playtest::driveLoop(driver, in, out), 0);
    std::istringstream lines(out.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_EQ(nlohmann::json::parse(line)["ok"], true);
        ++count;
    }
    EXPECT_EQ(count, 2);
}

} // namespace
