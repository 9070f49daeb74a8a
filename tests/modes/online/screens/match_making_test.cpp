// The face-off's account date, read from the record's date-time in the language in force.

#include "modes/online/screens/match_making.h"
#include "platform/core/reset.h"
#include "platform/ui/text/translations.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Checks the short date text made from a record's creation time in English, Hindi and Marathi.
// SetUp resets the process state and loads the string tables; TearDown puts English back, since
// the language belongs to a shared object that outlives the test.
struct MatchMakingTexts : ::testing::Test {
    void SetUp() override {
        mq::resetProcessState();
        mq::Translations::shared().load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    }
    void TearDown() override { mq::Translations::shared().setLanguage(mq::Translations::kEnglish); }
};

} // namespace

TEST_F(MatchMakingTexts, TheAccountDateReadsAsADayAMonthAndAYear) {
    struct Case {
        const char* language;
        const char* createdAt;
        const char* shown;
    };
    // The time part is optional and the day loses its leading zero. Empty text, text that is no
    // date and a month of 13 all give an empty string, not a partial date.
    const Case cases[] = {
        {"en", "2025-03-12T10:20:30.000Z", "12 MAR 2025"},
        {"en", "2024-12-01", "1 DEC 2024"},
        {"hi", "2025-08-15T00:00:00Z", "15 अगस्त 2025"},
        {"mr", "2025-07-04T09:00:00Z", "4 जुलै 2025"},
        {"en", "", ""},
        {"en", "yesterday", ""},
        {"en", "2025-13-01T00:00:00Z", ""},
    };
    for (const auto& c : cases) {
        mq::Translations::shared().setLanguage(c.language);
        EXPECT_EQ(UIScreenMatchMaking::sinceText(c.createdAt), c.shown) << c.language << " " << c.createdAt;
    }
}
