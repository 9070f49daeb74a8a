// Net practice from the offline menu, as a player goes: the kind of practice, the two choice
// pages in the order the practice asks for them, back through the pages, and into the nets.

#include "playtest/driver.h"
#include "playtest/framework_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr double kStep = 0.25;
/// Game time a scene load or a screen's transition may take, in seconds.
constexpr double kPatience = 20;

class NetPracticeFlow : public ::testing::Test {
protected:
    NetPracticeFlow() : driver(offline()) {}

    static playtest::LaunchOptions offline() {
        playtest::LaunchOptions options;
        options.offline = true;
        return options;
    }

    void SetUp() override {
        playtest::probeScreensAndPopups();
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        tap("OK");
        tap("PLAY OFFLINE");
        tap("NET PRACTICE");
        ASSERT_TRUE(until([](const playtest::Look& l) { return l.screen == "NET_PRACTICE"; }));
    }

    bool until(const std::function<bool(const playtest::Look&)>& ready) {
        for (double t = 0; t < kPatience; t += kStep) {
            if (ready(driver.look())) return true;
            driver.wait(kStep);
        }
        return false;
    }

    static bool shows(const playtest::Look& look, const std::string& text) {
        return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
    }

    bool showsSoon(const std::string& text) {
        return until([&](const playtest::Look& l) { return shows(l, text); });
    }

    /// Taps the target that reads `text` once it can be touched.
    void tap(const std::string& text) {
        const playtest::Target* found = nullptr;
        playtest::Look look;
        until([&](const playtest::Look& l) {
            look = l;
            auto it = std::find_if(look.targets.begin(), look.targets.end(),
                                   [&](const playtest::Target& t) { return t.text == text; });
            found = it == look.targets.end() ? nullptr : &*it;
            return found != nullptr;
        });
        ASSERT_NE(found, nullptr) << "nothing reads " << text << " on " << look.screen.value_or("?");
        driver.tap({found->x, found->y});
        driver.wait(kStep);
    }

    playtest::Driver driver;
};

} // namespace

TEST_F(NetPracticeFlow, BattingAsksForTheBatsmanThenTheBowlerAndStartsTheNets) {
    tap("BATTING");
    ASSERT_TRUE(showsSoon("CHOOSE BATSMAN TIER"));
    EXPECT_TRUE(shows(driver.look(), "CONTINUE"));
    // The card follows the tier.
    tap("EPIC");
    EXPECT_TRUE(showsSoon("Dinesh Varadan"));
    tap("CONTINUE");
    ASSERT_TRUE(showsSoon("CHOOSE BOWLER TIER"));
    EXPECT_TRUE(shows(driver.look(), "Fast Bowler"));
    tap("Leg Spin");
    EXPECT_TRUE(shows(driver.look(), "START"));

    // Back returns to the batsman page, still the last step: its button starts the match.
    driver.back();
    ASSERT_TRUE(showsSoon("CHOOSE BATSMAN TIER"));
    EXPECT_TRUE(shows(driver.look(), "START"));
    tap("START");
    EXPECT_TRUE(until([](const playtest::Look& l) {
        return l.screen == "INGAME_HUD" && l.subState == "INGAME_TAPTOCONTINUE";
    })) << "the nets wait for the first ball";
}

TEST_F(NetPracticeFlow, BowlingAsksForTheBowlerFirstAndBackLeadsToTheOfflineMenu) {
    tap("BOWLING");
    ASSERT_TRUE(showsSoon("CHOOSE BOWLER TIER"));
    tap("CONTINUE");
    ASSERT_TRUE(showsSoon("CHOOSE BATSMAN TIER"));
    EXPECT_TRUE(shows(driver.look(), "START"));
    // The batting control is offered with the batsman.
    EXPECT_TRUE(shows(driver.look(), "JOYSTICK"));

    driver.back();
    ASSERT_TRUE(showsSoon("BOWLING"));
    EXPECT_TRUE(shows(driver.look(), "CHOOSE PRACTICE"));
    driver.back();
    EXPECT_TRUE(until([](const playtest::Look& l) { return l.screen == "OFFLINE_MAIN_MENU"; }));
}
