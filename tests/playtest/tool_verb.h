#pragma once
// `playtest tool NAME [--seconds S] [--shot FILE]`: one of the developers' tools, headless.
// Its scene is loaded, its start is pressed as a developer would (Space, W, a swipe, its
// button), and every line the tool writes is printed as a line of JSON:
//
//   {"type":"tool","tool":"bowling","time":0.53,"source":"BowlingEditor","level":"info","text":"..."}

#include <iosfwd>
#include <string>

namespace playtest {

class Driver;

struct ToolOptions {
    std::string name;
    /// Game seconds run after the start.
    double seconds = 3;
    /// A picture of the last frame, when set.
    std::string shot;
};

/// The exit code: 2 for a tool that does not exist, 1 when its scene does not load.
int runTool(Driver& driver, const ToolOptions& options, std::ostream& out);

} // namespace playtest
