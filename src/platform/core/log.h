/*
 * Formats each message in a small template for its level and passes the finished text to write.
 * The formatting comes before the level filter, so a line that is dropped still costs its
 * formatting.
 */
#pragma once
// The log. Kept light: the formatting happens in the caller through fmt's core.

#include <fmt/core.h>

#include <string_view>

namespace mq::log {

// The values index the table in setLevel, so the two must change together.
enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view message);
void setLevel(Level level);

template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
    write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

} // namespace mq::log
