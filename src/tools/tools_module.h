#pragma once
// The developers' tools: their components, registered by name for the scenes of
// content/scenes/tools/. Only the test driver and a developer build of the game
// register them; no shipped scene names one.

#include <string>
#include <vector>

namespace tools {

void registerToolsModule();
/// The names of the components that registerToolsModule has registered.
const std::vector<std::string>& toolComponents();

/// The tools' scenes, by the names `playtest tool` and `moraquil --tool` take.
struct ToolScene {
    const char* name;
    /// The scene file under content/scenes/.
    const char* scene;
};
const ToolScene* findToolScene(const char* name);
/// Every tool's name, for messages.
const char* toolNames();

} // namespace tools

namespace tools {

/// Opens a tool's scene in place of the running ones; the server clock, when the game
/// has not set it yet, is asked for first (the timer tests run on it). False, with the
/// reason, for a tool that does not exist or a scene that does not load.
bool openTool(const char* name, std::string& error);

} // namespace tools
