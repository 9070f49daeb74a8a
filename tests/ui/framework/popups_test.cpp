/*
 * Tests the rules shared by popups: numbering, draw order, the back key, input blocking during
 * animations, and closing. Opening a popup raises CURR_POPUP_ID and closing it lowers the count,
 * and the topmost one takes the back key ahead of the screen beneath. Answering and closing are
 * separate steps: a popup reports a number to the handler set with SetResult, and whoever opened
 * it decides whether to close it. The info bubble and the help pages, which have timing of their
 * own, are tested here too.
 */
#include "framework_fixture.h"

#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

using namespace framework_test;
using enum UIScreenState;

TEST(Popups, OnlyTheTopmostAnswersTheBackKeyOnceAndTheOneBeneathAnswersAfterItCloses) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    f.holder->OpenScreen(MAIN_MENU);
    std::vector<std::string> answers;
    ConnectionPopupScript& first = f.popup("First");
    first.SetResult([&](int n) { answers.push_back("first " + std::to_string(n)); });
    ConnectionPopupScript& second = f.popup("Second");
    second.SetResult([&](int n) { answers.push_back("second " + std::to_string(n)); });
    // The canvas order is 20 plus the popup's number, so each new one draws above those already
    // open.
    EXPECT_EQ(first.object().getComponent<mq::Canvas>()->sortOrder(), 21);
    EXPECT_EQ(second.object().getComponent<mq::Canvas>()->sortOrder(), 22);
    EXPECT_EQ(second._UiScreenHolderRef.get(), f.holder);

    f.back();
    EXPECT_EQ(answers, (std::vector<std::string>{"second 2"}));
    EXPECT_EQ(f.screen(MAIN_MENU).backs, 0);

    // The answer alone left the popup open. Only after this close does the back key reach the
    // first one.
    second.ClosePopupAbstarct();
    f.back();
    EXPECT_EQ(answers, (std::vector<std::string>{"second 2", "first 2"}));
    EXPECT_EQ(f.screen(MAIN_MENU).backs, 0);

    // Behind the busy spinner, nobody answers.
    f.holder->ActivateLoadingSpinner();
    EXPECT_FALSE(f.ui.inputEnabled());
    // This key press is dropped, not kept for later: after the spinner goes, one more press adds
    // one answer, giving 3 and not 4.
    f.back();
    EXPECT_EQ(answers.size(), 2u);
    f.holder->DeActivateLoadingSpinner();
    EXPECT_TRUE(f.ui.inputEnabled());
    f.back();
    EXPECT_EQ(answers.size(), 3u);
}

TEST(Popups, WhenOneBeneathTheTopClosesFirstTheTopmostStillAnswersTheBackKeyAndDrawsAbove) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    f.holder->OpenScreen(MAIN_MENU);
    std::vector<std::string> answers;
    auto open = [&](const char* name) -> ConnectionPopupScript& {
        ConnectionPopupScript& p = f.popup(name);
        p.SetResult([&answers, name](int) { answers.push_back(name); });
        return p;
    };
    ConnectionPopupScript& menu = open("menu");
    open("card");
    menu.ClosePopupAbstarct(); // the menu beneath goes while the card stays up
    // The menu's closing brought the count down to 1, so the chart becomes number 2 and draws at
    // 22. The card must then rank below it, although it was itself opened as the second popup.
    ConnectionPopupScript& chart = open("chart");
    EXPECT_EQ(Popup::CURR_POPUP_ID, 2);
    EXPECT_EQ(chart.myPopupId, 2);
    EXPECT_EQ(chart.object().getComponent<mq::Canvas>()->sortOrder(), 22);

    f.back();
    EXPECT_EQ(answers, (std::vector<std::string>{"chart"}));
    chart.ClosePopupAbstarct();
    f.back();
    EXPECT_EQ(answers, (std::vector<std::string>{"chart", "card"}));
}

TEST(Popups, APopupClosedInsideItsOwnHandlerCanStillBeUsedAndIsUncountedOnce) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    ConnectionPopupScript& popup = f.popup();
    // The reference empties itself when the popup is destroyed, so it can be tested after the
    // frame, when the plain reference may no longer be used.
    mq::Ref<ConnectionPopupScript> ref = &popup;
    int answered = -1;
    popup.SetResult([&](int n) {
        popup.ClosePopupAbstarct();
        popup.SetText("used after closing");
        // The second close must do nothing. If it were counted, CURR_POPUP_ID would fall below 0
        // and later popups would get wrong numbers.
        popup.ClosePopupAbstarct();
        answered = n;
    });
    popup.OnButtonClicked(1);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    ASSERT_TRUE(ref); // its object goes at the end of the frame
    f.frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
}

TEST(Popups, APopupThatDiesWithItsSceneIsUncountedOnceAndTheBackKeyLivesOn) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    f.holder->OpenScreen(MAIN_MENU);
    mq::Scene& other = f.world.createScene("Other");
    // The popup is created without a parent, so it lands in the active scene. That has to be the
    // other scene for the unload below to take the popup with it.
    f.world.setActiveScene(other);
    mq::Object& o = f.world.createInactive("Error");
    o.addComponent<mq::Canvas>();
    auto& popup = o.addComponent<ConnectionPopupScript>();
    popup._PopupAnimationType = Popup::PopupAnimationType::SCALE;
    popup._PopUpParent = &o;
    o.setActive(true); // destroyed while it scales in
    EXPECT_FALSE(f.ui.inputEnabled());
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1);

    // No close call is made here. Destruction in the middle of the animation must itself lower the
    // count and give input back, or the screen beneath would stay deaf to the back key.
    f.world.unloadScene(other);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    EXPECT_TRUE(f.ui.inputEnabled());
    f.back();
    EXPECT_EQ(f.screen(MAIN_MENU).backs, 1);
}

TEST(Popups, AScalePopupScalesInOnRealTimeAndOnlyTheLastScalesOut) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    // With game time stopped, the scaling can finish only if it runs on real time, as popups must
    // when they open over a paused game.
    f.world.clock().setTimeScale(0);
    auto scaled = [&](const char* name) -> ConnectionPopupScript& {
        mq::Object& o = f.world.createInactive(name, f.canvas);
        o.addComponent<mq::Canvas>();
        mq::Object& panel = f.world.create("Panel", &o);
        // The animation type is left at its default, which scales; the fixture's popup() helper
        // would set DIRECT instead.
        auto& p = o.addComponent<ConnectionPopupScript>();
        p._PopUpParent = &panel;
        o.setActive(true);
        return p;
    };
    ConnectionPopupScript& first = scaled("First");
    f.run(0.2f);
    EXPECT_EQ(first._PopUpParent->localScale(), mq::Vec3(1));
    EXPECT_TRUE(f.ui.inputEnabled());

    ConnectionPopupScript& second = scaled("Second");
    f.run(0.2f);
    second.ClosePopupAbstarct(); // two are open: at once
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1);
    first.ClosePopupAbstarct();
    // The last popup stays counted while it scales out, and the count drops to 0 only when that
    // animation ends.
    EXPECT_EQ(Popup::CURR_POPUP_ID, 1);
    f.run(0.2f);
    EXPECT_EQ(Popup::CURR_POPUP_ID, 0);
    EXPECT_TRUE(f.ui.inputEnabled());
}

TEST(Popups, TheInfoBubbleTogglesPerControlAndHidesAtATouchOrAfterItsTime) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    mq::Object& bubbleObject = f.world.create("Bubble", f.canvas);
    auto& bubble = bubbleObject.addComponent<GenericInfoPopup>();
    f.holder->m_genericInfoPopup = &bubble;
    bubble.Hide();

    f.holder->showGenericPopup("Coins buy packs", 7);
    EXPECT_TRUE(bubbleObject.activeSelf());
    f.run(2);
    // A second call with the same id works as a toggle. It hides the bubble and forgets the id,
    // but the 2 seconds already used stay on the timer.
    f.holder->showGenericPopup("Coins buy packs", 7); // the same control again: hidden, time kept
    EXPECT_FALSE(bubbleObject.activeSelf());
    EXPECT_EQ(f.holder->previousID, -1);
    f.holder->showGenericPopup("Coins buy packs", 7);
    // Only the rest of the time is left, plus a tenth of a second as margin. A timer that had
    // started afresh would still be showing the bubble here.
    f.run(GenericInfoPopup::kDefaultSeconds - 2 + 0.1f);
    EXPECT_FALSE(bubbleObject.activeSelf());
    EXPECT_EQ(f.holder->previousID, -1);

    f.holder->showGenericPopup("Cash", 8);
    mq::WindowEvent touch;
    touch.kind = mq::WindowEvent::Kind::PointerDown;
    mq::InputQueue::shared().push(touch);
    f.frame();
    EXPECT_FALSE(bubbleObject.activeSelf());
    EXPECT_EQ(bubble.Timer, 0);
    // Unlike the toggle and the timeout, which set the id back to -1, a touch clears the timer but
    // leaves the id remembered.
    EXPECT_EQ(f.holder->previousID, 8);
}

TEST(Popups, EachSharedPopupAnswersTheBackKeyWithItsRefusingAnswer) {
    struct Case {
        const char* name;
        // Each case holds a function and not a popup, because a popup can be made only once its
        // own fixture and canvas exist.
        std::function<Popup&(FrameworkFixture&)> make;
        int answer; // -1: no answer
    };
    std::vector<Case> cases = {
        {"connection", [](FrameworkFixture& f) -> Popup& { return f.popup<ConnectionPopupScript>(); }, 2},
        {"quit", [](FrameworkFixture& f) -> Popup& { return f.popup<quitPopUp>(); }, 0},
        {"quit inverted",
         [](FrameworkFixture& f) -> Popup& {
             auto& p = f.popup<quitPopUp>();
             p.UpdateTextWithButonSprite("QUIT", "Leave?", "YES", "NO", nullptr, nullptr, true);
             return p;
         },
         1},
        {"generic", [](FrameworkFixture& f) -> Popup& { return f.popup<GenericPopup>(); }, 0},
        {"notice", [](FrameworkFixture& f) -> Popup& { return f.popup<TournamentSlotPopup>(); }, 0},
        {"requirement, every button hidden",
         [](FrameworkFixture& f) -> Popup& {
             auto& p = f.popup<PopupWagerRequirement>();
             p.EnableButton(1, "OK", false, true);
             p.EnableButton(2, "SHOP", false, false);
             p.EnableAdButton(false);
             return p;
         },
         0},
        {"force update", [](FrameworkFixture& f) -> Popup& { return f.popup<PopupForceUpdate>(); }, -1},
        {"maintenance", [](FrameworkFixture& f) -> Popup& { return f.popup<PopupMaintenanceMode>(); }, -1},
    };
    for (const Case& c : cases) {
        FrameworkFixture f;
        f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
        int answered = -1;
        c.make(f).SetResult([&](int n) { answered = n; });
        f.back();
        EXPECT_EQ(answered, c.answer) << c.name;
        EXPECT_EQ(Popup::CURR_POPUP_ID, 1) << c.name; // the opener decides whether it closes
    }
}

TEST(Popups, TheHelpPopupTurnsAPageATapAfterEachHasShownAndAnswersOnTheLast) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    auto& help = f.popup<PopupHelp2019>();
    mq::Object& tap = f.world.create("Tap", &help.object());
    help._TapParentObject = &tap;
    help._HelpSpriteList.resize(3);
    help._ConrtolHeading = {"BAT"}; // fewer headings than pictures
    mq::Object& caption = f.world.create("Caption", &help.object());
    help._PictureCaption = &caption.addComponent<mq::Text>();
    // A "-" stands for a picture without a caption, as does a list that ends early: the first and
    // third of the three pictures have none.
    help._PictureCaptions = {"-", "run_button"};
    int answered = -1;
    help.SetResult([&](int n) { answered = n; });
    f.frame();
    EXPECT_FALSE(tap.activeSelf());
    EXPECT_FALSE(caption.activeSelf());
    f.run(PopupHelp2019::kPageSeconds + 0.1f);
    EXPECT_TRUE(tap.activeSelf());
    help.CbOnTapButtonClicked();
    EXPECT_TRUE(caption.activeSelf()); // the second picture's button is labelled in the player's language
    // The caption is stored as its key with an "@" in front, which is what lets it follow the
    // language.
    EXPECT_EQ(help._PictureCaption->source(), "@run_button");
    help.CbOnTapButtonClicked();
    EXPECT_FALSE(caption.activeSelf()); // and the third, with no entry, has none
    EXPECT_EQ(help.mHelpCounter, 2);
    EXPECT_EQ(answered, -1);
    // The counter stands at 2, the last of the three pages, so this tap has no page to turn to and
    // answers 0 instead.
    help.CbOnTapButtonClicked();
    EXPECT_EQ(answered, 0);
}
