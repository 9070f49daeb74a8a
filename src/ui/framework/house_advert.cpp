/*
 * Mirrors the advert service's current card on a panel. The service's shown and hidden signals
 * drive Refresh, while update rewrites the countdown each frame; both ask the service for the card
 * again instead of keeping a pointer to it.
 */
#include "ui/framework/house_advert.h"

#include "platform/core/fields.h"
#include "platform/device/adverts.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"

#include <cmath>
#include <string>

void HouseAdvertOverlay::onEnable() {
    listen(mq::Adverts::houseCardShown(), [this](const mq::HouseCard&) { Refresh(); });
    listen(mq::Adverts::houseCardHidden(), [this] { Refresh(); });
    // Catches a card that was already up before the listeners were attached.
    Refresh();
}

void HouseAdvertOverlay::Refresh() {
    const mq::HouseCard* card = mq::Adverts::houseCard();
    if (_Card) _Card->setActive(card != nullptr);
    if (!card) return;
    if (_KindText)
        _KindText->setText(mq::Translations::shared().get(
            card->kind == mq::AdvertKind::RewardedVideo ? "advert_rewarded" : "advert_break"));
    // Fills in the countdown at once, so the panel does not open with old digits.
    update();
}

void HouseAdvertOverlay::update() {
    const mq::HouseCard* card = mq::Adverts::houseCard();
    if (!card || !_CountdownText) return;
    // Rounding up shows 4.2 seconds as 5, and 0 only once no time is left.
    _CountdownText->setText(std::to_string(static_cast<int>(std::ceil(card->secondsLeft))));
}

void HouseAdvertOverlay::CbOnCloseClicked() { mq::Adverts::closeHouseCard(); }

void HouseAdvertOverlay::describe(mq::Fields& f) {
    f("_Card", _Card);
    f("_KindText", _KindText);
    f("_CountdownText", _CountdownText);
    f.operation("CbOnCloseClicked", [this] { CbOnCloseClicked(); });
}
