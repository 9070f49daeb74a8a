// The text a share button hands over: the place's text with its arguments filled, two
// spaces and the store link; and the analytics event of the press.

#include "foundation/constants.h"
#include "platform/core/reset.h"
#include "platform/device/analytics.h"
#include "platform/ui/text/translations.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_text.h"

#include <filesystem>

#include <gtest/gtest.h>

using Where = ShareMessageContainer::ShareLocation;

// Checks how shared text is built and how reward messages are translated. Fill puts arguments into
// numbered places; Compose takes a location's translated text, fills it, adds the link and records
// the analytics event. The last test passes finished English messages, some made by Fill, to
// uiWords under other languages. Translations and recorded events are shared by the process, so
// the tests that use them reset it first.
TEST(ShareTexts, PlaceholdersAreFilledInOrderAndTheRestIsLeftAsWritten) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
        const char* shared;
    };
    // The number in braces is an index into the arguments, so places may come out of order or
    // repeat, and spare arguments are dropped. An index past the end becomes nothing: "A {1}
    // without" with one argument keeps both spaces around the gap. Braces without a number, or
    // never closed, are copied unchanged.
    const Case cases[] = {
        {"I won a {0}-over match against {1}!", {"20", "Mumbai"}, "I won a 20-over match against Mumbai!"},
        {"{1} beat me over {0} overs, {1}!", {"5", "India"}, "India beat me over 5 overs, India!"},
        {"New high score: {0}", {"187", "ignored"}, "New high score: 187"},
        {"No placeholder here.", {"20"}, "No placeholder here."},
        {"A {1} without its argument", {"only one"}, "A  without its argument"},
        {"Braces {not a place} and {} stay", {"x"}, "Braces {not a place} and {} stay"},
        {"An open { at the end {", {"x"}, "An open { at the end {"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShareMessageContainer::Fill(c.text, c.arguments), c.shared) << c.text;
}

TEST(ShareTexts, APlaceWithoutATextSharesTheLinkAloneAndThePressIsCounted) {
    mq::resetProcessState();
    // One location gets a text; the losing scenario used below has none, which leaves its argument
    // nowhere to go.
    mq::Translations::shared().set(
        "en", {{"share_exhibition_result_win", "I won a {0}-over match against {1} in Moraquil Cricket League!"}});
    EXPECT_EQ(ShareMessageContainer::Compose(Where::EXHIBITION_RESULT_WIN, {"20", "Mumbai"}, "https://example.org/get"),
              "I won a 20-over match against Mumbai in Moraquil Cricket League!  https://example.org/get");
    EXPECT_EQ(ShareMessageContainer::Compose(Where::Scenario_Lose_RESULT, {"Chase 40 in 3"}, "https://example.org/get"),
              "  https://example.org/get");
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(mq::Analytics::recent().empty());
    // The last event belongs to the second Compose call; its name is the location's enumerator
    // followed by a fixed ending.
    EXPECT_EQ(mq::Analytics::recent().back().name, "Scenario_Lose_RESULTShareButtonClicked");
    EXPECT_TRUE(mq::Analytics::recent().back().parameters.empty());
}

// A congratulation built in English with its figures reads in the language in force, the
// figures kept; English stays as it was written.
TEST(ShareTexts, RewardMessagesWithTheirFiguresReadInTheLanguageInForce) {
    mq::resetProcessState();
    const std::filesystem::path content = MQ_CONTENT_DIR;
    auto& strings = mq::Translations::shared();
    // Loads the real string tables, so a reward message without a Hindi or Marathi translation
    // fails here.
    strings.load(content / "strings");
    // The figure goes in before translation, so uiWords must recognise a sentence that already
    // contains its number.
    const auto fill = [](const char* text, const char* figure) { return ShareMessageContainer::Fill(text, {figure}); };
    const std::string messages[] = {
        "Congrats!! You have received 500 coins",
        "Congrats!! You have received 2 Cash",
        "Congrats!! You have received 1 Common Card",
        "Congrats!! You have received 1 UnCommon Card",
        "1 COMMON CARD",
        fill(Constants::SUPER_BAT_REWARD_MESSAGE, "3"),
        fill(Constants::REWARD_IAP_FREE_SUP_BAT, "3"),
        fill(Constants::REWARD_IAP_FREE_COINS, "250"),
        Constants::REWARD_FB_FIRST_LOGIN_MESSAGE,
        "Congratulation You Got Dastan Quill Card !!",
    };
    for (const auto& english : messages) {
        // Set again on each pass, because the inner loop leaves Marathi in force.
        strings.setLanguage("en");
        EXPECT_EQ(uiWords(english), english);
        for (const char* language : {"hi", "mr"}) {
            strings.setLanguage(language);
            const std::string shown = uiWords(english);
            EXPECT_NE(shown, english) << language;
            // The inequality above catches an untouched message; this catches one translated in
            // part, with its English opening left in place.
            EXPECT_EQ(shown.find("Congrat"), std::string::npos) << language << ": " << shown;
            // Figures are matched as substrings, and those missing from the English are skipped,
            // so the 500 coins message is checked for 500 alone. The space in "1 " stops it from
            // matching the 1 of "10".
            for (const char* figure : {"500", "250", "10", "3", "2", "1 ", "Dastan Quill"}) {
                if (english.find(figure) == std::string::npos) continue;
                EXPECT_NE(shown.find(figure), std::string::npos) << language << ": " << shown;
            }
        }
    }
    strings.setLanguage("en");
}
