/*
 * Checks how the language popup marks the current language and what it answers to the back key.
 * The popup is built bare, so the test gives it one image button per entry of kLanguages, in that
 * order.
 */
#include "framework_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "ui/menus/language_selection.h"

#include <gtest/gtest.h>

using namespace framework_test;
using enum UIScreenState;

TEST(LanguagePopup, TheCurrentLanguageStandsOutAndTheBackKeyAnswersZero) {
    FrameworkFixture f;
    f.scene({{MAIN_MENU, UIScreen::AnimationType::DIRECT}});
    f.holder->OpenScreen(MAIN_MENU);
    CommonLanguagePopup& popup = f.popup<CommonLanguagePopup>();
    for (const char* name : CommonLanguagePopup::kLanguages) {
        mq::Object& o = f.world.create(name, &popup.object());
        o.addComponent<mq::Image>();
        popup.languageButton.emplace_back(&o.addComponent<mq::Button>());
    }
    auto shown = [&] {
        std::vector<bool> out;
        // A button counts as highlighted when its image has any opacity, so the others must be
        // fully transparent.
        for (auto& b : popup.languageButton) out.push_back(b->object().getComponent<mq::Image>()->color.a > 0);
        return out;
    };
    // The name may be a short lower-case form such as "tel" or a full one such as "Hindi".
    popup.HighlightButton("tel");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    popup.HighlightButton("french");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true})) << "an unknown name changes nothing";
    popup.HighlightButton("Hindi");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));

    std::vector<int> answers;
    popup.SetResult([&](int n) { answers.push_back(n); });
    f.back();
    EXPECT_EQ(answers, std::vector<int>{0});
}
