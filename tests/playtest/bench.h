#pragma once
// `playtest bench [--quality low|medium|high|ultra]`: from launch through the menus into an
// exhibition against the computer, then every frame of its first over drawn and waited
// for. Answers one line of JSON: the median and 99th-percentile frame, the most
// triangles and draw calls of a frame, the work of loading the match scene and the
// peak memory.

#include "platform/render/render_system.h"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace playtest {

class Driver;

/// The quality of a name as the command line writes it ("low", "medium", "high", "ultra").
std::optional<mq::Quality> benchQuality(std::string_view name);

/// Runs the benchmark on a launched game and writes its line to out; the exit code.
int runBench(Driver& driver, mq::Quality quality, std::ostream& out);

} // namespace playtest
