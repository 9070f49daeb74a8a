#pragma once
// The store's locks outside the store: a premium ground's slot on the stadium selection. A
// press opens its confirmation; taking it goes through the product service, and the store
// grants the take the lock started, after which the lock opens at once.

#include "economy/screens/store_offers.h"

namespace mq {
class Button;
class Template;
class Text;
} // namespace mq
class StadiumPrefab;

class StadiumPackSelectionHandler : public StoreOfferHandler {
public:
    mq::Ref<mq::Button> btn_Lock;
    mq::Ref<mq::Text> stadiumPurchaseablePrice;
    mq::Ref<StadiumPrefab> stadiumPrefab;
    const mq::Template* popupStadiumPurchase = nullptr;

    /// The store's offer of the slot's ground; null when it is not sold.
    const model::StadiumOfferContent* stadiumOfferContent() const;
    void CbOnLockBtnClicked();
    void BuyStadium(int result);

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    UiScreenHolder* holder() const override;
    void onTaken(IAP_PRoducts product) override;
};
