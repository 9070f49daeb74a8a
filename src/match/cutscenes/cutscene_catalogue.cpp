/*
 * Turns a catalogue's XML text into a CutsceneCatalogue and refuses it at the first mistake, with
 * a ContentError that carries the file and line. The Reader parses the text and supplies checked
 * attributes and enum names; readCutsceneCatalogue walks the root's children and adds pieces,
 * holders and actors. Timelines, props and groups are checked as each variant is read, but the
 * pieces that holders name are checked in a second pass, so a holder may stand before its pieces.
 * Registering the kind lets the asset system load such files through the same function.
 */
#include "match/cutscenes/cutscene_catalogue.h"

#include "match/cutscenes/cutscene_props.h"

#include "platform/animation/animation_assets.h"
#include "platform/animation/timeline.h"
#include "platform/core/fields.h"
#include "platform/scene/assets.h"
#include "platform/scene/content_error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Keeps the parsed document together with its source text, which is needed to work out line
// numbers. The text is held as a view, so it must outlive the Reader.
class Reader {
public:
    Reader(std::string_view text, std::string_view file) : file_(file) {
        auto result = doc_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        // A failed parse leaves no node to count lines from, so the line is given as 0.
        if (!result) throw mq::ContentError(file_, 0, result.description());
        text_ = text;
    }
    pugi::xml_node root() const {
        auto r = doc_.document_element();
        if (std::string_view(r.name()) != "catalogue") fail(r, "the root must be <catalogue>");
        return r;
    }
    [[noreturn]] void fail(const pugi::xml_node& n, const std::string& message) const {
        throw mq::ContentError(file_, line(n), message);
    }
    std::string attr(const pugi::xml_node& n, const char* name) const {
        auto a = n.attribute(name);
        // empty() is true for an absent attribute, not for one with an empty value. An empty
        // "pieces" therefore gets through here and is caught by the holder's own check.
        if (a.empty()) fail(n, std::string("<") + n.name() + "> needs \"" + name + "\"");
        return a.value();
    }
    template <class E>
    E enumOf(const pugi::xml_node& n, std::string_view text) const {
        auto e = mq::enumFromName<E>(text);
        if (!e) fail(n, "\"" + std::string(text) + "\" is not a name that <" + n.name() + "> knows");
        return *e;
    }

private:
    int line(const pugi::xml_node& n) const {
        const auto offset = static_cast<std::size_t>(n.offset_debug());
        int l = 1;
        for (std::size_t i = 0; i < offset && i < text_.size(); ++i) l += text_[i] == '\n';
        return l;
    }
    std::string file_;
    std::string_view text_;
    pugi::xml_document doc_;
};

std::vector<std::string> words(std::string_view list) {
    std::vector<std::string> out;
    std::string word;
    for (char c : list) {
        if (c == ',' || c == ' ' || c == '\n' || c == '\t') {
            if (!word.empty()) out.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is cleared before reuse. Runs of
            // separators add no empty words: "a, b" gives "a" and "b".
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

} // namespace

// The first match wins if a type is listed twice. The pointer is into the catalogue and is valid
// only as long as that lives.
const CutsceneCatalogue::Holder* CutsceneCatalogue::holder(CutsceneType type) const {
    for (auto& h : holders)
        if (h.type == type) return &h;
    return nullptr;
}

const CutsceneCatalogue::Piece* CutsceneCatalogue::piece(CutsceneValue value) const {
    for (auto& p : pieces)
        if (p.value == value) return &p;
    return nullptr;
}

std::shared_ptr<const CutsceneCatalogue> readCutsceneCatalogue(std::string_view text, std::string_view fileName) {
    Reader xml(text, fileName);
    auto catalogue = std::make_shared<CutsceneCatalogue>();
    for (auto n : xml.root().children()) {
        if (n.type() != pugi::node_element) continue;
        const std::string_view kind = n.name();
        if (kind == "piece") {
            auto& piece = catalogue->pieces.emplace_back();
            piece.value = xml.enumOf<CutsceneValue>(n, xml.attr(n, "value"));
            for (auto v : n.children("variant")) {
                std::string name = xml.attr(v, "timeline");
                // A timeline that fails to load is reported at the variant that names it, just as
                // an unknown one is.
                try {
                    if (!mq::AnimationAssets::timeline(name)) xml.fail(v, "no timeline \"" + name + "\"");
                } catch (const mq::AnimationFileError& e) { xml.fail(v, e.what()); }
                // props, follows and timelines run in parallel: each variant adds one entry to all
                // three, left empty where the attribute is absent, so one index serves them all.
                // An addition to one needs its match in the others.
                auto& prop = piece.props.emplace_back();
                if (auto a = v.attribute("prop"); !a.empty()) {
                    prop.name = a.value();
                    const auto names = match::cutscenePropNames();
                    if (std::find(names.begin(), names.end(), prop.name) == names.end())
                        xml.fail(v, "no prop \"" + prop.name + "\"");
                    prop.holder = xml.attr(v, "holder");
                    // Called for its check alone: the holder is kept as text because it is
                    // compared with the timeline's group names.
                    xml.enumOf<ActorType>(v, prop.holder);
                    const auto& groups = mq::AnimationAssets::timeline(name)->groups;
                    if (std::none_of(groups.begin(), groups.end(),
                                     [&](const auto& g) { return g.name == prop.holder; }))
                        xml.fail(v, "the timeline has no group \"" + prop.holder + "\" to hold the prop");
                }
                std::string& follow = piece.follows.emplace_back();
                if (auto a = v.attribute("follow"); !a.empty()) {
                    follow = a.value();
                    xml.enumOf<ActorType>(v, follow);
                    const auto& groups = mq::AnimationAssets::timeline(name)->groups;
                    if (std::none_of(groups.begin(), groups.end(), [&](const auto& g) { return g.name == follow; }))
                        xml.fail(v, "the timeline has no group \"" + follow + "\" to follow");
                }
                piece.timelines.push_back(std::move(name));
            }
            if (piece.timelines.empty()) xml.fail(n, "a piece needs at least one <variant>");
        } else if (kind == "holder") {
            auto& holder = catalogue->holders.emplace_back();
            holder.type = xml.enumOf<CutsceneType>(n, xml.attr(n, "type"));
            holder.main = xml.enumOf<MainCutsceneType>(n, xml.attr(n, "main"));
            for (auto& w : words(xml.attr(n, "pieces"))) holder.pieces.push_back(xml.enumOf<CutsceneValue>(n, w));
            if (holder.pieces.empty()) xml.fail(n, "a holder needs at least one piece");
        } else if (kind == "actor") {
            CutsceneCatalogue::Actor actor{xml.enumOf<ActorType>(n, xml.attr(n, "type")), xml.attr(n, "object")};
            if (!n.attribute("at").empty() && !mq::Fields::parse(n.attribute("at").value(), actor.at))
                xml.fail(n, "\"at\" needs three numbers");
            // An actor without "facing" gets 0, and one without "at" keeps the default position.
            actor.facing = n.attribute("facing").as_float(0);
            catalogue->actors.push_back(std::move(actor));
        } else {
            xml.fail(n, "unexpected <" + std::string(kind) + "> in <catalogue>");
        }
    }
    // Every piece that a holder plays is in the catalogue.
    for (auto n : xml.root().children("holder"))
        for (auto& w : words(n.attribute("pieces").value()))
            if (!catalogue->piece(xml.enumOf<CutsceneValue>(n, w))) xml.fail(n, "no <piece> \"" + w + "\"");
    return catalogue;
}

void registerCutsceneCatalogueKind() {
    auto& assets = mq::Assets::shared();
    // Makes repeated calls harmless, as the kind is registered only once.
    if (assets.hasKind(CutsceneCatalogue::kAssetKind)) return;
    assets.registerKind<CutsceneCatalogue>({"cutscenes", {".catalogue.xml"}, [](const mq::AssetSource& s) {
                                                // Binary mode keeps the bytes as they are in the
                                                // file. If the file cannot be opened the text stays
                                                // empty, and the parse then fails with a
                                                // ContentError that names the path.
                                                std::ifstream in(s.path, std::ios::binary);
                                                std::stringstream text;
                                                text << in.rdbuf();
                                                return readCutsceneCatalogue(text.str(), s.path.string());
                                            }});
}
