// The older batting, which picks the shot by the swipe's angle and meets the ball through the
// bat's recorded poses, is kept beside the grid: with the match scene's switch cleared, the
// bot plays whole exhibitions by touch to their result, keeping the Laws, and the bat meets
// the ball on both sides' innings, the ball seen on the bat in the frame each stroke meets it.

#include "bot_match_steps.h"
#include "match/engine/state_controller.h"
#include "platform/core/world.h"
#include "playtest/bot_verbs.h"
#include "playtest/framework_probe.h"
#include "playtest/laws.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

struct Played {
    std::string lines;
    /// Frames of the match scene on which the switch was seen set before it was cleared.
    int gridFrames = 0;
    bool matchSceneSeen = false;
};

Played playOneMatch(std::uint64_t seed, const std::string& control, int fps) {
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions launch;
    launch.offline = true;
    launch.seed = seed;
    launch.fps = fps;
    playtest::Driver driver(launch);
    std::string error;
    EXPECT_TRUE(driver.launch(error)) << error;
    Played played;
    // The switch belongs to the match scene: cleared as soon as the scene is up, before the
    // pre-match sequence reaches the first ball.
    driver.afterEachFrame([&] {
        if (!mq::World::exists()) return;
        auto* controller = mq::World::current().findComponent<StateController>();
        if (!controller) return;
        if (controller->_UseNewGridBatting && controller->CurrentState() &&
            controller->CurrentState()->_MyStateName != StateController::IngameState::PreGame)
            ++played.gridFrames;
        played.matchSceneSeen = true;
        controller->_UseNewGridBatting = false;
    });
    playtest::MatchOptions options;
    options.control = control;
    std::ostringstream out;
    EXPECT_EQ(playtest::runMatches(driver, options, out), 0) << out.str();
    driver.afterEachFrame({});
    played.lines = out.str();
    return played;
}

} // namespace

TEST(ClassicBatting, ExhibitionsArePlayedToTheirResultsWithTheBatMeetingTheBall) {
    // Whoever bats, in the frame in which the stroke meets the ball the picture shows it on the bat.
    std::vector<float> contacts;
    // At 30 frames a second too, where a frame takes in one or two of the ball's steps.
    struct Row {
        std::uint64_t seed;
        const char* control;
        int fps;
    };
    for (const Row& row : {Row{3, "SWIPE", 60}, Row{8, "JOYSTICK", 30}}) {
        SCOPED_TRACE(std::string("seed ") + std::to_string(row.seed) + " " + row.control + " at " +
                     std::to_string(row.fps) + " frames a second");
        const Played played = playOneMatch(row.seed, row.control, row.fps);
        ASSERT_TRUE(played.matchSceneSeen);
        EXPECT_EQ(played.gridFrames, 0);
        playtest::LawChecker laws;
        std::istringstream in(played.lines);
        // Runs off the bat in each side's innings: the swipe and the computer's classic play both hit.
        int userOffTheBat = 0, computerOffTheBat = 0;
        // The ball lines tell the older batting's strokes as they went: met (it has no edges) or missed.
        int userMet = 0, computerMet = 0;
        for (std::string line; std::getline(in, line);) {
            laws.read(line);
            const Json j = Json::parse(line, nullptr, false);
            if (!j.is_object() || j.value("type", "") != "ball") continue;
            const std::string stroke = j.value("stroke", "none");
            EXPECT_NE(stroke, "edge") << line;
            if (j.contains("contact")) {
                contacts.push_back(j["contact"].get<float>());
                EXPECT_EQ(stroke, "clean") << "a stroke that met the ball: " << line;
            }
            if (stroke == "clean") {
                (j.value("batting", "") == "user" ? userMet : computerMet) += 1;
                EXPECT_NE(j.value("timing", ""), "MISS") << line;
            }
            if (j.value("extra", "") != "none" || j.value("wicket", "") != "none") continue;
            if (j.value("runs", 0) == 0) continue;
            (j.value("batting", "") == "user" ? userOffTheBat : computerOffTheBat) += 1;
        }
        laws.finish();
        EXPECT_EQ(laws.matches(), 1) << played.lines;
        EXPECT_EQ(laws.unfinished(), 0);
        EXPECT_TRUE(laws.breaches().empty()) << laws.breaches().front();
        EXPECT_GT(userOffTheBat, 0) << played.lines;
        EXPECT_GT(computerOffTheBat, 0) << played.lines;
        EXPECT_GT(userMet, 0) << played.lines;
        EXPECT_GT(computerMet, 0) << played.lines;
    }
    flow::expectTheBallOnTheBat(contacts, 15);
}
