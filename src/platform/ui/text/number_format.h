#pragma once
// Numbers and placeholders written the way the game's texts are: custom patterns
// ("00", "0.00", "0.##", "#,##0", ".00"), standard ones ("D2", "N0", "F1"), and
// "{0} of {1}" texts with optional ",width" and ":pattern" ("{0:D2}:{1:D2}").
// The invariant culture: "." before decimals, "," between thousands.
//
// Rounding is half away from zero on the number's decimal digits, taken to 15
// significant digits for a double and 7 for a float, so 2.675 gives "2.68" and
// 0.125f gives "0.13", as a reader of the figures expects.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mq {

/// One value to format: an integer, a float, a double, a bool or a text.
class FormatArg {
public:
    enum class Kind { Integer, Float, Double, Bool, Text };

    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(v)) {}
    FormatArg(bool v) : kind_(Kind::Bool), integer_(v ? 1 : 0) {}
    FormatArg(float v) : kind_(Kind::Float), real_(v) {}
    FormatArg(double v) : kind_(Kind::Double), real_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    std::int64_t integer() const { return integer_; }
    double real() const { return real_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string_view text_;
};

/// The value written with a pattern; an empty pattern gives the plain form
/// (shortest round-trip digits for floating values). A text ignores the pattern.
std::string formatNumber(const FormatArg& value, std::string_view pattern = {});

/// Fills "{0}", "{1,5}", "{0:0.00}" with the arguments; "{{" and "}}" are braces.
/// A placeholder with no argument stays as written.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... A>
std::string formatText(std::string_view pattern, const A&... args) {
    return formatText(pattern, {FormatArg(args)...});
}

} // namespace mq
