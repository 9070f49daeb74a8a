#include "ui/framework/ui_text.h"

#include "platform/core/reset.h"
#include "platform/scene/assets.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct UiTextTest : ::testing::Test {
    UiTextTest() {
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
    }
    ~UiTextTest() override { mq::resetProcessState(); }
};

} // namespace

// A ground's name reads in the language in force whatever case it comes in; English keeps the
// name's own form, and a name the translations do not know is shown as it came.
TEST_F(UiTextTest, AGroundIsNamedInTheLanguageInForce) {
    struct Case {
        const char* language;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"hi", "EDEN GARDENS", "ईडन गार्डन्स"},
        {"hi", "Dharamshala", "धर्मशाला"},
        {"mr", "LORD'S", "लॉर्ड्स"},
        {"hi", "India", "भारत"},
        {"hi", "Atlantis", "Atlantis"},
        {"en", "EDEN GARDENS", "EDEN GARDENS"},
    };
    for (const Case& c : cases) {
        mq::Translations::shared().setLanguage(c.language);
        EXPECT_EQ(uiVenueName(c.name), c.shown) << c.language << " " << c.name;
    }
}

TEST_F(UiTextTest, ACountdownTakesTheLettersOfTheLanguageInForce) {
    mq::Translations::shared().setLanguage("mr");
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTime(397000, uiDurationUnits()), "4दि 14ता");
    mq::Translations::shared().setLanguage("en");
    EXPECT_EQ(TimerUtility::GetFormattedSysytemDateTime(397000, uiDurationUnits()), "4D 14H");
}
