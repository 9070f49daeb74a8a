#pragma once
// The game's own advert card, which stands in for a network's advert: it covers the
// screen while the advert service shows a card, counts down the seconds left, and
// lets the player close it (a rewarded card closed early earns nothing).

#include "platform/core/component.h"

namespace mq {
class Text;
}

class HouseAdvertOverlay : public mq::Component {
public:
    /// The card's panel, shown only while a card is up.
    mq::Ref<mq::Object> _Card;
    mq::Ref<mq::Text> _KindText, _CountdownText;

    void CbOnCloseClicked();
    /// Shows the card of the advert service, or hides the panel when none is up.
    void Refresh();

    void onEnable() override;
    void update() override;
    void describe(mq::Fields& f) override;
};
