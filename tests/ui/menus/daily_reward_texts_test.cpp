// The login reward's message and its card's amount read in the language in force, each day's
// reward in its own words.

#include "economy/screens/daily_reward.h"
#include "platform/core/reset.h"
#include "platform/ui/text/translations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

TEST(DailyRewardTexts, EachDaysMessageReadsInTheLanguageInForce) {
    // The translations are shared by the whole process, so the test starts from a reset state
    // before loading its strings.
    mq::resetProcessState();
    auto& strings = mq::Translations::shared();
    strings.load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    struct Case {
        const char* language;
        const char* firstDay;
    };
    const Case cases[] = {
        {"en", "Congrats!! You have received 500 coins"},
        {"hi", "बधाई हो!! आपको 500 सिक्के मिले हैं"},
        {"mr", "अभिनंदन!! तुम्हाला 500 नाणी मिळाली आहेत"},
    };
    // Filled during the "en" pass and compared against in the later ones, so "en" has to stay
    // first in the cases.
    std::set<std::string> english;
    for (const auto& c : cases) {
        strings.setLanguage(c.language);
        EXPECT_EQ(PopupDailyReward::MessageOfDay(1), c.firstDay) << c.language;
        for (int day = 1; day <= 7; ++day) {
            const std::string message = PopupDailyReward::MessageOfDay(day);
            EXPECT_FALSE(message.empty()) << c.language << " day " << day;
            // A message left in English under another language would be found in the set, even
            // where it belongs to a different day.
            if (std::string(c.language) == "en")
                english.insert(message);
            else
                EXPECT_FALSE(english.count(message)) << c.language << " day " << day << " reads English";
        }
        // Seven days have a reward; the day after the last gives an empty message.
        EXPECT_EQ(PopupDailyReward::MessageOfDay(8), "");
    }
    // Puts the shared language back to English for tests that run later in the same process.
    strings.setLanguage("en");
}
