// The tabs of the menu bar tapped in quick succession, as quick fingers do: a frame apart or
// within one frame, before the screen's exit has begun and turned the input off. Whatever the
// timing, the tab tapped last is the one shown, whole and answering touches.

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "playtest/framework_probe.h"
#include "touch_steps.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flow;

namespace {

struct QuickTaps {
    std::vector<std::string> tabs;
    int framesApart;
    const char* screen;
    /// A button of that screen's own, reachable only when the screen is shown and takes touches.
    const char* content;
};

/// In turn from the home screen: each tab is tapped last after another one, both away from the
/// screen shown and back to it before its exit has begun; and a tap too late to be heard.
const QuickTaps kTaps[] = {
    {{"Play", "Home"}, 0, "MAIN_MENU", "QuickMatch"},
    {{"Play", "Home"}, 1, "MAIN_MENU", "QuickMatch"},
    {{"Play", "Squad"}, 1, "MANAGE_CARD", "LineUp"},
    {{"Home", "Squad"}, 0, "MANAGE_CARD", "LineUp"},
    {{"Store", "Extras"}, 1, "EXTRAS", "Credits"},
    {{"Play", "Extras"}, 0, "EXTRAS", "Credits"},
    {{"Squad", "Store"}, 0, "SHOP", "Currency"},
    {{"Extras", "Store"}, 1, "SHOP", "Currency"},
    {{"Home", "Play"}, 1, "PLAY", "MatchTypes"},
    {{"Squad", "Play"}, 0, "PLAY", "MatchTypes"},
    {{"Extras", "Home"}, 1, "MAIN_MENU", "QuickMatch"},
    // Six frames on the exit has begun and the input is off: the second tap goes unheard.
    {{"Play", "Home"}, 8, "PLAY", "MatchTypes"},
};

constexpr UIScreenState kTabScreens[] = {UIScreenState::MAIN_MENU, UIScreenState::PLAY, UIScreenState::MANAGE_CARD,
                                         UIScreenState::SHOP, UIScreenState::EXTRAS};

/// Of the five tab screens, those that are drawn: active and not faded out.
std::vector<std::string> tabScreensShown() {
    std::vector<std::string> shown;
    auto* holder = mq::World::current().findComponent<UiScreenHolder>();
    if (!holder) return shown;
    for (UIScreenState state : kTabScreens) {
        UIScreen* screen = holder->screen(state);
        if (!screen || !screen->object().activeInHierarchy()) continue;
        const auto* group = screen->object().getComponent<mq::CanvasGroup>();
        if (!group || group->alpha > 0) shown.emplace_back(mq::enumName(state));
    }
    return shown;
}

/// Whether the tab screen of that name is shown whole: alone, at full strength and settled.
bool shownWhole(const std::string& name) {
    auto* holder = mq::World::current().findComponent<UiScreenHolder>();
    UIScreen* screen = holder ? holder->screen(UIScreen::currentScreen) : nullptr;
    if (!screen || screen->IsTransistAnimationPlaying()) return false;
    const auto* group = screen->object().getComponent<mq::CanvasGroup>();
    return (!group || group->alpha == 1) && tabScreensShown() == std::vector<std::string>{name};
}

} // namespace

TEST(MenuTabs, TheTabTappedLastIsShownWholeWhateverTheTimingOfTheTaps) {
    playtest::probeScreensAndPopups();
    playtest::Driver driver({});
    launchToMenu(driver, false);
    ASSERT_TRUE(onScreen(driver, "MAIN_MENU"));
    claimTheDailyReward(driver);
    ASSERT_TRUE(waitForTarget(driver, "QuickMatch"));
    for (const QuickTaps& taps : kTaps) {
        const std::string from = driver.look().screen.value_or("?");
        SCOPED_TRACE(from + ": " + taps.tabs[0] + " then " + taps.tabs[1] + ", " + std::to_string(taps.framesApart) +
                     " frame(s) apart");
        std::string error;
        ASSERT_TRUE(driver.tapInTurn(taps.tabs, taps.framesApart, error)) << error;
        // Longer than a whole switch: the exit's pause, the exit and the entry.
        driver.wait(1.5);
        const auto whole = [&](const playtest::Look& l) {
            return l.screen == taps.screen && hasTarget(l, taps.content) && shownWhole(taps.screen);
        };
        ASSERT_TRUE(waitFor(driver, whole)) << "current " << driver.look().screen.value_or("none") << ", drawn "
                                            << testing::PrintToString(tabScreensShown());
        EXPECT_TRUE(hasTarget(driver.look(), "Home") && hasTarget(driver.look(), "Extras")) << "the tabs take touches";
    }
}
