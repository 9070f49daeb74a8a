#pragma once
// The lines the tools write during a test.

#include "tools/tool_log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tools_test {

struct ToolLines {
    std::vector<tools::ToolLine> lines;
    mq::Subscription subscription =
        tools::toolLines().subscribe([this](const tools::ToolLine& line) { lines.push_back(line); });

    /// Whether a line of that source contains the words.
    bool has(const std::string& source, const std::string& words) const {
        return std::any_of(lines.begin(), lines.end(), [&](const tools::ToolLine& l) {
            return l.source == source && l.text.find(words) != std::string::npos;
        });
    }
};

} // namespace tools_test
