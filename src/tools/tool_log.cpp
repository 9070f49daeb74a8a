/*
 * Sends each tool line to the log as "source: text" and then raises it, with its parts separate,
 * to the listeners of one shared event.
 */
#include "tools/tool_log.h"

namespace tools {

mq::StaticEvent<const ToolLine&>& toolLines() {
    static mq::StaticEvent<const ToolLine&> event;
    return event;
}

namespace {
void write(std::string_view source, mq::log::Level level, std::string text) {
    // The log line is formatted first because the next statement moves the text away.
    mq::log::write(level, fmt::format("{}: {}", source, text));
    toolLines().raise(ToolLine{std::string(source), level, std::move(text)});
}
} // namespace

void toolLog(std::string_view source, std::string text) { write(source, mq::log::Level::Info, std::move(text)); }

void toolError(std::string_view source, std::string text) { write(source, mq::log::Level::Error, std::move(text)); }

} // namespace tools
