// The guided tour of the menus on a small screen of its own: three sections of 3, 7 and 3 steps
// that use all four kinds. It runs from (0,0) to (2,2) and ends; lifted objects go back to their
// place; a step's button answers once; the drag hint is replaced, never doubled; and the shipped
// tour has no steps and waits inactive.
#include "economy/screens/store_screen.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/layout_document.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/framework_module.h"
#include "ui/menus/menu_tutorial.h"
#include "ui/menus/menus_module.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// One simulated frame in seconds, at sixty frames a second.
constexpr float kFrame = 1 / 60.f;

/// What the card and shop screens do for their steps: fill a dynamic step from the live screen.
class TourHooks : public mq::Component {
public:
    // Both references are filled from the attributes `tour` and `card` on the fixture's root
    // object.
    mq::Ref<MenuFTUE> tour;
    mq::Ref<mq::Object> card;
    int cardSteps = 0;

    void describe(mq::Fields& f) override {
        MQ_FIELDS(f, tour, card);
        // The names registered here are what the layout writes: fields as attributes, operations
        // as calls in a step's _SlotEvent, such as "liftCard()". Renaming one means changing the
        // layout text too.
        f.operation("liftCard", [this] {
            // The hook writes into whichever step is current, so it does nothing when there is no
            // tour or no step yet.
            MenuFtueSlotScript* step = tour ? tour->_CurrMenuFtueSlotScript.get() : nullptr;
            if (!step) return;
            step->_HLObjectList = {card};
            step->_ClickButton = card->getComponent<mq::Button>();
        });
        // The store's hooks name their object through the store's event instead.
        f.operation("storeLiftsCard", [this] {
            UiScreenShopMenu::OnFtueDynamicObject().raise(card, mq::Ref<mq::Button>(card->getComponent<mq::Button>()));
        });
        // Two steps of the fixture call this, 1.1 and 1.4, so a full run must leave the count at
        // 2.
        f.operation("cardStep", [this] { ++cardSteps; });
    }
};

// Section 0: tap, button, tap without a bubble. Section 1: a dynamic button named by the store's
// event, a card selection, a button, a tap, a card drag, a button, a tap. Section 2: a dynamic tap,
// a button, a tap.
constexpr const char* kFixture = R"xml(
<object name="Fixture" component="RectTransform TourHooks" anchors="stretch" tour="Tour" card="Cards/Card">
  <row name="Bar" anchors="bottom" size="960 120" gap="24">
    <button name="Home" style="secondary" text="HOME" size="300 96"/>
    <button name="Play" style="secondary" text="PLAY" size="300 96"/>
    <button name="Store" style="secondary" text="STORE" size="300 96"/>
  </row>
  <object name="Cards" component="RectTransform" anchors="center" size="600 400">
    <button name="Card" style="secondary" text="CARD" size="200 300"/>
  </object>
  <use template="menus/menu_tutorial" name="Tour" _MaxActionContainer="3, 7, 3"
       _FtueSlotContainerList="0.0 Tour/Steps/Hello, 0.1 Tour/Steps/PressPlay, 0.2 Tour/Steps/Quiet,
         1.0 Tour/Steps/PressCard, 1.1 Tour/Steps/SelectCard, 1.2 Tour/Steps/PressStore, 1.3 Tour/Steps/Look,
         1.4 Tour/Steps/DragCard, 1.5 Tour/Steps/PressHome, 1.6 Tour/Steps/Well,
         2.0 Tour/Steps/CardAgain, 2.1 Tour/Steps/PressPlayAgain, 2.2 Tour/Steps/Bye">
    <object name="Hello" component="RectTransform MenuFtueSlotScript" _FTUEActionType="TapToContinue"
            _DispalyText="Hello" _HLObjectList="Bar" offset="0 200"/>
    <object name="PressPlay" component="RectTransform MenuFtueSlotScript" _FTUEActionType="ButtonClick"
            _DispalyText="Press play" _HLObjectList="Bar/Play" _ClickButton="Bar/Play" offset="0 100" size="700 150"/>
    <object name="Quiet" component="RectTransform MenuFtueSlotScript" _FTUEActionType="TapToContinue"
            _Displaytext="false" _HLObjectList="Bar/Store"/>
    <object name="PressCard" component="RectTransform MenuFtueSlotScript" _FTUEActionType="ButtonClick"
            _DynamicObject="true" _SlotEvent="storeLiftsCard()" _DispalyText="Your card"/>
    <object name="SelectCard" component="RectTransform MenuFtueSlotScript" _FTUEActionType="CardSelection"
            _SlotEvent="cardStep()" _DispalyText="Pick a card"/>
    <object name="PressStore" component="RectTransform MenuFtueSlotScript" _FTUEActionType="ButtonClick"
            _HLObjectList="Bar/Store" _ClickButton="Bar/Store" _DispalyText="The store"/>
    <object name="Look" component="RectTransform MenuFtueSlotScript" _FTUEActionType="TapToContinue"
            _DispalyText="Look"/>
    <object name="DragCard" component="RectTransform MenuFtueSlotScript" _FTUEActionType="CardDrag"
            _SlotEvent="cardStep()" _DispalyText="Drag it"/>
    <object name="PressHome" component="RectTransform MenuFtueSlotScript" _FTUEActionType="ButtonClick"
            _HLObjectList="Bar/Home, Bar/Play" _ClickButton="Bar/Home" _DispalyText="Home"/>
    <object name="Well" component="RectTransform MenuFtueSlotScript" _FTUEActionType="TapToContinue"
            _DispalyText="Well done"/>
    <object name="CardAgain" component="RectTransform MenuFtueSlotScript" _FTUEActionType="TapToContinue"
            _DynamicObject="true" _SlotEvent="liftCard()" _DispalyText="Your card again"/>
    <object name="PressPlayAgain" component="RectTransform MenuFtueSlotScript" _FTUEActionType="ButtonClick"
            _HLObjectList="Bar/Play" _ClickButton="Bar/Play" _DispalyText="Play"/>
    <object name="Bye" component="RectTransform MenuFtueSlotScript" _FTUEActionType="TapToContinue"
            _DispalyText="Bye"/>
  </use>
</object>
)xml";

struct Tour : ::testing::Test {
    // The UI system and the tweens are built on the world, so it is declared first and destroyed
    // last.
    mq::World world;
    mq::UiSystem ui{world};
    mq::Tweens tweens{world};
    mq::Object* canvas = nullptr;
    mq::Object* fixture = nullptr;
    MenuFTUE* tour = nullptr;
    TourHooks* hooks = nullptr;
    /// The fixture's objects by name, wherever the tour has moved them.
    std::map<std::string, mq::Object*> named;

    Tour() {
        // The reset comes before the registrations, and these come before any layout is built,
        // because a layout names its components as text and those names must be known by then.
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::registerUiModule();
        registerFrameworkModule();
        registerMenusModule();
        mq::ComponentRegistry::shared().add<TourHooks>("TourHooks");
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        canvas = &world.create("Canvas");
        canvas->addComponent<mq::Canvas>();
        // The scene's sound service, through which the tour switches the input.
        mq::Object& audio = world.createInactive("Audio");
        audio.addComponent<AudioHandler>();
        audio.setActive(true);
    }
    ~Tour() override { mq::resetProcessState(); }

    void build() {
        // The layout is parsed on the first call only. Later tests build fresh objects from the
        // same parsed document.
        static const mq::Template layout(std::make_shared<mq::detail::LayoutDocument>(
            mq::detail::parseLayout(kFixture, "tour_fixture.xml", "tour_fixture", false)));
        fixture = &layout.instantiate(canvas);
        hooks = fixture->getComponent<TourHooks>();
        // The objects are looked up before the tour is activated. Once a step lifts "Bar/Play" to
        // another parent, that path no longer leads to it, but the pointer stays good because the
        // object is moved and not rebuilt.
        for (const char* path : {"Bar", "Bar/Home", "Bar/Play", "Bar/Store", "Cards", "Cards/Card"})
            named[path] = fixture->find(path);
        mq::Object* t = fixture->find("Tour");
        t->setActive(true);
        tour = t->getComponent<MenuFTUE>();
        ASSERT_TRUE(tour);
    }
    void run(float seconds) {
        // The time is rounded up to whole frames: 0.04 seconds takes three of them.
        for (float t = 0; t < seconds; t += kFrame) world.frame(kFrame, false);
    }
    // The pair is section first, then step within the section, both counted from 0.
    std::pair<int, int> at() const { return {tour->mSetionCounter, tour->mActionCounter}; }
    mq::Object& bar(const char* name) { return *named.at(std::string("Bar/") + name); }
    mq::Object& the(const char* path) { return *named.at(path); }
    mq::Button& button(const char* name) { return *bar(name).getComponent<mq::Button>(); }
    // A missing part counts as not shown, and so does an active part under an inactive parent.
    bool shows(const mq::Ref<mq::Object>& part) const { return part && part->activeInHierarchy(); }
    // Only the object that was itself lifted counts. While the whole bar is lifted, its buttons
    // still have the bar as their parent.
    bool lifted(mq::Object& o) const { return o.parent() == tour->_FakeParentTransForm.get(); }
    /// Ends the step as its player or its screen would.
    void finishStep() {
        // Tap and button steps end through a real click, so their handlers are tested too. The
        // card kinds have no button of their own in this fixture, so the counter is moved
        // directly, as their screen would do.
        switch (tour->_CurrMenuFtueSlotScript->_FTUEActionType) {
        case FTUEActionType::TapToContinue:
            tour->_TapButton->click();
            break;
        case FTUEActionType::ButtonClick:
            tour->_CurrMenuFtueSlotScript->_ClickButton->click();
            break;
        case FTUEActionType::CardDrag:
        case FTUEActionType::CardSelection:
            tour->UpdateActionCounter();
            break;
        }
        // This leaves time for the change of step, so the caller finds the next step ready to be
        // answered.
        run(0.8f);
    }
};

} // namespace

TEST_F(Tour, RunsEveryStepFromTheFirstSectionToTheThirdAndEnds) {
    build();
    // The welcome panel is shown by hand, and its continue handler below is what starts the first
    // step.
    tour->_CongrationParent->setActive(true);
    run(0.1f);
    EXPECT_FALSE(tour->_CurrMenuFtueSlotScript) << "the welcome panel comes before the first step";
    tour->CbOnCongratualTionContinueClicked();
    run(0.6f);

    std::vector<std::pair<int, int>> seen;
    // The tour has 13 steps, so a limit of 20 is enough for a full run and still ends the loop if
    // the tour gets stuck.
    for (int guard = 0; guard < 20 && tour->object().activeSelf(); ++guard) {
        ASSERT_TRUE(tour->_CurrMenuFtueSlotScript)
            << "a step at " << tour->mSetionCounter << "." << tour->mActionCounter;
        // The position is noted before finishStep(), which moves the counters on.
        seen.push_back(at());
        EXPECT_TRUE(ui.inputEnabled()) << "the step is ready and the player can answer it";
        finishStep();
    }
    // This builds the 13 pairs from (0,0) to (2,2), so a skipped, repeated or misplaced step shows
    // up in a single comparison.
    std::vector<std::pair<int, int>> expected;
    for (int section = 0; section < 3; ++section)
        for (int action = 0; action < std::vector{3, 7, 3}[section]; ++action) expected.emplace_back(section, action);
    EXPECT_EQ(seen, expected);
    // Finishing (2,2) moves on to a section that does not exist, and that is the end. The counters
    // can still be read because the tour's object is switched off, not destroyed.
    EXPECT_EQ(at(), (std::pair{3, 0}));
    EXPECT_FALSE(tour->object().activeSelf()) << "section 3 ends the tour";
    EXPECT_EQ(hooks->cardSteps, 2) << "each card step calls its screen once";
    for (const char* name : {"Home", "Play", "Store"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(bar(name).parent(), &the("Bar"));
    }
    // The right parent is not enough. A button put back as the last child would have the right
    // parent but change the row, for example to Home, Store, Play after Play had been lifted.
    EXPECT_EQ(bar("Home").siblingIndex(), 0);
    EXPECT_EQ(bar("Play").siblingIndex(), 1);
    EXPECT_EQ(bar("Store").siblingIndex(), 2) << "the row keeps its order";
    EXPECT_EQ(the("Cards/Card").parent(), &the("Cards"));
}

TEST_F(Tour, EachKindShowsItsOwnPartsAndPutsWhatItLiftedBack) {
    build();
    // This starts the first step directly, without the welcome panel.
    tour->OnAction();
    run(0.3f);
    // (0,0): a tap step with a bubble over the lifted bar.
    EXPECT_TRUE(lifted(the("Bar")));
    EXPECT_TRUE(shows(tour->_TapObjectParent));
    EXPECT_EQ(tour->_TapObjectText->source(), "Hello");
    EXPECT_TRUE(tour->_TapButton->object().activeSelf());
    EXPECT_FALSE(shows(tour->_ThumbParent));
    finishStep();

    // (0,1): a button step: the bubble takes the step's rectangle and the thumb points at the button.
    EXPECT_EQ(the("Bar").parent(), fixture) << "the last step's objects went back";
    // Only the Play button is lifted now, not the whole bar as in the step before.
    EXPECT_TRUE(lifted(bar("Play")));
    EXPECT_FALSE(tour->_TapButton->object().activeSelf());
    ASSERT_TRUE(shows(tour->_ButronObjectParent));
    auto* bubble = tour->_ButronObjectParent->getComponent<mq::RectTransform>();
    // The expected numbers are the offset "0 100" and size "700 150" written on the PressPlay step
    // in the layout.
    EXPECT_EQ(bubble->anchoredPosition(), mq::Vec2(0, 100));
    EXPECT_EQ(bubble->sizeDelta(), mq::Vec2(700, 150));
    EXPECT_TRUE(shows(tour->_ThumbParent));
    // Only the horizontal position is compared, which leaves the thumb's height above or below the
    // button free.
    EXPECT_NEAR(tour->_ThumbParent->position().x, bar("Play").position().x, 0.01f);

    // Both clicks come before any frame runs. If the second one counted too, the tour would pass
    // (0,2) and go on to section 1.
    button("Play").click();
    button("Play").click();
    EXPECT_FALSE(ui.inputEnabled()) << "input waits while the step changes";
    run(0.6f);
    EXPECT_EQ(at(), (std::pair{0, 2})) << "two presses are one answer";
    // Play belongs to the finished step, while the current one waits for a tap. A handler left on
    // the button would move the tour on here.
    button("Play").click();
    run(0.6f);
    EXPECT_EQ(at(), (std::pair{0, 2})) << "the handler went with its step";

    // (0,2): a tap step without its text shows only the tap catcher.
    EXPECT_TRUE(lifted(bar("Store")));
    // The step sets _Displaytext to false, so neither of the two bubbles may appear.
    EXPECT_FALSE(shows(tour->_TapObjectParent));
    EXPECT_FALSE(shows(tour->_ButronObjectParent));
    EXPECT_TRUE(tour->_TapButton->object().activeSelf());
    finishStep();

    // (1,0): a dynamic step takes its card from the screen (the store's event) and puts it back itself.
    mq::Object& card = the("Cards/Card");
    // The PressCard step lists no objects in the layout, so the card can only have come through
    // the event raised by storeLiftsCard.
    EXPECT_TRUE(lifted(card));
    EXPECT_EQ(bar("Store").parent(), &the("Bar"));
    card.getComponent<mq::Button>()->click();
    // Only a moment passes, well short of the time a change of step is given elsewhere. The card's
    // return is therefore the work of the step that ended, not of the next one.
    run(0.05f);
    EXPECT_EQ(card.parent(), &the("Cards")) << "its own completion puts the card back";
    run(0.9f);

    // (1,1): a card selection step asks its screen and shows the bubble after its wait.
    EXPECT_EQ(at(), (std::pair{1, 1}));
    // Only the first of the two card steps has been reached, so its screen has been asked once.
    EXPECT_EQ(hooks->cardSteps, 1);
    EXPECT_TRUE(shows(tour->_ButronObjectParent));
    // A card selection uses the same bubble as a button step, not the one for taps.
    EXPECT_EQ(tour->_ButtonObjectText->source(), "Pick a card");
    EXPECT_FALSE(shows(tour->_ThumbParent)) << "a card step has no thumb";
}

TEST_F(Tour, AButtonStepEndedByItsScreenLeavesNoHandlerOnItsButton) {
    build();
    tour->OnAction();
    run(0.3f);
    // This answers the tap step at (0,0), so that the button step for Play is the current one.
    finishStep();
    ASSERT_EQ(at(), (std::pair{0, 1}));
    // The step ends without a press on Play, so its click handler has not been used up by a click
    // and has to be removed by the change of step itself.
    tour->UpdateActionCounter();
    run(0.8f);
    ASSERT_EQ(at(), (std::pair{0, 2}));
    // With the old handler still attached, this click would move the tour from (0,2) to (1,0).
    button("Play").click();
    run(0.8f);
    EXPECT_EQ(at(), (std::pair{0, 2})) << "the ended step's button no longer moves the tour";
}

TEST_F(Tour, ASecondDragHintReplacesTheFirst) {
    build();
    mq::Object& from = the("Cards/Card");
    tour->SetCardDragAniamtion(from, bar("Home"));
    // The id is kept aside because the second call stores a new one in the same field.
    const int first = tour->mTweenID;
    tour->SetCardDragAniamtion(from, bar("Store"));
    EXPECT_FALSE(tweens.running(first));
    EXPECT_TRUE(tweens.running(tour->mTweenID));
    // No step was started in this test, so the hint is the only tween expected. A count of 2 would
    // mean that the first one was still there.
    EXPECT_EQ(tweens.count(), 1);
    run(1.5f);
    EXPECT_TRUE(tweens.running(tour->mTweenID)) << "the hint repeats";
}

TEST_F(Tour, TheShippedTourHasNoStepsAndStaysOff) {
    // The fixture from build() is not used here. The template is instantiated as it is, without
    // the step list that the fixture adds to it.
    auto& shipped = mq::Template::get("menus/menu_tutorial").instantiate(canvas);
    EXPECT_FALSE(shipped.activeSelf());
    // It is switched on only after its inactive state has been checked, to show that an empty tour
    // can also be activated.
    shipped.setActive(true);
    auto* ftue = shipped.getComponent<MenuFTUE>();
    ASSERT_TRUE(ftue);
    EXPECT_TRUE(ftue->_FtueSlotContainerList.empty());
    // With an empty list, the lookup for the current position gives no step.
    EXPECT_FALSE(ftue->GetMenuFtueSlotScript());
}
