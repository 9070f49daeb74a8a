/*
 * Tests the string tables: loading them from a folder, looking up a key in the language in force
 * with English behind it, and going back from English words to a key or to a pattern they fill.
 * Tables come either from JSON files through load or straight from set, and setLanguage decides
 * which one the later calls read. Files that break the rules must fail to load, and the faulty
 * tables name the file and line.
 */
#include "platform/scene/content_error.h"
#include "platform/ui/text/translations.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace mq;

TEST(Translations, LanguagesFallBackToEnglishThenTheKey) {
    Translations t;
    t.load(std::string(MQ_CONTENT_DIR) + "/strings");
    for (const char* code : {"en", "hi", "mr"})
        EXPECT_NE(std::find(t.languages().begin(), t.languages().end(), code), t.languages().end()) << code;
    EXPECT_EQ(t.get("play"), "PLAY");

    std::vector<std::string> changes;
    // changes is declared before s and so is destroyed after it, which keeps the callback's
    // reference valid for as long as the subscription lives.
    Subscription s = t.languageChanged.subscribe([&](const std::string& code) { changes.push_back(code); });
    t.setLanguage("hi");
    // Choosing the language already in force is no change, so only one notice is expected.
    t.setLanguage("hi");
    EXPECT_EQ(changes, std::vector<std::string>{"hi"});
    EXPECT_NE(t.get("play"), "PLAY");

    t.set("hi", {{"play", "खेलें"}});
    // The new table counts at once, without choosing the language again.
    EXPECT_EQ(t.get("play"), "खेलें");
    EXPECT_EQ(t.get("settings"), "SETTINGS") << "missing in Hindi: English";
    EXPECT_EQ(t.get("no_such_key"), "no_such_key");
    EXPECT_TRUE(t.has("settings"));
    EXPECT_FALSE(t.has("no_such_key"));
    EXPECT_EQ(t.languageName(), "Hindi");
    // Names are matched as the language list writes them, and the code can differ: \"tel\" stands
    // for te.
    EXPECT_TRUE(t.setLanguageByName("tel"));
    EXPECT_EQ(t.language(), "te");
    EXPECT_EQ(t.get("play"), "PLAY") << "a language without strings reads English";
    // An unknown name returns false and leaves the language as it was, which the next line
    // confirms.
    EXPECT_FALSE(t.setLanguageByName("klingon"));
    EXPECT_EQ(t.languageName(), "tel");
    EXPECT_TRUE(t.setLanguageByName("Marathi"));
    EXPECT_EQ(changes.back(), "mr");
    ASSERT_EQ(t.offered().size(), 4u);
    EXPECT_EQ(t.offered()[0].name, "english");
}

// Words that arrive in English (the backend's news, a table's name) find the key that holds them,
// whatever the language in force; words no table holds find none.
TEST(Translations, EnglishWordsFindTheirKey) {
    Translations t;
    // Two keys hold the same words, so the reverse lookup has to choose: b_country sorts before
    // c_same.
    t.set("en", {{"b_country", "India"}, {"a_news", "Warm up in the nets."}, {"c_same", "India"}});
    t.set("hi", {{"b_country", "भारत"}});
    t.setLanguage("hi");
    EXPECT_EQ(t.keyOf("India"), "b_country") << "the first key in key order";
    EXPECT_EQ(t.keyOf("Warm up in the nets."), "a_news");
    EXPECT_EQ(t.get(t.keyOf("India")), "भारत");
    EXPECT_EQ(t.keyOf("india"), "") << "exact words only";
    EXPECT_EQ(t.keyOf(""), "");
    EXPECT_EQ(t.keyOf("भारत"), "") << "only the English table is searched";
}

TEST(Translations, MalformedTablesNameFileAndLine) {
    auto folder = std::filesystem::temp_directory_path() / "mq_strings_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
    write("languages.json", R"([{"name": "english", "code": "en"}, {"name": "Hindi", "code": "hi"}])");
    struct Case {
        const char* en;
        const char* hi;
        const char* expected;
    } cases[] = {
        {"{\n  \"a\": \"A\",\n  \"b\": 3\n}", "{}", "en.json:3:"},
        {"{\n  \"a\": \"A\"\n  \"b\": \"B\"\n}", "{}", "en.json:3:"},
        {"{\n  \"a\": \"A\",\n  \"a\": \"B\"\n}", "{}", "en.json:3: key \"a\" appears twice"},
        {"{\"a\": \"A\"}", "{\n\"a\": \"अ\",\n\"zz\": \"ज\"\n}", "hi.json:3: key \"zz\" is not in English"},
    };
    for (const auto& c : cases) {
        write("en.json", c.en);
        write("hi.json", c.hi);
        // A new object for each case, so no table from an earlier load is left in it.
        Translations t;
        try {
            t.load(folder);
            ADD_FAILURE() << "loaded " << c.en;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // en.json still holds the valid text of the last case and hi.json is made valid here, so the
    // unlisted xx.json is the only reason left to throw.
    write("hi.json", "{}");
    write("xx.json", "{}");
    Translations t;
    EXPECT_THROW(t.load(folder), ContentError) << "a table of a language not listed";
    std::filesystem::remove_all(folder);
}

TEST(Translations, WordsFromElsewhereReadAsTheKeyTheyAreOrThePatternTheyFill) {
    Translations t;
    // The lone placeholder of w_any would fit any text, yet the fuller patterns must still win. It
    // has no Hindi entry either.
    t.set("en", {{"ground", "Kestrel Park"},
                 {"w_runs", "{0}: {1} more runs in {2} balls"},
                 {"w_needed", "{0} needed off {1} balls {2}"},
                 {"w_lights", "under the lights"},
                 {"w_any", "{0}"}});
    t.set("hi", {{"ground", "केस्ट्रल पार्क"},
                 {"w_runs", "{0}: {2} गेंदों में {1} रन और"},
                 {"w_needed", "{1} गेंदों में {0} रन चाहिए, {2}"},
                 {"w_lights", "रोशनी में"}});
    t.setLanguage("hi");
    struct Case {
        const char* english;
        const char* shown;
    };
    // In the third case {0} is 22, {1} is 12 and {2} is \"under the lights\", which is itself the
    // text of a key and so is translated too. In the fourth {2} matches no key and stays English.
    // The fifth lacks the part before the colon that w_runs needs.
    for (const Case c : {Case{"Kestrel Park", "केस्ट्रल पार्क"},
                         Case{"Dastan Quill: 30 more runs in 24 balls", "Dastan Quill: 24 गेंदों में 30 रन और"},
                         Case{"22 needed off 12 balls under the lights", "12 गेंदों में 22 रन चाहिए, रोशनी में"},
                         Case{"22 needed off 12 balls in the rain", "12 गेंदों में 22 रन चाहिए, in the rain"},
                         Case{"30 more runs in 24 balls", "30 more runs in 24 balls"}, Case{"", ""}})
        EXPECT_EQ(t.words(c.english, "w_"), c.shown) << c.english;
    EXPECT_EQ(t.words("Kestrel Park", ""), "केस्ट्रल पार्क") << "a key's own words need no pattern";
    // With an empty prefix no pattern is tried, so a filled sentence comes back unchanged.
    EXPECT_EQ(t.words("Dastan Quill: 30 more runs in 24 balls", ""), "Dastan Quill: 30 more runs in 24 balls");
    t.setLanguage("en");
    EXPECT_EQ(t.words("Dastan Quill: 30 more runs in 24 balls", "w_"), "Dastan Quill: 30 more runs in 24 balls");
}
