#pragma once
// The words a screen writes into its labels, read through the translations of the
// language in force: uiText("key"), and uiFormat("key", a, b) for a text whose {0}, {1}
// the screen fills; uiWords("India") for words that arrive in English.

#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"

#include <string>
#include <string_view>

inline std::string uiText(std::string_view key) { return mq::Translations::shared().get(key); }

/// Words that come in English from a table or the backend (a country's or a club's name, a
/// line of news), in the language in force when the translations hold them, else as they came.
inline std::string uiWords(const std::string& english) {
    const std::string key = mq::Translations::shared().keyOf(english);
    return key.empty() ? english : uiText(key);
}

template <class... A>
std::string uiFormat(std::string_view key, const A&... args) {
    return mq::formatText(uiText(key), args...);
}
