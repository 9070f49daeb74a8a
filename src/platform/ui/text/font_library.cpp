/*
 * Loads fonts listed in JSON manifests and picks a face for a family name or a code point. load
 * opens each face with both FreeType and HarfBuzz, then records fallbacks and aliases, which must
 * name families already loaded. A FontId is an index into the faces list, which only grows, so the
 * order of loading also settles ties. find resolves names, and faceFor chooses per character from
 * the wanted face, the previous one, the script's fallbacks and finally every face.
 */
#include "platform/ui/text/font_library.h"

#include "platform/scene/content_error.h"
#include "platform/ui/text/content_file.h"
#include "platform/ui/text/font_face.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace mq {

namespace {

hb_script_t scriptOf(char32_t cp) { return hb_unicode_script(hb_unicode_funcs_get_default(), cp); }

struct Alias {
    std::string family;
    int weight = font_weight::kRegular;
};

} // namespace

// Faces are held by pointer, so a FontFace or its metrics handed out by reference stays in place
// when a later load grows the vector.
struct FontLibrary::Impl {
    FT_Library ft = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces;
    std::map<hb_script_t, std::vector<std::string>> fallbacks;
    std::map<std::string, Alias, std::less<>> aliases;
    std::vector<std::filesystem::path> manifests;

    // Each FreeType face is released before the library that made it, since FT_Done_FreeType ends
    // the library they depend on.
    ~Impl() {
        for (auto& face : faces) {
            hb_font_destroy(face->hb);
            FT_Done_Face(face->ft);
        }
        if (ft) FT_Done_FreeType(ft);
    }

    // Doubling the distance makes room for the tie-break without upsetting unequal distances.
    // Asked for 600 with faces at 500 and 700, it scores 200 and 199 and picks 700. Between equal
    // scores the face loaded first stays, and an unknown family gives kNoFont.
    FontId nearest(std::string_view family, int weight) const {
        FontId best = kNoFont;
        int bestDistance = 0;
        for (FontId id = 0; id < static_cast<FontId>(faces.size()); ++id) {
            const FontFace& face = *faces[id];
            if (face.family != family) continue;
            // Ties go to the heavier face, as a bold request should never come out lighter.
            int distance = std::abs(face.weight - weight) * 2 - (face.weight > weight ? 1 : 0);
            if (best == kNoFont || distance < bestDistance) {
                best = id;
                bestDistance = distance;
            }
        }
        return best;
    }

    // FreeType returns index 0 for a code point the face does not map. The id must be valid, as
    // kNoFont would index out of range.
    bool has(FontId id, char32_t cp) const { return FT_Get_Char_Index(faces[id]->ft, cp) != 0; }

    void open(FontFace& face, const std::filesystem::path& manifest, int line) {
        if (FT_New_Face(ft, face.file.c_str(), 0, &face.ft) != 0)
            throw ContentError(manifest.string(), line, "cannot open font file \"" + face.file.string() + "\"");
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(face.file.c_str());
        if (!blob) throw ContentError(manifest.string(), line, "cannot read font file \"" + face.file.string() + "\"");
        hb_face_t* hbFace = hb_face_create(blob, 0);
        face.hb = hb_font_create(hbFace);
        // The font holds its own reference to the face, and the face to the blob, so dropping the
        // local references here leaves both alive until hb_font_destroy.
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
        // A font that is not scalable may report 0 units per em, which would divide by zero below.
        // With 2000 units per em, an ascender of 1600 becomes 0.8 em.
        face.unitsPerEm = face.ft->units_per_EM > 0 ? static_cast<float>(face.ft->units_per_EM) : 1000.f;
        face.metrics.ascender = static_cast<float>(face.ft->ascender) / face.unitsPerEm;
        face.metrics.descender = static_cast<float>(face.ft->descender) / face.unitsPerEm;
        face.metrics.lineHeight = static_cast<float>(face.ft->height) / face.unitsPerEm;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->ft) != 0) impl_->ft = nullptr;
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::load(const std::filesystem::path& manifest) {
    if (!impl_->ft) throw ContentError(manifest.string(), 0, "the font rasteriser did not start");
    std::error_code error;
    // Comparing resolved paths lets two spellings of one manifest path count as the same file.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(manifest, error);
    if (std::find(impl_->manifests.begin(), impl_->manifests.end(), canonical) != impl_->manifests.end()) return;
    std::string text = text_content::read(manifest);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(manifest.string(), text_content::lineAt(text, e.byte), "not valid JSON");
    }
    // Throws with the line given by its caller, since a script name may come from a face's list or
    // from a fallback key.
    auto scriptTag = [&](const nlohmann::json& name, int line) {
        if (!name.is_string() || name.get<std::string>().size() != 4)
            throw ContentError(manifest.string(), line, "a script is a four-letter code such as \"Deva\"");
        return hb_script_from_string(name.get<std::string>().c_str(), 4);
    };

    const nlohmann::json faces = doc.value("faces", nlohmann::json::array());
    if (!faces.is_array() || faces.empty()) throw ContentError(manifest.string(), 1, "\"faces\" lists no font");
    // The parsed document keeps no line numbers, so each face's line is looked up in the raw text
    // by its "family" key, starting just past the previous hit.
    std::size_t searchFrom = 0;
    for (const auto& entry : faces) {
        int line = text_content::lineOfString(text, "family", searchFrom);
        searchFrom = text.find("\"family\"", searchFrom) + 1;
        if (!entry.is_object() || !entry.contains("family") || !entry["family"].is_string() ||
            !entry.contains("file") || !entry["file"].is_string())
            throw ContentError(manifest.string(), line, "a face needs a \"family\" and a \"file\"");
        auto face = std::make_unique<FontFace>();
        face->family = entry["family"].get<std::string>();
        face->weight = entry.value("weight", font_weight::kRegular);
        face->file = entry["file"].get<std::string>();
        // Relative font paths start from the manifest's folder, not from the working directory.
        if (face->file.is_relative()) face->file = manifest.parent_path() / face->file;
        const nlohmann::json scripts = entry.value("scripts", nlohmann::json::array());
        for (const auto& s : scripts) face->scripts.push_back(scriptTag(s, line));
        // Opened before it joins the list, so that each listed face has its FreeType and HarfBuzz
        // objects; lookups use them without a null test.
        impl_->open(*face, manifest, line);
        impl_->faces.push_back(std::move(face));
    }

    // Read after the faces, because each family is checked against those loaded, including ones
    // from earlier manifests. Families keep their written order, which is the order faceFor tries
    // them in, and a later manifest appends to a script's list.
    const nlohmann::json fallbacks = doc.value("fallbacks", nlohmann::json::object());
    for (const auto& [script, families] : fallbacks.items()) {
        int line = text_content::lineOfString(text, script);
        hb_script_t tag = scriptTag(script, line);
        for (const auto& family : families) {
            if (!family.is_string() || impl_->nearest(family.get<std::string>(), font_weight::kRegular) == kNoFont)
                throw ContentError(manifest.string(), line, "fallback names no loaded family");
            impl_->fallbacks[tag].push_back(family.get<std::string>());
        }
    }

    const nlohmann::json aliases = doc.value("aliases", nlohmann::json::object());
    for (const auto& [name, target] : aliases.items()) {
        int line = text_content::lineOfString(text, name);
        if (!target.is_object() || !target.contains("family") || !target["family"].is_string() ||
            impl_->nearest(target["family"].get<std::string>(), font_weight::kRegular) == kNoFont)
            throw ContentError(manifest.string(), line, "alias \"" + name + "\" names no loaded family");
        // A later manifest that defines the same alias replaces the earlier target.
        impl_->aliases[name] = {target["family"].get<std::string>(), target.value("weight", font_weight::kRegular)};
    }
    // Recorded last, so a load that threw is not taken as done.
    impl_->manifests.push_back(canonical);
}

bool FontLibrary::empty() const { return impl_->faces.empty(); }
std::size_t FontLibrary::faceCount() const { return impl_->faces.size(); }

FontId FontLibrary::find(std::string_view family, int weight) const {
    // Aliases come first and hide a family of the same name. The target is looked up as a family,
    // so an alias cannot lead to another alias.
    if (auto alias = impl_->aliases.find(family); alias != impl_->aliases.end())
        return impl_->nearest(alias->second.family, alias->second.weight);
    return impl_->nearest(family, weight);
}

FontId FontLibrary::faceFor(char32_t cp, FontId wanted, FontId previous) const {
    if (impl_->faces.empty()) return kNoFont;
    hb_script_t script = scriptOf(cp);
    // Fallbacks are chosen near the wanted face's weight, so a bold heading gets a bold fallback
    // where one is loaded.
    int weight = wanted != kNoFont ? impl_->faces[wanted]->weight : font_weight::kRegular;
    if (script == HB_SCRIPT_INHERITED) {
        // Marks and joiners belong to the character before them: a joiner split off
        // into another run could no longer join.
        if (previous != kNoFont) return previous;
        if (wanted != kNoFont && impl_->has(wanted, cp)) return wanted;
    } else if (script == HB_SCRIPT_COMMON) {
        // Spaces, digits and punctuation come back to the text's own face where it has them.
        if (wanted != kNoFont && impl_->has(wanted, cp)) return wanted;
        if (previous != kNoFont && impl_->has(previous, cp)) return previous;
    } else {
        // Having the glyph is not enough here: a wanted face that does not list the script gives
        // way to the script's fallbacks, and is tried again only after they fail. A Devanagari
        // letter in a Latin face thus goes to the "Deva" families first.
        if (wanted != kNoFont && impl_->faces[wanted]->serves(script) && impl_->has(wanted, cp)) return wanted;
        if (auto it = impl_->fallbacks.find(script); it != impl_->fallbacks.end())
            for (const auto& family : it->second) {
                FontId id = impl_->nearest(family, weight);
                if (id != kNoFont && impl_->has(id, cp)) return id;
            }
        if (wanted != kNoFont && impl_->has(wanted, cp)) return wanted;
    }
    // Last resort: among all faces with the glyph, the nearest in weight, the first loaded on a
    // tie.
    FontId any = kNoFont;
    for (FontId id = 0; id < static_cast<FontId>(impl_->faces.size()); ++id) {
        if (!impl_->has(id, cp)) continue;
        if (any == kNoFont ||
            std::abs(impl_->faces[id]->weight - weight) < std::abs(impl_->faces[any]->weight - weight))
            any = id;
    }
    return any != kNoFont ? any : wanted;
}

// Accepts kNoFont and answers false; the accessors below index directly and need a valid id.
bool FontLibrary::hasGlyph(FontId face, char32_t cp) const { return face != kNoFont && impl_->has(face, cp); }
const FontMetrics& FontLibrary::metrics(FontId face) const { return impl_->faces[face]->metrics; }
const std::string& FontLibrary::family(FontId face) const { return impl_->faces[face]->family; }
int FontLibrary::weight(FontId face) const { return impl_->faces[face]->weight; }
const FontFace& FontLibrary::face(FontId face) const { return *impl_->faces[face]; }

} // namespace mq
