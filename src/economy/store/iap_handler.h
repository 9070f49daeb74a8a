#pragma once
// The product service: every product the player takes goes through it. It asks the
// platform's store for the product; only a receipt runs ProcessPurchase, which announces
// the product by its identifier text. The panel, lock or popup that offered the product
// then has the backend grant it, sending the receipt's order id with it. The receipt is kept from its arrival until the
// grant ends.

#include "economy/model/store_table.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <memory>
#include <optional>
#include <string>

namespace mq {
struct StoreReceipt;
}

namespace MQVIAP {

class IAPHandler : public mq::Component {
public:
    using Announcement = mq::StaticEvent<std::string>;
    /// Every taken product but the superbat packs, by identifier.
    static Announcement& purchaseSuccessfull();
    static Announcement& superbatPurchaseSuccessfull();
    /// Every taken product: its type, name and tier, for analytics.
    static mq::StaticEvent<std::string, std::string, std::string>& purchaseSuccessfullWithInfo();
    /// A take that brought no receipt (cancelled on the sheet, or failed), by identifier.
    static Announcement& purchaseNotCompleted();

    /// The scene's product service; null when the scene has none.
    static IAPHandler* Instance_();
    /// The store's products as shipped (an empty table when it does not read).
    static const model::StoreTable& table();

    /// Asks the player to take the product through the platform's store.
    void BuyProduct(const std::string& identifier, const std::string& title);
    /// The grant step of a receipt: the product is announced.
    void ProcessPurchase(const mq::StoreReceipt& receipt);
    /// The order id of the receipt whose grant is running; "" when none.
    std::string currentOrderId() const;
    /// The receipt's grant is over (congratulated, or failed for good).
    void EndGrant() { receipt_.reset(); }

    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;

private:
    struct Receipt {
        std::string product, orderId;
    };
    std::optional<Receipt> receipt_;
};

} // namespace MQVIAP
