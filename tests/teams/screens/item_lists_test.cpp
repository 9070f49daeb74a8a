// The customisation lists and their cards as the screen authors them: an owned bat that was
// locked by default shows before the first locked bat while the list keeps catalogue order;
// a tap on a locked item marks it and chooses nothing; the cards' shared close of their
// buy panels happens once per tap; and a purchase report unlocks only its own card.
#include "foundation/container.h"
#include "platform/animation/animation_system.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "teams/screens/customisation_screen.h"
#include "teams/screens/item_card.h"
#include "teams/screens/item_selection.h"
#include "teams/screens/teams_module.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1 / 60.f;
constexpr int kStandard = 0, kPremium = 1;

// world is declared first because the ui, tween and animation systems are built with it; members
// are destroyed in reverse, so it also outlives them. A test prepares the user, calls list() to
// build one list with its cards, then drives it with taps, events and frames.
struct ItemLists : ::testing::Test {
    mq::World world;
    mq::UiSystem ui{world};
    mq::Tweens tweens{world};
    mq::AnimationSystem animation{world};
    mq::Object* canvas = nullptr;
    UiScreenHolder* holder = nullptr;
    model::Container* container = nullptr;

    // The process-wide state is cleared before the modules are registered and the content is
    // loaded, so nothing carries over from an earlier test. All of this must be in place before
    // list() instantiates a template. The user starts with default values, and the lists reach it
    // through the holder's mContainer.
    ItemLists() {
        mq::resetProcessState();
        mq::registerSceneModule();
        mq::registerUiModule();
        registerFrameworkModule();
        registerTeamsModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        canvas = &world.create("Canvas");
        canvas->addComponent<mq::Canvas>();
        mq::Object& data = world.create("Data");
        container = &data.addComponent<model::Container>();
        container->user = std::make_shared<model::User>();
        mq::Object& h = world.createInactive("Holder", canvas);
        holder = &h.addComponent<UiScreenHolder>();
        holder->mContainer = mq::Ref<model::Container>(container);
    }
    ~ItemLists() override { mq::resetProcessState(); }

    // kind must name the same component as L, since the search result is dereferenced at once. The
    // holder is set before the first frame, and the cards can be read once that frame has run.
    // Ownership that the cards should show therefore has to be in the user before this call.
    template <class L>
    L& list(const char* kind) {
        mq::Object& body = mq::Template::get("customisation/item_body").instantiate(canvas, {{"list", kind}});
        L& l = *body.getComponentInChildren<L>(true);
        l._UiScreeenHolder = mq::Ref<UiScreenHolder>(holder);
        frame();
        return l;
    }
    void frame() { world.frame(kFrame, false); }
    // Runs whole frames until the time is reached, so it can overshoot: 0.04 s takes 3 frames,
    // which is 0.05 s.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) frame();
    }
};

} // namespace

TEST_F(ItemLists, AnOwnedDefaultLockedBatShowsBeforeTheFirstLockedOneAndTheListKeepsItsOrder) {
    // Standard bats 0-2 are free, 3 and 4 locked by default; the user owns 4.
    container->user->boughtbatpattern = std::vector<model::CustomAppearancePattern>{{kStandard, 4}};
    auto& bats = list<CustomBatSelection>("CustomBatSelection");
    std::vector<int> listed, shown;
    for (auto& card : bats.StandardList) listed.push_back(card->value_index);
    // The panel's children give the order on screen, which may differ from the order of
    // StandardList read above.
    for (auto* child : bats.ContentPanelparent[kStandard]->children())
        shown.push_back(child->getComponent<CustomInfoPanel>()->value_index);
    EXPECT_EQ(listed, (std::vector<int>{0, 1, 2, 3, 4}));
    // Bat 4 is owned, so its card goes ahead of bat 3, the first locked one. Only the children are
    // rearranged: StandardList[4] is still bat 4, which the two checks below depend on.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_FALSE(bats.StandardList[4]->isLocked);
    EXPECT_TRUE(bats.StandardList[3]->isLocked);
}

TEST_F(ItemLists, ATapOnALockedItemMarksItButChoosesNothing) {
    auto& balls = list<CustomBallSelection>("CustomBallSelection");
    std::vector<std::pair<int, int>> chosen;
    auto noted = balls.OnSelect.subscribe([&](int index, int itemClass) { chosen.push_back({index, itemClass}); });
    balls.setClassBody(kPremium);
    balls.CbOnClicked(0, kPremium);
    EXPECT_TRUE(chosen.empty()) << "the premium ball is locked";
    EXPECT_TRUE(balls.PremiumList[0]->selectedImg->activeSelf());
    EXPECT_EQ(container->user->ball_pattern_type, kStandard);
    balls.CbOnClicked(1, kStandard);
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{1, kStandard}}));
    EXPECT_TRUE(balls.StandardList[1]->selectedImg->activeSelf());
    EXPECT_FALSE(balls.StandardList[0]->selectedImg->activeSelf()) << "one mark in the class tapped";
}

TEST_F(ItemLists, TheBallListsOwnNamesLeadToItsCardsCataloguesAndNames) {
    auto& balls = list<CustomBallSelection>("CustomBallSelection");
    // Addresses are compared, so these accessors must return the very lists and the shared
    // catalogue's own parts, not copies.
    EXPECT_EQ(&balls.StandardballInfoPanelList(), &balls.StandardList);
    EXPECT_EQ(&balls.PremiumballInfoPanelList(), &balls.PremiumList);
    EXPECT_EQ(&balls.getPremiumContainer(), &customisationCatalogue().balls.premium);
    EXPECT_EQ(&balls.getStandardContainer(), &customisationCatalogue().balls.standard);
    model::CustomAppearancePattern pattern;
    // Only the class is varied; a class that is neither standard nor premium, here 2, gives an
    // empty name. The first element spells out std::pair so that the braced ones can take its
    // type.
    for (auto [itemClass, name] :
         {std::pair{kPremium, "PremiumBallContainer"}, {kStandard, "StandardBallContainer"}, {2, ""}}) {
        pattern.type = itemClass;
        EXPECT_EQ(balls.getBallName(pattern), name) << "class " << itemClass;
    }
    std::vector<std::pair<int, int>> chosen;
    auto noted = balls.OnBallSelect().subscribe([&](int index, int itemClass) {
        chosen.push_back({index, itemClass});
    });
    balls.CbOnClicked(1, kStandard);
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{1, kStandard}}));
}

TEST_F(ItemLists, ATapClosesTheBuyPanelsOnceAndAPurchaseReportUnlocksOnlyItsCard) {
    auto& bats = list<CustomBatSelection>("CustomBatSelection");
    bats.setClassBody(kPremium);
    run(0.1f);
    int closes = 0;
    auto counted = CustomInfoPanel::OnUnlockClicked().subscribe([&](CustomInfoPanel*) { ++closes; });
    // The flag is static, so the cards share it. It is cleared here so that the first tap counts:
    // that tap raises the close, and the second is held back because no panel has gone up in
    // between.
    CustomInfoPanel::ISANIMATIONPLAYING = false;
    bats.CbOnClicked(1, kPremium);
    bats.CbOnClicked(2, kPremium);
    EXPECT_EQ(closes, 1) << "a second tap before any panel went up closes nothing";

    CustomInfoPanel& bought = *bats.PremiumList[0];
    CustomInfoPanel& other = *bats.PremiumList[1];
    bought.onUnlockButtonClicked();
    // The slide lasts kPanelSeconds; the extra 0.1 s leaves room for it to finish across whole
    // frames.
    run(CustomInfoPanel::kPanelSeconds + 0.1f);
    EXPECT_TRUE(bought.isbuyPanelOpen);
    EXPECT_FALSE(CustomInfoPanel::ISANIMATIONPLAYING) << "cleared once a panel is up";
    EXPECT_FALSE(bought.unlockButton->activeSelf());

    // A report carries class, then index. Index 0 fits this card but the class does not, so a card
    // has to compare both before it unlocks.
    UIScreenCharacterCustomization::onBuyUpdateEvent().raise(kStandard, 0);
    EXPECT_TRUE(bought.isLocked) << "another class";
    UIScreenCharacterCustomization::onBuyUpdateEvent().raise(kPremium, 0);
    run(CustomInfoPanel::kPanelSeconds + 0.1f);
    EXPECT_FALSE(bought.isLocked);
    EXPECT_FALSE(bought.isbuyPanelOpen) << "its panel slid down";
    // Earlier the button was hidden while the buy panel was open. Now the panel is down, and the
    // button stays hidden because the card is unlocked, while the card beside it still offers its
    // own.
    EXPECT_FALSE(bought.unlockButton->activeSelf()) << "and it stays unlocked";
    EXPECT_TRUE(other.isLocked);
    EXPECT_TRUE(other.unlockButton->activeSelf());
}
