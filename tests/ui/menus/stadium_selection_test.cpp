// The Sunday waiver of stadium coin costs, which counts the day in Indian Standard Time, and
// the names of the grounds on offer.

#include "ui/menus/stadium_selection.h"

#include "foundation/json_parser.h"
#include "platform/core/reset.h"
#include "platform/ui/text/translations.h"
#include "ui/framework/ui_text.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(StadiumSelection, SundayIsCountedAfterTheShiftToIndianTime) {
    constexpr double kIst = 330;
    struct Case {
        const char* when;
        double unixSeconds;
        bool sunday;
    };
    // 2026-01-03 is a Saturday.
    const Case cases[] = {
        {"Saturday 18:40 UTC is Sunday 00:10 in India", 1767398400 + 18 * 3600 + 40 * 60, true},
        {"Sunday 18:29 UTC is still Sunday 23:59", 1767484800 + 18 * 3600 + 29 * 60, true},
        {"Sunday 18:40 UTC is Monday 00:10", 1767484800 + 18 * 3600 + 40 * 60, false},
        {"Saturday noon UTC is Saturday", 1767398400 + 12 * 3600, false},
    };
    for (const auto& c : cases) EXPECT_EQ(UIScreenStadiumSelection::IsSunday(c.unixSeconds, kIst), c.sunday) << c.when;
}

// Every ground of the chooser reads as a place in each language, the league's own as "Stadium".
TEST(StadiumSelection, EveryGroundIsNamedAsAPlayerKnowsIt) {
    mq::resetProcessState();
    auto& strings = mq::Translations::shared();
    strings.load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    auto text = parser::FileReader(MQ_CONTENT_DIR).GetJsonFile("Stadiums");
    ASSERT_TRUE(text);
    auto table = parser::JsonParser::parseJsonToModel<StadiumTable>(*text);
    ASSERT_TRUE(table);
    const std::pair<const char*, const char*> own[] = {{"en", "STADIUM"}, {"hi", "स्टेडियम"}, {"mr", "स्टेडियम"}};
    for (const auto& [language, name] : own) {
        strings.setLanguage(language);
        for (const StadiumContainer& s : table->stadiums) {
            const std::string shown = uiVenueName(s.stadiumName);
            EXPECT_FALSE(shown.empty()) << language << " " << mq::enumName(s.stadiumType);
            if (s.stadiumType == StadiumType::GENERIC) { EXPECT_EQ(shown, name) << language; }
        }
    }
    strings.setLanguage("en");
}
