// The match selection screen's score tile: a count-down to the start or the end of the score
// window on the server clock, and a tile that can be pressed only while the window runs.

#include "foundation/application_config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/match_selection.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// All three are in seconds, the unit in which the score window's start and end are given.
constexpr int kNow = 1767225600, kDay = 86400, kHour = 3600;

/// The weekly board that a live score tile leads to.
class WeeklyBoard : public UIScreen {
public:
    // Opening and closing go straight to the base class and the other overrides are empty, so the
    // board adds no behaviour of its own to the tile's tests.
    void OpenAbstart() override { Open(); }
    void CloseAbstart() override { Close(); }
    void InitScreen() override {}

protected:
    void onBackPressed() override {}
};

struct ScoreTile : ::testing::Test {
    // The world is declared before the UI system because the latter is built on it, and members
    // are destroyed in reverse order. The pointers below stay null until open() has run.
    mq::World world;
    mq::UiSystem ui{world};
    model::Container* data = nullptr;
    UiScreenHolder* holder = nullptr;
    UIScreenMatchSelection* screen = nullptr;

    // The scene is not built here. A test calls open() itself, which lets it choose the window and
    // set the language before the tile writes its first text.
    void SetUp() override { mq::resetProcessState(); }
    void TearDown() override { mq::resetProcessState(); }

    /// The menu scene with the match selection screen and the score window [start, end] around now.
    void open(int start, int end) {
        data = &world.create("Data").addComponent<model::Container>();
        data->appConfig = std::make_shared<model::ApplicationConfig>();
        data->appConfig->appConfig.emplace().currenttime = kNow;
        data->appConfig->scoreDuration =
            model::ApplicationConfig::ScoreDuration{"score-1", "Weekly Score Chase", "1", start, end, "score-1"};
        // The clock's object stays inactive until its timer child and its container are in place,
        // so that nothing that runs on activation meets a half-built clock.
        auto& clockObject = world.createInactive("TimeSynchronizer");
        world.create(TimeSynchronizer::TIMER_SCORE, &clockObject).addComponent<Timer>().saveTimer = false;
        auto& clock = clockObject.addComponent<TimeSynchronizer>();
        clock._ContainerRef = data;
        clockObject.setActive(true);
        // The clock gets its time before the canvas exists, so the screen already finds kNow when
        // it opens.
        clock.FakeOnTimeStampApiResponse();

        // The canvas follows the same order as the clock: screens, their names, the tile's button
        // and label and the holder's container are set while it is inactive. It is then activated,
        // and only after that is the screen opened by name.
        auto& canvas = world.createInactive("Canvas");
        canvas.addComponent<mq::Canvas>();
        auto& board = world.create("Board", &canvas).addComponent<WeeklyBoard>();
        board._ScreeName = UIScreenState::LEADERBOARD_LEAGUE_WEEKLY;
        auto& page = world.create("MatchSelection", &canvas);
        screen = &page.addComponent<UIScreenMatchSelection>();
        screen->_ScreeName = UIScreenState::MAIN_MATCH_SELECTION;
        screen->_ScoreButton = &world.create("Score", &page).addComponent<mq::Button>();
        screen->_ScoreTimerButtonText = &world.create("Label", &page).addComponent<mq::Text>();
        holder = &canvas.addComponent<UiScreenHolder>();
        holder->mContainer = data;
        canvas.setActive(true);
        holder->OpenScreen(UIScreenState::MAIN_MATCH_SELECTION);
        // One short frame lets the opened screen update before a test reads the tile.
        world.frame(0.05f, false);
    }
    // This is the source text, before translation. The tests that set a language read shown()
    // instead.
    std::string label() const { return screen->_ScoreTimerButtonText->source(); }
    bool pressable() const { return screen->_ScoreButton->interactable; }
};

} // namespace

TEST_F(ScoreTile, BeforeTheWindowItCountsDownToTheStartAndCannotBePressed) {
    // Ninety seconds is one minute and a half, so the label should contain "1M". The seconds are
    // left out of the check, and rfind with position 0 tests only how the label begins.
    open(kNow + 90, kNow + 7 * kDay);
    EXPECT_EQ(label().rfind(" Starts in ", 0), 0u) << label();
    EXPECT_NE(label().find("1M"), std::string::npos) << label();
    EXPECT_FALSE(pressable());
}

TEST_F(ScoreTile, DuringTheWindowItCountsDownToTheEndAndCanBePressed) {
    // The end lies 266430 seconds ahead: 3 days take 259200, 2 hours take 7200, and 30 seconds are
    // left. That spare half minute keeps the label at "3D 2H" if a little time passes; without it,
    // one elapsed second would leave less than two full hours.
    open(kNow - kDay, kNow + 3 * kDay + 2 * kHour + 30);
    EXPECT_EQ(label(), " Ends in 3D 2H");
    EXPECT_TRUE(pressable());
}

TEST_F(ScoreTile, AnEndedWindowReadsInTheLanguageInForce) {
    auto& strings = mq::Translations::shared();
    // The strings are loaded and the language is chosen before open(), so the tile is written with
    // the language already in force.
    strings.load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    strings.setLanguage("hi");
    open(kNow - 2 * kDay, kNow - kDay);
    EXPECT_EQ(screen->_ScoreTimerButtonText->shown(), " लीग समाप्त ");
}

TEST_F(ScoreTile, ItsCountDownReadsInTheLanguageInForce) {
    auto& strings = mq::Translations::shared();
    strings.load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
    strings.setLanguage("mr");
    open(kNow - kDay, kNow + 3 * kDay + 2 * kHour + 30);
    // The window is the one used for the English count-down. The test wants the English word gone
    // and the Marathi words present, and leaves the figures and their layout open.
    EXPECT_EQ(screen->_ScoreTimerButtonText->shown().find("Ends"), std::string::npos);
    EXPECT_NE(screen->_ScoreTimerButtonText->shown().find("मध्ये संपेल"), std::string::npos)
        << screen->_ScoreTimerButtonText->shown();
}

TEST_F(ScoreTile, AfterTheWindowNoTimerRunsAndTheTileFollowsTheButtonRefresh) {
    // The window closed a whole day before kNow, so there is nothing left to count down to. The
    // label is compared with the screen's own constant, so a change of wording there needs no
    // change here.
    open(kNow - 2 * kDay, kNow - kDay);
    EXPECT_EQ(label(), UIScreenMatchSelection::kLeagueEnded);
    EXPECT_FALSE(pressable());
}
