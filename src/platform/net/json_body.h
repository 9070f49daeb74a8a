#pragma once
// Request bodies that stay 7-bit.

#include <string>
#include <string_view>

namespace mq {

/// JSON text with every character outside ASCII written as a \u escape (a pair of
/// them above U+FFFF), so that the body is 7-bit and means the same. Bytes that are
/// not UTF-8 become U+FFFD. Only strings may hold such characters in JSON, so the
/// text is rewritten without being parsed.
std::string asciiJson(std::string_view json);

} // namespace mq
