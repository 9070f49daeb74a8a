/*
 * Reads a jersey's SVG as plain text and keeps its first distinct fill colours as a kit.
 * registerJerseyKits() must run before findArtKit(), because the asset store calls loadArtKit()
 * through the kind registered there.
 */
#include "match/presentation/dressing/jersey_kit.h"

#include "platform/scene/assets.h"
#include "platform/scene/content_error.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace match {

namespace {

// The match is literal: a fill written in a style attribute, with single quotes or as a colour
// name is not seen.
constexpr std::string_view kFill = "fill=\"#";
constexpr std::size_t kHexDigits = 6;
constexpr std::size_t kKitColours = 3;
constexpr float kChannelMax = 255;

std::optional<mq::Vec4> hexColour(std::string_view text) {
    if (text.size() < kHexDigits) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 0; i < kHexDigits; ++i) {
        char c = text[i];
        unsigned digit = c >= '0' && c <= '9'   ? unsigned(c - '0')
                         : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
                         : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                                : 16u;
        // A non-hex character rejects the whole colour. Short forms fail here too: in `#fff"` the
        // closing quote is the fourth character read.
        if (digit > 15) return std::nullopt;
        value = value * 16 + digit;
    }
    // The digits form 0xRRGGBB, so FF8000 gives red 255/255 = 1, green 128/255, about 0.5, and
    // blue 0. Alpha is fixed at 1.
    return mq::Vec4(float((value >> 16) & 255) / kChannelMax, float((value >> 8) & 255) / kChannelMax,
                    float(value & 255) / kChannelMax, 1);
}

std::shared_ptr<const JerseyArtKit> loadArtKit(const mq::AssetSource& source) {
    std::ifstream in(source.path);
    if (!in) throw mq::ContentError(source.path.string(), 0, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    auto kit = std::make_shared<JerseyArtKit>(kitFromArt(text.str()));
    return kit;
}

} // namespace

JerseyArtKit kitFromArt(std::string_view svg) {
    std::vector<mq::Vec4> colours;
    for (std::size_t at = svg.find(kFill); at != std::string_view::npos && colours.size() < kKitColours;
         at = svg.find(kFill, at + kFill.size())) {
        auto colour = hexColour(svg.substr(at + kFill.size()));
        // Repeated colours are skipped so that they do not use up one of the three places.
        if (colour && std::find(colours.begin(), colours.end(), *colour) == colours.end()) colours.push_back(*colour);
    }
    JerseyArtKit art;
    // With no readable colour the default kit is returned; this also guards colours.back() below,
    // which needs at least one entry.
    if (colours.empty()) return art;
    while (colours.size() < kKitColours) colours.push_back(colours.back());
    art.kit.primary = colours[0];
    art.kit.secondary = colours[1];
    art.kit.trim = colours[2];
    return art;
}

const JerseyArtKit* findArtKit(std::string_view address) {
    if (address.empty()) return nullptr;
    return mq::Assets::shared().find<JerseyArtKit>(address);
}

void registerJerseyKits() {
    auto& assets = mq::Assets::shared();
    // The check makes repeated calls harmless, as the kind is registered once.
    if (!assets.hasKind(JerseyArtKit::kAssetKind)) assets.registerKind<JerseyArtKit>({"art", {".svg"}, loadArtKit});
}

} // namespace match
