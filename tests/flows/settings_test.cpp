// The settings popup as a player uses it: a new graphics quality takes a moment to apply, during
// which nothing takes a touch; once it is applied, one tap on OK closes the popup. A language
// chosen after a screen was seen in another one reads whole on it: the face-off's target in
// Marathi after Hindi, and a screen's heading longer in Marathi than its room.

#include "modes/online/screens/match_making.h"
#include "modes/online/screens/weekly_leaderboard.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <string>

using namespace flow;

TEST(Settings, WhileAGraphicsQualityAppliesNothingTakesATouchThenOneTapOnOkCloses) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Settings");
    tapWhenReady(driver, "Graphics");
    tapWhenReady(driver, "Medium");
    driver.wait(0.5);
    std::string error;
    EXPECT_FALSE(hasTarget(driver.look(), "Ok")) << "the quality is being applied";
    EXPECT_FALSE(driver.tap("Ok", error));
    tapWhenReady(driver, "Ok");
    EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); })) << "one tap on OK closes it";
}

namespace {
void chooseLanguage(playtest::Driver& driver, const char* button) {
    tapWhenReady(driver, "Settings");
    tapWhenReady(driver, "Language");
    tapWhenReady(driver, button);
    tapWhenReady(driver, "Ok");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
}

/// Opens the quick match's face-off and checks that each unit of its target reads on one
/// line, as the screen lays it out when it is drawn.
void targetReadsWhole(playtest::Driver& driver) {
    tapWhenReady(driver, "QuickMatch");
    ASSERT_TRUE(onScreen(driver, "MATCHMAKING"));
    ASSERT_TRUE(waitForTarget(driver, "Start"));
    auto* faceOff = mq::World::current().findComponent<UIScreenMatchMaking>(true);
    ASSERT_NE(faceOff, nullptr);
    for (const char* part : {"Runs", "Balls", "Wickets"}) {
        mq::Object* unit = faceOff->object().find(std::string("Page/Target/") + part + "/Unit");
        ASSERT_NE(unit, nullptr) << part;
        const auto* text = unit->getComponent<mq::Text>();
        ASSERT_NE(text, nullptr) << part;
        const mq::TextLayout laid =
            mq::TextEngine::shared().layout(text->shown(), text->style, mq::rectOf(*unit).rect().size());
        EXPECT_EQ(laid.lineCount, 1) << part << " reads \"" << text->shown() << "\" on more than one line";
    }
}
} // namespace

TEST(Settings, AFaceOffSeenInHindiReadsItsTargetWholeInMarathi) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    chooseLanguage(driver, "Hindi");
    targetReadsWhole(driver);
    tapWhenReady(driver, "Start");
    tapWhenReady(driver, "Cancel");
    ASSERT_TRUE(onScreen(driver, "MY_SQUAD"));
    driver.wait(1);
    driver.back();
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.screen == "MAIN_MENU" && l.popups.empty(); }))
        << driver.look().screen.value_or("");

    chooseLanguage(driver, "Marathi");
    targetReadsWhole(driver);
}

TEST(Settings, AHeadingLongerInMarathiThanItsRoomStaysOnOneLine) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    claimTheDailyReward(driver);
    chooseLanguage(driver, "Marathi");
    tapWhenReady(driver, "Score");
    ASSERT_TRUE(onScreen(driver, "LEADERBOARD_LEAGUE_WEEKLY")) << "the weekly board, in its score form";
    auto* board = mq::World::current().findComponent<UIWeeklyLeaderBoard>(true);
    ASSERT_TRUE(board && board->LeaderboardHeadingText);
    const mq::Text& heading = *board->LeaderboardHeadingText;
    const mq::TextLayout laid =
        mq::TextEngine::shared().layout(heading.shown(), heading.style, mq::rectOf(heading.object()).rect().size());
    EXPECT_EQ(laid.lineCount, 1) << heading.shown();
    EXPECT_FALSE(laid.overflowed) << heading.shown();
}
