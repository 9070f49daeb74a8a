// Play with friends from home: the connect question, the social login, the friends with the
// player's record against each, a match against one friend's squad to its result, and that
// friend's row with the new record.

#include "foundation/constants.h"
#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {
// The same seed goes to the scratch game and to the bot that plays the match.
constexpr std::uint64_t kSeed = 6;
constexpr double kPatience = 900;

/// The friends' rows, and the record shown after a friend's name: wins and losses.
std::pair<std::string, std::string> recordOf(const playtest::Look& look, const std::string& name) {
    // The look's texts are one flat list, so a row is found by its name and its record by
    // position. The first text equal to the name wins, so two friends of one name would both read
    // the upper row.
    const auto at = std::find(look.texts.begin(), look.texts.end(), name);
    // The name and the two texts after it must all be there: with the name at index 7 of 9 texts,
    // 9 - 7 = 2 and the result is a pair of empty strings; with 10 texts, indexes 8 and 9 are
    // read. The empty pair equals no real record such as 00 and 00, so a missing row cannot pass
    // for a new one.
    if (at == look.texts.end() || look.texts.end() - at < 3) return {};
    return {*(at + 1), *(at + 2)};
}

struct PlayWithFriends : flow::ScratchGame {
    PlayWithFriends() : ScratchGame(kSeed) { options.pictures = false; }
};
} // namespace

TEST_F(PlayWithFriends, AFriendIsPlayedFromHomeAndTheRowShowsTheNewRecord) {
    playtest::Driver driver(options);
    flow::launchToMenu(driver, false);
    flow::claimTheDailyReward(driver);
    flow::tapWhenReady(driver, "Friends");
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return flow::popupOpen(l, "FacebookConnectPopup");
    })) << "home asks to connect first";
    flow::tapWhenReady(driver, "Connect");
    ASSERT_TRUE(flow::onScreen(driver, "PLAY_WITH_FRIEND"));
    // The first social login's bonus comes over the list.
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupReward"); }));
    // The bonus has to be collected here, since the next wait accepts the list only when no popup
    // is open.
    flow::tapWhenReady(driver, "Collect");
    ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) {
        return l.popups.empty() && std::count_if(l.targets.begin(), l.targets.end(),
                                                 [](const playtest::Target& t) { return t.name == "Row"; }) >= 3;
    })) << "the friends are listed";
    // A copy of the look, kept because the iterator below points into it and is still used for the
    // tap. The wait above has seen at least three rows, which is why the iterator is dereferenced
    // without a check.
    const auto list = driver.look();
    const auto first = std::find_if(list.targets.begin(), list.targets.end(),
                                    [](const playtest::Target& t) { return t.name == "Row"; });
    const std::string friendName = first->text;
    EXPECT_EQ(recordOf(list, friendName), (std::pair<std::string, std::string>{"00", "00"}));
    EXPECT_FALSE(flow::hasTarget(list, "Continue")) << "nobody is chosen yet";
    driver.tap({first->x, first->y});
    flow::tapWhenReady(driver, "Continue");
    // A fatal assertion inside a helper leaves only the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(flow::confirmTheFaceOff(driver));
    ASSERT_TRUE(flow::onScreen(driver, "INGAME_HUD"));
    EXPECT_FALSE(Constants::IS_BOWLING_MODE) << "the player bats the chase";

    playtest::Bot bot(driver, playtest::Skill::Average, kSeed);
    ASSERT_TRUE(bot.play(kPatience, [&] { return bot.lastLook().screen == "WAGER_RESULT"; }))
        << bot.stallReport("stall");
    ASSERT_TRUE(flow::waitFor(
        driver, [](const playtest::Look& l) { return flow::shows(l, "YOU WON") || flow::shows(l, "YOU LOST"); }));
    // One of the two verdicts was seen just above, so the absence of YOU WON means a loss.
    const bool won = flow::shows(driver.look(), "YOU WON");
    flow::tapWhenReady(driver, "Continue");
    ASSERT_TRUE(flow::onScreen(driver, "MAIN_MENU"));

    flow::tapWhenReady(driver, "Friends");
    ASSERT_TRUE(flow::onScreen(driver, "PLAY_WITH_FRIEND"));
    // The record began at 00 and 00, so this one match makes it 01 and 00 if won, 00 and 01 if
    // lost.
    const std::pair<std::string, std::string> record =
        won ? std::pair<std::string, std::string>{"01", "00"} : std::pair<std::string, std::string>{"00", "01"};
    EXPECT_TRUE(flow::waitFor(driver, [&](const playtest::Look& l) { return recordOf(l, friendName) == record; }))
        << friendName << "'s row shows the match just played";
    driver.quit();
}

TEST_F(PlayWithFriends, ASignedInPlayerStaysSignedInAfterARestart) {
    auto friendsListed = [](const playtest::Look& l) {
        return l.screen == "PLAY_WITH_FRIEND" && l.popups.empty() &&
               std::any_of(l.targets.begin(), l.targets.end(),
                           [](const playtest::Target& t) { return t.name == "Row"; });
    };
    {
        // The inner block ends the first driver's life before a second one starts with the same
        // options.
        playtest::Driver driver(options);
        flow::launchToMenu(driver, false);
        flow::claimTheDailyReward(driver);
        flow::tapWhenReady(driver, "Friends");
        flow::tapWhenReady(driver, "Connect");
        ASSERT_TRUE(flow::waitFor(driver, [](const playtest::Look& l) { return flow::popupOpen(l, "PopupReward"); }));
        flow::tapWhenReady(driver, "Collect");
        ASSERT_TRUE(flow::waitFor(driver, friendsListed));
        driver.quit();
    }
    playtest::Driver driver(options);
    ASSERT_NO_FATAL_FAILURE(flow::relaunchToMenu(driver));
    flow::tapWhenReady(driver, "Friends");
    bool asked = false;
    // The wait ends at the list or at the connect question, whichever comes first, and passes for
    // both. The flag remembers the question, and the check after the wait tells the two apart.
    EXPECT_TRUE(flow::waitFor(driver, [&](const playtest::Look& l) {
        asked = asked || flow::popupOpen(l, "FacebookConnectPopup");
        return asked || friendsListed(l);
    }));
    EXPECT_FALSE(asked) << "the kept session is not asked to connect again";
    driver.quit();
}
