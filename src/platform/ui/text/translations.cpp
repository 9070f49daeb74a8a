/*
 * Loads one string table per language, looks texts up by key, and finds the translation of words
 * that are already in English. load() checks the files and hands each table to set(); get() then
 * tries the current language, English and finally the key itself. words() goes the other way, from
 * English text to key, first by exact match and then by matching patterns with numbered places,
 * whose contents it translates in turn. The shared instance is loaded on first use and registers a
 * callback that returns its language state to English.
 */
#include "platform/ui/text/translations.h"

#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/scene/assets.h"
#include "platform/scene/content_error.h"
#include "platform/ui/text/content_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace mq {

namespace {

/// A JSON object of strings, keys kept exactly; duplicates are errors with their line.
std::map<std::string, std::string, std::less<>> readTable(const std::filesystem::path& file) {
    std::string text = text_content::read(file);
    std::map<std::string, std::string, std::less<>> table;
    // The search moves forward with the parser, so a repeated key is found at its second
    // occurrence and the error names that line.
    std::size_t searchFrom = 0;
    // The JSON parser would silently keep one of two equal keys, so duplicates have to be caught
    // while it reads.
    nlohmann::json::parser_callback_t check = [&](int depth, nlohmann::json::parse_event_t event,
                                                  nlohmann::json& parsed) {
        // Depth 1 means keys of the outermost object; those of nested objects are ignored here,
        // and their parent is rejected below as not a string.
        if (event == nlohmann::json::parse_event_t::key && depth == 1) {
            std::string key = parsed.get<std::string>();
            // dump() gives the key with quotes and escapes as it would normally stand in the file.
            // If the file escapes it differently, nothing is found and the position after the last
            // key found is used instead.
            std::size_t at = text.find(nlohmann::json(key).dump(), searchFrom);
            // The line is counted only for the error: counting it for every key made loading
            // a long table quadratic.
            const std::size_t where = at == std::string::npos ? searchFrom : at;
            if (at != std::string::npos) searchFrom = at + 1;
            if (table.count(key))
                throw ContentError(file.string(), text_content::lineAt(text, where),
                                   "key \"" + key + "\" appears twice");
            // An empty entry marks the key as seen; the text is filled in after parsing.
            table[key];
        }
        return true;
    };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text, check);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file.string(), text_content::lineAt(text, e.byte), "not valid JSON");
    }
    if (!doc.is_object()) throw ContentError(file.string(), 1, "a string table is one JSON object of key to text");
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string())
            throw ContentError(file.string(), text_content::lineOfString(text, key),
                               "the text of \"" + key + "\" is not a string");
        table[key] = value.get<std::string>();
    }
    return table;
}

} // namespace

void Translations::load(const std::filesystem::path& folder) {
    std::filesystem::path listFile = folder / "languages.json";
    std::string listText = text_content::read(listFile);
    nlohmann::json list;
    try {
        list = nlohmann::json::parse(listText);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(listFile.string(), text_content::lineAt(listText, e.byte), "not valid JSON");
    }
    if (!list.is_array()) throw ContentError(listFile.string(), 1, "a list of {\"name\", \"code\"} is expected");
    std::vector<Language> offered;
    std::size_t searchFrom = 0;
    for (const auto& entry : list) {
        // Each entry advances the search by one "name", which gives an error the line of the entry
        // at hand.
        std::size_t at = listText.find("\"name\"", searchFrom);
        const std::size_t where = at == std::string::npos ? searchFrom : at;
        if (at != std::string::npos) searchFrom = at + 1;
        // The order matters: contains() must pass before a const object is indexed, as indexing a
        // missing key is undefined.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("code") ||
            !entry["code"].is_string())
            throw ContentError(listFile.string(), text_content::lineAt(listText, where),
                               "a language needs a \"name\" and a \"code\"");
        offered.push_back({entry["name"].get<std::string>(), entry["code"].get<std::string>()});
    }

    std::filesystem::path english = folder / (std::string(kEnglish) + ".json");
    if (!std::filesystem::exists(english)) throw ContentError(english.string(), 0, "the English strings are missing");
    // Held locally until the loop ends, because the keys of each other table are checked against
    // it.
    auto base = readTable(english);
    std::error_code error;
    // If the folder cannot be opened the range is empty and the error is reported after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto& file = entry.path();
        std::string code = file.stem().string();
        if (file.extension() != ".json" || file == listFile || code == kEnglish) continue;
        // A file must have a listed language, but a listed language needs no file: its texts then
        // come from English through get().
        bool listed = std::any_of(offered.begin(), offered.end(), [&](const Language& l) { return l.code == code; });
        if (!listed) throw ContentError(file.string(), 0, "\"" + code + "\" is not a language of languages.json");
        auto table = readTable(file);
        // A translation may lack keys that English has, and get() falls back for those, but it may
        // not add its own.
        for (const auto& [key, value] : table)
            if (!base.count(key)) {
                std::string text = text_content::read(file);
                throw ContentError(file.string(), text_content::lineOfString(text, key),
                                   "key \"" + key + "\" is not in English");
            }
        set(code, std::move(table));
    }
    if (error) throw ContentError(folder.string(), 0, "the string folder cannot be read");
    set(std::string(kEnglish), std::move(base));
    offered_ = std::move(offered);
}

// Replaces the whole table for the code rather than merging, and does not raise languageChanged.
void Translations::set(std::string code, std::map<std::string, std::string, std::less<>> table) {
    tables_[std::move(code)] = std::move(table);
}

void Translations::setLanguage(std::string_view code) {
    if (code == language_) return;
    // Assigned before the event is raised, so a listener that calls get() already receives the new
    // language. The code is not checked against the tables; an unknown one makes get() fall back
    // to English.
    language_ = code;
    languageChanged.raise(language_);
}

bool Translations::setLanguageByName(std::string_view name) {
    for (const Language& l : offered_)
        if (l.name == name) {
            setLanguage(l.code);
            return true;
        }
    log::warn("no language is called \"{}\"", name);
    return false;
}

std::string Translations::languageName() const {
    for (const Language& l : offered_)
        if (l.code == language_) return l.name;
    // A language that is not in the offered list is shown by its code.
    return language_;
}

std::vector<std::string> Translations::languages() const {
    std::vector<std::string> codes;
    // These are the languages with a loaded table, which can be fewer than those offered.
    for (const auto& [code, table] : tables_) codes.push_back(code);
    return codes;
}

namespace {

/// A pattern split at its places: literal pieces, and after each piece but the last the
/// index of the place that follows it.
struct Pattern {
    // The pieces are views into the pattern's text, which must outlive them. There is one more
    // piece than there are places, and the first or last may be empty.
    std::vector<std::string_view> pieces;
    std::vector<int> places;
};

// Splits "Hi {0}, {1}!" into the pieces "Hi ", ", " and "!" with places 0 and 1.
std::optional<Pattern> patternOf(std::string_view text) {
    Pattern p;
    std::size_t from = 0;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', from)) {
        const std::size_t close = text.find('}', open);
        // A place is exactly one digit in braces. Any other opening brace, as in "{10}" or
        // "{name}", means the whole text is not treated as a pattern.
        if (close == std::string_view::npos || close == open + 1 || close > open + 2) return std::nullopt;
        const char digit = text[open + 1];
        if (digit < '0' || digit > '9') return std::nullopt;
        p.pieces.push_back(text.substr(from, open - from));
        p.places.push_back(digit - '0');
        from = close + 1;
    }
    p.pieces.push_back(text.substr(from));
    // A pattern of places alone would take any words.
    if (p.places.empty() || std::all_of(p.pieces.begin(), p.pieces.end(), [](auto piece) { return piece.empty(); }))
        return std::nullopt;
    return p;
}

/// The words that stand in each place when `words` fills the pattern, by place index; nullopt
/// when they do not fill it (every place takes at least one character, each piece is found at
/// its first occurrence after the one before).
std::optional<std::vector<std::string>> fill(const Pattern& p, std::string_view words) {
    // With "Hi {0}, {1}!" and "Hi Ann, Bo!", at starts at 3 and end is 10. The piece ", " is found
    // at 6, giving "Ann"; at moves to 8, and the last place takes "Bo".
    if (!words.starts_with(p.pieces.front()) || !words.ends_with(p.pieces.back())) return std::nullopt;
    std::vector<std::string> args;
    std::size_t at = p.pieces.front().size();
    const std::size_t end = words.size() - p.pieces.back().size();
    // The first and last pieces may overlap in short words: "aa{0}aa" against "aaa" passes both
    // tests above, but leaves end at 1 and at at 2.
    if (end < at) return std::nullopt;
    for (std::size_t i = 0; i < p.places.size(); ++i) {
        const bool last = i + 1 == p.places.size();
        // Searching from at + 1 leaves at least one character for the place. Between adjacent
        // places the piece is empty and matches at once, so the earlier place takes exactly one
        // character.
        const std::size_t next = last ? end : words.find(p.pieces[i + 1], at + 1);
        if (next == std::string_view::npos || next <= at || next > end) return std::nullopt;
        const auto place = static_cast<std::size_t>(p.places[i]);
        // Places may come in any order; an index the pattern skips is left as an empty string.
        if (args.size() <= place) args.resize(place + 1);
        args[place] = std::string(words.substr(at, next - at));
        at = next + p.pieces[i + 1].size();
    }
    return args;
}

std::string replacePlaces(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted text, so an argument that contains its own place
        // cannot make the loop endless.
        for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + args[i].size()))
            text.replace(at, place.size(), args[i]);
    }
    return text;
}

} // namespace

std::string Translations::get(std::string_view key) {
    auto lookup = [&](std::string_view code) -> const std::string* {
        auto table = tables_.find(code);
        if (table == tables_.end()) return nullptr;
        auto it = table->second.find(key);
        return it == table->second.end() ? nullptr : &it->second;
    };
    if (const std::string* text = lookup(language_)) return *text;
    // The language is part of the key, so a missing text is logged once for each language rather
    // than at every call.
    std::string reportKey = language_ + ":" + std::string(key);
    if (!reported_.count(reportKey)) {
        reported_.insert(reportKey);
        log::warn("no text for \"{}\" in language \"{}\"", key, language_);
    }
    if (const std::string* text = lookup(kEnglish)) return *text;
    return std::string(key);
}

// True exactly when get() would find a text instead of returning the key; nothing is logged.
bool Translations::has(std::string_view key) const {
    for (std::string_view code : {std::string_view(language_), kEnglish}) {
        auto table = tables_.find(code);
        if (table != tables_.end() && table->second.count(key)) return true;
    }
    return false;
}

std::string Translations::keyOf(std::string_view words) const {
    auto english = tables_.find(kEnglish);
    if (english == tables_.end() || words.empty()) return {};
    // A linear scan in key order, so when several keys share a text the first key wins.
    for (const auto& [key, text] : english->second)
        if (text == words) return key;
    return {};
}

// An exact match is tried first. An empty patternPrefix turns pattern matching off, and words that
// match nothing are returned unchanged.
std::string Translations::words(const std::string& english, std::string_view patternPrefix) {
    if (const std::string key = keyOf(english); !key.empty()) return get(key);
    const auto* english_ = table(kEnglish);
    if (!english_ || english.empty() || patternPrefix.empty()) return english;
    // Keys are sorted, so those sharing the prefix stand together and the loop can stop at the
    // first without it.
    for (auto it = english_->lower_bound(patternPrefix); it != english_->end() && it->first.starts_with(patternPrefix);
         ++it) {
        const auto pattern = patternOf(it->second);
        if (!pattern) continue;
        auto args = fill(*pattern, english);
        if (!args) continue;
        // Arguments may be English texts themselves. The recursion ends because a pattern has at
        // least one non-empty piece, which makes each argument shorter than the words it came
        // from; unknown ones, such as names, come back as they are.
        for (auto& arg : *args) arg = words(arg, patternPrefix);
        // Places are filled by number, so a translation may reorder them: "{0} beat {1}" can
        // become "{1} lost to {0}".
        return replacePlaces(get(it->first), *args);
    }
    return english;
}

Translations& Translations::shared() {
    static Translations instance;
    // The initialiser runs once. If load() throws, ready stays uninitialised and the next call
    // tries again.
    static bool ready = [] {
        instance.load(Assets::shared().root() / "strings");
        return onProcessReset([] {
            instance.languageChanged.clear();
            // Set directly, so no languageChanged is raised; the loaded tables and the offered
            // list are kept.
            instance.language_ = std::string(kEnglish);
            instance.reported_.clear();
        });
    }();
    (void)ready;
    return instance;
}

} // namespace mq
