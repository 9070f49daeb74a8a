#pragma once
// What the gallery checks on each picture: every text the player sees fits its box, lies
// over no other text of its canvas, and, in a language other than English, is no English
// sentence that has a translation, nor a key that has none; asked, nor any English word that
// no translation covers.

#include <string>
#include <vector>

namespace playtest {

/// The problems of the texts shown now, one line each, naming the object and its words.
std::vector<std::string> checkShownTexts(bool untranslated = false);

} // namespace playtest
