#pragma once
// The size-independent half of setting a text: rich tags read, code points given
// a face by script, and runs shaped by HarfBuzz into glyphs measured in em. The
// result depends only on the text, the font, the weight, the tag switch and the
// language, so it is cached under those and shared by every size and box.
// Internal to the text library.

#include "platform/core/math.h"
#include "platform/ui/text/font_library.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mq {

/// The tags in force at one code point.
struct CharStyle {
    Vec4 color{1};
    bool hasColor = false;
    /// A <size=N> in canvas units, or 0 for the text's own size.
    float size = 0;
    bool bold = false;
};

/// One shaped glyph. Advance and offsets are em of the glyph's own size.
/// A hard line break appears as a glyph with face kNoFont.
struct ShapedGlyph {
    FontId face = kNoFont;
    std::uint32_t index = 0;
    /// The first code point of the glyph's cluster (clusters rise along the text).
    std::uint32_t cluster = 0;
    float advance = 0;
    Vec2 offset{0};
};

struct ShapedText {
    std::u32string chars;
    std::vector<CharStyle> styles;
    std::vector<ShapedGlyph> glyphs;
};

/// Reads UTF-8 (a bad byte becomes U+FFFD) and, when `tags`, the rich tags.
void parseRichText(std::string_view utf8, bool tags, std::u32string& chars, std::vector<CharStyle>& styles);

/// Shapes texts and keeps the most recently used ones.
class TextShaper {
public:
    static constexpr std::size_t kCacheCapacity = 1024;

    explicit TextShaper(const FontLibrary& fonts) : fonts_(&fonts) {}

    /// The shaped text; the reference stays valid until kCacheCapacity other texts were shaped.
    const ShapedText& shape(std::string_view text, std::string_view font, int weight, bool richText,
                            std::string_view language);
    /// Glyphs of a short plain string in one face (falling back per code point), for the ellipsis.
    std::vector<ShapedGlyph> shapePlain(std::u32string_view text, FontId face, std::string_view language);

    std::size_t cacheSize() const { return cache_.size(); }
    /// Texts shaped afresh so far (not served from the cache).
    std::uint64_t shapedCount() const { return shapedCount_; }

private:
    void shapeRun(const std::u32string& chars, std::size_t begin, std::size_t end, FontId face,
                  std::string_view language, std::vector<ShapedGlyph>& out) const;

    const FontLibrary* fonts_;
    std::list<std::pair<std::string, ShapedText>> lru_;
    std::unordered_map<std::string_view, std::list<std::pair<std::string, ShapedText>>::iterator> cache_;
    std::uint64_t shapedCount_ = 0;
};

} // namespace mq
