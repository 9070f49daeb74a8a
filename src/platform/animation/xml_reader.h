#pragma once
// Shared by the readers of animation files (never included by a header): attribute
// access with file-and-line errors over pugixml.

#include "platform/animation/animation_file.h"
#include "platform/animation/curve.h"
#include "platform/core/math.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace mq::detail {

class XmlReader {
public:
    XmlReader(std::string_view text, std::string_view fileName);

    pugi::xml_node root(const char* expectedName) const;
    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const;
    int line(const pugi::xml_node& node) const;

    bool has(const pugi::xml_node& n, const char* attr) const { return !n.attribute(attr).empty(); }
    std::string text(const pugi::xml_node& n, const char* attr, const char* fallback = nullptr) const;
    float number(const pugi::xml_node& n, const char* attr, float fallback) const;
    float number(const pugi::xml_node& n, const char* attr) const;
    bool flag(const pugi::xml_node& n, const char* attr, bool fallback) const;
    /// Up to four numbers separated by spaces or commas; returns how many were read.
    int numbers(const pugi::xml_node& n, const char* attr, Vec4& out) const;
    TangentMode tangent(const pugi::xml_node& n, TangentMode fallback) const;
    /// Fails on an attribute that is not in the list (a misspelt attribute would pass unseen).
    void allow(const pugi::xml_node& n, std::initializer_list<const char*> names) const;

    const std::string& fileName() const { return file_; }

private:
    std::string file_;
    std::string source_;
    pugi::xml_document doc_;
};

} // namespace mq::detail
