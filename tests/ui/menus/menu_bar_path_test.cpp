// The menu bar's path under a screen's title: a tournament's name reads in the language in
// force, and a path longer than its room is drawn smaller from its left end, clear of the
// buttons to its right.

#include "platform/core/object.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/ui_system.h"
#include "ui/menus/menu_bar.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct MenuBarPath : ::testing::Test {
    mq::World world;
    mq::UiSystem ui{world};
    UIMenuHUD* bar = nullptr;
    mq::Object* inner = nullptr;
    mq::Object* path = nullptr;

    void SetUp() override {
        mq::resetProcessState();
        // The strings are loaded after the reset, and no language is chosen here. A test that
        // needs one sets it itself.
        mq::Translations::shared().load(std::filesystem::path(MQ_CONTENT_DIR) / "strings");
        auto& canvas = world.create("Canvas");
        canvas.addComponent<mq::Canvas>();
        auto& barObject = world.create("MenuBar", &canvas);
        barObject.addComponent<mq::RectTransform>().stretch();
        inner = &world.create("Inner", &barObject);
        auto& room = inner->addComponent<mq::RectTransform>();
        // The room is 500 wide, and this is the width that the long path is measured against in
        // the last test.
        room.setSizeDelta({500, 30});
        path = &world.create("Path", inner);
        // The path's rectangle stretches to the room, so its own width says nothing about the
        // captions. What they need comes from the row layout's preferred size.
        path->addComponent<mq::RectTransform>().stretch();
        path->addComponent<mq::RowLayout>().setGap(20);
        bar = &barObject.addComponent<UIMenuHUD>();
        // The captions become children of the path in the order in which they are created, which
        // gives the row tab, section, screen. They are assigned before the first frame, so the bar
        // has them when it first updates.
        bar->refTabName = crumb("Tab");
        bar->refSelectionName = crumb("Section");
        bar->refCurrentUIName = crumb("Screen");
        bar->InnerTabGameObject = mq::Ref<mq::Object>(inner);
        world.frame(0.02f, false);
        // The inner object is activated after the first frame, so the tests find it active
        // whatever the bar did to it while starting.
        inner->setActive(true);
    }
    void TearDown() override { mq::resetProcessState(); }
    mq::Ref<mq::Text> crumb(const char* name) {
        auto& t = world.create(name, path).addComponent<mq::Text>();
        // With wrapping on, a long name could fit by breaking into lines. With it off, the
        // caption's wanted width grows with its text, which is what the scaling test relies on.
        t.style.wrap = false;
        t.style.size = 26; // the size of the bar's captions
        return mq::Ref<mq::Text>(&t);
    }
};

} // namespace

TEST_F(MenuBarPath, ATournamentsNameReadsInTheLanguageInForce) {
    mq::Translations::shared().setLanguage("hi");
    bar->setSelectedSectionName("KWB PREMIER LEAGUE");
    // The two parts around the bar sign are each translated, while "KWB" and the sign itself stay
    // as they are.
    bar->setCurrentUIName("KWB PREMIER LEAGUE | SELECT TEAM");
    EXPECT_EQ(bar->refSelectionName->shown(), "KWB प्रीमियर लीग");
    EXPECT_EQ(bar->refCurrentUIName->shown(), "KWB प्रीमियर लीग | टीम चुनें");
    bar->setSelectedSectionName("KWB PLAYOFFS");
    bar->setCurrentUIName("KWB PLAYOFFS");
    // The language changes after the names were set, and they are not set again. The section must
    // still read in Marathi, so the caption cannot simply keep the Hindi text.
    mq::Translations::shared().setLanguage("mr");
    EXPECT_EQ(bar->refSelectionName->shown(), "KWB प्लेऑफ");
}

TEST_F(MenuBarPath, APathLongerThanItsRoomIsDrawnSmallerAndAShortOneAsItIs) {
    bar->setSelectedSectionName("LEAGUE");
    bar->setCurrentUIName("SET UP");
    // The scale is read only after a frame has run, since the captions have just changed.
    world.frame(0.02f, false);
    EXPECT_FLOAT_EQ(path->localScale().x, 1.f) << "a short path";
    bar->setSelectedSectionName("KWB CONTINENTAL CUP");
    bar->setCurrentUIName("KWB CONTINENTAL CUP | SELECT TEAM");
    world.frame(0.02f, false);
    // This is the width the captions ask for before scaling. The assertion stops the test if the
    // long path happens to fit, because the next check makes sense only when it must shrink.
    const float wanted = path->getComponent<mq::RowLayout>()->preferredSize().x;
    ASSERT_GT(wanted, 500.f);
    // Scale times wanted width must give the room's width, within half a unit. A path that wants
    // 625 would be drawn at 0.8, since 0.8 x 625 = 500.
    EXPECT_NEAR(path->localScale().x * wanted, 500.f, 0.5f);
    // Both axes shrink by the same factor, so the letters keep their proportions.
    EXPECT_FLOAT_EQ(path->localScale().y, path->localScale().x);
}
