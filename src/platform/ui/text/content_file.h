#pragma once
// Reading the text library's content files (font manifest, string tables) with
// errors that name the file and line. Internal to the text library.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mq::text_content {

/// The whole file; throws ContentError (platform/scene/content_error.h) when it cannot be read.
std::string read(const std::filesystem::path& file);

/// The 1-based line of a byte offset.
int lineAt(std::string_view text, std::size_t offset);

/// The line of the first occurrence of a quoted JSON string, or 1 when absent.
int lineOfString(std::string_view text, std::string_view value, std::size_t from = 0);

} // namespace mq::text_content
