#pragma once
// The advert-removal offer that follows a forced advert: 1 takes it, any other answer (the
// back key's 0 too) declines. The popup does not close itself: its opener closes it.

#include "ui/framework/popup.h"

#include <string>

namespace mq {
class Text;
}

class PopupRemoveAds : public Popup {
public:
    mq::Ref<mq::Text> txtPrice, NoThanks, BuyNow;

    void UpdateText(const std::string& offerLabel);
    void OnButtonClicked(int n) { answer(n); }
    void CbWInLosePopupDelegate(int) { answer(2); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
