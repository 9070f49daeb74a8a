// Buttons and labels asked for each pass: a tap answers in the next pass, what a pass does
// not ask for is hidden, and a key that went down is seen in its frame alone.
#include "platform/ui/immediate_gui.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

using namespace mq;
using mq::test::UiFixture;

namespace {

/// Asks for one button (and, while `withLabel`, a label) every frame.
struct Panel : Component {
    Ref<ImmediateGui> gui;
    bool withLabel = true;
    int clicks = 0;
    void update() override {
        if (gui->button({100, 100, 300, 120}, "Simulate")) ++clicks;
        if (withLabel) gui->label({1700, 0, 200, 50}, "60");
    }
};

TEST(ImmediateGui, AButtonAnswersItsTapAndWhatIsNotAskedForHides) {
    UiFixture ui;
    auto& gui = ui.canvas->addComponent<ImmediateGui>();
    auto& panel = ui.world.create("Panel").addComponent<Panel>();
    panel.gui = &gui;
    ui.frame();
    Object* button = ui.canvas->find("Simulate");
    ASSERT_TRUE(button);
    EXPECT_EQ(ui.ui.targetState("Simulate"), TargetState::Reachable);
    // The rectangle is in window pixels from the top-left: its centre is at (250, 160).
    ui.tap(ui.ui.windowToCanvas({250, 160}));
    ui.frame();
    EXPECT_EQ(panel.clicks, 1);
    ui.frame();
    EXPECT_EQ(panel.clicks, 1); // one tap, one answer
    const auto texts = ui.ui.visibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "60"), texts.end());
    panel.withLabel = false;
    ui.frame();
    const auto after = ui.ui.visibleTexts();
    EXPECT_EQ(std::find(after.begin(), after.end(), "60"), after.end());
}

TEST(Keys, AKeyIsDownInItsFrameOnly) {
    UiFixture ui;
    WindowEvent e;
    e.kind = WindowEvent::Kind::Key;
    e.key = ' ';
    InputQueue::shared().push(e);
    ui.frame();
    EXPECT_TRUE(ui.ui.keyDown(' '));
    EXPECT_FALSE(ui.ui.keyDown('w'));
    ui.frame();
    EXPECT_FALSE(ui.ui.keyDown(' '));
}

} // namespace
