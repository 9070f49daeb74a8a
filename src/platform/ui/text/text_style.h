#pragma once
// How a text is set (TextStyle) and what setting it gives (TextLayout): glyph
// quads in canvas units to draw from the atlas pages of platform/ui/text/glyph_atlas.h.

#include "platform/core/enum.h"
#include "platform/core/math.h"
#include "platform/ui/text/font_weight.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mq {

MQ_ENUM(TextAlign, Left, Center, Right)
MQ_ENUM(TextVerticalAlign, Top, Middle, Bottom)
/// What happens to text that does not fit the box: drawn beyond it, cut at the
/// last whole line (or, unwrapped, the last whole character) that fits, or cut
/// the same way with "…" at the end.
MQ_ENUM(TextOverflow, Overflow, Truncate, Ellipsis)

/// The settings of one text. Sizes are canvas units of the em; spacings are
/// hundredths of an em, added after each character and between lines.
struct TextStyle {
    /// A family of the font manifest ("Inter", "Bebas Neue") or one of its aliases.
    std::string font = "Inter";
    int weight = font_weight::kRegular;
    float size = 36;
    Vec4 color{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float characterSpacing = 0;
    float lineSpacing = 0;
    bool wrap = true;
    /// Reads <color=#RRGGBB>, <b> and <size=N> tags (N in canvas units), each closed by
    /// </color>, </b>, </size>; colours may also be #RGB, #RGBA or #RRGGBBAA. Under
    /// auto-size, tagged sizes scale with the text.
    bool richText = true;
    /// Shrinks (or grows) the size to the largest in [minSize, maxSize] at which the text fits.
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
    TextOverflow overflow = TextOverflow::Overflow;

    bool operator==(const TextStyle&) const = default;
};

/// One glyph to draw. Positions are canvas units with y up, relative to the
/// bottom-left corner of the box; the quad spans min (bottom-left) to max
/// (top-right), and its uv runs from uvMin at min to uvMax at max (v is measured
/// from the page's first row, so uvMin.y is the larger).
struct GlyphQuad {
    Vec2 min{0};
    Vec2 max{0};
    Vec2 uvMin{0};
    Vec2 uvMax{0};
    int page = 0;
    Vec4 color{1};
};

/// A laid-out text. `size` is the extent of the text itself (widest line, all
/// lines), which may exceed the box when the text overflows.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    Vec2 size{0};
    /// The size the text was set at, after auto-size.
    float fontSize = 0;
    int lineCount = 0;
    /// Some text was cut off (Truncate, Ellipsis) or lies outside the box (Overflow).
    bool overflowed = false;
};

} // namespace mq
