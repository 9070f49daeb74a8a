// The card display and the nets' panel: the headings of each card, a skip during a
// running cut-scene that waits for the cut-scene's end, the dismissed batsman's and the
// century's panels, and the nets' feedback lines and speed.

#include "ui/match/hud_fixture.h"
#include "ui/match/inagame_card_display.h"
#include "ui/match/net_practice_hud.h"

#include "match/engine/match_actions.h"
#include "match/fielding/fielder_script.h"
#include "modes/events/model/cup_event_models.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"

namespace {

std::string textIn(const mq::Ref<mq::Text>& t) { return t ? t->shown() : "<none>"; }
// The whole chain of parents counts, so a text that is active itself but sits under a hidden
// parent is not visible.
bool visible(const mq::Ref<mq::Text>& t) { return t && t->object().activeInHierarchy(); }

// Finds the card display and its batsman panel through the HUD on each call, so a test keeps no
// pointer of its own. The display must be a component of the cards' parent object, since the
// result is used without a check.
class CardDisplayTest : public HudFixture {
protected:
    InagameCardDisplay& display() { return *hud->_CardShowParent->getComponent<InagameCardDisplay>(); }
    BatsmanInfoPanel& panel() { return *display().batsmanInfoPanel; }
};

TEST_F(CardDisplayTest, EachCardCarriesTheHeadingsOfItsPlayer) {
    // In hand, 1 is right and 0 is left. The remaining texts are the heading, the hand beside it,
    // the line for the single card and the hand on the card itself.
    struct Case {
        BowlerType type;
        int hand;
        bool bowler;
        const char *heading, *hand_, *role, *onCard;
    };
    // A bowler's batting hand is the other one: the card and its headings still name one arm.
    const Case cases[] = {
        {BowlerType::Medium, 1, false, "BATSMAN", "Right Handed", "Right Handed", "Right Hand"},
        {BowlerType::Medium, 0, false, "BATSMAN", "Left Handed", "Left Handed", "Left Hand"},
        {BowlerType::MEDIUM_FAST, 1, true, "MEDIUM FAST BOWLER", "Right Arm", "MEDIUM FAST BOWLER", "Right Arm"},
        {BowlerType::Medium, 0, true, "MEDIUM BOWLER", "Left Arm", "MEDIUM BOWLER", "Left Arm"},
        {BowlerType::FAST, 0, true, "FAST BOWLER", "Left Arm", "FAST BOWLER", "Left Arm"},
        {BowlerType::LEG_SPIN, 1, true, "LEG SPIN BOWLER", "Right Arm", "SPIN BOWLER", "Right Arm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        auto card = hud_sample::card("Nikhil Joshi", Constants::PlayingType::BOWLER, c.type, 40, 80, 3);
        // For a bowler the two hands are set to opposite sides, so reading the wrong field shows.
        // The FAST row has bowlhand 0 and bathand 1: "Left Arm" can only come from the bowling
        // hand.
        card->bathand = c.bowler ? 1 - c.hand : c.hand;
        card->bowlhand = c.hand;
        // The parent is switched on first, because visible() needs every object above the text to
        // be active.
        hud->_CardShowParent->setActive(true);
        // Every sample card is made as a BOWLER, the batsman rows included, so the flag passed
        // here decides the headings and not the card's own playing type.
        display().ShowSingleCard(card, c.bowler);
        run(0.1f);
        EXPECT_EQ(textIn(display()._HeadindText), c.heading);
        EXPECT_EQ(textIn(display()._HeadindHandText), c.hand_);
        // The two headings differ for spin: the top one names the kind, "LEG SPIN BOWLER", while
        // this one says just "SPIN BOWLER".
        EXPECT_EQ(textIn(display()._SingleCardHeadindText), c.role);
        EXPECT_TRUE(visible(display()._SingleCardHeadindText));
        ASSERT_TRUE(display().mNormal_CardContainer);
        EXPECT_EQ(textIn(display().mNormal_CardContainer->_HandText), c.onCard);
    }
    // A pair's card shows the batsman's hand under it instead.
    auto striker = hud_sample::card("Arjun Mehta", Constants::PlayingType::BATSMAN, BowlerType::Medium, 88, 20, 0);
    striker->bathand = 1;
    display().ShowOpeningBatsManCard(striker);
    run(0.1f);
    EXPECT_EQ(textIn(display()._HeadindText), "Striker");
    EXPECT_EQ(textIn(display()._DoubleCardStrikerHandText), "Right Handed");
    // The loop above left this text showing, so the pair's card has to hide it again.
    EXPECT_FALSE(visible(display()._SingleCardHeadindText));
}

TEST_F(CardDisplayTest, ACardSpringsUpAndItsDetailsFadeInBesideItEachTimeOneComesUp) {
    mq::Object* plate = hud->object().find("All/Cards/Stats/Plate");
    mq::Object* info = hud->object().find("All/Cards/Stats/Info");
    ASSERT_TRUE(plate && info);
    hud->_CardShowParent->setActive(true);
    // The second pass matters most: plate and details are at full size and opacity by then, and
    // must start again from small and faint.
    for (int card = 0; card < 2; ++card) {
        SCOPED_TRACE(card);
        display().ShowSingleCard(g().userDeckList[card], false);
        run(0.05f);
        EXPECT_LT(plate->localScale().x, 0.9f) << "still growing";
        EXPECT_LT(info->getComponent<mq::CanvasGroup>()->alpha, 0.5f) << "the details come after the card";
        run(0.5f);
        // By now 0.55 seconds have passed since the card came up, and both values must have
        // settled at exactly 1.
        EXPECT_FLOAT_EQ(plate->localScale().x, 1);
        EXPECT_FLOAT_EQ(info->getComponent<mq::CanvasGroup>()->alpha, 1);
    }
}

// The level shows as "03/10" beside its bar, except in score matches (the bar stays) and on a
// card that has no levels to climb, which would read "00/00" over an empty bar.
TEST_F(CardDisplayTest, ACardShowsItsLevelOnlyWhereThereIsOneToShow) {
    // A null level means that the text must be hidden; the bar has its own flag because a score
    // match hides the text alone.
    struct Case {
        GameMode mode;
        int maxLevel;
        const char* level;
        bool bar;
    };
    const Case cases[] = {
        {GameMode::EXHIBITION_MATCH, 10, "03/10", true},
        {GameMode::Score, 10, nullptr, true},
        {GameMode::EXHIBITION_MATCH, 0, nullptr, false},
        {GameMode::EXHIBITION_MATCH, 12, "03/12", true},
    };
    hud->_CardShowParent->setActive(true);
    // One display serves all the rows, so the last one also shows that the text and bar hidden for
    // the card without levels come back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLevel);
        // The mode is static, so each row sets it and the Score row cannot leak into the next.
        Constants::CURR_GAME_MODE = c.mode;
        auto card = hud_sample::card("Arjun Mehta", Constants::PlayingType::BATSMAN, BowlerType::Medium, 88, 20, 1);
        card->level = 3;
        card->maxupgradelevel = c.maxLevel;
        display().ShowSingleCard(card, false);
        run(0.1f);
        CardContainer& widget = *display().mNormal_CardContainer;
        EXPECT_EQ(visible(widget._CurrentLevelText), c.level != nullptr);
        EXPECT_EQ(widget._SliderImage->object().activeInHierarchy(), c.bar);
        if (c.level) { EXPECT_EQ(textIn(widget._CurrentLevelText), c.level); }
    }
}

TEST_F(CardDisplayTest, ASkipDuringTheWalkOutWaitsForTheCutSceneToEndBeforeTheMatchMovesOn) {
    match->midInnings();
    // A running walk-out is what makes the skip wait, so the type is set before the card's state
    // is entered.
    Constants::CURR_CUTSCENE_TYPE = CutsceneType::PLAYERS_ENTRY_CUTSCENE;
    int skips = 0;
    // The subscription would otherwise end with this statement; release() keeps it, so that the
    // tap below is counted.
    ActionGameDecision::OnCutsceneSkipClicked().subscribe([&] { ++skips; }).release();
    enter(machine().initState.get(), SubState::PREGAME_ShowOpeningBatsmanCardUI);
    ASSERT_TRUE(tap("Tap"));
    run(0.1f);
    EXPECT_EQ(skips, 1);
    // The tap has raised the skip once, but the match must stay on this card while the players are
    // still walking out.
    EXPECT_EQ(controller().CurrentSubState(), SubState::PREGAME_ShowOpeningBatsmanCardUI);
    // The walk-out ends: that answers the card.
    Constants::CURR_CUTSCENE_TYPE = CutsceneType::MATCH_START_FINISHED;
    ActionGameDecision::OnStartUpMatchCutsceneEnded().raise(MainCutsceneType::EVENT,
                                                            CutsceneType::MATCH_START_FINISHED);
    run(0.1f);
    EXPECT_EQ(controller().CurrentSubState(), SubState::PREGAME_ShowOpeningBatsmanNonStrikerCardUI);
}

TEST_F(CardDisplayTest, TheDismissedBatsmansPanelSaysHowHeWentOut) {
    match->midInnings();
    // This is a reference into the game's own list, so marking the batsman out changes the record
    // that the panel reads.
    auto& out = g().batsmanContainerList[g().strikerBatsmanIndex];
    out.isout = true;
    // The function returns a reference, so the assignment sets the shared name of the fielder that
    // the panel shows for a catch and a run-out.
    match::FielderScript::CATCH_FIELDERNAME() = "Tom Reyes";
    // Gives the second half of the "47/3" below; the 47 comes from the innings already set up.
    g().TeamWickets = 3;
    // The first title and name are the bowler's only when he hits the wicket himself. A catch puts
    // the fielder first and the bowler second, and a run-out names the fielder alone, so second is
    // true for the catch only.
    struct Case {
        GameEvents event;
        const char *title1, *name1;
        bool second;
    };
    // Kyle Brandt, the ninth of the opponents, bowls.
    const Case cases[] = {
        {GameEvents::OUT_BOWLED, "b.", "Kyle Brandt", false},
        {GameEvents::OUT_CAUGHT, "c.", "Tom Reyes", true},
        {GameEvents::OUT_RUNOUT, "ro.", "Tom Reyes", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title1);
        controller().currBallGameEvent = c.event;
        // A run-out on a ball that is not the last of the over is the striker's here.
        g()._CurrRunOutBatsmanIndex = g().strikerBatsmanIndex;
        hud->_CardShowParent->setActive(true);
        // The same panel is filled again for each case, so the second name shown for the catch has
        // to disappear for the run-out after it.
        display().UpdateBatsmanOutPanel(controller());
        EXPECT_EQ(textIn(panel().txtHeading), "OUT");
        EXPECT_EQ(textIn(panel().txtPlayerName), "Kabir Nair");
        EXPECT_EQ(textIn(panel().txtTotalRuns), "9");
        // A strike rate is runs per hundred balls with one decimal, so 9 runs at 150.0 means 6
        // balls faced.
        EXPECT_EQ(textIn(panel().txtStrikeRate), "150.0");
        EXPECT_EQ(textIn(panel().txtFOW), "47/3");
        EXPECT_TRUE(visible(panel().txtFOWHeading));
        EXPECT_EQ(textIn(panel().fielderTitle_1), c.title1);
        EXPECT_EQ(textIn(panel().fielder_1), c.name1);
        EXPECT_EQ(visible(panel().fielder_2), c.second);
        if (c.second) { EXPECT_EQ(textIn(panel().fielder_2), "Kyle Brandt"); }
    }
}

TEST_F(CardDisplayTest, ACenturyShowsTheFiguresWithoutAFallOfWicketOrFielders) {
    match->midInnings();
    // Row 2 is written through a reference, and the same index is handed to the HUD below, which
    // looks up the figures by it.
    auto& record = g().batsmanContainerList[2];
    record.run = 37;
    record.ball = 20;
    hud->ShowBatsmanCentury(2);
    EXPECT_TRUE(hud->mIsCardPackShown);
    EXPECT_EQ(textIn(panel().txtHeading), "FIFTY");
    // The star marks a batsman who is not out, which is why the panel has no fall of wicket to
    // show.
    EXPECT_EQ(textIn(panel().txtTotalRuns), "37*");
    // 37 runs from 20 balls: 37 / 20 * 100 = 185.0.
    EXPECT_EQ(textIn(panel().txtStrikeRate), "185.0");
    EXPECT_FALSE(visible(panel().txtFOWHeading));
    // The fielder texts are emptied, so names from an earlier dismissal cannot stay on the panel.
    EXPECT_EQ(textIn(panel().fielder_1), "");
    EXPECT_EQ(textIn(panel().fielderTitle_2), "");
}

TEST_F(CardDisplayTest, TheNetsPanelReadsTheSideTheUserPlaysAndTheBallsSpeed) {
    auto& nets = *hud->_NetPracticeHudRef->getComponent<NetPracticeHud>();
    auto setup = std::make_shared<model::NetPracticeDataContainer>();
    setup->_BatsmnaCard = g().userDeckList[0];
    setup->_BowlerCard = g().userDeckList[4];
    // The nets' HUD takes its two cards from the container, so the setup has to be in place before
    // ResetHud runs.
    match->container->_NetPracticeDataContainer = setup;

    Constants::IS_BOWLING_MODE = true;
    // The headings follow the side the user plays: spin input and release when bowling, shot and
    // timing when batting. The results start out empty.
    nets.ResetHud(false);
    EXPECT_EQ(textIn(nets._Text_Feedback_1_Heading), "SPIN INPUT");
    EXPECT_EQ(textIn(nets._Text_Feedback_2_Heading), "RELEASE");
    EXPECT_EQ(textIn(nets._Text_Feedback_1_Result), "");
    EXPECT_EQ(textIn(nets._Text_Feedback_2_Result), "");
    const auto batsmanTier = nets._Image_BatsmanTier->sprite();
    EXPECT_NE(batsmanTier, nets._Image_BowlerTier->sprite()) << "a common and a legendary card";

    // The speed is rounded to at most two decimals and drops trailing zeros: 132.456 gives 132.46,
    // while 130 stays 130.
    EXPECT_EQ(NetPracticeHud::SpeedText(132.456f), "132.46 KMH");
    EXPECT_EQ(NetPracticeHud::SpeedText(130), "130 KMH");
    // From the tutorial only the four texts change.
    nets._Text_Speed->setText("130 KMH");
    // The empty sprite is a marker: had the reset from the tutorial drawn the cards again, a tier
    // image would be back here. The speed text set above serves the same purpose.
    nets._Image_BatsmanTier->setSprite(nullptr);
    Constants::IS_BOWLING_MODE = false;
    nets.ResetHud(true);
    EXPECT_EQ(textIn(nets._Text_Feedback_1_Heading), "SHOT");
    EXPECT_EQ(textIn(nets._Text_Feedback_2_Heading), "TIMING");
    EXPECT_EQ(textIn(nets._Text_Speed), "130 KMH");
    EXPECT_EQ(nets._Image_BatsmanTier->sprite(), nullptr);
    // The panel has two feedback lines, so a call for number 3 must leave the first heading as it
    // was.
    nets.SetFeedBackText(3, "NO", "LINE");
    EXPECT_EQ(textIn(nets._Text_Feedback_1_Heading), "SHOT");
}

} // namespace
