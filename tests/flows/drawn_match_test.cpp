// Drawing changes nothing in a match: a seeded exhibition filmed, with its pictures drawn
// as the film draws them, and the same seed played undrawn by the match verb give the same
// deliveries, ball by ball.

#include "playtest/bot_verbs.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

/// The ball lines among a verb's lines.
std::vector<nlohmann::json> ballLines(const std::string& lines) {
    std::vector<nlohmann::json> balls;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line, nullptr, false); j.is_object() && j.value("type", "") == "ball")
            balls.push_back(std::move(j));
    return balls;
}

std::vector<nlohmann::json> play(std::uint64_t seed, const std::filesystem::path& filmFolder) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions launch;
    launch.offline = true;
    launch.seed = seed;
    const bool film = !filmFolder.empty();
    launch.pictures = film;
    // Small pictures are enough: what is drawn, not how large, is what could change the match.
    if (film) launch.width = 320, launch.height = 180;
    playtest::Driver driver(launch);
    std::string error;
    EXPECT_TRUE(driver.launch(error)) << error;
    std::ostringstream out;
    const playtest::MatchOptions options;
    const int code = film ? playtest::runFilm(driver, options, filmFolder.string(), 0.5, out)
                          : playtest::runMatches(driver, options, out);
    EXPECT_EQ(code, 0) << out.str();
    return ballLines(out.str());
}

} // namespace

TEST(DrawnMatch, AFilmedMatchPlaysTheDeliveriesOfTheUndrawnOneOfItsSeed) {
#if defined(__SANITIZE_ADDRESS__)
    // Every frame of every delivery is drawn: under the sanitisers the film outlasts a test's time.
    GTEST_SKIP() << "a drawn match is too slow under the sanitisers";
#endif
    const std::uint64_t seed = 9;
    // A folder of this run's own: another run of the suite may be filming at the same time.
    const auto folder = std::filesystem::temp_directory_path() / ("moraquil-drawn-match-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto undrawn = play(seed, {});
    const auto filmed = play(seed, folder);
    std::filesystem::remove_all(folder);
    ASSERT_FALSE(undrawn.empty());
    ASSERT_EQ(filmed.size(), undrawn.size());
    for (std::size_t i = 0; i < undrawn.size(); ++i)
        EXPECT_EQ(filmed[i], undrawn[i]) << "delivery " << i + 1 << " parts ways";
}
