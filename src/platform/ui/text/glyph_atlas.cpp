/*
 * Rasterises glyphs on first use into signed distance fields and packs them into shared atlas
 * pages. glyph looks in the cache, renders through FreeType, converts the coverage with
 * distanceField, asks place for room and copies the pixels in. Its result holds texture
 * coordinates for the page, and bearing and size in em, so one raster serves every font size.
 */
#include "platform/ui/text/glyph_atlas.h"

#include "platform/core/frame_profile.h"
#include "platform/core/log.h"
#include "platform/ui/text/font_face.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mq {

namespace {
/// Empty pixels between rasters, so that filtering never reads a neighbour.
constexpr int kPadding = 1;
// Large but finite, as subtracting two infinities in the transform would give NaN.
constexpr float kFar = 1e20f;

/// Squared distance transform of one row or column in place (Felzenszwalb and Huttenlocher).
void transform1d(float* grid, int length, int stride, std::vector<float>& f, std::vector<int>& v,
                 std::vector<float>& z) {
    // Each sample is the foot of a parabola. v lists the feet of those that form the lowest curve,
    // and z[k] to z[k + 1] is the stretch where v[k] is lowest. The samples 0, kFar, kFar come out
    // as 0, 1, 4.
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    f[0] = grid[0];
    for (int q = 1, k = 0; q < length; ++q) {
        f[q] = grid[q * stride];
        float s = 0;
        do {
            int r = v[k];
            // Where the two parabolas cross: equal samples at 0 and 2 meet at 1. A crossing at or
            // before z[k] means the newer one hides v[k], which is dropped.
            s = (f[q] - f[r] + static_cast<float>(q * q - r * r)) / static_cast<float>(q - r) / 2;
        } while (s <= z[k] && --k > -1);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    for (int q = 0, k = 0; q < length; ++q) {
        while (z[k + 1] < static_cast<float>(q)) ++k;
        int r = v[k];
        grid[q * stride] = f[r] + static_cast<float>((q - r) * (q - r));
    }
}

// Squared distances add up across axes, so a pass over columns followed by one over rows gives the
// full 2D result. The scratch buffers fit the longer side, and z needs one more entry for the
// closing bound.
void transform2d(std::vector<float>& grid, int w, int h) {
    int n = std::max(w, h);
    std::vector<float> f(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < w; ++x) transform1d(&grid[x], h, w, f, v, z);
    for (int y = 0; y < h; ++y) transform1d(&grid[static_cast<std::size_t>(y) * w], w, 1, f, v, z);
}

} // namespace

std::vector<std::uint8_t> GlyphAtlas::distanceField(const std::uint8_t* coverage, int width, int rows, int pitch) {
    // Distances to the outline, seeded from the anti-aliased coverage so that the edge
    // keeps its sub-pixel position: a pixel of coverage a lies about 0.5 - a outside it.
    int w = width + 2 * kSpread, h = rows + 2 * kSpread;
    std::vector<float> outside(static_cast<std::size_t>(w) * h, kFar), inside(outside.size(), 0.f);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            float a = coverage[y * pitch + x] / 255.f;
            std::size_t i = static_cast<std::size_t>(y + kSpread) * w + x + kSpread;
            if (a >= 1) {
                outside[i] = 0;
                inside[i] = kFar;
            } else if (a > 0) {
                // Coverage 0.25 gives 0.25 outside, stored squared as 0.0625, and 0 inside.
                float out = std::max(0.f, 0.5f - a), in = std::max(0.f, a - 0.5f);
                outside[i] = out * out;
                inside[i] = in * in;
            }
        }
    transform2d(outside, w, h);
    transform2d(inside, w, h);
    std::vector<std::uint8_t> field(outside.size());
    constexpr float kValuePerPixel = 128.f / kSpread;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Positive inside the outline, which itself maps to 128. At kSpread pixels outside the
        // value reaches 0; at kSpread inside it would be 256 and is clamped to 255.
        float distance = std::sqrt(inside[i]) - std::sqrt(outside[i]);
        field[i] = static_cast<std::uint8_t>(std::clamp(std::lround(128.f + distance * kValuePerPixel), 0L, 255L));
    }
    return field;
}

const AtlasGlyph& GlyphAtlas::glyph(FontId faceId, std::uint32_t glyphIndex) {
    std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(faceId)) << 32) | glyphIndex;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry is stored before rendering, so glyphs with no outline, such as a space, and failed
    // ones stay cached as default entries and are not tried again.
    AtlasGlyph& out = glyphs_[key];
    if (faceId == kNoFont) return out;
    profile::note("glyph rasterised");

    FT_Face ft = fonts_->face(faceId).ft;
    FT_Set_Pixel_Sizes(ft, 0, kPixelsPerEm);
    if (FT_Load_Glyph(ft, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        ft->glyph->format != FT_GLYPH_FORMAT_OUTLINE || ft->glyph->outline.n_contours == 0)
        return out;
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        log::warn("glyph {} of {} could not be rasterised", glyphIndex, fonts_->family(faceId));
        return out;
    }
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return out;
    int w = static_cast<int>(bitmap.width) + 2 * kSpread, h = static_cast<int>(bitmap.rows) + 2 * kSpread;
    std::vector<std::uint8_t> field =
        distanceField(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch);

    int x = 0, y = 0;
    int page = place(w, h, x, y);
    // Taken only after place, which may add a page and move the others in memory.
    AtlasPage& p = pages_[page];
    for (int row = 0; row < h; ++row)
        std::memcpy(&p.pixels[static_cast<std::size_t>((y + row) * p.width + x)],
                    &field[static_cast<std::size_t>(row * w)], static_cast<std::size_t>(w));
    ++p.version;
    ++version_;

    constexpr float kEmPerPixel = 1.f / kPixelsPerEm;
    out.page = page;
    out.uvTopLeft = {static_cast<float>(x) / p.width, static_cast<float>(y) / p.height};
    out.uvBottomRight = {static_cast<float>(x + w) / p.width, static_cast<float>(y + h) / p.height};
    // The field reaches kSpread pixels past the bitmap on each side, so its top left corner moves
    // left and up by that much.
    out.bearing = {(ft->glyph->bitmap_left - kSpread) * kEmPerPixel, (ft->glyph->bitmap_top + kSpread) * kEmPerPixel};
    out.size = {w * kEmPerPixel, h * kEmPerPixel};
    return out;
}

int GlyphAtlas::place(int w, int h, int& x, int& y) {
    int needW = w + kPadding, needH = h + kPadding;
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        auto& shelves = shelves_[page];
        // A shelf 40 high takes padded heights from 30 to 40; 29 is turned away.
        for (Shelf& shelf : shelves) {
            // A shelf takes rasters up to its height, and not much lower ones, to keep waste small.
            if (needH > shelf.height || needH * 4 < shelf.height * 3 || shelf.x + needW > kPageSize) continue;
            x = shelf.x;
            y = shelf.y;
            shelf.x += needW;
            return static_cast<int>(page);
        }
        // A new shelf starts below the last one and keeps its first raster's padded height for
        // good.
        int top = shelves.empty() ? kPadding : shelves.back().y + shelves.back().height;
        if (top + needH <= kPageSize) {
            shelves.push_back({top, needH, kPadding + needW});
            x = kPadding;
            y = top;
            return static_cast<int>(page);
        }
    }
    // Zero is the field's value farthest outside an outline, so unused space reads as empty.
    // pages_ and shelves_ grow together, as one index serves both. The repeated call then opens
    // the new page's first shelf, which relies on rasters being smaller than a page.
    AtlasPage page;
    page.width = page.height = kPageSize;
    page.pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    pages_.push_back(std::move(page));
    shelves_.emplace_back();
    ++version_;
    return place(w, h, x, y);
}

} // namespace mq
