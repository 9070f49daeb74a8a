#include "ui/menus/store_locks.h"

#include "economy/screens/store_screen.h"
#include "economy/store/iap_handler.h"
#include "foundation/constants.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/stadium_selection.h"

void StadiumPackSelectionHandler::describe(mq::Fields& f) {
    StoreOfferHandler::describe(f);
    MQ_FIELDS(f, btn_Lock, stadiumPurchaseablePrice, stadiumPrefab, popupStadiumPurchase);
}

UiScreenHolder* StadiumPackSelectionHandler::holder() const {
    auto* screen = object().getComponentInParent<UIScreen>(true);
    return screen ? screen->_UiScreeenHolder.get() : nullptr;
}

const model::StadiumOfferContent* StadiumPackSelectionHandler::stadiumOfferContent() const {
    if (!stadiumPrefab) return nullptr;
    return MQVIAP::IAPHandler::table().stadiumOffer(std::string(mq::enumName(stadiumPrefab->stadiumType)));
}

void StadiumPackSelectionHandler::onStart() {
    if (btn_Lock) btn_Lock->onClick(*this, [this] { CbOnLockBtnClicked(); });
}

void StadiumPackSelectionHandler::onEnable() {
    StoreOfferHandler::onEnable();
    listen(UiScreenShopMenu::OnProductGranted(), [this](IAP_PRoducts product) {
        const auto* offer = stadiumOfferContent();
        if (!offer || offer->product() != product) return;
        if (stadiumPurchaseablePrice) stadiumPurchaseablePrice->setText(UiScreenShopMenu::kOwned);
        if (btn_Lock) btn_Lock->object().setActive(false);
    });
}

void StadiumPackSelectionHandler::CbOnLockBtnClicked() {
    if (Constants::IS_OFFLINE_MODE_ACTIVATED || !popupStadiumPurchase || !holder() || !stadiumOfferContent()) return;
    auto& popup = holder()->openPopup<PopupStadiumPurchase>(*popupStadiumPurchase);
    mq::Ref<PopupStadiumPurchase> ref(&popup);
    popup.SetResult([this, ref](int result) {
        if (ref) ref->ClosePopup();
        BuyStadium(result);
    });
}

void StadiumPackSelectionHandler::BuyStadium(int result) {
    const auto* offer = stadiumOfferContent();
    if (result == 1 && offer) takeProduct(offer->product());
}

void StadiumPackSelectionHandler::onTaken(IAP_PRoducts product) {
    if (auto* store = UiScreenShopMenu::of(holder())) store->GrantProduct(product);
}
