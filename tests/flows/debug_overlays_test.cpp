// A developer build's match overlays: added to the match scene as it loads, the grid view
// shows its text after a shot played with grid batting, and the frame rate shows throughout.

#include "app/game.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "tools/debug_overlays.h"
#include "tools/tool_log.h"
#include "tools/tools_module.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// Game time in which a two-over match reaches a ball that the user bats, in seconds.
constexpr double kPatience = 900;

bool shows(const playtest::Look& look, const std::string& words) {
    return std::any_of(look.texts.begin(), look.texts.end(),
                       [&](const std::string& t) { return t.find(words) != std::string::npos; });
}

TEST(DebugOverlays, TheGridViewShowsAfterAGridShotAndTheFrameRateThroughout) {
    mq::Game::addModule(tools::registerToolsModule);
    tools::enableDebugOverlays();
    playtest::probeScreensAndPopups();
    playtest::LaunchOptions options;
    options.offline = true;
    options.seed = 3;
    playtest::Driver driver(options);
    std::string error;
    ASSERT_TRUE(driver.launch(error)) << error;
    int shots = 0;
    auto counted = tools::toolLines().subscribe([&](const tools::ToolLine& line) {
        if (line.source == "BattingGridUI") ++shots;
    });
    playtest::Bot bot(driver, playtest::Skill::Average, 3, {2, "medium"});
    EXPECT_TRUE(bot.play(kPatience, [&] { return shots > 0; })) << bot.stallReport("stall");
    ASSERT_GT(shots, 0) << "no grid shot in " << kPatience << " s";
    const playtest::Look look = driver.look();
    EXPECT_TRUE(shows(look, "Shot Name - ")) << "the grid view's text is not shown";
    EXPECT_TRUE(shows(look, "Timing - "));
    // Frames of 1/60 s, as the driver runs them.
    EXPECT_TRUE(std::find(look.texts.begin(), look.texts.end(), "60") != look.texts.end()) << "no frame rate";
}

} // namespace
