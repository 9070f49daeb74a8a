/*
 * Fills the offer's labels and registers its button handler by name; a press goes through answer
 * to the opener's Result, and nothing here closes it.
 */
#include "ui/framework/remove_ads_popup.h"

#include "platform/core/fields.h"
#include "platform/ui/text.h"

void PopupRemoveAds::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, txtPrice, NoThanks, BuyNow);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupRemoveAds::UpdateText(const std::string& offerLabel) {
    if (txtPrice) txtPrice->setText(offerLabel);
    if (NoThanks) NoThanks->setText("@no_thanks");
    if (BuyNow) BuyNow->setText("@store_buy_now");
}
