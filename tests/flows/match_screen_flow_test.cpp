// An exhibition's match screen, every tap of it by touch alone, at 4:3, 16:9 and 21:9: the
// first match's help, the squads, the toss (won, lost or not ours to call), the openers,
// a ball batted and a ball bowled, the field, the pause menu with its settings, scorecard
// and charts, the paid simulation of the rest of each innings, the innings break and the
// result. The toss goes a different way at each size, so that all three of its roads are
// walked.

#include "playtest/bot.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flow;

namespace {

/// Game time a cut-scene, a replay or a celebration may hold the match before the next
/// delivery, in seconds.
constexpr double kMatchPatience = 90;

enum class Toss { Won, Lost, NotOurs };

struct Walk {
    int width = 0, height = 0;
    std::uint64_t seed = 1;
    Toss toss = Toss::Won;
};

std::string topPopup(const playtest::Look& look) { return look.popups.empty() ? "" : look.popups.back(); }

bool textContains(const playtest::Look& look, const std::string& part) {
    for (const auto& t : look.texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

class MatchScreenFlow : public ::testing::TestWithParam<Walk> {
protected:
    MatchScreenFlow() : driver(options()) {}

    static playtest::LaunchOptions options() {
        playtest::LaunchOptions o;
        o.width = GetParam().width;
        o.height = GetParam().height;
        o.seed = GetParam().seed;
        return o;
    }

    /// Waits for the match, tapping through what stands between: the skip prompt of a
    /// cut-scene and the cards' tap to continue.
    bool until(const std::function<bool(const playtest::Look&)>& ready, double patience = kMatchPatience) {
        for (double t = 0; t < patience; t += kStep) {
            auto look = driver.look();
            if (ready(look)) return true;
            driver.wait(kStep);
        }
        return false;
    }

    bool tapIfThere(const std::string& name) {
        std::string error;
        return hasTarget(driver.look(), name) && driver.tap(name, error);
    }

    /// Opens a popup over the top one by a tap, and closes it again with the back key.
    void openAndBack(const std::string& button) {
        const auto before = driver.look().popups;
        tapWhenReady(driver, button);
        ASSERT_TRUE(waitFor(driver, [&](const playtest::Look& l) { return l.popups.size() == before.size() + 1; }))
            << button << " opened nothing";
        driver.wait(0.5);
        driver.back();
        ASSERT_TRUE(waitFor(driver, [&](const playtest::Look& l) { return l.popups == before; }))
            << "the back key left " << topPopup(driver.look()) << " open";
    }

    void waitForPopup(const std::string& popup) {
        ASSERT_TRUE(until([&](const playtest::Look& l) { return topPopup(l) == popup; }))
            << "no " << popup << " over " << topPopup(driver.look()) << " in " << driver.look().subState.value_or("?");
    }

    /// From the match scene's first frame: the help pages, the pre-match panels and the
    /// toss; answers who bowls first.
    bool helpSquadsAndToss() {
        // The help pages of the first match turn over one tap at a time.
        for (int page = 0; page < 4; ++page) {
            EXPECT_TRUE(
                until([](const playtest::Look& l) { return popupOpen(l, "PopupHelp2019") && hasTarget(l, "Tap"); },
                      kPatience))
                << "help page " << page;
            driver.wait(2);
            tapIfThere("Tap");
        }
        EXPECT_TRUE(waitFor(driver, [](const playtest::Look& l) { return !popupOpen(l, "PopupHelp2019"); }));
        squads();

        bool called = false, userBowls = false;
        const bool decided = until([&](const playtest::Look& l) {
            if (hasTarget(l, "Heads")) {
                called = true;
                tapIfThere("Heads");
            } else if (hasTarget(l, "Bat")) {
                EXPECT_EQ(GetParam().toss, Toss::Won);
                userBowls = true;
                tapIfThere("Bowl");
                return true;
            } else if (shows(l, "Opponent won the toss and chose to Bat") ||
                       shows(l, "Opponent won the toss and chose to Bowl")) {
                EXPECT_EQ(GetParam().toss, called ? Toss::Lost : Toss::NotOurs);
                userBowls = shows(l, "Opponent won the toss and chose to Bat");
                tapIfThere("Continue");
                return true;
            } else {
                tapIfThere("Skip");
            }
            return false;
        });
        EXPECT_TRUE(decided) << "no toss in " << driver.look().subState.value_or("?");
        return userBowls;
    }

    /// Both elevens: the user's cards, then the opponent's.
    void squads() {
        ASSERT_TRUE(until([&](const playtest::Look& l) {
            if (hasTarget(l, "Next")) return true;
            tapIfThere("Skip");
            return false;
        })) << "no squads";
        tapWhenReady(driver, "Next");
        tapWhenReady(driver, "Play");
    }

    /// The openers (or the opening bowler), their cards, and the first delivery's wait.
    void selectionAndCards(bool userBowls) {
        waitForPopup("PopupSelectPlayer");
        tapWhenReady(driver, "R0");
        if (!userBowls) tapWhenReady(driver, "R1");
        tapWhenReady(driver, "Continue");
        ASSERT_TRUE(until([&](const playtest::Look& l) {
            if (hasTarget(l, "Pause")) return true;
            tapIfThere("Tap");
            return false;
        })) << "no delivery after the cards";
    }

    /// A fielding side's captain sets the field from the radar.
    void fieldChange() {
        auto label = [&] {
            for (const auto& t : driver.look().targets)
                if (t.name == "Holder") return t.text;
            return std::string();
        };
        const std::string before = label();
        tapWhenReady(driver, "Holder");
        waitForPopup("PopupFieldingSelction");
        tapWhenReady(driver, "Next");
        tapWhenReady(driver, "Done");
        ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty(); }));
        EXPECT_NE(label(), before) << "the radar kept its field";
    }

    /// One delivery by the bot, batting or bowling, up to the next delivery's wait.
    void oneBall() {
        playtest::Bot bot(driver, playtest::Skill::Average, GetParam().seed);
        ASSERT_TRUE(bot.play(kMatchPatience, [&] { return bot.balls() >= 1; })) << bot.stallReport("no ball");
        ASSERT_TRUE(until([&](const playtest::Look& l) {
            if (hasTarget(l, "Pause")) return true;
            if (topPopup(l) == "PopupSelectPlayer")
                pickTheNextOne(l);
            else
                tapIfThere("Skip");
            return false;
        })) << "no delivery after the ball";
    }

    /// After a wicket: the first batsman who may still come in.
    void pickTheNextOne(const playtest::Look& look) {
        for (const auto& t : look.targets)
            if (t.name.size() > 1 && t.name[0] == 'R') {
                driver.tap({t.x, t.y});
                driver.wait(kStep);
                if (tapIfThere("Continue")) return;
            }
    }

    /// The pause menu and every menu of it; it stays open.
    void pauseMenu() {
        tapWhenReady(driver, "Pause");
        waitForPopup("PopupExhibitionPause");
        tapWhenReady(driver, "Settings");
        waitForPopup("PopupGameSetting");
        tapWhenReady(driver, "Ok");
        waitForPopup("PopupExhibitionPause");

        tapWhenReady(driver, "Scorecard");
        waitForPopup("PopupScoreBoard");
        charts();
        tapWhenReady(driver, "Details");
        tapWhenReady(driver, "Next"); // the batting card, then the bowling card
        tapWhenReady(driver, "Next");
        tapWhenReady(driver, "Close");
        waitForPopup("PopupExhibitionPause");

        openAndBack("WagonWheel");
        openAndBack("Partnerships");
        tapWhenReady(driver, "Quit");
        waitForPopup("ExitMatchPopup");
        tapWhenReady(driver, "Stay");
        waitForPopup("PopupExhibitionPause");
    }

    void charts() {
        for (const char* chart : {"WagonWheel", "Spider", "Partnerships", "RunsPerOver", "Worm"}) openAndBack(chart);
    }

    /// The rest of the innings bought from the pause menu.
    void simulateTheRest() {
        tapWhenReady(driver, "Simulate");
        waitForPopup("PopupPauseAutoplay");
        tapWhenReady(driver, "Offer2");
    }

    playtest::Driver driver;
};

TEST_P(MatchScreenFlow, EveryTapOfAnExhibitionWorksThroughHitTesting) {
    playtest::probeScreensAndPopups();
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    claimTheDailyReward(driver);
    tapWhenReady(driver, "Exhibition");
    tapWhenReady(driver, "Computer");
    tapWhenReady(driver, "Continue");
    ASSERT_TRUE(onScreen(driver, "STADIUM_SELECTION"));
    tapWhenReady(driver, "Continue");
    tapWhenReady(driver, "Confirm");
    ASSERT_TRUE(onScreen(driver, "INGAME_HUD"));

    bool userBowls = helpSquadsAndToss();
    selectionAndCards(userBowls);
    if (userBowls) fieldChange();
    oneBall();
    pauseMenu();
    simulateTheRest();

    // The innings break: the first innings' card with its charts, then the second innings.
    ASSERT_TRUE(until([](const playtest::Look& l) {
        return l.subState == "GameDecision_ExhibitionInningResultScoreboard" && topPopup(l) == "PopupScoreBoard";
    })) << "no innings break";
    EXPECT_TRUE(textContains(driver.look(), "FIRST INNINGS"));
    openAndBack("Worm");
    tapWhenReady(driver, "Continue");

    userBowls = !userBowls;
    squads();
    selectionAndCards(userBowls);
    if (userBowls) fieldChange();
    oneBall();
    tapWhenReady(driver, "Pause");
    waitForPopup("PopupExhibitionPause");
    tapWhenReady(driver, "Resume");
    ASSERT_TRUE(waitFor(driver, [](const playtest::Look& l) { return l.popups.empty() && hasTarget(l, "Pause"); }));
    tapWhenReady(driver, "Pause");
    simulateTheRest();

    // The result, both innings' cards, and the result screen.
    waitForPopup("PopupWinningAndManOfTheMatch");
    ASSERT_TRUE(until([](const playtest::Look& l) { return topPopup(l) == "PopupScoreBoard"; }));
    EXPECT_TRUE(textContains(driver.look(), "SECOND INNINGS"));
    openAndBack("RunsPerOver");
    tapWhenReady(driver, "Continue");
    EXPECT_TRUE(until([](const playtest::Look& l) { return l.screen == "EXHIBITION_RESULT"; }));
}

std::string walkName(const ::testing::TestParamInfo<Walk>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchScreenFlow,
                         ::testing::Values(Walk{1024, 768, 1, Toss::Won}, Walk{1280, 720, 10, Toss::Lost},
                                           Walk{1680, 720, 2, Toss::NotOurs}),
                         walkName);

} // namespace
