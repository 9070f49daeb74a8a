#include "platform/ui/theme.h"

#include "platform/core/fields.h"
#include "platform/core/reset.h"

#include <map>

namespace mq {

namespace {
std::map<std::string, Vec4, std::less<>>& colors() {
    static std::map<std::string, Vec4, std::less<>> table;
    static bool reset = onProcessReset([] { table.clear(); });
    (void)reset;
    return table;
}
} // namespace

namespace palette {
void set(std::string name, Vec4 color) { colors()[std::move(name)] = color; }

std::optional<Vec4> find(std::string_view name) {
    auto& t = colors();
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
    color.a *= opacity;
    return true;
}
} // namespace palette

void readColor(Fields& f, std::string_view name, Vec4& color) {
    if (const std::string* t = f.text(name))
        if (!palette::parse(*t, color)) f.error(name, "no colour \"" + *t + "\"");
}

} // namespace mq
