/*
 * Opens one developers' tool in a headless driver and streams its log as JSON lines. runTool
 * subscribes to the tool log before it opens the scene, lets the scene settle, has pressStart play
 * the input that the tool needs, then runs on for the requested game time and takes a picture if
 * one is asked for. Times come from the driver's game clock, and errors go to stderr, so the
 * output stream holds nothing but JSON.
 */
#include "playtest/tool_verb.h"

#include "platform/core/world.h"
#include "playtest/driver.h"
#include "tools/tool_log.h"
#include "tools/tools_module.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>

namespace playtest {

namespace {
/// Frames that the scene runs before its start is pressed.
constexpr double kSettleSeconds = 0.25;
/// What a developer does to start each tool; tools that start by themselves need nothing.
void pressStart(Driver& driver, const std::string& name) {
    std::string error;
    // A failed tap is reported and the run goes on; the exit code does not show it.
    auto tap = [&](const char* target) {
        if (!driver.tap(target, error)) std::fprintf(stderr, "playtest: %s\n", error.c_str());
    };
    if (name == "bowling") {
        driver.key(' ');
        driver.wait(0.5);
        tap("Simulate");
        tap("FlipPath");
    } else if (name == "small-scripts") {
        driver.key('w');
        tap("TimerButton");
    } else if (name == "swipe-shot") {
        const float w = static_cast<float>(driver.options().width), h = static_cast<float>(driver.options().height);
        driver.press({w * 0.5f, h * 0.8f});
        driver.move({w * 0.505f, h * 0.6f});
        driver.move({w * 0.51f, h * 0.4f});
        driver.release();
    } else if (name == "shot-camera") {
        tap("Play Camera");
    }
}
} // namespace

int runTool(Driver& driver, const ToolOptions& options, std::ostream& out) {
    double started = driver.gameSeconds();
    // Captures started by reference, so the reset before the scene opens moves the zero of the
    // printed times.
    auto printed = tools::toolLines().subscribe([&](const tools::ToolLine& line) {
        // Indexed by the numeric value of the level, so the order here must follow that enum.
        static constexpr const char* kLevels[] = {"debug", "info", "warn", "error"};
        nlohmann::json j{{"type", "tool"},
                         {"tool", options.name},
                         {"time", std::round((driver.gameSeconds() - started) * 1000) / 1000},
                         {"source", line.source},
                         {"level", kLevels[static_cast<int>(line.level)]},
                         {"text", line.text}};
        out << j.dump() << '\n';
    });
    std::string error;
    started = driver.gameSeconds();
    if (!tools::openTool(options.name.c_str(), error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return tools::findToolScene(options.name.c_str()) ? 1 : 2;
    }
    driver.wait(kSettleSeconds);
    pressStart(driver, options.name);
    driver.wait(options.seconds);
    // Flushed before the picture, so the log is complete even when the picture fails.
    out.flush();
    if (!options.shot.empty()) {
        if (!driver.shot(options.shot, error)) {
            std::fprintf(stderr, "playtest: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace playtest
