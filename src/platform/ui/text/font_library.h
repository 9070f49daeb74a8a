#pragma once
// The interface fonts: faces named by family and weight in a manifest, with
// fallback by script, so that a Latin heading meeting Devanagari text, or an
// icon code point, is drawn with a face that has the glyphs.

#include "platform/ui/text/font_weight.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace mq {

struct FontFace;

/// Index of a loaded face; kNoFont when none.
using FontId = int;
inline constexpr FontId kNoFont = -1;

/// Vertical metrics of a face, in em (multiply by the font size), y up from the baseline.
struct FontMetrics {
    float ascender = 0.8f;
    float descender = -0.2f;
    /// Baseline to baseline of single-spaced text.
    float lineHeight = 1.2f;
};

/// Loads faces once and answers which face draws a code point. Faces live as
/// long as the library; ids stay valid across further loads.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Reads a manifest (faces by family, weight, scripts and file; fallbacks by
    /// script; aliases). Throws ContentError (platform/scene/content_error.h), with
    /// file and line, on a malformed manifest or a font file that does not open. A
    /// manifest already loaded is not read again.
    void load(const std::filesystem::path& manifest);
    bool empty() const;
    std::size_t faceCount() const;

    /// The face of a family (or alias) whose weight is nearest; kNoFont for an
    /// unknown name. An alias names its own weight, which replaces `weight`.
    FontId find(std::string_view family, int weight = font_weight::kRegular) const;

    /// The face that draws cp in text asking for `wanted`, continuing a run in
    /// `previous`: wanted when it serves cp's script and has the glyph, else the
    /// script's fallbacks, else any face with the glyph. Marks and joiners stay in
    /// the previous face; spaces, digits and punctuation go back to wanted when it
    /// has them. Returns wanted when no face has the glyph.
    FontId faceFor(char32_t cp, FontId wanted, FontId previous) const;
    bool hasGlyph(FontId face, char32_t cp) const;

    const FontMetrics& metrics(FontId face) const;
    const std::string& family(FontId face) const;
    int weight(FontId face) const;

    /// The loaded face itself (FreeType and HarfBuzz objects), for the text library only.
    const FontFace& face(FontId face) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace mq
