/*
 * Builds the real widget gallery from the content folder and drives it as a player would. Each
 * test makes its own GalleryFixture, which loads strings, fonts and theme before instantiating the
 * template. Checks then go through the page's target list and visible texts, while taps travel
 * through the shared InputQueue and take effect when a frame runs.
 */
#include "gallery_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <set>

using namespace mq;
using namespace mq::test;

TEST(Gallery, EveryWidgetBuildsFromTheThemeAndAnswersTouches) {
    // Width over height is about 1.78, 1.33 and 2.37, so layout is tried at a middle, a narrow and
    // a wide shape.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        GalleryFixture page(w, h);
        page.frame();
        std::set<std::string> names;
        for (auto& t : page.ui.targets()) names.insert(t.name);
        for (const char* name : {"Play", "Squad", "Claim", "Bat", "Bowl", "Sound", "Volume", "Pad", "Swipe",
                                 "Mavericks", "Close", "BatFirst", "CardGold", "Back"})
            EXPECT_TRUE(names.count(name)) << name << " at " << w << "x" << h;
        // Disabled looks are not offered to a player.
        EXPECT_FALSE(names.count("Locked"));
        // Hidden, unlike Missing, means the widget was found, so its absence from the names is not
        // just a wrong name.
        EXPECT_EQ(page.ui.targetState("Locked"), TargetState::Hidden);

        // No text spills out of its box, in English or in Hindi.
        for (Text* text : page.gallery->getComponentsInChildren<Text>())
            EXPECT_TRUE(text->fits()) << text->object().path() << " \"" << text->shown() << "\" at " << w << "x" << h;
    }
}

TEST(Gallery, TranslatedTextFollowsTheLanguage) {
    GalleryFixture page;
    Object& label = page.world.create("label", page.canvas);
    rectOf(label).setSizeDelta({600, 100});
    Text& text = label.addComponent<Text>();
    text.setText("@play");
    auto& fitter = label.addComponent<ContentSizeFitter>();
    fitter.fitWidth = true;
    // Only the width follows the text; the height stays at 100.
    fitter.fitHeight = false;
    EXPECT_EQ(text.shown(), "PLAY");
    float english = rectOf(label).size().x;
    // No frame runs between the switch and the checks, so text and width must already be current
    // when read.
    Translations::shared().setLanguage("hi");
    EXPECT_EQ(text.shown(), "खेलें");
    EXPECT_NE(rectOf(label).size().x, english);
    EXPECT_EQ(page.ui.visibleTexts().back(), "खेलें");
    // The language is held by the shared Translations, not by the page, so it is put back.
    Translations::shared().setLanguage("en");
}

TEST(Gallery, TabsChooseOneAndButtonsClick) {
    GalleryFixture page;
    Vec2 where;
    // targetState fills in a window position that reaches the widget; press and release are queued
    // together, so one frame handles the whole tap. A failed ASSERT leaves only this lambda, and
    // the test goes on.
    auto tapNamed = [&](const char* name) {
        ASSERT_EQ(page.ui.targetState(name, &where), TargetState::Reachable) << name;
        InputQueue::shared().push({WindowEvent::Kind::PointerDown, where});
        InputQueue::shared().push({WindowEvent::Kind::PointerUp, where});
        page.frame();
    };
    auto on = [&](const char* name) { return page.gallery->findDeep(name)->getComponent<Toggle>()->isOn(); };
    EXPECT_TRUE(on("Bat"));
    tapNamed("Field");
    EXPECT_TRUE(on("Field"));
    EXPECT_FALSE(on("Bat"));
    tapNamed("Field"); // the chosen tab stays chosen
    EXPECT_TRUE(on("Field"));
    int clicks = 0;
    page.gallery->findDeep("Play")->getComponent<Button>()->onClick([&] { ++clicks; });
    tapNamed("Play");
    EXPECT_EQ(clicks, 1);
}
