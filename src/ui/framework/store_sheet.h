#pragma once
// The sheet of the platform's store in its desktop form: it covers every screen while the
// store asks the player to take a product, names the product, says that nothing is
// charged, and answers BUY or CANCEL (the back key cancels too).

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace mq {
class Text;
}

class StoreSheetOverlay : public mq::Component {
public:
    /// The back key goes to the sheet before any popup or screen.
    static constexpr int kBackOrder = 1000;

    mq::Ref<mq::Object> _Sheet;
    mq::Ref<mq::Text> _ProductText;

    void CbOnBuyClicked();
    void CbOnCancelClicked();
    /// Shows the store's sheet, or hides the panel when none is up.
    void Refresh();

    void onEnable() override;
    void onDisable() override { back_.reset(); }
    void describe(mq::Fields& f) override;

private:
    mq::Subscription back_;
};
