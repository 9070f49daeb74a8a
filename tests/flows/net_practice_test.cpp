// Net practice from the offline menu, as a player goes: the kind of practice, the two choice
// pages in the order the practice asks for them, back through the pages, and into the nets,
// where balls are played one after another, batting and bowling.

#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "playtest/match_view.h"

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

    static std::string subState() {
        auto view = playtest::readMatch();
        return view ? view->subState : "";
    }

    /// Runs frames until the match reaches `sub`, for at most `seconds` of game time.
    bool reaches(const std::string& sub, double seconds = kPatience) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            if (subState() == sub) return true;
            driver.wait(1.0 / 30);
        }
        return false;
    }

    /// A drag across the pitch pad, a frame a step.
    void drag(mq::Vec2 from, mq::Vec2 to) {
        driver.press(from);
        for (int i = 1; i <= 10; ++i) driver.move(from + (to - from) * (i / 10.f));
        driver.release();
        driver.wait(kStep);
    }

    /// One ball of a batting practice: the tap, the delivery, a stroke at it while it comes
    /// down, and the nets ready for the next ball.
    void batOneBall() {
        tapNamed("TapToContinue");
        ASSERT_TRUE(reaches("INGAME_ThrowBall")) << "the bowler delivers";
        for (double t = 0; t < 3; t += 1.0 / 60) {
            auto view = playtest::readMatch();
            if (!view || view->subState != "INGAME_ThrowBall") break;
            if (view->batting.acceptsShot && view->batting.ballInFlight) {
                const mq::Vec2 at{640, 500};
                drag(at, at + mq::Vec2(0, -200));
                break;
            }
            driver.wait(1.0 / 60);
        }
        ASSERT_TRUE(reaches("INGAME_TAPTOCONTINUE")) << "the ball ends and the next one waits";
    }

    /// One ball of a bowling practice: the pitch marker, the swing, both dials, the delivery.
    void bowlOneBall() {
        tapNamed("TapToContinue");
        ASSERT_TRUE(reaches("INGAME_SetPitch")) << "the marker waits for the bowler";
        auto view = playtest::readMatch();
        ASSERT_TRUE(view);
        const mq::Vec2 pad = view->bowling.padCentre;
        drag(pad, pad + mq::Vec2(0, 30));
        ASSERT_TRUE(reaches("INGAME_SetSpin"));
        drag(pad, pad + mq::Vec2(40, -60));
        ASSERT_TRUE(reaches("INGAME_SetSpinMeter"));
        driver.tap(pad);
        driver.wait(kStep);
        driver.tap(pad);
        ASSERT_TRUE(reaches("INGAME_ThrowBall")) << "the ball is bowled at the batsman";
        ASSERT_TRUE(reaches("INGAME_TAPTOCONTINUE")) << "the ball ends and the next one waits";
    }

    void tapNamed(const std::string& name) {
        ASSERT_TRUE(until([&](const playtest::Look& l) {
            return std::any_of(l.targets.begin(), l.targets.end(), [&](const auto& t) { return t.name == name; });
        })) << "no "
            << name;
        std::string error;
        ASSERT_TRUE(driver.tap(name, error)) << error;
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
    ASSERT_TRUE(until([](const playtest::Look& l) {
        return l.screen == "INGAME_HUD" && l.subState == "INGAME_TAPTOCONTINUE";
    })) << "the nets wait for the first ball";
    // Ball after ball, with the feedback headings of a batsman.
    for (int ball = 0; ball < 3; ++ball) {
        SCOPED_TRACE(ball);
        batOneBall();
        if (HasFatalFailure()) return;
    }
    // The panel gives its verdict on the last stroke, and the ball's speed.
    const auto texts = driver.look().texts;
    EXPECT_TRUE(shows(driver.look(), "TIMING"));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.size() > 4 && t.compare(t.size() - 4, 4, " KMH") == 0;
    })) << "no speed";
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

TEST_F(NetPracticeFlow, BowlingPlaysBallAfterBallAtTheChosenBatsman) {
    tap("BOWLING");
    ASSERT_TRUE(showsSoon("CHOOSE BOWLER TIER"));
    tap("Off Spin");
    tap("CONTINUE");
    ASSERT_TRUE(showsSoon("CHOOSE BATSMAN TIER"));
    tap("START");
    ASSERT_TRUE(until([](const playtest::Look& l) {
        return l.screen == "INGAME_HUD" && l.subState == "INGAME_TAPTOCONTINUE";
    })) << "the nets wait for the first ball";
    EXPECT_TRUE(shows(driver.look(), "SPIN INPUT"));
    for (int ball = 0; ball < 3; ++ball) {
        SCOPED_TRACE(ball);
        bowlOneBall();
        if (HasFatalFailure()) return;
    }
}

TEST_F(NetPracticeFlow, FromTheBattingNetsTheSetUpSwitchesToBowlingAndTheMenuLeavesThem) {
    tap("BATTING");
    tap("CONTINUE");
    tap("START");
    ASSERT_TRUE(reaches("INGAME_TAPTOCONTINUE", 30));
    batOneBall();
    if (HasFatalFailure()) return;

    // A tap that just misses the pause button starts no ball.
    ASSERT_TRUE(until([](const playtest::Look& l) {
        return std::any_of(l.targets.begin(), l.targets.end(), [](const auto& t) { return t.name == "TapToContinue"; });
    }));
    const auto look = driver.look();
    const auto pause =
        std::find_if(look.targets.begin(), look.targets.end(), [](const auto& t) { return t.name == "Pause"; });
    ASSERT_NE(pause, look.targets.end());
    driver.tap({pause->x, pause->y + 50});
    driver.wait(kStep);
    EXPECT_EQ(subState(), "INGAME_TAPTOCONTINUE") << "a ball was started";

    // The pause button brings the set-up over the nets; its close plays on.
    tapNamed("Pause");
    ASSERT_TRUE(until([](const playtest::Look& l) { return shows(l, "CHOOSE PRACTICE") || shows(l, "BOWLING"); }));
    tapNamed("Close");
    batOneBall();
    if (HasFatalFailure()) return;

    // A bowling practice from the same popup: the user bowls from the next ball on.
    tapNamed("Pause");
    tap("BOWLING");
    tap("CONTINUE");
    tap("START");
    ASSERT_TRUE(reaches("INGAME_TAPTOCONTINUE"));
    EXPECT_TRUE(showsSoon("SPIN INPUT"));
    for (int ball = 0; ball < 2; ++ball) {
        SCOPED_TRACE(ball);
        bowlOneBall();
        if (HasFatalFailure()) return;
    }

    tapNamed("Pause");
    tapNamed("MainMenu");
    EXPECT_TRUE(until([](const playtest::Look& l) { return l.screen == "OFFLINE_MAIN_MENU"; }));
}
