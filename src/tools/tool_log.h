#pragma once
// What the developers' tools report: each line goes to the log and to whoever listens
// (the test driver prints them). A line belongs to the component class that wrote it.

#include "platform/core/log.h"
#include "platform/core/static_event.h"

#include <string>
#include <string_view>

namespace tools {

struct ToolLine {
    std::string source;
    mq::log::Level level = mq::log::Level::Info;
    std::string text;
};

/// Every line the tools write, as it is written.
mq::StaticEvent<const ToolLine&>& toolLines();

void toolLog(std::string_view source, std::string text);
/// The tools' "error log": their diagnostic lines, written at the error level.
void toolError(std::string_view source, std::string text);

} // namespace tools
