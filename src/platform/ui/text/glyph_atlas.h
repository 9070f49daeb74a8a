#pragma once
// Rasterised glyphs packed into pages for the interface renderer.
//
// Glyphs are stored once as signed distance fields at kPixelsPerEm, whatever the
// size they are drawn at: one raster serves a label at 26 units, a heading at 120,
// a shrinking label and text in the 3D world, and stays sharp when the canvas
// scales to the window. Each page is one byte per pixel: 128 is the outline,
// larger values lie inside, and one step of 128 / kSpread is one atlas pixel of
// distance, so a shader takes coverage = smoothstep(0.5 - w, 0.5 + w, value) with
// w about half a screen pixel in value units (fwidth of the value).

#include "platform/core/math.h"
#include "platform/ui/text/font_library.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace mq {

/// One page of the atlas. `version` grows whenever pixels change, so that the
/// renderer uploads a page when its version differs from the one it uploaded.
/// Row 0 is the first row in memory and is v = 0.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint32_t version = 0;
};

/// Where a glyph lies in the atlas and how its raster sits on the pen position.
/// Offsets and sizes are in em, y up from the baseline; an empty glyph (a space)
/// has page -1 and draws nothing.
struct AtlasGlyph {
    int page = -1;
    /// uv of the raster's top-left and bottom-right corners (v grows downwards in the page).
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
    /// Left and top edges of the raster relative to the pen on the baseline.
    Vec2 bearing{0};
    Vec2 size{0};
};

/// Packs glyph rasters into pages as they are first asked for. A glyph, once
/// packed, never moves: quads handed out earlier stay valid.
class GlyphAtlas {
public:
    static constexpr int kPixelsPerEm = 64;
    /// Distance in atlas pixels from the outline to the value 0 or 255.
    static constexpr int kSpread = 8;
    static constexpr int kPageSize = 1024;

    explicit GlyphAtlas(const FontLibrary& fonts) : fonts_(&fonts) {}

    /// The glyph, rasterised and packed on first use.
    const AtlasGlyph& glyph(FontId face, std::uint32_t glyphIndex);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    /// Grows whenever any page changes or a page is added.
    std::uint32_t version() const { return version_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    /// The distance field of a coverage raster, grown by kSpread on every side.
    static std::vector<std::uint8_t> distanceField(const std::uint8_t* coverage, int width, int rows, int pitch);
    /// Finds room for a w x h raster; returns the page and writes the corner.
    int place(int w, int h, int& x, int& y);

    const FontLibrary* fonts_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<AtlasPage> pages_;
    std::vector<std::vector<Shelf>> shelves_;
    std::uint32_t version_ = 0;
};

} // namespace mq
