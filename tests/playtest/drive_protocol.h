#pragma once
// The line protocol of `playtest drive`: one command a line, each answered at once
// by one line of JSON, {"ok": true, ...} or {"ok": false, "error": "..."}.

#include "playtest/driver.h"

#include <iosfwd>
#include <string>

namespace playtest {

/// Runs one command line against the driver and returns its answer (one line of JSON).
std::string runCommand(Driver& driver, const std::string& line);

/// Reads commands until the end of input; the end of input quits the game cleanly.
int driveLoop(Driver& driver, std::istream& in, std::ostream& out);

} // namespace playtest
