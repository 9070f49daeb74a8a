#pragma once
// Sets texts: fonts, shaping, line breaking, alignment, rich tags, auto-size and
// overflow, with the glyphs drawn from one atlas. A label calls
//
//   TextLayout layout = TextEngine::shared().layout(text, style, rectSize);
//
// and draws layout.quads from atlas().pages(). Shaping is cached by text and font,
// so laying out an unchanged label again, at any size or width, only re-runs the
// line breaking.

#include "platform/core/math.h"
#include "platform/ui/text/font_library.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_style.h"
#include "platform/ui/text/translations.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

namespace mq {

class TextShaper;

/// Owns the fonts, the atlas and the shaping cache. Runs on the main loop only.
class TextEngine {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    /// Loads the font manifest (content/fonts/fonts.json); throws ContentError (file and line).
    void loadFonts(const std::filesystem::path& manifest);

    /// Sets text in a box of the given size (canvas units). A box width of 0 or
    /// less, or kUnbounded, leaves lines unwrapped and aligns them on the widest;
    /// a height of 0 or less, or kUnbounded, never overflows.
    TextLayout layout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The size the text wants: unwrapped width, and the height when wrapped at
    /// maxWidth (kUnbounded: unwrapped). Auto-size is not applied.
    Vec2 preferredSize(std::string_view text, const TextStyle& style, float maxWidth = kUnbounded);

    /// The language used for shaping ("hi", "mr", "en").
    void setLanguage(std::string_view code) { language_ = code; }

    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }
    const TextShaper& shaper() const { return *shaper_; }

    /// The process-wide engine the interface uses: fonts from the content folder's
    /// fonts/fonts.json, loaded on first use, and the language of Translations::shared().
    static TextEngine& shared();

private:
    struct Setting;
    TextLayout set(std::string_view text, const TextStyle& style, Vec2 box, float fontSize, bool emitQuads);

    FontLibrary fonts_;
    GlyphAtlas atlas_{fonts_};
    std::unique_ptr<TextShaper> shaper_;
    std::string language_{Translations::kEnglish};
    Subscription languageSubscription_;
};

} // namespace mq
