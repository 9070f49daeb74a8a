/*
 * Turns UTF-8 text into glyphs measured in em and caches the result. A lookup in shape() either
 * moves an existing entry to the front of lru_ or creates one there; parseRichText then fills its
 * code points and styles, and each stretch served by one face goes through shapeRun, which appends
 * to the entry's glyphs. The keys of cache_ are views into strings owned by the nodes of lru_, so
 * the two containers must change together and in the right order. shapePlain splits runs the same
 * way but uses neither tags nor cache.
 */
#include "platform/ui/text/text_shaping.h"

#include "platform/ui/text/font_face.h"

#include <charconv>

namespace mq {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one UTF-8 sequence at text[i], advancing i.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    // The high bits of the first byte give the sequence length; a stray continuation byte such as
    // 0x82 matches none and gives 0.
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    // The mask keeps the payload bits of the first byte. For E2 82 AC it is 0x7F >> 3 = 0x0F,
    // leaving 2; the loop then makes 0x82 and finally 0x20AC.
    char32_t cp = length == 1 ? b0 : b0 & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Only the first byte is skipped, so the byte that broke the sequence is decoded
            // afresh, and a letter or '<' there is not lost.
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += length;
    return cp > 0x10FFFF ? kReplacement : cp;
}

/// #RGB, #RGBA, #RRGGBB or #RRGGBBAA (the '#' already read).
bool parseHexColor(std::string_view hex, Vec4& out) {
    std::size_t digits = hex.size() == 3 || hex.size() == 4 ? 1 : hex.size() == 6 || hex.size() == 8 ? 2 : 0;
    if (digits == 0) return false;
    // Alpha stays 1 when the colour has only three channels.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k < hex.size() / digits; ++k) {
        unsigned value = 0;
        const char* first = hex.data() + digits * k;
        auto [end, err] = std::from_chars(first, first + digits, value, 16);
        if (err != std::errc() || end != first + digits) return false;
        // Multiplying by 17 repeats the digit, so 8 becomes 0x88 = 136 and F becomes 255.
        c[k] = static_cast<float>(digits == 1 ? value * 17 : value) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

/// The tags in force while reading, with what each closing tag goes back to.
struct TagState {
    // The bottom entry is the untagged style and is never popped, so back() is valid at every
    // point.
    std::vector<CharStyle> stack{CharStyle{}};

    /// Applies the tag at text[i] ('<'), returning its length, or 0 when it is not a tag.
    std::size_t apply(std::string_view text, std::size_t i) {
        std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) return 0;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        // Each opening tag pushes a full copy of the current style with one change, so nested tags
        // add up and one pop restores everything the tag altered.
        CharStyle next = stack.back();
        if (tag == "b") {
            next.bold = true;
        } else if (tag.starts_with("color=#")) {
            if (!parseHexColor(tag.substr(7), next.color)) return 0;
            next.hasColor = true;
        } else if (tag.starts_with("size=")) {
            std::string_view number = tag.substr(5);
            float size = 0;
            auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), size);
            // The end check rejects trailing characters: "size=20px" is no tag and stays in the
            // text as written.
            if (err != std::errc() || end != number.data() + number.size() || size <= 0) return 0;
            next.size = size;
        } else if (tag == "/b" || tag == "/color" || tag == "/size") {
            // Closing tags end the innermost open tag; an unmatched one is dropped quietly.
            if (stack.size() > 1) stack.pop_back();
            return tag.size() + 2;
        } else {
            return 0;
        }
        stack.push_back(next);
        return tag.size() + 2;
    }
};

} // namespace

void parseRichText(std::string_view utf8, bool tags, std::u32string& chars, std::vector<CharStyle>& styles) {
    chars.clear();
    styles.clear();
    TagState state;
    for (std::size_t i = 0; i < utf8.size();) {
        // Tags leave no entry in chars, so indices into chars and styles count the text without
        // them. A '<' that starts no tag falls through and is kept as a character.
        if (tags && utf8[i] == '<')
            if (std::size_t length = state.apply(utf8, i)) {
                i += length;
                continue;
            }
        chars.push_back(decodeUtf8(utf8, i));
        styles.push_back(state.stack.back());
    }
}

const ShapedText& TextShaper::shape(std::string_view text, std::string_view font, int weight, bool richText,
                                    std::string_view language) {
    std::string key;
    key.reserve(text.size() + font.size() + language.size() + 16);
    // The separators keep text "ab" in font "c" apart from text "a" in font "bc".
    key.append(text).append(1, '\0').append(font).append(1, '\0').append(std::to_string(weight));
    key.append(richText ? "\1" : "\2").append(language);
    if (auto it = cache_.find(key); it != cache_.end()) {
        // splice relinks the node without copying it, so the iterators and key views in cache_ and
        // references handed out earlier stay valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->second;
    }
    if (cache_.size() >= kCacheCapacity) {
        // The map entry goes first because its key is a view into the string that pop_back
        // destroys.
        cache_.erase(lru_.back().first);
        lru_.pop_back();
    }
    lru_.emplace_front(std::move(key), ShapedText{});
    // The key is taken from the list node, since the local one has been moved from and dies with
    // this call.
    cache_.emplace(lru_.front().first, lru_.begin());
    ++shapedCount_;

    ShapedText& out = lru_.front().second;
    parseRichText(text, richText, out.chars, out.styles);
    FontId regular = fonts_->find(font, weight);
    // Text already heavier than kBold keeps its own weight inside <b>.
    FontId bold = fonts_->find(font, std::max(weight, font_weight::kBold));

    // Runs of one face each, cut at hard line breaks.
    std::size_t runStart = 0;
    FontId runFace = kNoFont;
    // The loop goes one step past the end to close the last run. For "ab\ncd" in one face it
    // shapes [0, 2), adds a break glyph with cluster 2, then shapes [3, 5).
    for (std::size_t i = 0; i <= out.chars.size(); ++i) {
        bool end = i == out.chars.size();
        bool newline = !end && out.chars[i] == U'\n';
        FontId face = kNoFont;
        if (!end && !newline) face = fonts_->faceFor(out.chars[i], out.styles[i].bold ? bold : regular, runFace);
        if (end || newline || face != runFace) {
            // Characters for which no face was found form a run with kNoFont and yield no glyphs.
            if (i > runStart && runFace != kNoFont) shapeRun(out.chars, runStart, i, runFace, language, out.glyphs);
            runStart = i;
            runFace = face;
        }
        if (newline) {
            out.glyphs.push_back({kNoFont, 0, static_cast<std::uint32_t>(i), 0, Vec2(0)});
            runStart = i + 1;
        }
    }
    return out;
}

std::vector<ShapedGlyph> TextShaper::shapePlain(std::u32string_view text, FontId face, std::string_view language) {
    // shapeRun needs the whole string as its context, so the view is copied once here.
    std::u32string chars(text);
    std::vector<ShapedGlyph> out;
    std::size_t runStart = 0;
    FontId runFace = kNoFont;
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        FontId f = i < chars.size() ? fonts_->faceFor(chars[i], face, runFace) : kNoFont;
        if (i == chars.size() || f != runFace) {
            if (i > runStart && runFace != kNoFont) shapeRun(chars, runStart, i, runFace, language, out);
            runStart = i;
            runFace = f;
        }
    }
    return out;
}

void TextShaper::shapeRun(const std::u32string& chars, std::size_t begin, std::size_t end, FontId faceId,
                          std::string_view language, std::vector<ShapedGlyph>& out) const {
    const FontFace& face = fonts_->face(faceId);
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text goes in as context, so that shaping at a run's edge sees its neighbours.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(chars.data()), static_cast<int>(chars.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // This fills in script and direction from the characters, and keeps the language because that
    // is already set.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.hb, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // Positions are divided by the face's units per em, which makes them independent of text size:
    // an advance of 500 in a 1000-unit face becomes 0.5.
    float perUnit = 1.f / face.unitsPerEm;
    // Clusters index the whole of chars, not the run, because HarfBuzz was given the full text
    // with an offset. They can therefore look up styles directly.
    for (unsigned g = 0; g < count; ++g)
        out.push_back({faceId, info[g].codepoint, info[g].cluster, pos[g].x_advance * perUnit,
                       Vec2(pos[g].x_offset * perUnit, pos[g].y_offset * perUnit)});
    // info and pos point into the buffer, so it is destroyed only after the glyphs are copied out.
    hb_buffer_destroy(buffer);
}

} // namespace mq
