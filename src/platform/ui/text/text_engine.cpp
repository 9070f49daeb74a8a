/*
 * Text is laid out in a box and turned into textured quads, with x to the right and y up from the
 * box's bottom-left corner. The shaper supplies glyphs in em units; a Setting then gathers them
 * into units, breaks these into lines, measures the height and applies the overflow rule, in that
 * order, since each step reads the results of the one before. Auto-sizing runs the same steps,
 * short of overflow, at trial sizes before the final pass. Glyph rasters come from the atlas only
 * while quads are emitted, so measuring alone adds nothing to it.
 */
#include "platform/ui/text/text_engine.h"

#include "platform/core/reset.h"
#include "platform/scene/assets.h"
#include "platform/ui/text/text_shaping.h"

#include <algorithm>
#include <cmath>

namespace mq {

namespace {

constexpr char32_t kEllipsis = U'\u2026';
/// Iterations of the auto-size search: the span between min and max size halves each time.
constexpr int kAutoSizeSteps = 12;
/// Widths are compared with this slack, so that a text measured at a width fits in it again.
constexpr float kFitSlack = 0.01f;

// The no-break space U+00A0 and the figure space U+2007 are left out, as they must hold words
// together. The zero-width space U+200B is in, so it offers a break without a visible gap.
bool isBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F || c == 0x3000;
}
// The non-breaking hyphen U+2011 is deliberately absent from this list, since a line must not end
// after it.
bool isHyphen(char32_t c) { return c == U'-' || c == 0x2010 || c == 0x2013; }
// Zero, negative, infinite and NaN extents all mean that there is no limit on that axis.
bool bounded(float extent) { return extent > 0 && std::isfinite(extent); }

/// One cluster of glyphs: the smallest piece a line may be broken before.
struct Unit {
    // A half-open range into the shaped glyphs; firstChar is an index into the shaped characters
    // and their styles.
    std::size_t glyphBegin = 0, glyphEnd = 0;
    std::uint32_t firstChar = 0;
    float size = 0;
    /// Advances plus the character spacing after it, canvas units.
    float width = 0;
    bool space = false;
    // A line may end after this unit. For a cluster of several characters its last character
    // decides.
    bool breakAfter = false;
    bool newline = false;
    FontId face = kNoFont;
};

struct Line {
    // A half-open range of units, which may include trailing spaces and the newline that ended the
    // line.
    std::size_t begin = 0, end = 0;
    float width = 0;
    float ascent = 0, descent = 0, height = 0;
    // Set when the line had to end inside a word because it offered no earlier break.
    bool splitWord = false;
    std::vector<ShapedGlyph> ellipsis;
    float ellipsisSize = 0;
    float ellipsisWidth = 0;
};

} // namespace

/// One pass of line setting at one font size.
struct TextEngine::Setting {
    // Both callers fill these members by position, so their order matters. The shaped text is only
    // referenced and is read again for quads after cut has called the shaper, so it must stay
    // intact until then.
    const ShapedText& shaped;
    const TextStyle& style;
    const FontLibrary& fonts;
    float fontSize;
    FontId baseFace;
    std::vector<Unit> units;
    std::vector<Line> lines;
    float height = 0;
    bool overflowed = false;

    float sizeOf(std::uint32_t charIndex) const {
        float tag = charIndex < shaped.styles.size() ? shaped.styles[charIndex].size : 0;
        // Sizes set by tags scale along with the text: a tag of 60 in a style of 40 becomes 30
        // when the text is set at 20.
        return tag > 0 && style.size > 0 ? tag * fontSize / style.size : fontSize;
    }
    // Character spacing is in hundredths of an em: 5 at size 40 adds 2 units.
    float spacing(float size) const { return style.characterSpacing / 100.f * size; }

    void buildUnits() {
        const auto& glyphs = shaped.glyphs;
        for (std::size_t g = 0; g < glyphs.size();) {
            Unit u;
            u.glyphBegin = g;
            u.firstChar = glyphs[g].cluster;
            u.face = glyphs[g].face;
            u.newline = glyphs[g].face == kNoFont;
            u.size = sizeOf(u.firstChar);
            float advance = 0;
            // The body runs at least once, so the loop moves on even for a newline, which stays a
            // unit of its own and takes no width.
            do advance += glyphs[g++].advance;
            while (!u.newline && g < glyphs.size() && glyphs[g].cluster == u.firstChar && glyphs[g].face != kNoFont);
            u.glyphEnd = g;
            u.width = u.newline ? 0 : advance * u.size + spacing(u.size);
            units.push_back(u);
        }
        for (std::size_t i = 0; i < units.size(); ++i) {
            // A unit's characters end where the next unit's begin, which relies on clusters rising
            // along the glyphs.
            std::uint32_t end =
                i + 1 < units.size() ? units[i + 1].firstChar : static_cast<std::uint32_t>(shaped.chars.size());
            char32_t last = shaped.chars[end > 0 ? end - 1 : 0];
            units[i].space = isBreakingSpace(shaped.chars[units[i].firstChar]);
            // A hyphen gives a break only when something other than a space follows; before a
            // space, the space itself provides it.
            units[i].breakAfter = isBreakingSpace(last) ||
                                  (isHyphen(last) && end < shaped.chars.size() && !isBreakingSpace(shaped.chars[end]));
        }
    }

    void closeLine(std::size_t begin, std::size_t end, bool splitWord) {
        Line line;
        line.begin = begin;
        line.end = end;
        line.splitWord = splitWord;
        measure(line);
        lines.push_back(std::move(line));
    }

    /// Width without trailing spaces, and the line's vertical extent from its faces.
    void measure(Line& line) const {
        // Trailing spaces are left out so that they neither make a line too wide nor shift centred
        // and right-aligned text.
        std::size_t visibleEnd = line.end;
        while (visibleEnd > line.begin && (units[visibleEnd - 1].space || units[visibleEnd - 1].newline)) --visibleEnd;
        line.width = 0;
        for (std::size_t i = line.begin; i < visibleEnd; ++i) line.width += units[i].width;
        // Each unit's width carries the spacing after it, which the last visible one does not
        // need.
        if (visibleEnd > line.begin) line.width -= spacing(units[visibleEnd - 1].size);
        line.width += line.ellipsisWidth;
        line.ascent = line.descent = line.height = 0;
        auto extend = [&](FontId face, float size) {
            if (face == kNoFont) return;
            const FontMetrics& m = fonts.metrics(face);
            line.ascent = std::max(line.ascent, m.ascender * size);
            // Font descenders are negative below the baseline, while a line's descent is kept
            // positive.
            line.descent = std::max(line.descent, -m.descender * size);
            line.height = std::max(line.height, m.lineHeight * size);
        };
        for (std::size_t i = line.begin; i < line.end; ++i)
            if (!units[i].newline) extend(units[i].face, units[i].size);
        if (!line.ellipsis.empty()) extend(line.ellipsis.front().face, line.ellipsisSize);
        // An empty line, such as one holding only a newline, takes its height from the base face.
        if (line.height == 0) extend(baseFace, fontSize);
    }

    void breakLines(float maxWidth) {
        bool wrap = style.wrap && bounded(maxWidth);
        std::size_t start = 0;
        float x = 0;
        std::size_t lastBreak = SIZE_MAX;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Unit& u = units[i];
            if (u.newline) {
                closeLine(start, i + 1, false);
                start = i + 1;
                x = 0;
                lastBreak = SIZE_MAX;
                continue;
            }
            // Spaces never trigger a wrap and may hang over the edge. Requiring i > start leaves
            // at least one unit on each line, so a unit wider than the box cannot stall the loop.
            // It loops because the part carried to the new line may itself be too wide for the
            // next unit.
            while (wrap && !u.space && i > start && x + u.width - spacing(u.size) > maxWidth + kFitSlack) {
                if (lastBreak != SIZE_MAX && lastBreak >= start && lastBreak < i) {
                    closeLine(start, lastBreak + 1, false);
                    start = lastBreak + 1;
                    lastBreak = SIZE_MAX;
                    x = 0;
                    // Units after the break move to the new line, so their width is counted again.
                    // With units 10 wide and a limit of 45, "ab cd" breaks at d: "ab " is closed
                    // and x restarts at 10 for the c.
                    for (std::size_t k = start; k < i; ++k) x += units[k].width;
                } else {
                    closeLine(start, i, true);
                    start = i;
                    x = 0;
                }
            }
            x += u.width;
            if (u.breakAfter) lastBreak = i;
        }
        // Text ending in a newline gets an empty last line, and no units at all still give one
        // line, so later steps can rely on lines[0].
        if (start < units.size() || units.empty() || units.back().newline) closeLine(start, units.size(), false);
    }

    float gapBefore(std::size_t i) const {
        // Distance from one baseline to the next: the taller line height wins unless the glyph
        // extents need more. A descent of 10 and an ascent of 40 under a line height of 55 give
        // 55.
        float between = std::max(lines[i - 1].descent + lines[i].ascent, lines[i].height);
        return between + style.lineSpacing / 100.f * fontSize;
    }

    float measureHeight() const {
        if (lines.empty()) return 0;
        float h = lines.front().ascent + lines.back().descent;
        for (std::size_t i = 1; i < lines.size(); ++i) h += gapBefore(i);
        return h;
    }

    float widest() const {
        float w = 0;
        for (const Line& line : lines) w = std::max(w, line.width);
        return w;
    }

    bool fits(Vec2 box) const {
        if (bounded(box.y) && height > box.y + kFitSlack) return false;
        for (const Line& line : lines)
            if (line.splitWord || (bounded(box.x) && line.width > box.x + kFitSlack)) return false;
        return true;
    }

    /// Cuts the line to maxWidth, ending it with "…" for Ellipsis.
    void cut(Line& line, float maxWidth, TextShaper& shaper, std::string_view language) {
        if (style.overflow == TextOverflow::Ellipsis && line.end > line.begin) {
            // The ellipsis copies the size and face of the last visible unit, so it matches the
            // text it follows.
            std::size_t last = line.end - 1;
            while (last > line.begin && (units[last].newline || units[last].space)) --last;
            line.ellipsisSize = units[last].size;
            line.ellipsis = shaper.shapePlain(std::u32string_view(&kEllipsis, 1), units[last].face, language);
            float w = 0;
            for (const auto& g : line.ellipsis) w += g.advance;
            line.ellipsisWidth = w * line.ellipsisSize;
        }
        measure(line);
        // measure already includes the ellipsis, so units are dropped until both fit together.
        // This may leave the ellipsis alone on the line.
        while (bounded(maxWidth) && line.end > line.begin && line.width > maxWidth + kFitSlack) {
            --line.end;
            measure(line);
        }
        while (line.end > line.begin && (units[line.end - 1].space || units[line.end - 1].newline)) --line.end;
        // Spaces uncovered by the cut are gone now, so the ellipsis follows a word directly and
        // the spacing correction applies to the new last unit.
        measure(line);
        overflowed = true;
    }

    /// Drops what does not fit the box when the style asks to.
    void applyOverflow(Vec2 box, TextShaper& shaper, std::string_view language) {
        if (bounded(box.y) && height > box.y + kFitSlack) {
            overflowed = true;
            if (style.overflow != TextOverflow::Overflow) {
                // The first line stays even when it alone is too tall, so that something shows.
                std::size_t keep = 1;
                float baseline = lines[0].ascent;
                while (keep < lines.size()) {
                    // Baselines are measured down from the top of the text. With ascent 30,
                    // descent 10, gaps of 40 and a box of 100, the second line ends at 80 and
                    // stays, while the third would end at 120 and goes.
                    float next = baseline + gapBefore(keep);
                    if (next + lines[keep].descent > box.y + kFitSlack) break;
                    baseline = next;
                    ++keep;
                }
                if (keep < lines.size()) {
                    lines.resize(keep);
                    if (style.overflow == TextOverflow::Ellipsis) cut(lines.back(), box.x, shaper, language);
                }
            }
        }
        // Runs after lines were dropped, so only the kept ones are cut. A line that already has
        // its ellipsis was cut to this width above and is skipped.
        for (Line& line : lines) {
            if (!bounded(box.x) || line.width <= box.x + kFitSlack) continue;
            overflowed = true;
            if (style.overflow != TextOverflow::Overflow && line.ellipsis.empty()) cut(line, box.x, shaper, language);
        }
        // Dropped lines and an added ellipsis change the extent, and set aligns by this height.
        height = measureHeight();
    }
};

TextEngine::TextEngine() : shaper_(std::make_unique<TextShaper>(fonts_)) {}
// Defined here because deleting the shaper through its smart pointer needs the complete TextShaper
// type.
TextEngine::~TextEngine() = default;

void TextEngine::loadFonts(const std::filesystem::path& manifest) { fonts_.load(manifest); }

TextLayout TextEngine::layout(std::string_view text, const TextStyle& style, Vec2 box) {
    float fontSize = style.size;
    if (style.autoSize && style.maxSize >= style.minSize) {
        auto fitsAt = [&](float size) {
            const ShapedText& shaped = shaper_->shape(text, style.font, style.weight, style.richText, language_);
            Setting s{shaped, style, fonts_, size, fonts_.find(style.font, style.weight), {}, {}, 0, false};
            s.buildUnits();
            s.breakLines(box.x);
            s.height = s.measureHeight();
            return s.fits(box);
        };
        float lo = style.minSize, hi = style.maxSize;
        // The maximum is tried first and the minimum next, which leaves the search with a lower
        // bound that fits and an upper one that does not. If even the minimum is too large it is
        // used anyway, and set applies the overflow rule.
        if (fitsAt(hi)) {
            fontSize = hi;
        } else if (!fitsAt(lo)) {
            fontSize = lo;
        } else {
            for (int step = 0; step < kAutoSizeSteps; ++step) {
                float mid = (lo + hi) / 2;
                (fitsAt(mid) ? lo : hi) = mid;
            }
            // The lower bound is the last size known to fit. From 10 to 74 the remaining span is
            // 64 / 4096, about 0.016.
            fontSize = lo;
        }
    }
    return set(text, style, box, fontSize, true);
}

Vec2 TextEngine::preferredSize(std::string_view text, const TextStyle& style, float maxWidth) {
    TextStyle plain = style;
    // Keeps every line and unit, so the result is the size of the whole text. It is measured at
    // style.size even when the style asks for auto-sizing.
    plain.overflow = TextOverflow::Overflow;
    TextLayout l = set(text, plain, Vec2(maxWidth, kUnbounded), style.size, false);
    return l.size;
}

TextLayout TextEngine::set(std::string_view text, const TextStyle& style, Vec2 box, float fontSize, bool emitQuads) {
    TextLayout out;
    out.fontSize = fontSize;
    // Written as a negation so that a NaN size returns here as well.
    if (fonts_.empty() || text.empty() || !(fontSize > 0)) return out;
    const ShapedText& shaped = shaper_->shape(text, style.font, style.weight, style.richText, language_);
    Setting s{shaped, style, fonts_, fontSize, fonts_.find(style.font, style.weight), {}, {}, 0, false};
    s.buildUnits();
    s.breakLines(box.x);
    s.height = s.measureHeight();
    s.applyOverflow(box, *shaper_, language_);

    out.size = {s.widest(), s.height};
    out.lineCount = static_cast<int>(s.lines.size());
    out.overflowed = s.overflowed;
    if (!emitQuads) return out;

    // On an unbounded axis the text's own extent serves as the box, so lines are still aligned
    // against the widest one.
    float boxWidth = bounded(box.x) ? box.x : out.size.x;
    float boxHeight = bounded(box.y) ? box.y : out.size.y;
    float top = boxHeight;
    // The top edge of the text: a height of 40 in a box of 100 gives 70, leaving 30 above and
    // below.
    if (style.verticalAlign == TextVerticalAlign::Middle) top = (boxHeight + s.height) / 2;
    if (style.verticalAlign == TextVerticalAlign::Bottom) top = s.height;

    auto emit = [&](const ShapedGlyph& g, float penX, float baseline, float size, Vec4 color) {
        const AtlasGlyph& a = atlas_.glyph(g.face, g.index);
        // Spaces make no quad, but the caller still advances the pen for them.
        if (a.page < 0) return;
        GlyphQuad q;
        Vec2 origin{penX + g.offset.x * size, baseline + g.offset.y * size};
        q.min = {origin.x + a.bearing.x * size, origin.y + (a.bearing.y - a.size.y) * size};
        q.max = {origin.x + (a.bearing.x + a.size.x) * size, origin.y + a.bearing.y * size};
        // v grows down the page while y grows up, so the quad's lower corner takes the raster's
        // bottom v.
        q.uvMin = {a.uvTopLeft.x, a.uvBottomRight.y};
        q.uvMax = {a.uvBottomRight.x, a.uvTopLeft.y};
        q.page = a.page;
        q.color = color;
        out.quads.push_back(q);
    };
    auto colorOf = [&](std::uint32_t charIndex) {
        const CharStyle& cs = shaped.styles[charIndex];
        // A tag replaces the colour but its alpha is multiplied by the style's, so fading the
        // whole text fades tagged parts too: 0.5 and 0.5 give 0.25.
        return cs.hasColor ? Vec4(Vec3(cs.color), cs.color.a * style.color.a) : style.color;
    };

    float baseline = top - (s.lines.empty() ? 0 : s.lines[0].ascent);
    for (std::size_t li = 0; li < s.lines.size(); ++li) {
        const Line& line = s.lines[li];
        if (li > 0) baseline -= s.gapBefore(li);
        float pen = 0;
        // A line wider than the box gets a negative pen here and sticks out equally on both sides.
        if (style.align == TextAlign::Center) pen = (boxWidth - line.width) / 2;
        if (style.align == TextAlign::Right) pen = boxWidth - line.width;
        Vec4 lastColor = style.color;
        for (std::size_t ui = line.begin; ui < line.end; ++ui) {
            const Unit& u = s.units[ui];
            if (u.newline) continue;
            lastColor = colorOf(u.firstChar);
            for (std::size_t g = u.glyphBegin; g < u.glyphEnd; ++g) {
                emit(shaped.glyphs[g], pen, baseline, u.size, lastColor);
                pen += shaped.glyphs[g].advance * u.size;
            }
            // Spacing is added once per unit and not per glyph, matching the widths used for
            // breaking.
            pen += s.spacing(u.size);
        }
        // The ellipsis takes the colour of the last unit drawn on its line, or the style's if none
        // is left.
        for (const ShapedGlyph& g : line.ellipsis) {
            emit(g, pen, baseline, line.ellipsisSize, lastColor);
            pen += g.advance * line.ellipsisSize;
        }
    }
    return out;
}

TextEngine& TextEngine::shared() {
    static TextEngine instance;
    // The static initializer runs the setup once, on the first call.
    static bool ready = [] {
        if (instance.fonts_.empty()) instance.loadFonts(Assets::shared().root() / "fonts" / "fonts.json");
        // Reads the current language and then follows its changes. It is also handed to
        // onProcessReset, so it must bear being run again; assigning the new subscription replaces
        // the old one.
        auto follow = [] {
            instance.language_ = Translations::shared().language();
            instance.languageSubscription_ = Translations::shared().languageChanged.subscribe(
                [](const std::string& code) { instance.setLanguage(code); });
        };
        follow();
        return onProcessReset(follow);
    }();
    (void)ready;
    return instance;
}

} // namespace mq
