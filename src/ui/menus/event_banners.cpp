/*
 * Picks which banner each slot of the home and play tabs shows, and switches the banner objects to
 * match. Enabling a display, or the completion event of its screen, runs InitEventPanels, which
 * takes a fresh copy of the parent's flags, hides the banners and lets EventPanel1 apply the
 * result of banners::Choose. Choose works on sizes and flags alone and touches no object.
 */
#include "ui/menus/event_banners.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/play_screen.h"

namespace {
// SCORE's place in DynaminPlayMode, not in DynaminMode, where it comes third; the play tab is the
// one that asks for the fallback using it.
constexpr int kScorePosition = 1;
constexpr size_t kScoreSlot = 3;

bool flag(const std::map<int, bool>& flags, int key) {
    auto it = flags.find(key);
    return it != flags.end() && it->second;
}
} // namespace

namespace banners {

Choice Choose(const std::vector<int>& slotSizes, const std::map<int, bool>& flags, bool playFallback) {
    Choice choice;
    for (int size : slotSizes) choice.shown.emplace_back(static_cast<size_t>(size), false);
    for (auto& slot : choice.shown) {
        bool found = false;
        // With four slots of four banners and keys 1 and 3 live, slot 0 shows banner 1, slot 1
        // starts at 2 and shows banner 3, and the last two find nothing.
        for (int j = choice.counter; j < static_cast<int>(slot.size()); ++j) {
            if (!flag(flags, j)) continue;
            slot[j] = true;
            choice.counter = j + 1;
            ++choice.filled;
            found = true;
            break;
        }
        if (!found) ++choice.counter;
    }
    if (!playFallback) return choice;
    // With four slots of four banners and only key 3 live, filled is 1: slots 1 and 2 show banner
    // 0 and slot 3 shows banner 1.
    for (size_t i = static_cast<size_t>(choice.filled); i < choice.shown.size(); ++i) {
        const size_t banner = i == kScoreSlot && !flag(flags, kScorePosition) ? 1 : 0;
        if (banner < choice.shown[i].size()) choice.shown[i][banner] = true;
    }
    return choice;
}

} // namespace banners

void ActiveEventBanners::describe(mq::Fields& f) { f("EventButtonsPanel", slotObjects); }

void ActiveEventBanners::InitEventPanels() {
    // The child lists are gathered once and reused by later calls. A null slot still gets an empty
    // entry, so that indices keep matching slotObjects.
    if (EventButtonsPanel.empty())
        for (auto& slot : slotObjects) {
            EventButtons buttons;
            if (slot)
                for (mq::Object* child : slot->children()) buttons._eventButtons.emplace_back(child);
            EventButtonsPanel.push_back(std::move(buttons));
        }
    counter = 0;
    activePanelCounter = 0;
    activeEvents = parentFlags();
    disableAllPanel();
    EventPanel1();
}

void ActiveEventBanners::disableAllPanel() {
    for (auto& slot : EventButtonsPanel)
        for (auto& banner : slot._eventButtons)
            if (banner) banner->setActive(false);
}

void ActiveEventBanners::EventPanel1() {
    std::vector<int> sizes;
    for (auto& slot : EventButtonsPanel) sizes.push_back(static_cast<int>(slot._eventButtons.size()));
    const banners::Choice choice = banners::Choose(sizes, activeEvents, playFallback());
    counter = choice.counter;
    activePanelCounter = choice.filled;
    for (size_t i = 0; i < choice.shown.size(); ++i)
        for (size_t j = 0; j < choice.shown[i].size(); ++j)
            if (auto& banner = EventButtonsPanel[i]._eventButtons[j]) banner->setActive(choice.shown[i][j]);
}

void DisplayHomeActiveEvent::describe(mq::Fields& f) {
    ActiveEventBanners::describe(f);
    f("parentRef", parentRef);
}

void DisplayHomeActiveEvent::onEnable() {
    listen(UIScreenMainMenu::EventCheckCompletion, [this] { InitEventPanels(); });
    InitEventPanels();
}

std::map<int, bool> DisplayHomeActiveEvent::parentFlags() const {
    return parentRef ? parentRef->getActiveEventList() : std::map<int, bool>{};
}

void DisplayPlayActiveEvent::describe(mq::Fields& f) {
    ActiveEventBanners::describe(f);
    f("parentRef", parentRef);
}

void DisplayPlayActiveEvent::onEnable() {
    listen(UIScreenMainMenuPlay::EventCheckCompletion, [this] { InitEventPanels(); });
    InitEventPanels();
}

std::map<int, bool> DisplayPlayActiveEvent::parentFlags() const {
    // Without a parent no mode counts as live, and the play tab shows just its fallback banners.
    return parentRef ? parentRef->getActiveEventList() : std::map<int, bool>{};
}
