#include "playtest/gallery_check.h"

#include "platform/core/object.h"
#include "platform/core/record_json.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace playtest {

namespace {

/// Two texts overlap when their glyphs share more than this share of the smaller one's area.
constexpr float kOverlapShare = 0.1f;
/// A graphic at least this opaque hides what lies beneath it.
constexpr float kOpaque = 0.95f;
/// A button's face at least this opaque is seen (its hit area alone is not).
constexpr float kSeen = 0.3f;
/// Canvas units a line may pass its box by (rounding of the glyphs' advances).
constexpr float kSlack = 2;
/// Share of the font size a text may pass the height of its box by: a line's own gap, not another line.
constexpr float kLineShare = 0.5f;

std::string pathOf(const mq::Object& o) {
    std::string path = o.name();
    for (const mq::Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

const mq::Object* canvasOf(const mq::Object& o) {
    for (const mq::Object* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<mq::Canvas>(); c && c->enabled()) return p;
    return nullptr;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// The words of a text made of Latin letters, in lower case.
std::vector<std::string> latinWords(const std::string& words) {
    std::vector<std::string> out;
    std::string word;
    for (char c : words + ' ') {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            if (!word.empty()) out.push_back(word);
            word.clear();
        }
    }
    return out;
}

/// Cricket's own short forms, written so in every language of the game.
const std::set<std::string>& cricketShortForms() {
    static const std::set<std::string> words{"lbw", "drs", "econ", "kmph", "xi", "vs"};
    return words;
}

/// The words of the proper names that the tables hold (players, sides, grounds): a name is
/// written in Latin letters in every language.
const std::set<std::string>& nameWords() {
    static const std::set<std::string> words = [] {
        std::set<std::string> out;
        const std::filesystem::path tables = mq::Assets::shared().root() / "tables";
        std::function<void(const mq::Json&, bool)> walk = [&](const mq::Json& j, bool named) {
            if (j.is_object()) {
                for (auto it = j.begin(); it != j.end(); ++it)
                    walk(it.value(), lower(it.key()).find("name") != std::string::npos);
            } else if (j.is_array()) {
                for (const auto& v : j) walk(v, named);
            } else if (named && j.is_string()) {
                for (auto& w : latinWords(j.get<std::string>())) out.insert(w);
            }
        };
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tables, ec)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            mq::Json j = mq::Json::parse(in, nullptr, false);
            if (!j.is_discarded()) walk(j, false);
        }
        return out;
    }();
    return words;
}

/// A word of English in a text that should be in another language: a Latin word of three
/// letters or more that names no player, side or ground and is no short form of the game.
std::string englishWord(const std::string& words) {
    for (const std::string& w : latinWords(words))
        if (w.size() >= 3 && !nameWords().count(w) && !cricketShortForms().count(w)) return w;
    return {};
}

struct Placed {
    const mq::Text* text;
    std::string words;
    const mq::Object* canvas;
    mq::Rect glyphs; // on the canvas, inside the masks
};

/// The box the text's glyphs cover on its canvas, cut to its masks; empty when nothing shows.
mq::Rect glyphBox(const mq::Text& t, const std::string& words, const mq::UiSystem::Shown& shown) {
    const mq::RectTransform& rt = mq::rectOf(t.object());
    const mq::Rect local = rt.rect();
    const mq::Rect world = rt.worldRect();
    if (local.width <= 0 || local.height <= 0) return {};
    const mq::TextLayout layout = mq::TextEngine::shared().layout(words, t.style, local.size());
    if (layout.quads.empty()) return {};
    mq::Vec2 lo(1e9f), hi(-1e9f);
    for (const auto& q : layout.quads) {
        lo = mq::Vec2(std::min(lo.x, q.min.x), std::min(lo.y, q.min.y));
        hi = mq::Vec2(std::max(hi.x, q.max.x), std::max(hi.y, q.max.y));
    }
    const mq::Vec2 scale(world.width / local.width, world.height / local.height);
    mq::Rect box = mq::Rect::fromMinMax(world.min() + lo * scale, world.min() + hi * scale);
    return shown.clipped ? box.intersect(shown.clip) : box;
}

float area(const mq::Rect& r) { return r.width * r.height; }

/// Whether `o` is `outer` or lies inside it.
bool insideOf(const mq::Object& o, const mq::Object& outer) {
    for (const mq::Object* p = &o; p; p = p->parent())
        if (p == &outer) return true;
    return false;
}

/// The nearest button that holds `o`, itself included.
const mq::Object* buttonOf(const mq::Object& o) {
    for (const mq::Object* p = &o; p; p = p->parent())
        if (p->getComponent<mq::Button>()) return p;
    return nullptr;
}

/// Whether the two lie inside one button (its caption beside its own picture).
bool sameButton(const mq::Object& a, const mq::Object& b) {
    const mq::Object* button = buttonOf(a);
    return button && button == buttonOf(b);
}

/// Why the text does not sit in its box: wider than it, a line more than it holds, or cut off.
std::string misfit(const mq::Text& t, const std::string& words) {
    const mq::Rect box = mq::rectOf(t.object()).rect();
    const mq::TextLayout layout = mq::TextEngine::shared().layout(words, t.style, box.size());
    if (layout.size.x > box.width + kSlack) return "wider than its box";
    if (layout.size.y > box.height + kLineShare * layout.fontSize) return "more lines than its box holds";
    if (layout.overflowed && t.style.overflow != mq::TextOverflow::Overflow) return "cut off";
    return {};
}

} // namespace

std::vector<std::string> checkShownTexts(bool untranslated) {
    std::vector<std::string> problems;
    if (!mq::UiSystem::exists()) return problems;
    mq::Translations& tr = mq::Translations::shared();
    const std::string language = tr.language();

    // English sentences by their words (and in capitals), for the translations they have.
    std::map<std::string, std::string> englishKeys;
    const auto* english = tr.table(mq::Translations::kEnglish);
    const auto* own = language == mq::Translations::kEnglish ? nullptr : tr.table(language);
    if (english && own)
        for (const auto& [key, words] : *english) {
            auto it = own->find(key);
            if (it == own->end() || it->second == words) continue;
            englishKeys.emplace(words, key);
            englishKeys.emplace(upper(words), key);
        }

    const std::vector<mq::UiSystem::Shown> shown = mq::UiSystem::current().shownGraphics();
    // Each graphic's box on the canvas, inside its masks, and the canvas it is drawn with.
    std::vector<mq::Rect> boxes(shown.size());
    std::vector<const mq::Object*> canvases(shown.size());
    std::vector<std::size_t> texts;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const mq::Graphic& g = *shown[i].graphic;
        canvases[i] = canvasOf(g.object());
        const auto* t = dynamic_cast<const mq::Text*>(&g);
        if (!t) {
            const mq::Rect r = mq::rectOf(g.object()).worldRect();
            boxes[i] = shown[i].clipped ? r.intersect(shown[i].clip) : r;
            continue;
        }
        const std::string words = t->shown();
        if (words.empty()) continue;
        boxes[i] = glyphBox(*t, words, shown[i]);
        if (area(boxes[i]) <= 0) continue;
        texts.push_back(i);
        const std::string where = pathOf(t->object()) + " \"" + words + "\"";
        const std::string& source = t->source();
        if (source.size() > 1 && source[0] == '@' && !tr.has(std::string_view(source).substr(1)))
            problems.push_back(where + ": no translation has this key");
        if (std::string why = misfit(*t, words); !why.empty()) problems.push_back(where + ": " + why);
        if (own && source[0] != '@') {
            // A letter or two (a tier's letter, "W" or "L" of a result) is no sentence to tell apart.
            if (auto it = englishKeys.find(words); words.size() > 2 && it != englishKeys.end())
                problems.push_back(where + ": English, where \"@" + it->second + "\" has a translation");
            else if (std::string w = untranslated ? englishWord(words) : std::string(); !w.empty())
                problems.push_back(where + ": English (\"" + w + "\") with no translation");
        }
    }

    // Whether an opaque panel drawn between the two covers the whole of that box.
    auto hidden = [&](std::size_t below, std::size_t above, const mq::Rect& where) {
        for (std::size_t k = below + 1; k < above; ++k) {
            const auto* image = dynamic_cast<const mq::Image*>(shown[k].graphic);
            if (!image || image->color.a < kOpaque) continue;
            if (boxes[k].intersect(where).width >= where.width - 0.5f &&
                boxes[k].intersect(where).height >= where.height - 0.5f)
                return true;
        }
        return false;
    };
    auto name = [&](std::size_t i) {
        const auto* t = dynamic_cast<const mq::Text*>(shown[i].graphic);
        return pathOf(shown[i].graphic->object()) + (t ? " \"" + t->shown() + "\"" : std::string());
    };
    // The face of a button that can be pressed: a picture that is seen, on the button's own object.
    auto isButtonFace = [&](std::size_t k) {
        const auto* image = dynamic_cast<const mq::Image*>(shown[k].graphic);
        if (!image || image->color.a < kSeen || area(boxes[k]) <= 0) return false;
        const auto* button = image->object().getComponent<mq::Button>();
        return button && button->isActiveAndEnabled();
    };
    auto coveredByButton = [&](std::size_t above, const mq::Rect& where) {
        for (std::size_t m = above + 1; m < shown.size(); ++m)
            if (isButtonFace(m) && boxes[m].intersect(where).width >= where.width - 0.5f &&
                boxes[m].intersect(where).height >= where.height - 0.5f)
                return true;
        return false;
    };
    for (std::size_t a = 0; a < texts.size(); ++a) {
        const std::size_t i = texts[a];
        // Another text over it.
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const std::size_t j = texts[b];
            if (canvases[i] != canvases[j]) continue;
            const mq::Rect both = boxes[i].intersect(boxes[j]);
            if (area(both) <= kOverlapShare * std::min(area(boxes[i]), area(boxes[j])) || hidden(i, j, both)) continue;
            problems.push_back(name(i) + " and " + name(j) + " overlap");
        }
        // A button whose edge its words run across, above or below them: a button of its own
        // (its caption, a label on its face) or one that holds it is no fault.
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (k == i || canvases[k] != canvases[i] || !isButtonFace(k)) continue;
            const mq::Object& face = shown[k].graphic->object();
            const mq::Object& text = shown[i].graphic->object();
            if (insideOf(text, face) || insideOf(face, text) || sameButton(text, face)) continue;
            // What lies past the canvas's edges is not seen.
            const auto* canvasRect = canvases[i] ? canvases[i]->getComponent<mq::RectTransform>() : nullptr;
            const mq::Rect words = canvasRect ? boxes[i].intersect(canvasRect->worldRect()) : boxes[i];
            const mq::Rect both = words.intersect(boxes[k]);
            if (both.width <= kSlack || both.height <= kSlack) continue;
            // A list that scrolls passes under the buttons fixed over its end.
            if (k > i && shown[i].clipped && !shown[k].clipped) continue;
            // Words set wholly on a button's face (a card, a panel that is pressed) stay clear of its edges.
            if (both.width >= words.width - kSlack && both.height >= words.height - kSlack) continue;
            if (k > i ? hidden(i, k, both) : hidden(k, i, both)) continue;
            // Both behind a step of the tutorial or a popup, whose tap catcher (on any canvas) lies over them.
            if (coveredByButton(std::max(i, k), both)) continue;
            problems.push_back(name(i) + " runs into the button " + name(k));
        }
        // A small picture drawn over its words (a tick, an icon), as opposed to a panel over all of it.
        for (std::size_t k = i + 1; k < shown.size(); ++k) {
            const auto* image = dynamic_cast<const mq::Image*>(shown[k].graphic);
            if (!image || canvases[k] != canvases[i] || image->color.a < kOpaque || !image->activeSprite()) continue;
            const mq::Rect both = boxes[i].intersect(boxes[k]);
            if (area(both) <= kOverlapShare * area(boxes[i]) || area(boxes[k]) >= area(boxes[i])) continue;
            if (hidden(i, k, both)) continue;
            problems.push_back(name(k) + " is drawn over " + name(i));
        }
    }
    return problems;
}

} // namespace playtest
