// The tutorial's counters and its end, on the match screen: the last step of a ball hands on
// to the next ball's first step at the next delivery, a ball of one's own is taught again
// after a wicket and not after a boundary, and the skip button ends the tutorial with the
// game running again and the tutorial stored as done.

#include "hud_fixture.h"

#include "foundation/player_prefs_plus.h"
#include "match/engine/state_controller.h"
#include "ui/match/in_game_ftue.h"

namespace {

class TutorialTest : public HudFixture {
protected:
    /// The screen as it starts in the tutorial mode.
    InGameFTUE& start() {
        Constants::CURR_GAME_MODE = GameMode::FTUE;
        hud->_InGameFTUE->setActive(true);
        auto* tutorial = hud->_InGameFTUE->getComponent<InGameFTUE>();
        tutorial->InitFTUE(controller(), *hud);
        frame();
        return *tutorial;
    }
    /// The start of a delivery.
    void nextDelivery() { enter(machine().inGameState.get(), SubState::Init); }

    std::string explanation() { return textOf("All/Tutorial/Box/Text"); }
};

TEST_F(TutorialTest, TheLastStepOfABallLeavesTheNextBallsFirstStepToTheNextDelivery) {
    InGameFTUE& t = start();
    t.mBallCounter = 0;
    t.mActionCounter = 4;
    t.UpdateActionCounter();
    EXPECT_EQ(t.mBallCounter, 1);
    EXPECT_EQ(t.mActionCounter, 0);
    EXPECT_FALSE(shown("All/Tutorial/Box")) << "nothing of the next ball is told before its delivery";
    nextDelivery();
    EXPECT_TRUE(shown("All/Tutorial/Box"));
    EXPECT_EQ(explanation(), t.GetDisplayString(1, 0));
    // Touches come back once the branded wipe before the delivery has passed.
    run(StateController::kBrandedEffectSeconds + 0.1f);
    EXPECT_TRUE(reachable("Tap"));
    EXPECT_EQ(t.GetDisplayString(9, 9), "NA");
}

TEST_F(TutorialTest, ABallOfOnesOwnIsTaughtAgainAfterAWicketAndNotAfterABoundary) {
    struct Case {
        GameEvents result;
        int ball;
    };
    for (const Case c :
         {Case{GameEvents::OUT_CAUGHT, 3}, {GameEvents::OUT_BOWLED, 3}, {GameEvents::FOUR, 4}, {GameEvents::DOT, 4}}) {
        SCOPED_TRACE(std::string(mq::enumName(c.result)));
        build(1280, 720);
        InGameFTUE& t = start();
        t.mBallCounter = 3;
        t.mActionCounter = 0;
        nextDelivery();
        ASSERT_EQ(explanation(), t.GetDisplayString(3, 0)) << "the first time ball 3 is simply taught";
        // The ball is played: its steps run to the end of the delivery.
        t.mActionCounter = 2;
        StateController::currBallEvent().raise(c.result, false, false);
        nextDelivery();
        EXPECT_EQ(t.mBallCounter, c.ball);
        EXPECT_EQ(t.mActionCounter, 0);
        EXPECT_EQ(explanation(), t.GetDisplayString(c.ball, 0));
    }
}

// The tutorial's tap stands where the screen's own prompt does: one of the two shows at a time.
TEST_F(TutorialTest, OnlyOnePromptToTapShowsAtATime) {
    InGameFTUE& t = start();
    hud->EnableTapButton(true);
    t.mBallCounter = 0;
    t.mActionCounter = 0;
    nextDelivery();
    run(StateController::kBrandedEffectSeconds + 0.1f);
    ASSERT_TRUE(shown("All/Tutorial/Tap")) << "the welcome waits for a tap";
    EXPECT_FALSE(shown("All/Hud/Play/TapToContinue/Prompt"));
    ASSERT_TRUE(tap("Tap"));
    run(0.1f);
    EXPECT_FALSE(shown("All/Tutorial/Tap"));
    EXPECT_TRUE(at("All/Hud/Play/TapToContinue/Prompt")->activeSelf());
}

TEST_F(TutorialTest, SkipEndsTheTutorialWithTheGameRunning) {
    InGameFTUE& t = start();
    t.mBallCounter = 0;
    t.mActionCounter = 1;
    t.UpdateActionCounter();
    ASSERT_EQ(world->clock().timeScale(), 0) << "the aim step holds the game";
    PlayerPrefsPlus::StoreData(Constants::PLAYER_PREF_FTUE_INGAME_KEY, 1);
    ASSERT_TRUE(tap("Skip"));
    EXPECT_EQ(world->clock().timeScale(), 1);
    EXPECT_FALSE(shown("All/Tutorial/Skip"));
    EXPECT_EQ(PlayerPrefsPlus::GetInt(Constants::PLAYER_PREF_FTUE_INGAME_KEY, 1), 0);
}

} // namespace
