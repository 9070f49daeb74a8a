#pragma once
// A loaded font file: the FreeType face that rasterises its glyphs and the
// HarfBuzz font that shapes with it, in font units. Internal to the text library.

#include "platform/ui/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <string>
#include <vector>

namespace mq {

struct FontFace {
    std::string family;
    int weight = font_weight::kRegular;
    std::filesystem::path file;
    /// Scripts the face is meant for; text in other scripts goes to a fallback.
    std::vector<hb_script_t> scripts;
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    float unitsPerEm = 1000;
    FontMetrics metrics;

    bool serves(hb_script_t script) const {
        for (hb_script_t s : scripts)
            if (s == script) return true;
        return false;
    }
};

} // namespace mq
