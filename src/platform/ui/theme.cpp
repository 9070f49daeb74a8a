/*
 * Keeps the palette and styles in one process-wide ThemeData and answers colour and style lookups
 * from it. theme::load parses the XML into a separate ThemeData, gathers the problems it meets,
 * and replaces the shared one when there are none. StyledFields then sits between a component and
 * its own fields, giving the style's attribute where the element has none. Pointers from
 * theme::style lead into the shared data, so a later successful load or a process reset ends their
 * life.
 */
#include "platform/ui/theme.h"

#include "platform/core/reset.h"
#include "platform/scene/content_error.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace mq {

namespace {
using Attributes = std::map<std::string, std::string, std::less<>>;

struct ThemeData {
    std::map<std::string, Vec4, std::less<>> colors;
    /// style name -> component -> attributes, bases already merged in.
    std::map<std::string, std::map<std::string, Attributes, std::less<>>, std::less<>> styles;
    // Set by a successful load; colours added through palette::set alone leave it false.
    bool loaded = false;
};

ThemeData& data() {
    static ThemeData d;
    // The static initialiser registers the reset once, on the first call. The reset assigns an
    // empty theme to the same object, so references to d itself stay valid.
    static bool reset = onProcessReset([] { d = ThemeData{}; });
    (void)reset;
    return d;
}

int lineOf(const std::string& text, std::ptrdiff_t offset) {
    int line = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < std::ptrdiff_t(text.size()); ++i)
        if (text[std::size_t(i)] == '\n') ++line;
    return line;
}
} // namespace

namespace palette {
// Adds or replaces one colour. The next successful theme::load replaces the whole palette, so the
// colour lasts only if that file names it too.
void set(std::string name, Vec4 color) { data().colors[std::move(name)] = color; }

std::optional<Vec4> find(std::string_view name) {
    auto& t = data().colors;
    auto it = t.find(name);
    if (it == t.end()) return std::nullopt;
    return it->second;
}

Vec4 get(std::string_view name) { return find(name).value_or(Vec4(1, 0, 1, 1)); }

bool parse(std::string_view text, Vec4& color) {
    if (Fields::parse(text, color)) return true;
    std::string_view name = text;
    float opacity = 1;
    if (auto slash = text.find('/'); slash != std::string_view::npos) {
        double percent = 0;
        if (!Fields::parseDouble(text.substr(slash + 1), percent)) return false;
        opacity = float(percent / 100);
        name = text.substr(0, slash);
    }
    auto c = find(name);
    if (!c) return false;
    color = *c;
    // The percentage scales the palette colour's own alpha instead of replacing it: a colour with
    // alpha 0.5 written with "/60" comes out at 0.3.
    color.a *= opacity;
    return true;
}
} // namespace palette

// A missing field leaves color as the caller set it, so defaults survive.
void readColor(Fields& f, std::string_view name, Vec4& color) {
    if (const std::string* t = f.text(name))
        if (!palette::parse(*t, color)) f.error(name, "no colour \"" + *t + "\"");
}

namespace theme {
void load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), 0, "cannot be read");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(text.data(), text.size());
    const std::string name = file.string();
    if (!parsed) throw ContentError(name, lineOf(text, parsed.offset), parsed.description());
    pugi::xml_node root = doc.child("theme");
    if (!root) throw ContentError(name, 1, "the root element must be <theme>");

    ThemeData next;
    std::vector<ContentProblem> problems;
    // Records the problem and lets reading go on, so that one throw reports them together.
    auto problem = [&](const pugi::xml_node& n, std::string message) {
        problems.push_back({name, lineOf(text, n.offset_debug()), std::move(message)});
    };
    for (pugi::xml_node n : root.children()) {
        std::string tag = n.name();
        if (tag == "color") {
            Vec4 c;
            std::string colorName = n.attribute("name").value();
            if (colorName.empty()) problem(n, "<color> needs a name");
            if (!Fields::parse(n.attribute("value").value(), c))
                problem(n, "cannot read \"" + std::string(n.attribute("value").value()) + "\" as a colour");
            next.colors[colorName] = c;
        } else if (tag == "style") {
            std::string styleName = n.attribute("name").value();
            if (styleName.empty()) problem(n, "<style> needs a name");
            if (next.styles.count(styleName)) problem(n, "style \"" + styleName + "\" is defined twice");
            auto& sections = next.styles[styleName];
            // The base's sections are copied before this style's own parts are read, so its own
            // attributes overwrite single entries and keep the rest: a base with Image radius 20
            // and a style with Image color gold give an Image with both.
            if (auto base = n.attribute("base")) {
                auto it = next.styles.find(std::string_view(base.value()));
                if (it == next.styles.end())
                    problem(n, "no style \"" + std::string(base.value()) + "\" before this one to start from");
                else
                    sections = it->second;
            }
            for (pugi::xml_node part : n.children()) {
                auto& attributes = sections[part.name()];
                for (pugi::xml_attribute a : part.attributes()) attributes[a.name()] = a.value();
            }
        } else if (n.type() == pugi::node_element) {
            problem(n, "unknown element <" + tag + "> (expected <color> or <style>)");
        }
    }
    // Colour values of styles must read now, not when a screen first uses them.
    auto& old = data().colors;
    // palette::parse looks names up in the shared palette, so the new colours stand in there while
    // the styles are checked.
    std::swap(old, next.colors);
    for (auto& [styleName, sections] : next.styles)
        for (auto& [component, attributes] : sections)
            for (auto& [attribute, value] : attributes) {
                // Colours are recognised by attribute name alone: "color", or an ending such as in
                // "outlineColor" or "pressedTint". A colour attribute named otherwise is not
                // checked here.
                bool isColor = attribute == "color" || attribute.ends_with("Color") || attribute.ends_with("Tint");
                Vec4 c;
                if (isColor && !palette::parse(value, c))
                    problems.push_back({name, 0,
                                        "style \"" + styleName + "\": " + component + " " + attribute +
                                            ": no colour \"" + value + "\""});
            }
    // Swapped back before the throw below, so a rejected file leaves the previous palette in
    // force.
    std::swap(old, next.colors);
    if (!problems.empty()) throw ContentError(std::move(problems));
    next.loaded = true;
    data() = std::move(next);
}

bool loaded() { return data().loaded; }

// Null means either an unknown style or a style that sets nothing for this component; hasStyle
// tells the two apart.
const Attributes* style(std::string_view name, std::string_view component) {
    auto& styles = data().styles;
    auto it = styles.find(name);
    if (it == styles.end()) return nullptr;
    auto part = it->second.find(component);
    return part == it->second.end() ? nullptr : &part->second;
}

bool hasStyle(std::string_view name) { return data().styles.count(name) > 0; }
} // namespace theme

// An unknown style name is reported as an error. A known style without this component is not:
// style_ stays null and the element's own fields are used alone.
StyledFields::StyledFields(Fields& inner, std::string_view component) : inner_(inner) {
    if (const std::string* name = inner.text("style")) {
        if (!theme::hasStyle(*name))
            inner.error("style", "no style \"" + *name + "\" in the theme");
        else
            style_ = theme::style(*name, component);
    }
}

const std::string* StyledFields::text(std::string_view name) {
    if (const std::string* t = inner_.text(name)) return t;
    if (!style_) return nullptr;
    auto it = style_->find(name);
    return it == style_->end() ? nullptr : &it->second;
}

} // namespace mq
