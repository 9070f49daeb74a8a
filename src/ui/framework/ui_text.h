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
