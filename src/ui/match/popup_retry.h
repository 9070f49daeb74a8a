#pragma once
// The offer of a second go at a failed ball: one way to pay for it (a rewarded advert,
// coins or cash) with its price, and a way to give the challenge up. The match screen
// chooses the offer and carries the answer out; the popup shows it and reports the button.

#include "ui/framework/popup.h"
#include "ui/match/ui_screen_hud.h"

namespace mq {
class Object;
class Text;
} // namespace mq

class PopupRetry : public Popup {
public:
    using RetryTypes = ::RetryTypes;

    mq::Ref<mq::Object> AdButton, CoinButton, CashButton, GiveUpButton, GiveUpButtonXL;
    mq::Ref<mq::Text> coinText, cashText;

    /// Shows the offer of that type and its price; any other type shows no button at all.
    void setType(int retryType, int Amount);
    /// 1 takes the offer, 0 gives up.
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    /// The offer must be answered with a button.
    void OnBackKeyPressed() override {}
};
