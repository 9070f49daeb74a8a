#pragma once
// Every local change of the user's balances: coins, cash, superbats, TR points (the
// user's `experience`), level and squad points. The balances live on Container.user;
// most are floored at 0, and each change is announced on one process-wide event so
// that the menu bar can redraw. It never talks to the backend.

#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <functional>
#include <string_view>
#include <vector>

namespace model {
class Container;
}

class CurrencyController : public mq::Component {
public:
    /// Raised after a balance was written; shared by every scene.
    /// What a listener is: no arguments.
    using OnCurrencyUpdateDelegate = void();
    static mq::StaticEvent<>& OnCurrencyUpdateEvent();
    /// Where analytics events go (the analytics wrappers); dropped when not wired.
    static std::function<void(std::string_view event)>& analytics();

    /// The data holder on the same object.
    mq::Ref<model::Container> container;

    void onCreate() override;

    void AddCoins(int amount, bool isPremium = false);
    void DeductCoins(int amount);
    void AddCash(int amount);
    void deductCash(int amount);
    void AddBats(int amount);
    void DeductBats(int amount);
    void AddXP(int amount);
    void DeductXP(int amount);
    int SetXp(int value);
    int AddLevel();
    void setSquadPoints(float points);
    void TriggerCurrencyUpdateEvent();

    int GetCoins() const;
    int GetBats() const;
    int GetXP() const;
    int getCash() const;
    int GetLevel() const;
    float getSquadPoints() const;

private:
    void announce();
};

/// The TR points that fill the level bar at each level (authored, see RequiredXpRule).
class ReqXPManager : public mq::Component {
public:
    std::vector<int> RequiredXP;
    /// The bar's fill for a balance at a level; 0 for a level without an entry.
    float fill(int experience, int level) const;
};
