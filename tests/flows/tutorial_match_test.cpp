// The tutorial match, played through to the main menu by touch: every step's explanation in
// its order, the aim and the held stroke of the first ball, the lofted and defensive shots,
// the move across, a ball of one's own, and the bowling lesson with its marker, swing and
// two meters, then the radar and one more ball. No menu leads to the tutorial yet, so the
// test starts it as the start-up would (the mode, the practice cards, the match scene);
// from then on it acts only through the screen.

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/text/translations.h"
#include "playtest/driver.h"
#include "playtest/framework_probe.h"
#include "playtest/match_view.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/net_practice.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

namespace {

constexpr double kStep = 0.1;
/// Game time that the whole tutorial may take, seconds.
constexpr double kTutorialSeconds = 600;

struct Step {
    int ball = 0, action = 0;
    std::string text;
};

/// The explanations of the tutorial, by ball and step, as the screen writes them in English.
std::vector<Step> explanations() {
    std::ifstream in(mq::Assets::defaultRoot() / "tables" / "match" / "Tutorial.json");
    const auto json = nlohmann::json::parse(in);
    std::vector<Step> steps;
    for (const auto& row : json.at("_ActionStringContainerList")) {
        const std::string id = row.at("id");
        const auto amp = id.find('&');
        std::string text = row.at("_DispalyText");
        if (text.starts_with('@')) text = mq::Translations::shared().get(text.substr(1));
        steps.push_back({std::stoi(id.substr(0, amp)), std::stoi(id.substr(amp + 1)), text});
    }
    return steps;
}

class TutorialMatch : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    TutorialMatch() : driver(options()) {}

    static playtest::LaunchOptions options() {
        playtest::LaunchOptions o;
        o.offline = true;
        o.pictures = false;
        o.width = GetParam().first;
        o.height = GetParam().second;
        return o;
    }

    /// The offline menu, then the tutorial match as the start-up would open it.
    void SetUp() override {
        playtest::probeScreensAndPopups();
        std::string error;
        ASSERT_TRUE(driver.launch(error)) << error;
        tap("OK");
        tap("PLAY OFFLINE");
        ASSERT_TRUE(until([](const playtest::Look& l) { return l.screen == "OFFLINE_MAIN_MENU"; }));
        auto* holder = mq::World::current().findComponent<UiScreenHolder>();
        ASSERT_TRUE(holder && holder->Container_Ref());
        NetPracticeChooser cards;
        parser::FileReader reader(mq::Assets::shared().root());
        auto text = reader.GetJsonFile("NetPracticeCards");
        ASSERT_TRUE(text && cards.ReadCards(*text));
        holder->Container_Ref()->_NetPracticeDataContainer = cards.BuildSetUp();
        Constants::CURR_GAME_MODE = GameMode::FTUE;
        auto* menu = mq::World::current().findComponent<UIScreen>();
        ASSERT_TRUE(menu);
        menu->ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
        ASSERT_TRUE(until([](const playtest::Look& l) { return l.screen == "INGAME_HUD"; }, 60));
    }

    bool until(const std::function<bool(const playtest::Look&)>& ready, double seconds = 20) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (ready(driver.look())) return true;
            driver.wait(0.25);
        }
        return false;
    }

    const playtest::Target* target(const playtest::Look& look, const std::string& nameOrText) const {
        auto it = std::find_if(look.targets.begin(), look.targets.end(),
                               [&](const playtest::Target& t) { return t.text == nameOrText || t.name == nameOrText; });
        return it == look.targets.end() ? nullptr : &*it;
    }

    void tap(const std::string& text) {
        playtest::Look look;
        ASSERT_TRUE(until([&](const playtest::Look& l) {
            look = l;
            return target(l, text) != nullptr;
        })) << "nothing reads "
            << text << " on " << look.screen.value_or("?");
        const playtest::Target* t = target(look, text);
        driver.tap({t->x, t->y});
        driver.wait(kStep);
    }

    /// A drag, a frame a step.
    void drag(mq::Vec2 from, mq::Vec2 to, int frames = 12) {
        driver.press(from);
        for (int i = 1; i <= frames; ++i) driver.move(from + (to - from) * (float(i) / float(frames)));
        driver.release();
        driver.wait(kStep);
    }

    /// Turns the batting dial round its centre until the tutorial takes the aim.
    bool aimTheDial(const std::string& waitingText) {
        auto view = playtest::readMatch();
        if (!view) return false;
        const auto& b = view->batting;

        for (int degrees = 0; degrees < 360; degrees += 15) {
            const float rad = float(degrees) * std::numbers::pi_v<float> / 180;
            const mq::Vec2 at = b.dialCentre + mq::Vec2(std::cos(rad), -std::sin(rad)) * b.dialRadiusPixels * 0.7f;
            drag(at, at + mq::Vec2(1, 0), 2);
            if (!shows(driver.look(), waitingText)) return true;
        }
        return false;
    }

    static bool shows(const playtest::Look& look, const std::string& text) {
        return std::find(look.texts.begin(), look.texts.end(), text) != look.texts.end();
    }

    playtest::Driver driver;
};

TEST_P(TutorialMatch, SixBallsTeachTheGameByTouchAndEndInTheMainMenu) {
    const std::vector<Step> steps = explanations();
    auto textOf = [&](int ball, int action) {
        for (const auto& s : steps)
            if (s.ball == ball && s.action == action) return s.text;
        return std::string();
    };
    std::vector<std::string> told;
    std::map<std::string, int> tries;
    bool dialAimed = false, movedAcross = false, markerPlaced = false, swung = false;
    std::optional<bool> heldStrokePerfect;
    for (double t = 0; t < kTutorialSeconds; t += kStep) {
        const playtest::Look look = driver.look();
        if (look.screen == "OFFLINE_MAIN_MENU") break;
        // What the player is told now.
        for (const auto& s : steps)
            if (shows(look, s.text) && (told.empty() || told.back() != s.text)) told.push_back(s.text);
        const std::string now = told.empty() ? "" : told.back();
        // The held stroke of the first ball is timed for the player, and he is told so.
        if (now == textOf(1, 0) && !heldStrokePerfect) heldStrokePerfect = shows(look, "Perfect");
        const auto view = playtest::readMatch();
        const std::string sub = view ? view->subState : "";
        if (const auto* prompt = target(look, "Tap"); prompt && prompt->text == "TAP TO CONTINUE") {
            driver.tap({prompt->x, prompt->y});
        } else if (now == textOf(0, 2) && !dialAimed) {
            ASSERT_TRUE(aimTheDial(now)) << "no aim of the dial was taken for the straight drive";
            dialAimed = true;
            continue;
        } else if (now == textOf(0, 4) && target(look, "GROUNDED")) {
            driver.tap({target(look, "GROUNDED")->x, target(look, "GROUNDED")->y});
        } else if (now == textOf(2, 2) && !movedAcross && view) {
            // Across to the left, on the pad that moves the striker.
            const mq::Vec2 pad = view->bowling.padCentre;
            drag(pad, pad + mq::Vec2(-view->bowling.padRangePixels, 0), 30);
            movedAcross = !shows(driver.look(), now);
            continue;
        } else if (view && view->bowling.padTakesInput && Constants::IS_BOWLING_MODE &&
                   (sub == "INGAME_SetPitch" || sub == "INGAME_SetSpin")) {
            const mq::Vec2 pad = view->bowling.padCentre;
            drag(pad, pad + (sub == "INGAME_SetPitch" ? mq::Vec2(0, 20) : mq::Vec2(40, 0)));
            (sub == "INGAME_SetPitch" ? markerPlaced : swung) = true;
            continue;
        } else if (view && view->bowling.dialRunning && view->bowling.secondsToGreen <= kStep) {
            // Each dial of the player's own balls stopped in its green (the lesson stops its own).
            driver.tap(view->bowling.padCentre);
        } else if (const auto* next = target(look, "TapToContinue"); next && sub == "INGAME_TAPTOCONTINUE") {
            // A ball with nothing to teach: the player starts it.
            driver.tap({next->x, next->y});
        } else if (view && view->batting.acceptsShot && view->batting.ballInFlight && target(look, "DEFEND") &&
                   ++tries["defend"] < 50) {
            // A ball of one's own: blocked, so that the lesson is not taught again.
            driver.tap({target(look, "DEFEND")->x, target(look, "DEFEND")->y});
        }
        driver.wait(kStep);
    }
    EXPECT_EQ(driver.look().screen, "OFFLINE_MAIN_MENU")
        << "the tutorial ended in the main menu; last told: " << (told.empty() ? "nothing" : told.back());
    EXPECT_TRUE(dialAimed) << "the first ball took the aim of the dial";
    EXPECT_TRUE(heldStrokePerfect.value_or(false)) << "the verdict on the held stroke";
    EXPECT_TRUE(movedAcross) << "the move across took the drag to the left";
    EXPECT_TRUE(markerPlaced && swung);
    // Every explanation of the joystick lessons, in the order of the balls and their steps.
    std::vector<std::string> expected;
    for (const auto& s : steps) {
        const bool swipeOnly = (s.ball == 1 && s.action == 4) || (s.ball == 2 && s.action == 4);
        if (!swipeOnly) expected.push_back(s.text);
    }
    std::vector<std::string> firstTimes;
    for (const auto& text : told)
        if (std::find(firstTimes.begin(), firstTimes.end(), text) == firstTimes.end()) firstTimes.push_back(text);
    EXPECT_EQ(firstTimes, expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialMatch,
                         ::testing::Values(std::make_pair(1024, 768), std::make_pair(1280, 720),
                                           std::make_pair(1680, 720)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

} // namespace
