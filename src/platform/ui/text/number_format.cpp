/*
 * A number that needs a pattern becomes a Decimal, a string of decimal digits with a movable
 * point, so rounding and padding work on characters and not on binary fractions. formatNumber
 * builds it, then picks the standard letter forms or custom, which lays the digits into the slots
 * of a tokenized pattern. Both routes round first and decide on the sign afterwards, so a value
 * that rounds to zero gets no minus. formatText copies literal text and passes each valid
 * placeholder to formatNumber.
 */
#include "platform/ui/text/number_format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace mq {

namespace {

// More digits would bring the binary error back: the double 2.675 is really about
// 2.6749999999999998, which 15 digits show as 2.67500000000000 but 17 digits would round down to
// 2.67.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kDefaultStandardDecimals = 2;
constexpr int kGroupSize = 3;

/// A number as decimal digits: value = 0.digits x 10^point, digits without leading zeros.
struct Decimal {
    // 123.45 is held as "12345" with point 3, and 0.05 as "5" with point -1. Trailing zeros are
    // dropped as well, and zero is an empty digit string with the sign handled by the callers.
    bool negative = false;
    std::string digits;
    int point = 0;

    bool zero() const { return digits.empty(); }

    /// Rounds half away from zero to `decimals` digits after the point.
    void round(int decimals) {
        // The count of leading digits that survive; 123.45 rounded to one decimal keeps 3 + 1 = 4
        // of them. If there are no more digits than that, nothing is lost and nothing needs
        // rounding.
        int keep = point + decimals;
        if (keep >= static_cast<int>(digits.size())) return;
        // The first digit lies too far below the last place kept to round up: 0.06 to no decimals
        // has keep -1 and becomes zero. With keep 0, as for 0.6, the code below can still carry to
        // 1.
        if (keep < 0) {
            digits.clear();
            return;
        }
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // The carry ran past the front, so the number gains a digit: 9.99 to one decimal
                // turns "99" into "00", then "100" with point 2, which is 10.
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
        trim();
    }
    // Restores the normal form after digits change. A dropped leading zero moves the point down by
    // one to keep the value, while a dropped trailing zero changes nothing.
    void trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        std::size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0') ++lead;
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        if (digits.empty()) point = 0;
    }
    /// The digits before the point ("" for a value below 1).
    std::string integerPart() const {
        if (point <= 0) return {};
        std::string out = digits.substr(0, std::min<std::size_t>(point, digits.size()));
        // Puts back the zeros that trim removed: 1200 is held as "12" with point 4.
        out.append(static_cast<std::size_t>(point) - out.size(), '0');
        return out;
    }
    /// The digit `i` places after the point (0-based).
    char fraction(int i) const {
        // For 0.05 the point is -1, so place 0 reads index -1 and gives '0', and place 1 reads the
        // '5'. Places past the last digit are zeros too.
        int at = point + i;
        return at >= 0 && at < static_cast<int>(digits.size()) ? digits[at] : '0';
    }
};

Decimal fromInteger(std::int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negated as unsigned, because the magnitude of the smallest int64 does not fit in an int64.
    std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    d.trim();
    if (d.zero()) d.negative = false;
    return d;
}

// The value must be finite, since the parsing relies on the exponent that "%e" prints;
// formatNumber sends infinities and NaN to plain before this.
Decimal fromReal(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(v));
    std::string_view text(buffer);
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so the plus of "e+02" is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // "%e" puts one digit before the point and Decimal puts none, hence the extra one: 250 prints
    // as 2.5e+02 and gets point 3.
    d.point = exponent + 1;
    d.trim();
    return d;
}

// Takes bare digits, as a sign would be counted as a digit; fixed adds the minus only after
// grouping. In "1234567" commas go in where 6 and 3 digits remain, giving "1,234,567".
std::string group(const std::string& integer) {
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % kGroupSize == 0) out.push_back(',');
        out.push_back(integer[i]);
    }
    return out;
}

/// Fixed decimals, optionally grouped: the standard "F" and "N" forms.
std::string fixed(Decimal d, int decimals, bool grouped) {
    // Rounding comes before the integer part is read, because it can carry into it: 999.995 with
    // two decimals is 1000.00.
    d.round(decimals);
    std::string integer = d.integerPart();
    if (integer.empty()) integer.push_back('0');
    if (grouped) integer = group(integer);
    if (d.negative && !d.zero()) integer.insert(integer.begin(), '-');
    std::string out = std::move(integer);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(d.fraction(i));
    }
    return out;
}

// One piece of a custom pattern; literal is filled only for Literal.
struct Token {
    enum Type { Zero, Hash, Point, Group, Literal } type;
    std::string literal;
};

std::vector<Token> tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '0')
            tokens.push_back({Token::Zero, {}});
        else if (c == '#')
            tokens.push_back({Token::Hash, {}});
        else if (c == '.')
            tokens.push_back({Token::Point, {}});
        else if (c == ',')
            tokens.push_back({Token::Group, {}});
        else if (c == '\\' && i + 1 < pattern.size())
            tokens.push_back({Token::Literal, std::string(1, pattern[++i])});
        else if (c == '\'' || c == '"') {
            std::size_t end = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            if (end == std::string_view::npos) end = pattern.size();
            tokens.push_back({Token::Literal, std::string(pattern.substr(i + 1, end - i - 1))});
            i = end;
        } else {
            // Bytes of a multi-byte character become separate literals and are joined again in
            // order on output.
            tokens.push_back({Token::Literal, std::string(1, c)});
        }
    }
    return tokens;
}

/// A custom pattern of 0, #, ., "," and literal text.
std::string custom(Decimal d, std::string_view pattern) {
    std::vector<Token> tokens = tokenize(pattern);
    // Without a point this stays one past the last token, so every slot counts as an integer slot.
    // Only the first point divides the pattern; later ones print nothing.
    std::size_t pointAt = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].type == Token::Point) {
            pointAt = i;
            break;
        }
    int integerSlots = 0, minInteger = 0, fractionSlots = 0, minFraction = 0;
    bool grouped = false, seenZero = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token::Type t = tokens[i].type;
        bool digit = t == Token::Zero || t == Token::Hash;
        if (i < pointAt) {
            if (digit) ++integerSlots;
            if (t == Token::Zero) seenZero = true;
            // Every slot from the first 0 up to the point must be filled, even a # among them:
            // "#0##" asks for at least three digits.
            if (digit && seenZero) ++minInteger;
            // A comma groups the whole number wherever it stands, provided a digit slot comes
            // before it.
            if (t == Token::Group && integerSlots > 0) grouped = true;
        } else if (digit) {
            ++fractionSlots;
            // Ends up as the place of the last 0, so a # before it is always shown as well.
            if (t == Token::Zero) minFraction = fractionSlots;
        }
    }

    d.round(fractionSlots);
    std::string integer = d.integerPart();
    if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, minInteger - integer.size(), '0');
    int shownFraction = minFraction;
    // Optional places are shown only up to the last one that is not zero: with "0.##", 2.5 shows
    // one place and 2 shows none, which also drops the point.
    for (int i = fractionSlots; i > minFraction; --i)
        if (d.fraction(i - 1) != '0') {
            shownFraction = i;
            break;
        }

    // The minus goes ahead of any literal text, so -5 with "$0" gives "-$5".
    std::string out = (d.negative && !d.zero()) ? "-" : "";
    int length = static_cast<int>(integer.size());
    int slot = 0, fractionIndex = 0;
    auto emitInteger = [&](int from, int to) {
        for (int pos = from; pos < to; ++pos) {
            out.push_back(integer[pos]);
            // Commas follow from the digits left in the whole number and not from the slots: in
            // "1234" three digits remain after the 1, so one comes there.
            if (grouped && pos < length - 1 && (length - 1 - pos) % kGroupSize == 0) out.push_back(',');
        }
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        bool digit = t.type == Token::Zero || t.type == Token::Hash;
        if (i < pointAt) {
            if (digit) {
                // The first slot takes every digit beyond the slots; the others one each, from the right.
                int last = length - (integerSlots - 1 - slot);
                int first = slot == 0 ? 0 : last - 1;
                if (last > 0) emitInteger(std::max(first, 0), last);
                ++slot;
            } else if (t.type == Token::Literal) {
                out += t.literal;
            }
        } else if (t.type == Token::Point) {
            // With no integer slots, the whole integer part stands before the point.
            if (i == pointAt && integerSlots == 0) emitInteger(0, length);
            if (i == pointAt && shownFraction > 0) out.push_back('.');
        } else if (digit) {
            if (fractionIndex < shownFraction) out.push_back(d.fraction(fractionIndex));
            ++fractionIndex;
        } else if (t.type == Token::Literal) {
            out += t.literal;
        }
    }
    return out;
}

std::string plain(const FormatArg& value) {
    switch (value.kind()) {
    case FormatArg::Kind::Integer:
        return std::to_string(value.integer());
    case FormatArg::Kind::Bool:
        return value.integer() ? "True" : "False";
    case FormatArg::Kind::Text:
        return std::string(value.text());
    case FormatArg::Kind::Float:
    case FormatArg::Kind::Double:
        break;
    }
    double v = value.real();
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string out =
        value.kind() == FormatArg::Kind::Float ? fmt::format("{}", static_cast<float>(v)) : fmt::format("{}", v);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

} // namespace

std::string formatNumber(const FormatArg& value, std::string_view pattern) {
    if (pattern.empty() || value.kind() == FormatArg::Kind::Text || value.kind() == FormatArg::Kind::Bool)
        return plain(value);
    bool integer = value.kind() == FormatArg::Kind::Integer;
    if (!integer && !std::isfinite(value.real())) return plain(value);
    Decimal d = integer ? fromInteger(value.integer())
                        : fromReal(value.real(), value.kind() == FormatArg::Kind::Float ? kFloatDigits : kDoubleDigits);

    // Clearing this bit turns a lower-case ASCII letter into upper case, so "d2" works like "D2".
    char letter = static_cast<char>(pattern[0] & ~0x20);
    std::string_view rest = pattern.substr(1);
    int precision = -1;
    // At most two precision digits are taken. If what follows the letter is not wholly a number,
    // the pattern is treated as a custom one, where the letter is plain text.
    bool standard = (letter == 'D' || letter == 'N' || letter == 'F') && rest.size() <= 2;
    if (standard && !rest.empty()) {
        auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), precision);
        standard = err == std::errc() && end == rest.data() + rest.size();
    }
    if (standard) {
        if (letter == 'D') {
            d.round(0);
            std::string digits = d.integerPart();
            // Zero has no digits at all, so at least one is demanded even for "D0". The width
            // excludes the minus: -5 with "D2" is "-05".
            if (static_cast<int>(digits.size()) < std::max(precision, 1))
                digits.insert(0, std::max(precision, 1) - digits.size(), '0');
            std::string out = d.negative && !d.zero() ? "-" : "";
            out += digits;
            return out;
        }
        return fixed(d, precision < 0 ? kDefaultStandardDecimals : precision, letter == 'N');
    }
    return custom(d, pattern);
}

std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, otherwise "{{0}" would be read as one.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out.push_back(c);
            continue;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // The colon is looked for before the comma, so that the comma in "{0:#,##0}" stays in the
        // pattern and is not taken for a width.
        std::size_t colon = inside.find(':');
        std::string_view format = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
        std::string_view head = inside.substr(0, colon);
        std::size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        int index = -1, width = 0;
        auto [end, err] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must be digits and nothing else, so "{name}" or "{ 0}" is copied unchanged.
        bool ok = err == std::errc() && end == indexText.data() + indexText.size() && index >= 0 &&
                  index < static_cast<int>(args.size());
        if (ok && comma != std::string_view::npos) {
            std::string_view widthText = head.substr(comma + 1);
            auto [wEnd, wErr] = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
            ok = wErr == std::errc() && wEnd == widthText.data() + widthText.size();
        }
        if (!ok) {
            out.append(pattern.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string value = formatNumber(args.begin()[index], format);
        // Width counts bytes, so text with multi-byte characters gets fewer spaces than its
        // visible length suggests. 42 in "{0,5}" gets three spaces before it, and in "{0,-5}"
        // three after it.
        std::size_t pad = static_cast<std::size_t>(std::abs(width));
        // A positive width pads on the left, a negative one on the right.
        if (value.size() < pad && width > 0) out.append(pad - value.size(), ' ');
        out += value;
        if (value.size() < pad && width < 0) out.append(pad - value.size(), ' ');
        i = close;
    }
    return out;
}

} // namespace mq
