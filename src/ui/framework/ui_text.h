#pragma once
// The words a screen writes into its labels, read through the translations of the
// language in force: uiText("key"), and uiFormat("key", a, b) for a text whose {0}, {1}
// the screen fills.

#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"

#include <string>
#include <string_view>

inline std::string uiText(std::string_view key) { return mq::Translations::shared().get(key); }

template <class... A>
std::string uiFormat(std::string_view key, const A&... args) {
    return mq::formatText(uiText(key), args...);
}

/// A side's name as the language in force writes it. A country or a club city has its entry
/// "side_<name>" in the strings (lower case, words joined by '_', so "South Africa" and
/// "SOUTH AFRICA" read "side_south_africa"); in English, and for any other name (a player's
/// squad), the name stands as the tables give it.
inline std::string uiSideName(std::string_view name) {
    std::string key = "side_";
    for (char c : name) key += c == ' ' ? '_' : (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    const auto& translations = mq::Translations::shared();
    const auto* own = translations.table(translations.language());
    if (translations.language() == mq::Translations::kEnglish || !own) return std::string(name);
    const auto it = own->find(key);
    return it == own->end() ? std::string(name) : it->second;
}
