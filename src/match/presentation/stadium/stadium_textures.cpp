#include "match/presentation/stadium/stadium_textures.h"

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/render_module.h"
#include "platform/render/texture.h"
#include "platform/scene/assets.h"
#include "platform/ui/text/font_weight.h"
#include "platform/ui/text/text_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace match {

namespace {

using Pixels = std::vector<std::uint8_t>;

void put(Pixels& px, int w, int x, int y, mq::Vec4 c) {
    std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(mq::clamp01(c[i]) * 255 + 0.5f);
}

/// A texture of the game's own painting: painted when its pixels are first wanted (a run that
/// draws nothing never paints it).
std::shared_ptr<mq::Texture> finish(int w, int h, std::function<Pixels()> paint, bool repeat) {
    auto t = mq::Texture::painted(w, h, std::move(paint));
    t->setFilter(mq::Texture::Filter::Mipmap);
    if (repeat) t->setWrap(mq::Texture::Wrap::Repeat);
    return t;
}

/// Smooth value noise over a grid of `cells` per side, wrapping.
float noise(float x, float y, int cells, std::uint32_t seed) {
    auto hash = [&](int i, int j) {
        std::uint32_t h = static_cast<std::uint32_t>((i % cells + cells) % cells) * 73856093u ^
                          static_cast<std::uint32_t>((j % cells + cells) % cells) * 19349663u ^ seed * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xFFFF) / 65535.f;
    };
    float fx = x * cells, fy = y * cells;
    int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
    float u = fx - i, v = fy - j;
    u = u * u * (3 - 2 * u);
    v = v * v * (3 - 2 * v);
    float a = mq::lerpUnclamped(hash(i, j), hash(i + 1, j), u);
    float b = mq::lerpUnclamped(hash(i, j + 1), hash(i + 1, j + 1), u);
    return mq::lerpUnclamped(a, b, v);
}

} // namespace

std::shared_ptr<mq::Texture> grassTexture(bool wet, bool checks) {
    static std::shared_ptr<mq::Texture> cache[2][2];
    auto& t = cache[wet ? 1 : 0][checks ? 1 : 0];
    if (t) return t;
    constexpr int n = 256;
    return t = finish(
               n, n,
               [wet, checks] {
                   Pixels px(n * n * 4);
                   mq::Random r(3);
                   for (int y = 0; y < n; ++y)
                       for (int x = 0; x < n; ++x) {
                           // Two stripes across the tile, the mower's light and dark passes, softly edged.
                           float stripe = 0.5f + 0.5f * std::tanh(8 * std::sin((x + 0.5f) / n * 2 * mq::kPi));
                           // A chequer: the passes one way, light and dark again where they cross the other way's.
                           if (checks) {
                               float other = 0.5f + 0.5f * std::tanh(8 * std::sin((y + 0.5f) / n * 2 * mq::kPi));
                               stripe = stripe * other + (1 - stripe) * (1 - other);
                           }
                           float patch = noise(x / float(n), y / float(n), 8, 1) * 0.6f +
                                         noise(x / float(n), y / float(n), 32, 2) * 0.4f;
                           float g = (0.84f + 0.16f * stripe) * (0.9f + 0.1f * patch) * (0.94f + 0.06f * r.value());
                           if (wet) g *= 0.78f;
                           put(px, n, x, y, {0.93f * g, 1.0f * g, 0.86f * g, 1});
                       }
                   return px;
               },
               true);
}

namespace {
constexpr int kPitchWidth = 128, kPitchLength = 768;

Pixels pitchPixels(PitchType pitch) {
    constexpr int w = kPitchWidth, h = kPitchLength;
    Pixels px(w * h * 4);
    mq::Random r(7 + static_cast<int>(pitch));
    mq::Vec4 base = pitch == PitchType::GREEN   ? mq::Vec4(0.56f, 0.62f, 0.38f, 1)
                    : pitch == PitchType::DUSTY ? mq::Vec4(0.80f, 0.68f, 0.49f, 1)
                                                : mq::Vec4(0.74f, 0.67f, 0.50f, 1);
    mq::Vec4 worn(0.70f, 0.60f, 0.44f, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            float n1 = noise(u, v * 6, 12, 11), n2 = noise(u, v * 6, 48, 12);
            mq::Vec4 c = base * (0.9f + 0.12f * n1 + 0.06f * n2);
            // Bowlers' footmarks and the batsmen's guard are worn bare at both ends.
            float end = std::min(v, 1 - v);
            float wear = mq::clamp01(1 - std::fabs(end - 0.09f) / 0.07f) * mq::clamp01(1 - std::fabs(u - 0.5f) / 0.45f);
            float bare = pitch == PitchType::GREEN ? 0.45f : 0.8f;
            c = mq::lerp(c, worn * (0.9f + 0.2f * n2), wear * bare);
            if (pitch == PitchType::GREEN) {
                // Live grass left on the surface, in streaks along the pitch.
                float blades = noise(u * 3, v * 0.4f, 40, 13);
                c = mq::lerp(c, mq::Vec4(0.42f, 0.55f, 0.28f, 1), blades * 0.45f * (1 - wear));
            }
            if (pitch == PitchType::DUSTY) {
                // A dry, cracked surface: thin dark lines along the edges of a cell noise.
                float crack = std::fabs(noise(u * 2, v * 12, 10, 21) - 0.5f);
                if (crack < 0.018f) c *= 0.62f;
                c = mq::lerp(c, mq::Vec4(0.86f, 0.76f, 0.58f, 1), 0.3f * n2);
            }
            c.a = 1;
            put(px, w, x, y, c * (0.97f + 0.03f * r.value()));
        }
    return px;
}
} // namespace

std::shared_ptr<mq::Texture> pitchTexture(PitchType pitch) {
    static std::map<PitchType, std::shared_ptr<mq::Texture>> cache;
    auto& t = cache[pitch];
    if (t) return t;
    return t = finish(
               kPitchWidth, kPitchLength, [pitch] { return pitchPixels(pitch); }, false);
}

namespace {
constexpr int kCrowdCellWidth = 32, kCrowdCellHeight = 64;

Pixels crowdPixels() {
    // Each cell: a spectator seen from the middle. Poses by cell, top row first: sitting,
    // leaning in; both arms up, one arm up; clapping high, standing; waving left, right.
    constexpr int cw = kCrowdCellWidth, ch = kCrowdCellHeight, w = cw * 2;
    Pixels px(w * ch * 4 * 4, 0);
    struct Pose {
        float rise, leftArm, rightArm; // body raised (0..1 of a cell), arms up (0 down .. 1 straight up)
    };
    const Pose poses[8] = {{0, 0, 0},          {0.03f, 0.15f, 0.1f}, {0.1f, 1, 1},    {0.08f, 0.1f, 1},
                           {0.1f, 0.7f, 0.7f}, {0.12f, 0.2f, 0.2f},  {0.1f, 1, 0.3f}, {0.1f, 0.3f, 1}};
    for (int cell = 0; cell < 8; ++cell) {
        int cx = (cell % 2) * cw, cy = (cell / 2) * ch;
        const Pose& p = poses[cell];
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                float fx = (x + 0.5f) / cw - 0.5f, fy = 1 - (y + 0.5f) / ch - p.rise;
                mq::Vec4 c(0);
                bool head = fx * fx + (fy - 0.62f) * (fy - 0.62f) < 0.022f;
                bool hair = head && fy > 0.67f;
                bool body = fy > -0.2f && fy < 0.52f && std::fabs(fx) < 0.36f - std::max(0.f, fy - 0.4f) * 1.8f;
                auto arm = [&](float side, float up) {
                    // From the shoulder, a line that swings from down at the side to straight up.
                    float sx = side * 0.3f, sy = 0.45f;
                    float ang = (1 - up) * 2.6f, dx = side * std::sin(ang) * 0.36f, dy = std::cos(ang) * 0.36f;
                    for (int k = 0; k <= 8; ++k) {
                        float t = k / 8.f, ax = sx + dx * t * 0.5f, ay = sy + dy * t;
                        if ((fx - ax) * (fx - ax) + (fy - ay) * (fy - ay) < 0.004f) return true;
                    }
                    return false;
                };
                bool arms = (p.leftArm > 0.05f && arm(-1, p.leftArm)) || (p.rightArm > 0.05f && arm(1, p.rightArm));
                if (hair)
                    c = {0.12f, 0.09f, 0.07f, 1};
                else if (head)
                    c = {0.62f, 0.45f, 0.34f, 1};
                else if (body || arms)
                    c = {0.93f, 0.93f, 0.93f, 1};
                if (c.a > 0) put(px, w, cx + x, cy + y, c);
            }
    }
    return px;
}
} // namespace

std::shared_ptr<mq::Texture> crowdSheet() {
    static std::shared_ptr<mq::Texture> t;
    if (t) return t;
    return t = finish(kCrowdCellWidth * 2, kCrowdCellHeight * 4, crowdPixels, true);
}

namespace {
constexpr int kBoardCellWidth = 512, kBoardCellHeight = 64;

/// The atlas' distance field at a point of a page (uv, v from its first row), between 0 and 1.
float fieldAt(const mq::AtlasPage& page, float u, float v) {
    const float x = u * page.width - 0.5f, y = v * page.height - 0.5f;
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, page.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, page.height - 1);
    const int x1 = std::min(x0 + 1, page.width - 1), y1 = std::min(y0 + 1, page.height - 1);
    const float fx = mq::clamp01(x - x0), fy = mq::clamp01(y - y0);
    auto at = [&](int i, int j) { return page.pixels[static_cast<std::size_t>(j) * page.width + i] / 255.f; };
    return mq::lerpUnclamped(mq::lerpUnclamped(at(x0, y0), at(x1, y0), fx),
                             mq::lerpUnclamped(at(x0, y1), at(x1, y1), fx), fy);
}

/// Sets a board's message in the heading face, centred in a box of the sheet (rows run down
/// it), shrunk to fit; a script that the face lacks is set in that script's own font.
void boardText(Pixels& px, int w, int x0, int y0, int boxW, int boxH, const std::string& text, mq::Vec4 ink) {
    constexpr int kMargin = 14;
    auto& engine = mq::TextEngine::shared();
    mq::TextStyle style;
    style.font = "Bebas Neue";
    style.weight = mq::font_weight::kBold;
    style.align = mq::TextAlign::Center;
    style.verticalAlign = mq::TextVerticalAlign::Middle;
    style.wrap = false;
    style.richText = false;
    style.autoSize = true;
    style.maxSize = style.size = boxH * 0.78f;
    style.minSize = boxH * 0.3f;
    const float innerW = static_cast<float>(boxW - 2 * kMargin), innerH = static_cast<float>(boxH - 6);
    const mq::TextLayout layout = engine.layout(text, style, {innerW, innerH});
    const auto& pages = engine.atlas().pages();
    // The box's bottom-left corner on the sheet; the layout's y runs up from it.
    const float left = static_cast<float>(x0 + kMargin), bottom = static_cast<float>(y0 + boxH - 3);
    for (const auto& q : layout.quads) {
        if (q.page < 0 || q.page >= static_cast<int>(pages.size())) continue;
        const mq::AtlasPage& page = pages[static_cast<std::size_t>(q.page)];
        const float qw = q.max.x - q.min.x, qh = q.max.y - q.min.y;
        if (qw <= 0 || qh <= 0) continue;
        // Half a sheet pixel in the field's units: one atlas pixel is 128 / kSpread of 255.
        const float atlasPerPixel = (q.uvMax.x - q.uvMin.x) * page.width / qw;
        const float edge = 0.5f * atlasPerPixel * (128.f / mq::GlyphAtlas::kSpread) / 255.f;
        const int xs = std::max(x0, static_cast<int>(std::floor(left + q.min.x)));
        const int xe = std::min(x0 + boxW, static_cast<int>(std::ceil(left + q.max.x)));
        const int ys = std::max(y0, static_cast<int>(std::floor(bottom - q.max.y)));
        const int ye = std::min(y0 + boxH, static_cast<int>(std::ceil(bottom - q.min.y)));
        for (int y = ys; y < ye; ++y)
            for (int x = xs; x < xe; ++x) {
                const float tx = (x + 0.5f - left - q.min.x) / qw, ty = (bottom - (y + 0.5f) - q.min.y) / qh;
                if (tx < 0 || tx > 1 || ty < 0 || ty > 1) continue;
                const float field = fieldAt(page, mq::lerpUnclamped(q.uvMin.x, q.uvMax.x, tx),
                                            mq::lerpUnclamped(q.uvMin.y, q.uvMax.y, ty));
                float cover = mq::clamp01((field - (0.5f - edge)) / (2 * edge));
                cover = cover * cover * (3 - 2 * cover);
                if (cover <= 0) continue;
                std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
                for (int i = 0; i < 3; ++i)
                    p[i] = static_cast<std::uint8_t>(mq::lerpUnclamped(p[i] / 255.f, ink[i], cover) * 255 + 0.5f);
            }
    }
}

Pixels boardPixels(const std::vector<std::string>& messages) {
    constexpr int cw = kBoardCellWidth, ch = kBoardCellHeight, w = cw * 2, h = ch * 4;
    Pixels px(w * h * 4);
    const mq::Vec4 grounds[4] = {
        {0.05f, 0.09f, 0.2f, 1}, {0.07f, 0.2f, 0.12f, 1}, {0.3f, 0.06f, 0.08f, 1}, {0.06f, 0.06f, 0.08f, 1}};
    const mq::Vec4 inks[4] = {{1, 0.77f, 0.19f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0.62f, 0.82f, 1, 1}};
    for (int cell = 0; cell < 8; ++cell) {
        int cx = (cell % 2) * cw, cy = (cell / 2) * ch, style = (cell + cell / 2) % 4;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                mq::Vec4 c = grounds[style];
                if (y < 3 || y >= ch - 3) c = inks[style] * 0.8f;
                c.a = 1;
                put(px, w, cx + x, cy + y, c);
            }
        if (!messages.empty()) boardText(px, w, cx, cy, cw, ch, messages[cell % messages.size()], inks[style]);
    }
    return px;
}
} // namespace

std::shared_ptr<mq::Texture> boardSheet(const std::vector<std::string>& messages) {
    return finish(
        kBoardCellWidth * 2, kBoardCellHeight * 4, [messages] { return boardPixels(messages); }, true);
}

std::shared_ptr<mq::Texture> netTexture() {
    static std::shared_ptr<mq::Texture> t;
    if (t) return t;
    constexpr int n = 64;
    return t = finish(
               n, n,
               [] {
                   Pixels px(n * n * 4, 0);
                   for (int y = 0; y < n; ++y)
                       for (int x = 0; x < n; ++x) {
                           // Diamond mesh: cords along both diagonals.
                           int a = (x + y) % 16, b = (x - y + n) % 16;
                           if (a < 2 || b < 2) put(px, n, x, y, {0.9f, 0.9f, 0.86f, 0.9f});
                       }
                   return px;
               },
               true);
}

std::shared_ptr<mq::Texture> logoTexture() {
    static std::shared_ptr<mq::Texture> t;
    if (t) return t;
    std::string error;
    if (const auto* asset = mq::Assets::shared().find<mq::TextureAsset>(kGameLogo, &error)) return t = asset->texture;
    // Without its picture the wipe still hides the change of camera, as a plain panel.
    mq::log::error("{}", error);
    return t = finish(
               1, 1, [] { return Pixels(4, 0); }, false);
}

} // namespace match
