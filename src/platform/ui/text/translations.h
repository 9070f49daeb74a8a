#pragma once
// The interface's texts by key in each language: one file per language code in
// content/strings ("en.json", "hi.json", "mr.json"), each a JSON object of key to
// text. The current language changes at run time and says so through
// languageChanged. A key missing from the current language falls back to English,
// then to the key itself, and is logged once.

#include "platform/core/event.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mq {

class Translations {
public:
    static constexpr std::string_view kEnglish = "en";

    /// Reads every <code>.json of the folder. English must be there, and every
    /// other language may hold only keys that English has. Throws ContentError
    /// (file and line) on a malformed file.
    void load(const std::filesystem::path& folder);
    /// Adds or replaces one language's table (used by load, and by tests).
    void set(std::string code, std::map<std::string, std::string, std::less<>> table);

    /// The language code in force, "en" at start.
    const std::string& language() const { return language_; }
    /// Switches language and raises languageChanged when the code differs.
    /// A code without a table is legal: every key then falls back to English.
    void setLanguage(std::string_view code);
    std::vector<std::string> languages() const;

    /// The text of key in the current language, else English, else the key.
    std::string get(std::string_view key);
    /// Whether the current language or English has the key.
    bool has(std::string_view key) const;

    /// Raised after the language changed, with the new code.
    Event<const std::string&> languageChanged;

    /// The process-wide tables the interface reads, loaded from the content
    /// folder's strings/ on first use. A process reset goes back to English and
    /// drops the subscribers.
    static Translations& shared();

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
    std::string language_{kEnglish};
    std::set<std::string, std::less<>> reported_;
};

} // namespace mq
