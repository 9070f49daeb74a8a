#pragma once
// The store's locks outside the store: a premium ground's slot on the stadium selection and
// a classic team's flag on the exhibition set-up. A press opens its confirmation. A ground is
// taken through the product service, and the store grants the take the lock started; a
// classic team is paid in cash on the device and posted, then granted by the store under an
// id of the lock's own, so that a retry pays once. Either lock opens at once on its grant.

#include "economy/screens/store_offers.h"

namespace mq {
class Button;
class Template;
class Text;
} // namespace mq
class StadiumPrefab;
class UIScreenExhibitionMatch;

class StadiumPackSelectionHandler : public StoreOfferHandler {
public:
    /// The picture of the lock's popup, which takes this ground's.
    static constexpr const char* kGroundPicture = "Picture";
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

class ClassicTeamPackSelectionHandler : public StoreOfferHandler {
public:
    static constexpr int CASH_COST = 75;

    ExhibitionCountry exhibitionCountry = ExhibitionCountry::Dovra_11;
    mq::Ref<mq::Button> btn_Lock;
    mq::Ref<mq::Text> _price;
    const mq::Template* popupClassicTeamPurchase = nullptr;

    const model::ClassicTeamsOfferContent* classicTeamsOfferContent() const;
    bool IsEnoughCash(int amount) const;
    void CheckIfTeamIsPurchased();
    void CbOnLockBtnClicked();
    void ClassicTeamPurchase(int result);

    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    UiScreenHolder* holder() const override;

private:
    void PostDeductionData();
    void OnBuyApiResponse(provider::APIRESPONSE code);
    void grant();
    void giveBack();
    UIScreenExhibitionMatch* setup() const;
    bool owned() const;
    BackendRequests requests_{*this, [this] { return holder(); }};
    /// The grant's own id, made with the payment and kept until the grant succeeds.
    std::string purchaseId_;
};
