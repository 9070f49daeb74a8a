#pragma once
// The event banners of the home and play tabs: a few fixed slots, each holding one banner
// for every mode of its screen's priority list, in that order. Each slot shows the live
// mode of highest priority after the one the slot before it shows.

#include "platform/core/component.h"
#include "platform/core/enum.h"

#include <map>
#include <vector>

MQ_ENUM(DynaminMode, TOURNAMENT, LEAGUE, SCORE, SCENARIOS, EXHIBITION, WAGER, COUNT)
MQ_ENUM(DynaminPlayMode, LEAGUE, SCORE, SCENARIOS, WAGER, COUNT)

class UIScreenMainMenu;
class UIScreenMainMenuPlay;

namespace banners {

struct Choice {
    /// For each slot, which of its banners show.
    std::vector<std::vector<bool>> shown;
    /// Where the walk ended, and how many slots found a live mode.
    int counter = 0, filled = 0;
};

/// The banners to show from the live flags by position (a missing key is false). With
/// `playFallback`, the slots after the filled ones show their first banner, and the fourth
/// slot its second one unless the score position (key 1) is live.
Choice Choose(const std::vector<int>& slotSizes, const std::map<int, bool>& flags, bool playFallback);

} // namespace banners

/// The slots of one tab; a slot's banners are its child objects in order.
class ActiveEventBanners : public mq::Component {
public:
    struct EventButtons {
        std::vector<mq::Ref<mq::Object>> _eventButtons;
    };
    std::vector<EventButtons> EventButtonsPanel;
    /// The slot objects as authored; their children become the slots' banners.
    std::vector<mq::Ref<mq::Object>> slotObjects;
    std::map<int, bool> activeEvents;
    int counter = 0;

    /// Rebuilds every slot from the parent's flags.
    void InitEventPanels();
    void disableAllPanel();
    void EventPanel1();

    void describe(mq::Fields& f) override;

    /// The number of slots that found a live mode, in the last rebuild.
    int activePanelCounter = 0;

protected:
    virtual std::map<int, bool> parentFlags() const = 0;
    virtual bool playFallback() const = 0;
};

class DisplayHomeActiveEvent : public ActiveEventBanners {
public:
    mq::Ref<UIScreenMainMenu> parentRef;

    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    std::map<int, bool> parentFlags() const override;
    bool playFallback() const override { return false; }
};

class DisplayPlayActiveEvent : public ActiveEventBanners {
public:
    mq::Ref<UIScreenMainMenuPlay> parentRef;

    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    std::map<int, bool> parentFlags() const override;
    bool playFallback() const override { return true; }
};
