#pragma once
// The interface's texts by key in each language. content/strings/languages.json
// lists the languages in the order the game offers them, each with the name the
// game calls it ("english", "Hindi") and its code ("en", "hi"); "<code>.json" beside
// it is a JSON object of key to text. The current language changes at run time and
// says so through languageChanged. A key missing from the current language falls
// back to English, then to the key itself, and is logged once.

#include "platform/core/event.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

/// One language the game offers.
struct Language {
    std::string name;
    std::string code;
};

class Translations {
public:
    static constexpr std::string_view kEnglish = "en";

    /// Reads languages.json and the table of each listed language that has one.
    /// English must have one, and other languages may hold only keys that English
    /// has. Throws ContentError (file and line) on a malformed file.
    void load(const std::filesystem::path& folder);
    /// Adds or replaces one language's table (used by load, and by tests).
    void set(std::string code, std::map<std::string, std::string, std::less<>> table);

    /// The language code in force, "en" at start.
    const std::string& language() const { return language_; }
    /// Switches language and raises languageChanged when the code differs.
    /// A code without a table is legal: every key then falls back to English.
    void setLanguage(std::string_view code);
    /// The codes that have a table.
    std::vector<std::string> languages() const;

    /// The languages of languages.json, in order.
    const std::vector<Language>& offered() const { return offered_; }
    /// Switches to the language the game calls `name`; false (and no change) for an unknown name.
    bool setLanguageByName(std::string_view name);
    /// The current language's name, or its code when languages.json does not list it.
    std::string languageName() const;

    /// The text of key in the current language, else English, else the key.
    std::string get(std::string_view key);
    /// Whether the current language or English has the key.
    bool has(std::string_view key) const;
    /// The first key, in key order, whose English text is exactly these words; empty when none
    /// is. Lets a text that arrives in English from elsewhere be shown in the language in force.
    std::string keyOf(std::string_view words) const;
    /// Words that arrive in English, in the current language: the text of the key they are (as
    /// keyOf), else of the first key starting with `patternPrefix` whose English they fill, each
    /// {0}, {1}... standing for at least one character and those words put in its places (each
    /// read in turn as these words are), else the words as they came.
    std::string words(const std::string& english, std::string_view patternPrefix);
    /// One language's own table of key to text, or null when it has none.
    const std::map<std::string, std::string, std::less<>>* table(std::string_view code) const {
        auto it = tables_.find(code);
        return it == tables_.end() ? nullptr : &it->second;
    }

    /// Raised after the language changed, with the new code.
    Event<const std::string&> languageChanged;

    /// The process-wide tables the interface reads, loaded from the content
    /// folder's strings/ on first use. A process reset goes back to English and
    /// drops the subscribers.
    static Translations& shared();

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
    std::vector<Language> offered_;
    std::string language_{kEnglish};
    std::set<std::string, std::less<>> reported_;
};

} // namespace mq
