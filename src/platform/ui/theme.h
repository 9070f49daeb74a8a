#pragma once
// The palette of the theme: colours by name ("gold", "panel", "text2"), filled from
// content/theme when the theme loads. Authored colours are written "#RRGGBB",
// "#RRGGBBAA", "r g b a", or a palette name with an optional opacity in percent
// ("white/60").

#include "platform/core/math.h"

#include <optional>
#include <string>
#include <string_view>

namespace mq {

class Fields;

namespace palette {
void set(std::string name, Vec4 color);
std::optional<Vec4> find(std::string_view name);
/// A palette colour, or magenta (so that a wrong name shows) when there is none.
Vec4 get(std::string_view name);
/// Reads any authored colour; false when it is none of the forms above.
bool parse(std::string_view text, Vec4& color);
} // namespace palette

/// Reads a colour field in any of the authored forms, reporting a wrong one.
void readColor(Fields& f, std::string_view name, Vec4& color);

} // namespace mq
