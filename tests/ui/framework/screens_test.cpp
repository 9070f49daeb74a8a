/*
 * Checks how a holder registers, initialises, opens and switches screens, and what the back key
 * and the menu bar do along the way. The fixture builds a scene from pairs of screen and animation
 * type, and its screens write their steps into a shared trace that the tests clear just before the
 * part they care about. Current and previous screen are static, so a test can read them, or even
 * set them, without going through the holder. DIRECT screens switch within the call; the other
 * types need frames to pass.
 */
#include "framework_fixture.h"

#include "ui/framework/menu_bar.h"

#include <gtest/gtest.h>

using namespace framework_test;
using Type = UIScreen::AnimationType;
using enum UIScreenState;

TEST(Screens, TheHolderRegistersItsDirectChildrenAndInitialisesEachOnceBeforeTheFirstOpens) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, Type::DIRECT}, {SHOP, Type::DIRECT}});
    // A screen deeper down is not registered.
    mq::Object& deep = f.world.create("Deep", &f.screen(SHOP).object());
    deep.addComponent<NotingScreen>()._ScreeName = PLAY;
    // Registering after the deep screen exists shows that its depth, not the moment it was added,
    // keeps PLAY out.
    f.holder->LoadSceneScreen();
    EXPECT_EQ(f.holder->screen(PLAY), nullptr);
    EXPECT_NE(f.holder->screen(NONE), f.holder->screen(SHOP));

    trace.clear();
    f.holder->OpenScreen(SHOP);
    // Both screens are initialised before the first one opens, so MAIN_MENU is in the trace
    // although it stays closed.
    EXPECT_EQ(trace, (std::vector<std::string>{"init MAIN_MENU", "init SHOP", "open SHOP", "EnterStart", "EnterEnd"}));
    EXPECT_FALSE(f.screen(MAIN_MENU).object().activeSelf());
    EXPECT_TRUE(f.screen(SHOP).object().activeSelf());
    EXPECT_EQ(UIScreen::currentScreen, SHOP);
}

// A GENERIC screen has no end in code: its shipped clips must report all four steps.
TEST(Screens, ASwitchRunsTheExitTransitionThenClosesAndOpensWithAllFourEvents) {
    struct Case {
        Type type;
        float wait; // seconds until the switch has finished
    };
    // A FADE switch takes one fade out and one fade in, hence twice kFadeSeconds with a tenth of a
    // second to spare.
    for (Case c :
         {Case{Type::DIRECT, 0}, Case{Type::FADE, 2 * UIScreen::kFadeSeconds + 0.1f}, Case{Type::GENERIC, 1.5f}}) {
        FrameworkFixture f;
        f.scene({{MAIN_MENU, c.type}, {SHOP, c.type}});
        f.holder->OpenScreen(MAIN_MENU);
        // The first opening has an enter transition of its own, which must be over before the
        // trace is cleared, or its events would mix with those of the switch.
        f.run(UIScreen::kFadeSeconds + 0.1f);
        ASSERT_TRUE(f.ui.inputEnabled());
        trace.clear();

        // A DIRECT switch is complete when this call returns, so input is already on again in the
        // check below and its wait can be 0.
        f.screen(MAIN_MENU).ChangeScreenWitoutLoading(SHOP);
        // Input is off from the start of the exit (a GENERIC clip starts a moment later)
        // until the end of the enter transition.
        EXPECT_EQ(f.ui.inputEnabled(), c.type != Type::FADE) << mq::enumName(c.type);
        f.run(c.wait);
        EXPECT_EQ(trace, (std::vector<std::string>{"ExitStart", "ExitEnd", "close MAIN_MENU", "open SHOP", "EnterStart",
                                                   "EnterEnd"}))
            << mq::enumName(c.type);
        EXPECT_EQ(UIScreen::previousScreen, MAIN_MENU);
        EXPECT_EQ(UIScreen::currentScreen, SHOP);
        EXPECT_FALSE(f.screen(MAIN_MENU).object().activeSelf());
        EXPECT_TRUE(f.ui.inputEnabled()) << mq::enumName(c.type);
        EXPECT_FALSE(f.screen(SHOP).IsTransistAnimationPlaying());
    }
}

TEST(Screens, TheBackKeyReachesTheScreenOnlyWithNoPopupNoTransitionAndTheGateOpen) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, Type::DIRECT}, {MATCHMAKING, Type::DIRECT}});
    f.holder->OpenScreen(MAIN_MENU);
    NotingScreen& menu = f.screen(MAIN_MENU);
    f.back();
    EXPECT_EQ(menu.backs, 1);

    // A Ref is held because the popup may be destroyed when it closes; the check below accepts
    // either an emptied Ref or a closed popup.
    mq::Ref<ConnectionPopupScript> popup(&f.popup());
    f.back(); // the popup has it, and without a Result closes itself
    EXPECT_EQ(menu.backs, 1);
    f.frame();
    EXPECT_TRUE(!popup || !popup->isOpen()) << "closed, and gone once its frame ended";
    f.back();
    EXPECT_EQ(menu.backs, 2);

    // The loading spinner closes the gate for the back key until it is taken away again.
    f.holder->ActivateLoadingSpinner();
    f.back();
    EXPECT_EQ(menu.backs, 2);
    f.holder->DeActivateLoadingSpinner();

    // The transition event is called directly, which leaves the screen in mid-transition without a
    // clip running; the matching end event below lifts that state.
    menu.OnExitAnimationStarted(); // mid-transition
    f.back();
    EXPECT_EQ(menu.backs, 2);
    menu.OnEnterAnimationEnded();

    // Only the static is changed, so the menu's object is still the open one, yet it must not hear
    // a key while another screen is current.
    UIScreen::currentScreen = MATCHMAKING;
    f.back();
    EXPECT_EQ(menu.backs, 2);
}

TEST(Screens, ASwitchIntoAnotherSceneStoresWhereItLeadsBeforeAnyTransitionRuns) {
    FrameworkFixture f;
    f.scene({{SERVER_LOADING, Type::FADE}});
    f.holder->OpenScreen(SERVER_LOADING);
    // No frame runs after this call, so what is checked was stored by the call itself. The exit
    // leads to SCENE_LOADING, and the screen really wanted waits in afterLoadingScreen until the
    // other scene is there.
    f.screen(SERVER_LOADING).ChangeScreenWithLoading(MAIN_MENU, SceneName::Menu);
    EXPECT_EQ(UIScreen::afterLoadingScreen, MAIN_MENU);
    EXPECT_EQ(f.screen(SERVER_LOADING).mTempNextScreenHolder, SCENE_LOADING);
    EXPECT_TRUE(MenuArrival::POST_SPECIAL_AD_COUNT);
    EXPECT_TRUE(MenuArrival::_SHOW_DIWALI_POPUP);
}

TEST(Screens, ASwitchToAScreenTheSceneLacksLeavesThePlayerOnTheOpenScreen) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, Type::DIRECT}});
    f.holder->OpenScreen(MAIN_MENU);
    f.screen(MAIN_MENU).ChangeScreenWitoutLoading(SHOP);
    EXPECT_EQ(UIScreen::currentScreen, MAIN_MENU);
    EXPECT_TRUE(f.screen(MAIN_MENU).object().activeSelf());
    // Input must stay on, since no enter transition will follow to switch it back on.
    EXPECT_TRUE(f.ui.inputEnabled());
}

namespace {
struct TestMenuBar : MenuBar {
    int innerTabUpdates = 0;
    void updateInnerTab() override { ++innerTabUpdates; }
    void onTabClick(int) override {}
};
} // namespace

TEST(Screens, OpeningAScreenSetsTheMenuBarForTabAndOtherScreens) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, Type::DIRECT},
             {MANAGE_CARD, Type::DIRECT},
             {SHOP, Type::DIRECT},
             {MATCH_HISTORY, Type::DIRECT},
             {LEADERBOARD_GRIDVIEWLIST_LEAGUE, Type::DIRECT}});
    mq::Object& barObject = f.world.create("MenuBar");
    auto& bar = barObject.addComponent<TestMenuBar>();
    bar.MainTabGameObject = &f.world.create("MainTabs", &barObject);
    bar.InnerTabGameObject = &f.world.create("InnerTab", &barObject);
    bar.NewsPanel = &f.world.create("News", &barObject);
    f.holder->MenuHUD = &bar;
    f.screen(MATCH_HISTORY)._MyScreenName = "MATCH HISTORY";
    f.holder->OpenScreen(MAIN_MENU);

    struct Case {
        UIScreenState screen;
        bool mainTabs, innerTab, news;
    };
    // Each case switches from the screen of the one before, so parts must also be hidden again:
    // MANAGE_CARD removes the news that SHOP showed, and MATCH_HISTORY trades the main tabs for
    // the inner tab.
    for (Case c :
         {Case{SHOP, true, false, true}, Case{MANAGE_CARD, true, false, false}, Case{MATCH_HISTORY, false, true, false},
          Case{LEADERBOARD_GRIDVIEWLIST_LEAGUE, false, false, false}}) {
        f.screen(UIScreen::currentScreen).ChangeScreenWitoutLoading(c.screen);
        EXPECT_EQ(bar.MainTabGameObject->activeSelf(), c.mainTabs) << mq::enumName(c.screen);
        EXPECT_EQ(bar.InnerTabGameObject->activeSelf(), c.innerTab) << mq::enumName(c.screen);
        EXPECT_EQ(bar.NewsPanel->activeSelf(), c.news) << mq::enumName(c.screen);
        if (c.screen == MATCH_HISTORY) { EXPECT_EQ(bar.currentUIName, "MATCH HISTORY"); }
    }
    // Five screens have been opened, the first included, but only two of those openings may update
    // the inner tab.
    EXPECT_EQ(bar.innerTabUpdates, 2);
}
