#pragma once
// A parsed layout or scene file, kept as plain data so that the XML library stays in
// one .cpp. Every element and attribute keeps its line for messages.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::detail {

struct LayoutAttribute {
    std::string name, value;
    int line = 0;
};

struct LayoutNode {
    std::string tag;
    int line = 0;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutNode> children;

    const LayoutAttribute* attribute(std::string_view name) const {
        for (const auto& a : attributes)
            if (a.name == name) return &a;
        return nullptr;
    }
};

/// A value a template or scene takes from its user; without a default it is optional,
/// and attributes that name it are left out when it is not given.
struct LayoutParam {
    std::string name;
    std::optional<std::string> fallback;
    int line = 0;
};

struct LayoutDocument {
    std::string file; // the path shown in messages
    std::string name; // the asset name ("widgets/button")
    bool scene = false;
    std::vector<LayoutParam> params;
    /// A template has exactly one root; a scene any number.
    std::vector<LayoutNode> roots;

    const LayoutParam* param(std::string_view n) const {
        for (const auto& p : params)
            if (p.name == n) return &p;
        return nullptr;
    }
};

/// Parses a layout (one root element, the template's root object) or a scene (a <scene>
/// element around its root objects). Throws ContentError with the file and line.
LayoutDocument parseLayout(std::string_view text, std::string file, std::string name, bool scene);
LayoutDocument readLayoutFile(const std::filesystem::path& path, std::string name, bool scene);

} // namespace mq::detail
