/*
 * Changes the balances held on the container's user and, for most changes, raises one shared event
 * afterwards, so that a listener reading a balance back sees the new value. Analytics takes a
 * separate hook that may stay unset. The changing methods use the container and its user untested,
 * so both must be set before the first call. ReqXPManager turns an experience balance into the
 * fill of a level bar.
 */
#include "economy/model/currency_controller.h"

#include "foundation/container.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"

#include <algorithm>

namespace {
struct Hooks {
    std::function<void(std::string_view)> analytics;
};
Hooks& hooks() {
    static Hooks h;
    return h;
}
// The constant exists so that the registration runs during static initialisation; a process reset
// then unwires analytics.
const bool kReset = mq::onProcessReset([] { hooks() = Hooks{}; });
void track(std::string_view event) {
    if (hooks().analytics) hooks().analytics(event);
}
int floorAtZero(int value) { return std::max(0, value); }
} // namespace

mq::StaticEvent<>& CurrencyController::OnCurrencyUpdateEvent() {
    static mq::StaticEvent<> event;
    return event;
}
std::function<void(std::string_view)>& CurrencyController::analytics() { return hooks().analytics; }

void CurrencyController::onCreate() {
    // A container assigned beforehand is kept, and the first controller to register stays the
    // container's wallet.
    if (!container) container = get<model::Container>();
    // The data holder's screens reach the wallet through it.
    if (container && !container->currencyController) container->currencyController = this;
}

void CurrencyController::announce() {
    if (!OnCurrencyUpdateEvent().empty()) OnCurrencyUpdateEvent().raise();
}

void CurrencyController::AddCoins(int amount, bool isPremium) {
    auto& user = *container->user;
    int& balance = isPremium ? user.cash : user.coins;
    balance = floorAtZero(balance + amount);
    if (OnCurrencyUpdateEvent().empty()) return;
    track("CoinsEarned");
    OnCurrencyUpdateEvent().raise();
    mq::log::debug("Event Coin update triggered ");
}
void CurrencyController::DeductCoins(int amount) {
    // A shortage is not refused: with 100 coins, deducting 150 leaves 0. Code that must not sell
    // below the price has to compare GetCoins first.
    container->user->coins = floorAtZero(container->user->coins - amount);
    announce();
    track("CoinsSpent");
}
void CurrencyController::AddCash(int amount) {
    container->user->cash = floorAtZero(container->user->cash + amount);
    announce();
}
void CurrencyController::deductCash(int amount) {
    container->user->cash = floorAtZero(container->user->cash - amount);
    announce();
}
void CurrencyController::AddBats(int amount) {
    container->user->superbat += amount;
    announce();
}
void CurrencyController::DeductBats(int amount) {
    int& bats = container->user->superbat;
    bats -= amount;
    if (bats <= 0) bats = 0;
    announce();
}
void CurrencyController::AddXP(int amount) {
    container->user->experience = floorAtZero(container->user->experience + amount);
    announce();
}
void CurrencyController::DeductXP(int amount) {
    int& xp = container->user->experience;
    // The balance is tested before the subtraction.
    xp = xp > 0 ? xp - amount : 0;
    announce();
}
// Neither this nor AddLevel announces its change, so listeners hear of it at the next event, for
// instance through TriggerCurrencyUpdateEvent.
int CurrencyController::SetXp(int value) { return container->user->experience = value; }
int CurrencyController::AddLevel() { return ++container->user->level; }
void CurrencyController::setSquadPoints(float points) {
    container->user->squadpoints = points;
    announce();
}
void CurrencyController::TriggerCurrencyUpdateEvent() { announce(); }

int CurrencyController::GetCoins() const {
    if (!container || !container->user) return 0;
    return floorAtZero(container->user->coins);
}
int CurrencyController::GetBats() const {
    if (!container || !container->user) return 0;
    return floorAtZero(container->user->superbat);
}
int CurrencyController::GetXP() const { return floorAtZero(container->user->experience); }
int CurrencyController::getCash() const { return container->user->cash; }
int CurrencyController::GetLevel() const { return container->user->level; }
float CurrencyController::getSquadPoints() const { return container->squadPoints; }

float ReqXPManager::fill(int experience, int level) const {
    // The zero test keeps the division defined. With 200 required, 150 points give 0.75 and 300
    // give 1.5, since the result is not capped.
    if (level < 0 || level >= static_cast<int>(RequiredXP.size()) || RequiredXP[static_cast<std::size_t>(level)] == 0)
        return 0;
    return static_cast<float>(experience) / static_cast<float>(RequiredXP[static_cast<std::size_t>(level)]);
}
