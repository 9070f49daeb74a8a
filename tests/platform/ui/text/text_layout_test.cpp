/*
 * Tests the path from a string to drawn text: fonts are loaded and picked by script, the shaper
 * turns code points into glyphs, the engine arranges them as quads in a box, and the atlas holds
 * their distance-field pixels. Most layout tests share one engine, so its shaping cache and atlas
 * carry over from one test to the next, and counts are compared with a reading taken just before.
 * Boxes and quads have y pointing up. A small software canvas draws some layouts into a PNG, and
 * the last test covers the process-wide engine and its language.
 */
#include "platform/core/reset.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/text_shaping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace mq;

namespace {

// Built on the first call and kept until the process ends, so the manifest is read once and every
// caller gets the same cache and atlas.
TextEngine& engine() {
    static TextEngine* instance = [] {
        auto* e = new TextEngine;
        e->loadFonts(std::string(MQ_CONTENT_DIR) + "/fonts/fonts.json");
        return e;
    }();
    return *instance;
}

TextStyle style(std::string font = "Inter", float size = 40) {
    TextStyle s;
    s.font = std::move(font);
    s.size = size;
    return s;
}

// Starts inside out, so the first quad sets both corners. A layout without quads leaves min at 1e9
// and max at -1e9.
struct Bounds {
    Vec2 min{1e9f}, max{-1e9f};
};
Bounds bounds(const TextLayout& layout) {
    Bounds b;
    for (const auto& q : layout.quads) {
        b.min = glm::min(b.min, q.min);
        b.max = glm::max(b.max, q.max);
    }
    return b;
}

// The ink of a quad: its raster minus the distance-field margin on each side.
float inkLeft(const GlyphQuad& q, float size) {
    // kSpread counts atlas pixels, and size / kPixelsPerEm turns them into layout units. The size
    // passed must be the one the quad was laid out at, which a size tag or autoSize can make
    // differ from the style's.
    return q.min.x + GlyphAtlas::kSpread * size / GlyphAtlas::kPixelsPerEm;
}
float inkRight(const GlyphQuad& q, float size) {
    return q.max.x - GlyphAtlas::kSpread * size / GlyphAtlas::kPixelsPerEm;
}

} // namespace

TEST(TextShaping, DevanagariConjunctsAndMatrasAreShaped) {
    TextShaper shaper(engine().fonts());
    // The texts below ask for Bebas Neue at 700, so the fallback is expected to land on the bold
    // Devanagari face.
    FontId deva = engine().fonts().find("Noto Sans Devanagari", font_weight::kBold);
    // क्ष (ka, virama, ssa) is one conjunct glyph; हिन्दी has a reordered i-matra and a
    // conjunct; Marathi's eyelash ra holds a joiner that must stay in the run.
    struct Case {
        std::string text;
        // The glyph count is an upper bound: a font may join more than the case asks, but not
        // less.
        std::size_t codePoints, maxGlyphs;
    } cases[] = {{"क्ष", 3, 1}, {"क्र", 3, 1}, {"हिन्दी", 6, 5}, {"महाराष्ट्र", 10, 7}, {"र\u094D\u200Dय", 4, 2}};
    for (const auto& c : cases) {
        const ShapedText& s = shaper.shape(c.text, "Bebas Neue", 700, false, "hi");
        EXPECT_EQ(s.chars.size(), c.codePoints) << c.text;
        EXPECT_LE(s.glyphs.size(), c.maxGlyphs) << c.text;
        for (std::size_t g = 0; g < s.glyphs.size(); ++g) {
            EXPECT_EQ(s.glyphs[g].face, deva) << c.text << " falls back to the Devanagari face";
            // A cluster is an index into chars. It may repeat from glyph to glyph but must not
            // step back, even where a matra is drawn ahead of its consonant.
            if (g > 0) { EXPECT_GE(s.glyphs[g].cluster, s.glyphs[g - 1].cluster) << c.text; }
        }
    }
    // The i-matra is written after its consonant and drawn before it: the same first glyph for कि and हि.
    const ShapedText ki = shaper.shape("कि", "Inter", 400, false, "hi");
    // Both results are held by value, so comparing them does not depend on the first one surviving
    // the second call.
    const ShapedText hi = shaper.shape("हि", "Inter", 400, false, "hi");
    ASSERT_EQ(ki.glyphs.size(), 2u);
    ASSERT_EQ(hi.glyphs.size(), 2u);
    EXPECT_EQ(ki.glyphs[0].index, hi.glyphs[0].index);
    EXPECT_NE(ki.glyphs[1].index, hi.glyphs[1].index);
    // The matra is the second code point but reports cluster 0, because reordering joins it with
    // its consonant into one cluster.
    EXPECT_EQ(ki.glyphs[0].cluster, 0u);
}

TEST(TextShaping, ScriptFallbackKeepsLatinAndIconsInTheirFaces) {
    TextShaper shaper(engine().fonts());
    FontLibrary& fonts = engine().fonts();
    const ShapedText& s = shaper.shape("SCORE स्कोर \uE838 2", "Bebas Neue", 400, false, "hi");
    FontId bebas = fonts.find("Bebas Neue"), deva = fonts.find("Noto Sans Devanagari"),
           icons = fonts.find("Material Icons");
    // Finds the face through the first code point of each cluster. A code point merged into the
    // middle of a cluster is not found and gives kNoFont, so ask only for ones that start a
    // cluster.
    auto faceAt = [&](std::uint32_t cp) {
        for (const auto& g : s.glyphs)
            if (s.chars[g.cluster] == cp) return g.face;
        return kNoFont;
    };
    EXPECT_EQ(faceAt(U'S'), bebas);
    EXPECT_EQ(faceAt(U'\u0938'), deva);
    EXPECT_EQ(faceAt(U'\uE838'), icons);
    // An asset-style name with the weight written into it resolves to the same face as the family
    // and a weight of 700.
    EXPECT_EQ(fonts.find("FontAssets/BebasNeue Bold SDF"), fonts.find("Bebas Neue", 700));
    EXPECT_EQ(fonts.find("No Such Font"), kNoFont);
    std::size_t faces = fonts.faceCount();
    // The detour through \"..\" spells the same file differently, so the check for a repeated load
    // cannot rest on comparing raw path text.
    fonts.load(std::string(MQ_CONTENT_DIR) + "/fonts/../fonts/fonts.json");
    EXPECT_EQ(fonts.faceCount(), faces) << "a manifest loads once";
}

// Each message must hold the line number between colons. The leading colon matters: \":3:\" is not
// found in \":13:\", while \"3:\" would be.
TEST(TextShaping, BadManifestsNameFileAndLine) {
    auto file = std::filesystem::temp_directory_path() / "mq_fonts_test.json";
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{\n  \"faces\": [\n    {\"family\": \"X\", \"file\": \"missing.otf\"}\n  ]\n}", ":3: cannot open font file"},
        {"{\n  \"faces\": [\n    {\"family\": \"X\",\n  ]\n}", ":4: not valid JSON"},
        {"{\"faces\": []}", ":1: \"faces\" lists no font"},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // load opens the file.
        std::ofstream(file) << c.text;
        // All cases reuse one path, so each gets its own library and nothing kept from an earlier
        // load can affect the next.
        FontLibrary fonts;
        try {
            fonts.load(file);
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(file);
}

TEST(TextLayout, UnknownFontsAndZeroSizesDrawSafely) {
    TextStyle s = style("No Such Family");
    EXPECT_FALSE(engine().layout("still drawn", s, Vec2(400, 100)).quads.empty()) << "any face with the glyphs";
    // A style size of zero draws nothing, even when a tag inside the text asks for 30.
    s = style("Inter", 0);
    EXPECT_TRUE(engine().layout("<size=30>x</size>", s, Vec2(400, 100)).quads.empty());
    // An engine that has loaded no fonts must return an empty layout rather than throw.
    TextEngine empty;
    EXPECT_TRUE(empty.layout("no fonts", style(), Vec2(400, 100)).quads.empty());
}

TEST(TextLayout, WrapsAtSpacesAndAligns) {
    TextStyle s = style();
    Vec2 one = engine().preferredSize("cover drive", s);
    // Wide enough for one \"cover drive\" but not for another word after it, so the three pairs
    // make three lines.
    Vec2 box{one.x + 5, 400};
    TextLayout l = engine().layout("cover drive cover drive cover drive", s, box);
    EXPECT_EQ(l.lineCount, 3);
    // The layout's width is that of its widest line, without the space at which the line was
    // broken.
    EXPECT_NEAR(l.size.x, one.x, 0.5f);
    EXPECT_FALSE(l.overflowed);
    for (const auto& q : l.quads) {
        // The ink is checked instead of the quad, whose distance-field margin may reach outside
        // the box.
        EXPECT_GE(inkLeft(q, s.size), -1.f);
        EXPECT_LE(inkRight(q, s.size), box.x + 1.f);
    }
    // Top alignment puts the first line's ascender at the top of the box, y up.
    Bounds top = bounds(l);
    EXPECT_LE(top.max.y, box.y + 1.f);
    EXPECT_GT(top.max.y, box.y - s.size);

    s.verticalAlign = TextVerticalAlign::Bottom;
    s.align = TextAlign::Right;
    TextLayout r = engine().layout("cover drive", s, Vec2(600, 400));
    // A tenth of the size, 4 units at 40, leaves room for the blank side of the last glyph.
    EXPECT_NEAR(inkRight(r.quads.back(), s.size), 600, s.size * 0.1f);
    EXPECT_LT(bounds(r).min.y, s.size);
    s.align = TextAlign::Center;
    TextLayout c = engine().layout("cover drive", s, Vec2(600, 400));
    // Centred text has equal gaps on both sides, so its left and right edges add up to the box
    // width: 100 and 500 would give 600.
    EXPECT_NEAR(inkLeft(c.quads.front(), s.size) + inkRight(c.quads.back(), s.size), 600, s.size * 0.2f);

    // A word longer than the box is split at clusters rather than drawn past it.
    TextLayout split = engine().layout("Supercalifragilistic", s, Vec2(one.x / 2, 400));
    EXPECT_GT(split.lineCount, 1);
    EXPECT_LE(split.size.x, one.x / 2 + 0.5f);

    // Hard breaks, and Hindi wrapped at its spaces.
    EXPECT_EQ(engine().layout("one\ntwo\n\nfour", s, Vec2(0)).lineCount, 4);
    // At one and a half words wide a line holds one word and not two, hence three lines. The box
    // height of 0 does not limit them.
    Vec2 word = engine().preferredSize("भारत", s);
    EXPECT_EQ(engine().layout("भारत भारत भारत", s, Vec2(word.x * 1.5f, 0)).lineCount, 3);
}

TEST(TextLayout, ShrinksToFit) {
    TextStyle s = style("Bebas Neue", 60);
    // With autoSize the size is searched for between minSize and maxSize, and the layout reports
    // the one chosen in fontSize.
    s.autoSize = true;
    s.minSize = 20;
    s.maxSize = 60;
    Vec2 box{300, 60};
    const char* text = "TOURNAMENT STANDINGS";
    TextLayout l = engine().layout(text, s, box);
    EXPECT_LT(l.fontSize, 60);
    EXPECT_GE(l.fontSize, 20);
    EXPECT_LE(l.size.x, box.x + 0.5f);
    EXPECT_LE(l.size.y, box.y + 0.5f);
    EXPECT_FALSE(l.overflowed);
    // A size one unit larger would not fit.
    TextStyle bigger = s;
    // The search is switched off here so that the size is used as given. Overflow at one unit more
    // shows that the search stopped within a unit of the largest size that fits.
    bigger.autoSize = false;
    bigger.size = l.fontSize + 1;
    EXPECT_TRUE(engine().layout(text, bigger, box).overflowed);
    // Short text takes the maximum; text too long for the minimum stays at the minimum.
    EXPECT_EQ(engine().layout("OK", s, box).fontSize, 60);
    // A box 60 high has room for only a few lines at size 20, far too little for 400 wide letters,
    // so the lower bound is what ends the search.
    std::string lots(400, 'W');
    EXPECT_EQ(engine().layout(lots, s, box).fontSize, 20);
}

TEST(TextLayout, RichTagsColourSizeAndBold) {
    TextStyle s = style();
    TextLayout l = engine().layout("<color=#FF0000>RED</color> <size=80>B</size>w", s, Vec2(0));
    // Five quads for R, E, D, B and w: tags and spaces produce none, so indexes into quads skip
    // them.
    ASSERT_EQ(l.quads.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(l.quads[i].color, Vec4(1, 0, 0, 1));
    // After the closing tag the colour returns to the style's own, here white.
    EXPECT_EQ(l.quads[3].color, Vec4(1));
    // Eight hex digits end in alpha, and 80 is 128 of 255. Three digits are doubled one by one, so
    // F00 reads as FF0000.
    TextLayout alpha = engine().layout("<color=#5997C780>a</color><color=#F00>b</color>", s, Vec2(0));
    ASSERT_EQ(alpha.quads.size(), 2u);
    EXPECT_NEAR(alpha.quads[0].color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(alpha.quads[1].color, Vec4(1, 0, 0, 1));
    // The margin grows with the font size as the ink does, so whole quads can be compared: 80
    // against 40 gives 2.
    float bigHeight = l.quads[3].max.y - l.quads[3].min.y;
    TextLayout plainB = engine().layout("B", s, Vec2(0));
    EXPECT_NEAR(bigHeight / (plainB.quads[0].max.y - plainB.quads[0].min.y), 2.0f, 0.01f);

    EXPECT_GT(engine().preferredSize("<b>Wicket</b>", s).x, engine().preferredSize("Wicket", s).x);
    // Text that only looks like a tag is drawn as it stands; switched off, tags are text.
    EXPECT_EQ(engine().layout("a <3 b <i>", s, Vec2(0)).quads.size(), 7u);
    // The eight quads are three for the opening tag, one for x and four for the closing tag.
    s.richText = false;
    EXPECT_EQ(engine().layout("<b>x</b>", s, Vec2(0)).quads.size(), 8u);
}

TEST(TextLayout, OverflowModes) {
    TextStyle s = style();
    // Without wrapping the text stays on one line, so it is the 150 width that overflows. The
    // first layout keeps the default mode, which draws past the box and reports it.
    s.wrap = false;
    Vec2 box{150, 60};
    const char* text = "Man of the match";
    TextLayout over = engine().layout(text, s, box);
    EXPECT_TRUE(over.overflowed);
    EXPECT_GT(over.size.x, box.x);

    s.overflow = TextOverflow::Truncate;
    TextLayout cut = engine().layout(text, s, box);
    // Cutting the text to fit does not clear the flag: overflowed tells that some text was lost.
    EXPECT_TRUE(cut.overflowed);
    EXPECT_LE(cut.size.x, box.x);
    EXPECT_LT(cut.quads.size(), over.quads.size());

    s.overflow = TextOverflow::Ellipsis;
    TextLayout dots = engine().layout(text, s, box);
    EXPECT_LE(dots.size.x, box.x);
    // The ellipsis has to fit in the same width, so letters give way to it and the count does not
    // rise.
    EXPECT_LE(dots.quads.size(), cut.quads.size());
    EXPECT_NE(dots.quads.back().uvMin, cut.quads.back().uvMin) << "ends with the ellipsis";

    // Wrapped text keeps the lines that fit, the last ending in "…".
    s.wrap = true;
    // Here the height does the cutting: a width of 150 forces more lines than 100 units can hold
    // at size 40.
    TextLayout lines = engine().layout("one two three four five six seven eight", s, Vec2(150, 100));
    EXPECT_TRUE(lines.overflowed);
    EXPECT_LE(lines.size.y, 100);
    EXPECT_GE(lines.lineCount, 1);
}

TEST(TextLayout, ShapingIsCachedAndAtlasVersioned) {
    TextStyle s = style("Inter", 32);
    engine().layout("Cache me once", s, Vec2(500, 100));
    // Both counters are read after the first layout, which has shaped the text and put its glyphs
    // in the atlas, so any later rise comes from the calls below.
    std::uint64_t shaped = engine().shaper().shapedCount();
    std::uint32_t version = engine().atlas().version();
    s.size = 48;
    engine().layout("Cache me once", s, Vec2(200, 100));
    EXPECT_EQ(engine().shaper().shapedCount(), shaped) << "another size or box reuses the shaping";
    EXPECT_EQ(engine().atlas().version(), version) << "known glyphs are not rasterised again";
    // The atlas is shared with the other tests, so this word must bring a glyph that none of them
    // has drawn in Inter. The Z does that; using it elsewhere could make the check depend on test
    // order.
    engine().layout("Zebra", s, Vec2(200, 100));
    EXPECT_GT(engine().atlas().version(), version);
    // A page holds one byte per pixel, with no padding between rows.
    for (const auto& page : engine().atlas().pages())
        EXPECT_EQ(page.pixels.size(), static_cast<std::size_t>(page.width * page.height));
}

namespace {

/// A grey-on-navy canvas written as an uncompressed PNG (stored deflate blocks).
struct Canvas {
    int width, height;
    // Three bytes per pixel with the top row first, the order PNG stores. Callers of draw and
    // frame give y upwards, and both flip it.
    std::vector<std::uint8_t> rgb;
    Canvas(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {
        for (std::size_t i = 0; i < rgb.size(); i += 3) {
            rgb[i] = 0x0B;
            rgb[i + 1] = 0x15;
            rgb[i + 2] = 0x30;
        }
    }

    /// Draws quads as the interface shader does: the distance field sampled
    /// bilinearly and turned into coverage over about one screen pixel.
    void draw(const TextLayout& layout, const std::vector<AtlasPage>& pages, Vec2 origin) {
        for (const auto& q : layout.quads) {
            const AtlasPage& page = pages[q.page];
            // How many atlas pixels one canvas unit covers, which tells how steeply the field
            // changes on screen.
            float atlasPixelsPerUnit = (q.uvMax.x - q.uvMin.x) * page.width / (q.max.x - q.min.x);
            // Half a canvas pixel, measured in field values: the field runs from 0 to 1 over 2 *
            // kSpread atlas pixels. With 2 atlas pixels per unit this is 1 / (2 * kSpread).
            float halfWidth = 0.5f * atlasPixelsPerUnit / (2.f * GlyphAtlas::kSpread);
            for (int py = static_cast<int>(q.min.y); py <= static_cast<int>(q.max.y); ++py)
                for (int px = static_cast<int>(q.min.x); px <= static_cast<int>(q.max.x); ++px) {
                    // Sampling at the pixel's centre. The loops also visit pixels the quad only
                    // partly covers, and those whose centre lies outside are dropped next, which
                    // keeps uv within the glyph's own area.
                    Vec2 p{px + 0.5f, py + 0.5f};
                    if (p.x < q.min.x || p.x > q.max.x || p.y < q.min.y || p.y > q.max.y) continue;
                    Vec2 uv = q.uvMin + (p - q.min) / (q.max - q.min) * (q.uvMax - q.uvMin);
                    float d = sample(page, uv) / 255.f;
                    // A value of 0.5 is the outline and gives half coverage. Coverage reaches 0 at
                    // halfWidth below it and 1 at halfWidth above it.
                    float a = std::clamp((d - 0.5f + halfWidth) / (2 * halfWidth), 0.f, 1.f) * q.color.a;
                    // Row 0 is the top, so on a canvas 680 high y 0 lands in row 679. The origin
                    // is cut to whole pixels first.
                    int x = static_cast<int>(origin.x) + px, y = height - 1 - (static_cast<int>(origin.y) + py);
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    for (int c = 0; c < 3; ++c) {
                        auto& dst = rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c];
                        // Moves the old value towards the text colour by the coverage: white at
                        // 0.5 over 11 gives 11 + 244 * 0.5 = 133.
                        dst = static_cast<std::uint8_t>(dst + (q.color[c] * 255 - dst) * a);
                    }
                }
        }
    }
    // Draws a one-pixel outline. Both loops include their end, so the corners close, and put drops
    // whatever falls off the canvas.
    void frame(Vec2 at, Vec2 size) {
        auto put = [&](int x, int y) {
            y = height - 1 - y;
            if (x < 0 || y < 0 || x >= width || y >= height) return;
            for (int c = 0; c < 3; ++c) rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] = 0x50;
        };
        for (int x = 0; x <= static_cast<int>(size.x); ++x) {
            put(static_cast<int>(at.x) + x, static_cast<int>(at.y));
            put(static_cast<int>(at.x) + x, static_cast<int>(at.y + size.y));
        }
        for (int y = 0; y <= static_cast<int>(size.y); ++y) {
            put(static_cast<int>(at.x), static_cast<int>(at.y) + y);
            put(static_cast<int>(at.x + size.x), static_cast<int>(at.y) + y);
        }
    }
    static float sample(const AtlasPage& page, Vec2 uv) {
        // Texel centres lie at half positions, so half a texel is taken off: 3.5 becomes 3 with no
        // fraction and reads texel 3 unmixed.
        float x = uv.x * page.width - 0.5f, y = uv.y * page.height - 0.5f;
        // floor is needed for the negative values at the edge: -0.5 gives texel -1 and fraction
        // 0.5, while a plain cast would give 0 and a negative fraction.
        int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        float fx = x - x0, fy = y - y0;
        auto at = [&](int xx, int yy) {
            // Neighbours beyond the page repeat its edge texel, which also keeps the index inside
            // pixels.
            xx = std::clamp(xx, 0, page.width - 1);
            yy = std::clamp(yy, 0, page.height - 1);
            return static_cast<float>(page.pixels[static_cast<std::size_t>(yy) * page.width + xx]);
        };
        return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
               (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    }

    void writePng(const std::string& path) const {
        std::vector<std::uint8_t> raw;
        for (int y = 0; y < height; ++y) {
            // PNG wants a filter byte ahead of each row; 0 means the row is stored unfiltered.
            raw.push_back(0);
            raw.insert(raw.end(), rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3,
                       rgb.begin() + static_cast<std::ptrdiff_t>(y + 1) * width * 3);
        }
        std::vector<std::uint8_t> z{0x78, 0x01};
        // A stored block gives its length in 16 bits, so longer data is split. The 1000 by 680
        // sample has 680 * 3001 = 2040680 bytes, which makes 31 full blocks and one of 9095.
        constexpr std::size_t kBlock = 65535;
        for (std::size_t i = 0; i < raw.size(); i += kBlock) {
            std::size_t n = std::min(kBlock, raw.size() - i);
            // Only the block that reaches the end of the data carries the final flag; a reader
            // stops there.
            z.push_back(i + n == raw.size() ? 1 : 0);
            // The length goes low byte first, followed by its complement. For 9095, hex 2387, the
            // bytes are 87 23 78 DC.
            z.push_back(n & 0xFF);
            z.push_back(n >> 8);
            z.push_back(~n & 0xFF);
            z.push_back((~n >> 8) & 0xFF);
            z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(i),
                     raw.begin() + static_cast<std::ptrdiff_t>(i + n));
        }
        // The zlib stream ends with an Adler-32 sum of the uncompressed bytes. Taking the
        // remainder at each step keeps both halves below 65521, so they pack into 32 bits.
        std::uint32_t a = 1, b = 0;
        for (auto v : raw) {
            a = (a + v) % 65521;
            b = (b + a) % 65521;
        }
        // High byte first, unlike the block lengths above.
        for (int s : {24, 16, 8, 0}) z.push_back(((b << 16 | a) >> s) & 0xFF);

        // Binary mode matters: text mode on Windows would alter the line-end bytes in the
        // signature and the data.
        std::ofstream out(path, std::ios::binary);
        out.write("\x89PNG\r\n\x1a\n", 8);
        // A chunk is its length, type, data and checksum. The length counts the data alone, while
        // the checksum covers the type as well.
        auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
            auto be = [&](std::uint32_t v) {
                for (int s : {24, 16, 8, 0}) out.put(static_cast<char>((v >> s) & 0xFF));
            };
            be(static_cast<std::uint32_t>(data.size()));
            std::vector<std::uint8_t> crcData(type, type + 4);
            crcData.insert(crcData.end(), data.begin(), data.end());
            out.write(type, 4);
            out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
            std::uint32_t crc = 0xFFFFFFFF;
            for (auto v : crcData) {
                crc ^= v;
                // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
                // polynomial is applied only for a set bit.
                for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
            }
            be(~crc);
        };
        std::vector<std::uint8_t> header;
        for (int s : {24, 16, 8, 0}) header.push_back((width >> s) & 0xFF);
        for (int s : {24, 16, 8, 0}) header.push_back((height >> s) & 0xFF);
        // Eight bits per channel, RGB colour, then the standard compression and filter methods and
        // no interlacing. It must agree with the three bytes per pixel in rgb.
        header.insert(header.end(), {8, 2, 0, 0, 0});
        chunk("IHDR", header);
        chunk("IDAT", z);
        chunk("IEND", {});
    }
};

} // namespace

TEST(TextLayout, SampleRendersLatinDevanagariAndIcons) {
    Canvas canvas(1000, 680);
    struct Row {
        const char* text;
        TextStyle style;
    };
    TextStyle heading = style("Bebas Neue", 72);
    heading.weight = font_weight::kBold;
    heading.characterSpacing = 2.5f;
    TextStyle body = style("Inter", 30);
    TextStyle hindi = style("Noto Sans Devanagari", 40);
    TextStyle icons = style("Material Icons", 56);
    icons.color = Vec4(1, 0.773f, 0.192f, 1);
    Row rows[] = {
        {"MORAQUIL <color=#FFC531>CRICKET</color> LEAGUE", heading},
        {"Runs 0.00 · <b>Bold</b> · <color=#9FB0D8>secondary</color> · <size=40>big</size>", body},
        {"हिन्दी: क्रिकेट, विश्व कप, राष्ट्रीय टीम, कृपया", hindi},
        {"मराठी: महाराष्ट्र, क्षेत्ररक्षण, ज्ञान, श्रेष्ठ", hindi},
        {"SCORE स्कोर 245/3", heading},
        {"\uE838 \uE8B8 \uE88A \uE7FD \uE5CD", icons},
        {"Smallest text, 26: <color=#9FB0D8>क्षेत्ररक्षण सेटिंग्स · Fielding settings</color>", style("Inter", 26)},
    };
    // Rows are stacked downwards from 20 below the top edge.
    float y = 680 - 20;
    for (const auto& row : rows) {
        TextLayout l = engine().layout(row.text, row.style, Vec2(960, 0));
        ASSERT_FALSE(l.quads.empty()) << row.text;
        // The origin of a layout is its lower-left corner, so y drops by the row's height before
        // drawing. A first row 80 high would be drawn at 660 - 80 - 12 = 568.
        y -= l.size.y + 12;
        canvas.draw(l, engine().atlas().pages(), Vec2(20, y));
    }
    // Wrapped, centred and cut with an ellipsis inside a box drawn as a frame.
    TextStyle para = style("Noto Sans Devanagari", 30);
    para.align = TextAlign::Center;
    para.verticalAlign = TextVerticalAlign::Middle;
    para.overflow = TextOverflow::Ellipsis;
    const Vec2 box{440, 100}, at{540, 30};
    canvas.frame(at, box);
    TextLayout cut = engine().layout(
        "भारत ने अंतिम ओवर में छह रन बनाकर विश्व कप जीता और पूरे देश ने सड़कों पर जश्न मनाया, खिलाड़ियों ने ट्रॉफ़ी उठाई", para, box);
    EXPECT_TRUE(cut.overflowed);
    EXPECT_EQ(cut.lineCount, 2);
    canvas.draw(cut, engine().atlas().pages(), at);
    TextStyle fit = style("Bebas Neue", 80);
    fit.autoSize = true;
    fit.maxSize = 80;
    fit.align = TextAlign::Center;
    fit.verticalAlign = TextVerticalAlign::Middle;
    canvas.frame(Vec2(20, 30), Vec2(440, 100));
    canvas.draw(engine().layout("SHRINKS TO FIT THE BOX WHOLE", fit, Vec2(440, 100)), engine().atlas().pages(),
                Vec2(20, 30));
    // Written for a person to look at: the conjuncts, matras and icons must read right.
    auto path = std::filesystem::temp_directory_path() / "mq_text_sample.png";
    canvas.writePng(path.string());
    // Opened at its end, so tellg gives the file size. If the file cannot be opened it gives -1,
    // and the check fails.
    std::ifstream check(path, std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(check.tellg()), 1000);
}

TEST(TextLayout, SharedEngineFollowsTheLanguage) {
    // The process-wide engine is used here because it follows the language of the shared
    // Translations, which the test then switches.
    TextEngine& shared = TextEngine::shared();
    Translations& strings = Translations::shared();
    TextStyle s = style("Noto Sans Devanagari", 40);
    std::string title = strings.get("league_title");
    EXPECT_FALSE(shared.layout(title, s, Vec2(800, 100)).quads.empty());

    strings.setLanguage("mr");
    // Read after the switch and before any layout, so only the two calls below are counted.
    std::uint64_t shaped = shared.shaper().shapedCount();
    std::string marathi = strings.get("league_title");
    EXPECT_NE(marathi, title);
    shared.layout(marathi, s, Vec2(800, 100));
    // The title was already shaped once before the switch. Shaping it again shows that a cached
    // result serves only the language it was made for.
    shared.layout(title, s, Vec2(800, 100));
    EXPECT_EQ(shared.shaper().shapedCount(), shaped + 2) << "texts are shaped again for Marathi";

    // Puts the shared language back to English, which later tests in the same process may rely on.
    resetProcessState();
    EXPECT_EQ(strings.language(), "en");
    EXPECT_EQ(strings.get("league_title"), title);
}
