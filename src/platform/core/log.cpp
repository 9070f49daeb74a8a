/*
 * Sends finished lines to a coloured stderr logger built on first use, and reports each one to the
 * frame profile.
 */
#include "platform/core/log.h"

#include "platform/core/frame_profile.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace mq::log {

namespace {
spdlog::logger& logger() {
    static auto instance = [] {
        auto l = spdlog::stderr_color_mt("moraquil");
        l->set_pattern("%^%L%$ %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *instance;
}
} // namespace

void write(Level level, std::string_view message) {
    // Counted ahead of the level filter, so a debug line dropped at the default info level still
    // counts.
    profile::countLogLine();
    switch (level) {
    case Level::Debug:
        // The message is an argument, not the format, so braces inside it print as they are.
        logger().debug("{}", message);
        break;
    case Level::Info:
        logger().info("{}", message);
        break;
    case Level::Warn:
        logger().warn("{}", message);
        break;
    case Level::Error:
        logger().error("{}", message);
        break;
    }
}

void setLevel(Level level) {
    // Indexed by Level, so the order must match the enum.
    static constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info,
                                                           spdlog::level::warn, spdlog::level::err};
    logger().set_level(levels[static_cast<int>(level)]);
}

} // namespace mq::log
