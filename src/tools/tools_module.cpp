/*
 * Registers the tools' components by name and opens a tool's scene from a fixed table.
 * registerToolsModule fills both the shared component registry and a local list of names, which
 * toolComponents exposes. openTool looks its argument up in the table, makes sure the clock has
 * been asked for, then loads the scene and turns a content error into a message. Registration has
 * to come before openTool, because the scenes refer to the components by their registered names.
 */
#include "tools/tools_module.h"

#include "foundation/time_synchronizer.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/content_error.h"
#include "platform/scene/scene_loading.h"
#include "tools/animation_tools.h"
#include "tools/ball_physics_simulation.h"
#include "tools/bowler_choice.h"
#include "tools/bowling_editor.h"
#include "tools/debug_overlays.h"
#include "tools/popup_testing.h"
#include "tools/score_simulator.h"
#include "tools/shot_demos.h"
#include "tools/small_scripts.h"
#include "tools/tool_mesh.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tools {

namespace {
// Each entry pairs the name typed by the user with a scene path. The names need to be unique,
// because the lookup stops at the first match.
constexpr ToolScene kScenes[] = {
    {"bowling", "tools/bowling"},
    {"score-simulator", "tools/score_simulator"},
    {"swipe-shot", "tools/swipe_shot"},
    {"shot-camera", "tools/shot_camera"},
    {"animation", "tools/animation"},
    {"popups", "tools/popups"},
    {"small-scripts", "tools/small_scripts"},
    {"bowler-choice", "tools/bowler_choice"},
};
std::vector<std::string>& names() {
    static std::vector<std::string> list;
    return list;
}

/// Registers a component and remembers its name among the tools'.
struct Registrar {
    template <class T>
    void add(const char* name) {
        // The registry is called each time, but the name is listed once, so registering the module
        // again does not lengthen the list. Names stay in the order of registration.
        mq::ComponentRegistry::shared().add<T>(name);
        if (std::find(names().begin(), names().end(), name) == names().end()) names().emplace_back(name);
    }
};
} // namespace

const std::vector<std::string>& toolComponents() { return names(); }

// The strings are what scene files use to name a component, so changing one means changing the
// scenes that mention it.
void registerToolsModule() {
    Registrar r;
    r.add<ToolMesh>("ToolMesh");
    r.add<ToolLookAt>("ToolLookAt");
    r.add<BowlingEditor>("BowlingEditor");
    r.add<BallPhysicsSimulation>("BallPhysicsSimulation");
    r.add<BallPhysics>("BallPhysics");
    r.add<BowlingPath>("BowlingPath");
    r.add<ToolFigure>("ToolFigure");
    r.add<ScoreSimulator>("ScoreSimulator");
    r.add<DemoShotScript>("DemoShotScript");
    r.add<DemoBallMovement>("DemoBallMovement");
    r.add<Camera_ShotPlayedDebug>("Camera_ShotPlayedDebug");
    r.add<TrackPointDebug>("TrackPointDebug");
    r.add<FovTest>("FovTest");
    r.add<AnimationEditor>("AnimationEditor");
    r.add<AnimationSpeedTest>("AnimationSpeedTest");
    r.add<PlayabletestScript>("PlayabletestScript");
    r.add<GridSegment>("GridSegment");
    r.add<BattingGridUI>("BattingGridUI");
    r.add<FPSScript>("FPSScript");
    r.add<BowlerChoiceCheck>("BowlerChoiceCheck");
    r.add<DebugCustomPlayer>("DebugCustomPlayer");
    r.add<DebugUIScript>("DebugUIScript");
    r.add<PopupTesting>("PopupTesting");
    r.add<PopupTest>("PopupTest");
    r.add<Shoot1>("Shoot1");
    r.add<SpinMeterTest>("SpinMeterTest");
    r.add<DotPractice>("DotPractice");
    r.add<TempBounce>("TempBounce");
    r.add<TempRotaionPosTest>("TempRotaionPosTest");
    r.add<TimerTest>("TimerTest");
    r.add<TouchDemo>("TouchDemo");
    r.add<sc>("sc");
    r.add<offlineSuperBats>("offlineSuperBats");
}

// The match is exact: "score-simulator" is found, while "score_simulator", the spelling in its
// scene path, gives null. The pointer leads into the constant table, so it stays valid and is not
// to be freed. The name must not be null.
const ToolScene* findToolScene(const char* name) {
    for (const auto& s : kScenes)
        if (std::strcmp(s.name, name) == 0) return &s;
    return nullptr;
}

const char* toolNames() {
    // Built on the first call and kept for the life of the program, which is why the returned
    // pointer can be held.
    static const std::string names = [] {
        std::string out;
        // The separator goes before every name but the first, giving "bowling, score-simulator,
        // swipe-shot" and so on.
        for (const auto& s : kScenes) out += (out.empty() ? "" : ", ") + std::string(s.name);
        return out;
    }();
    return names.c_str();
}

} // namespace tools

namespace tools {

bool openTool(const char* name, std::string& error) {
    const ToolScene* tool = findToolScene(name);
    if (!tool) {
        error = std::string("no tool \"") + name + "\"; the tools are " + toolNames();
        return false;
    }
    // This comes before the load so that the request is already made when the scene's components
    // start. Without a clock, or with a stamp already received, it is skipped.
    if (TimeSynchronizer* clock = TimeSynchronizer::Instance(); clock && !clock->TimeStampReceivedFlag())
        clock->RecordTimeStamp();
    try {
        // Only a ContentError becomes a false result with its text in error; any other exception
        // passes through to the caller.
        mq::loadSceneNow(tool->scene);
    } catch (const mq::ContentError& e) {
        error = e.what();
        return false;
    }
    return true;
}

} // namespace tools
