#pragma once
// The lock of a paid tournament's tab: a press shows what the pack rewards, and its purchase
// button takes the pack through the product service. The store grants the take that this lock
// started, once, and the lock reports the grant so that the list can open the tournament.

#include "economy/screens/store_offers.h"

#include <functional>

namespace mq {
class Template;
} // namespace mq

class TournamentPackSelectionHandler : public StoreOfferHandler {
public:
    TournamentType tournamentType = TournamentType::COUNT;
    const mq::Template* popupAsiaCupPurchase2020 = nullptr;
    /// Called when the store has granted this tab's pack.
    std::function<void()> onGranted;

    void InitMe(TournamentType type, std::function<void()> granted);
    /// Whether the user owns the tab's pack.
    bool CheckIfTournamentIsPurchased() const;
    void CbOnLockBtnClicked();

    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    UiScreenHolder* holder() const override;
    void onTaken(IAP_PRoducts product) override;

private:
    /// The store's offer of the tab's pack; null when it is not sold.
    const model::TournamentOfferContent* offer() const;
};
