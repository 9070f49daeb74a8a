#pragma once
// The words a screen writes into its labels, read through the translations of the
// language in force: uiText("key"), and uiFormat("key", a, b) for a text whose {0}, {1}
// the screen fills; uiWords("India") for words that arrive in English; uiVenueName for a
// ground's name; uiDurationUnits() for the letters of a countdown.

#include "foundation/timer_utility.h"
#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"

#include <cctype>
#include <string>
#include <string_view>

inline std::string uiText(std::string_view key) { return mq::Translations::shared().get(key); }

/// Words that come in English from a table or the backend (a country's or a club's name, a
/// line of news, a challenge's story), in the language in force when the translations hold
/// them, else as they came. Words that fill the English of a "sent_" key, whose {0}, {1}...
/// stand for any words (a batsman's name, a figure), read as that key's text in the language in
/// force with the same words in its places, each read through uiWords in turn.
inline std::string uiWords(const std::string& english) { return mq::Translations::shared().words(english, "sent_"); }

/// A ground's or a host city's name, in whatever case it comes ("EDEN GARDENS", "Dharamshala"):
/// in English as it came; in another language the text of "venue_" + the name in lower case,
/// blanks as underscores and without apostrophes ("LORD'S" reads venue_lords), else uiWords.
inline std::string uiVenueName(const std::string& name) {
    auto& translations = mq::Translations::shared();
    if (translations.language() == mq::Translations::kEnglish) return name;
    std::string key = "venue_";
    for (unsigned char c : name) {
        if (c == '\'') continue;
        key += c == ' ' || c == '-' ? '_' : static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    }
    return translations.has(key) ? translations.get(key) : uiWords(name);
}

template <class... A>
std::string uiFormat(std::string_view key, const A&... args) {
    return mq::formatText(uiText(key), args...);
}

/// The letters after the days, hours, minutes and seconds of a countdown ("4D 14H").
inline DurationUnits uiDurationUnits() {
    return {uiText("time_unit_day"), uiText("time_unit_hour"), uiText("time_unit_minute"), uiText("time_unit_second")};
}
