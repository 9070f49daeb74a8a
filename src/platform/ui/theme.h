#pragma once
// The theme: the palette and the named styles of content/theme/theme.xml.
//
//   <theme>
//     <color name="gold" value="#FFC531"/>
//     <style name="primary" base="button">
//       <Image color="gold" radius="20"/>
//       <Text font="Bebas Neue" size="44" color="navy"/>
//     </style>
//   </theme>
//
// A style holds, for each kind of component, the attributes it sets; an element
// that says style="primary" gets them as defaults, and its own attributes win. A
// style may start from a base style. Colours are written "#RRGGBB", "#RRGGBBAA",
// "r g b a", or a palette name with an optional opacity in percent ("white/60").

#include "platform/core/fields.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mq {

namespace palette {
void set(std::string name, Vec4 color);
std::optional<Vec4> find(std::string_view name);
/// A palette colour, or magenta (so that a wrong name shows) when there is none.
Vec4 get(std::string_view name);
/// Reads any authored colour; false when it is none of the forms above.
bool parse(std::string_view text, Vec4& color);
} // namespace palette

/// Reads a colour field in any of the authored forms, reporting a wrong one.
void readColor(Fields& f, std::string_view name, Vec4& color);

namespace theme {
/// Reads the theme file; throws ContentError with file and line.
void load(const std::filesystem::path& file);
bool loaded();
/// The attributes a style sets on one kind of component (its base's included); null if none.
const std::map<std::string, std::string, std::less<>>* style(std::string_view name, std::string_view component);
bool hasStyle(std::string_view name);
} // namespace theme

/// Fields that fall back on the element's style for what the element leaves out.
/// Components of the toolkit read their fields through it:
///   void describe(Fields& f) override { StyledFields s(f, "Image"); ... }
class StyledFields final : public Fields {
public:
    StyledFields(Fields& inner, std::string_view component);

    const std::string* text(std::string_view name) override;
    Object* object(std::string_view path) override { return inner_.object(path); }
    const void* asset(std::string_view kind, std::string_view name) override { return inner_.asset(kind, name); }
    void error(std::string_view name, std::string_view message) override { inner_.error(name, message); }
    void operationRaw(std::string_view name, OperationBinder fn) override { inner_.operationRaw(name, std::move(fn)); }
    void callback(std::string_view name, Callback& cb) override { inner_.callback(name, cb); }

private:
    Fields& inner_;
    const std::map<std::string, std::string, std::less<>>* style_ = nullptr;
};

} // namespace mq
