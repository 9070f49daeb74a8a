/*
 * Reads XML text into a LayoutDocument that holds copies of its strings. parseLayout() loads the
 * text, Reader::node() copies the elements recursively, and takeParams() moves the parameter
 * declarations out of the tree. Lines turns the parser's offsets into line numbers along the way.
 * Broken XML or a missing root element throws at once, while mistakes in the structure are
 * collected and thrown together.
 */
#include "platform/scene/layout_document.h"

#include "platform/scene/content_error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mq::detail {

namespace {

/// Turns offsets into the text into line numbers.
class Lines {
public:
    // Records where lines begin: "a\nbc" gives 0 and 2. Only a view is kept, so the text has to
    // outlive this object.
    explicit Lines(std::string_view text) : text_(text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') starts_.push_back(i + 1);
    }
    int at(std::ptrdiff_t offset) const {
        if (offset < 0) return 0;
        auto it = std::upper_bound(starts_.begin(), starts_.end(), static_cast<std::size_t>(offset));
        return static_cast<int>(it - starts_.begin());
    }
    /// The line of an attribute: its name followed by '=' after the element's start.
    int attribute(std::ptrdiff_t elementOffset, std::string_view name) const {
        if (elementOffset < 0) return 0;
        std::size_t end = text_.find('>', static_cast<std::size_t>(elementOffset));
        for (std::size_t pos = text_.find(name, elementOffset); pos != std::string_view::npos && pos < end;
             pos = text_.find(name, pos + 1)) {
            std::size_t after = pos + name.size();
            while (after < text_.size() && isSpace(text_[after])) ++after;
            // The name has to stand alone: in <use filename="a" name="b"/> the search for "name"
            // passes over the end of "filename", which has no space before it. If nothing fits
            // before the first '>', the element's line is used.
            if (pos > 0 && isSpace(text_[pos - 1]) && after < text_.size() && text_[after] == '=')
                return at(static_cast<std::ptrdiff_t>(pos));
        }
        return at(elementOffset);
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

struct Reader {
    const Lines& lines;
    const std::string& file;
    std::vector<ContentProblem>& problems;

    void problem(int line, std::string message) { problems.push_back({file, line, std::move(message)}); }

    LayoutNode node(const pugi::xml_node& xml) {
        LayoutNode out;
        out.tag = xml.name();
        out.line = lines.at(xml.offset_debug());
        for (auto a : xml.attributes())
            out.attributes.push_back({a.name(), a.value(), lines.attribute(xml.offset_debug(), a.name())});
        for (auto child : xml.children()) {
            switch (child.type()) {
            case pugi::node_element:
                out.children.push_back(node(child));
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // The default parse options drop text made only of white space, so indentation
                // between elements does not end up here.
                problem(lines.at(child.offset_debug()), "text inside <" + out.tag + "> (write it as an attribute)");
                break;
            default:
                break;
            }
        }
        return out;
    }

    /// Moves the <param> children of a node into the document's parameters.
    void takeParams(LayoutNode& holder, LayoutDocument& doc) {
        // Only direct children are looked at. A <param> deeper in the tree stays there, and
        // LayoutBuilder::build() reports it.
        auto& kids = holder.children;
        for (auto it = kids.begin(); it != kids.end();) {
            if (it->tag != "param") {
                ++it;
                continue;
            }
            LayoutParam p;
            p.line = it->line;
            for (const auto& a : it->attributes) {
                if (a.name == "name")
                    p.name = a.value;
                else if (a.name == "default")
                    p.fallback = a.value;
                else
                    problem(a.line, "unknown attribute \"" + a.name + "\" of <param> (it takes name and default)");
            }
            // A nameless or repeated parameter is reported and not added, so names in doc.params
            // are unique and not empty.
            if (p.name.empty())
                problem(p.line, "<param> needs a name");
            else if (doc.param(p.name))
                problem(p.line, "parameter \"" + p.name + "\" is declared twice");
            else
                doc.params.push_back(std::move(p));
            if (!it->children.empty()) problem(it->line, "<param> has no children");
            // Faulty declarations are removed too; erase() returns the next child, so the loop
            // does not advance by itself.
            it = kids.erase(it);
        }
    }
};

} // namespace

LayoutDocument parseLayout(std::string_view text, std::string file, std::string name, bool scene) {
    LayoutDocument doc;
    doc.file = std::move(file);
    doc.name = std::move(name);
    doc.scene = scene;

    Lines lines(text);
    pugi::xml_document xml;
    // Naming UTF-8 keeps pugixml from guessing the encoding. load_buffer() parses a copy, so the
    // offsets still fit the unchanged text that Lines reads.
    auto parsed = xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw ContentError(doc.file, lines.at(parsed.offset), parsed.description());

    std::vector<ContentProblem> problems;
    Reader reader{lines, doc.file, problems};
    pugi::xml_node top = xml.document_element();
    if (!top) throw ContentError(doc.file, 0, "no element");
    LayoutNode root = reader.node(top);
    if (scene) {
        if (root.tag != "scene") {
            reader.problem(root.line, "a scene file starts with <scene>, not <" + root.tag + ">");
        } else {
            for (const auto& a : root.attributes)
                reader.problem(a.line, "unknown attribute \"" + a.name + "\" of <scene>");
            reader.takeParams(root, doc);
            // The <scene> element itself is dropped and its children become the roots; there may
            // be none.
            doc.roots = std::move(root.children);
        }
    } else {
        if (root.tag == "scene") reader.problem(root.line, "<scene> in a layout file (scenes live under scenes/)");
        // The parameters have to be taken out before the root is moved into the document.
        reader.takeParams(root, doc);
        doc.roots.push_back(std::move(root));
    }
    // A returned template therefore has exactly one root, which the builder relies on when it
    // takes roots.front().
    if (!problems.empty()) throw ContentError(std::move(problems));
    return doc;
}

LayoutDocument readLayoutFile(const std::filesystem::path& path, std::string name, bool scene) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), 0, "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until parseLayout() returns, which is long enough because the
    // document keeps copies.
    return parseLayout(text.str(), path.string(), std::move(name), scene);
}

} // namespace mq::detail
