/*
 * Loads an XML animation document and hands out its attributes as typed values, turning a syntax
 * error, a missing required attribute or a malformed value into an AnimationFileError with the
 * file name and line. The constructor parses a private copy of the text and keeps it, because
 * line() counts newlines in it whenever fail() builds an error. The getters share one convention:
 * a null attribute handle means absent, while an attribute written with an empty value is present
 * and has its value read.
 */
#include "platform/animation/xml_reader.h"

#include "platform/core/fields.h"

#include <algorithm>
#include <cstring>

namespace mq::detail {

XmlReader::XmlReader(std::string_view text, std::string_view fileName) : file_(fileName), source_(text) {
    auto result = doc_.load_buffer(source_.data(), source_.size());
    if (!result) {
        int line = 1 + static_cast<int>(std::count(source_.begin(), source_.begin() + result.offset, '\n'));
        throw AnimationFileError(file_, line, result.description());
    }
}

int XmlReader::line(const pugi::xml_node& node) const {
    auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug()));
    offset = std::min(offset, source_.size());
    return 1 +
           static_cast<int>(std::count(source_.begin(), source_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

void XmlReader::fail(const pugi::xml_node& node, const std::string& message) const {
    throw AnimationFileError(file_, line(node), message);
}

pugi::xml_node XmlReader::root(const char* expectedName) const {
    auto r = doc_.document_element();
    if (std::strcmp(r.name(), expectedName) != 0)
        fail(r, std::string("expected <") + expectedName + ">, found <" + r.name() + ">");
    return r;
}

std::string XmlReader::text(const pugi::xml_node& n, const char* attr, const char* fallback) const {
    auto a = n.attribute(attr);
    if (a.empty()) {
        // A null fallback marks the attribute as required. fail() throws, so the return below
        // never builds a string from null.
        if (!fallback) fail(n, std::string("<") + n.name() + "> needs the attribute \"" + attr + "\"");
        return fallback;
    }
    return a.value();
}

float XmlReader::number(const pugi::xml_node& n, const char* attr) const {
    auto a = n.attribute(attr);
    if (a.empty()) fail(n, std::string("<") + n.name() + "> needs the attribute \"" + attr + "\"");
    // The attribute exists at this point, so the 0 is never returned and only text that does not
    // parse can still fail.
    return number(n, attr, 0.f);
}

float XmlReader::number(const pugi::xml_node& n, const char* attr, float fallback) const {
    auto a = n.attribute(attr);
    if (a.empty()) return fallback;
    double d = 0;
    if (!Fields::parseDouble(a.value(), d))
        fail(n, std::string("\"") + attr + "\" is not a number: \"" + a.value() + "\"");
    return static_cast<float>(d);
}

bool XmlReader::flag(const pugi::xml_node& n, const char* attr, bool fallback) const {
    auto a = n.attribute(attr);
    if (a.empty()) return fallback;
    bool b = false;
    if (!Fields::parse(a.value(), b))
        fail(n, std::string("\"") + attr + "\" must be true or false, not \"" + a.value() + "\"");
    return b;
}

int XmlReader::numbers(const pugi::xml_node& n, const char* attr, Vec4& out) const {
    std::string all = text(n, attr);
    auto items = Fields::splitList(all);
    if (items.empty() || items.size() > 4)
        fail(n, std::string("\"") + attr + "\" needs one to four numbers, not \"" + n.attribute(attr).value() + "\"");
    // Components that are not listed stay 0: "0.5, 2" leaves (0.5, 2, 0, 0) and returns 2, so the
    // caller can tell a written 0 from a missing number.
    out = Vec4(0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        double d = 0;
        if (!Fields::parseDouble(items[i], d))
            fail(n, std::string("\"") + attr + "\" is not a list of numbers: \"" + n.attribute(attr).value() + "\"");
        out[static_cast<int>(i)] = static_cast<float>(d);
    }
    return static_cast<int>(items.size());
}

TangentMode XmlReader::tangent(const pugi::xml_node& n, TangentMode fallback) const {
    auto a = n.attribute("tangent");
    if (a.empty()) return fallback;
    std::string v = a.value();
    if (v == "smooth") return TangentMode::Smooth;
    if (v == "linear") return TangentMode::Linear;
    if (v == "constant") return TangentMode::Constant;
    // The match is exact, so "Smooth" or an empty value ends here. No return follows because
    // fail() is declared noreturn.
    fail(n, "tangent must be smooth, linear or constant, not \"" + v + "\"");
}

void XmlReader::allow(const pugi::xml_node& n, std::initializer_list<const char*> names) const {
    for (auto a : n.attributes()) {
        bool known =
            std::any_of(names.begin(), names.end(), [&](const char* k) { return std::strcmp(k, a.name()) == 0; });
        if (!known) fail(n, std::string("<") + n.name() + "> has no attribute \"" + a.name() + "\"");
    }
}

} // namespace mq::detail
