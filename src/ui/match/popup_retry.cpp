/*
 * Keeps one offer on show: setType hides all five buttons, then reveals the way to pay with its
 * give-up button and writes the price for coins or cash.
 */
#include "ui/match/popup_retry.h"

#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

#include <string>

namespace {
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void PopupRetry::describe(mq::Fields& f) {
    Popup::describe(f);
    f("AdButton", AdButton);
    f("CoinButton", CoinButton);
    f("CashButton", CashButton);
    f("GiveUpButton", GiveUpButton);
    f("GiveUpButtonXL", GiveUpButtonXL);
    f("coinText", coinText);
    f("cashText", cashText);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Also called by setType, so it must go on hiding every button that setType can show.
void PopupRetry::onEnable() {
    for (auto* o : {&AdButton, &CoinButton, &CashButton, &GiveUpButton, &GiveUpButtonXL}) show(*o, false);
}

void PopupRetry::setType(int retryType, int Amount) {
    // Clears the previous offer first; without it a second call with another type would leave two
    // ways to pay on screen.
    onEnable();
    switch (static_cast<RetryTypes>(retryType)) {
    case RetryTypes::ADS:
        show(AdButton, true);
        show(GiveUpButton, true);
        break;
    case RetryTypes::COIN:
        show(CoinButton, true);
        show(GiveUpButtonXL, true);
        if (coinText) coinText->setText(std::to_string(Amount));
        break;
    case RetryTypes::CASH:
        show(CashButton, true);
        show(GiveUpButton, true);
        if (cashText) cashText->setText(std::to_string(Amount));
        break;
    default:
        break;
    }
}
