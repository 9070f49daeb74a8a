#pragma once
// The product service: every product the player takes goes through it. It asks the
// platform's store for the product; only a receipt runs ProcessPurchase, which grants the
// coin shop's packs on the device and announces the product by its identifier text. The
// panel, lock or popup that offered the product then completes the grant, sending the
// receipt's order id with it. The receipt is kept from its arrival until the grant ends.

#include "economy/model/store_table.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

#include <memory>
#include <optional>
#include <string>

namespace mq {
struct StoreReceipt;
}
class UiScreenHolder;

namespace MQVIAP {

class IAPHandler : public mq::Component {
public:
    /// A pack of the coin shop, granted on the device.
    struct ShopPack {
        const char* identifier;
        bool superbats;
        int amount;
        const char* productName;
    };
    static constexpr ShopPack kShopPacks[] = {
        {"mq.shop.coins20k", false, 20000, "20k Coins"},    {"mq.shop.coins50k", false, 50000, "50k Coins"},
        {"mq.shop.coins175k", false, 175000, "175k Coins"}, {"mq.shop.coins500k", false, 500000, "500k Coins"},
        {"mq.shop.bats10", true, 10, "10 Superbats"},       {"mq.shop.bats50", true, 50, "50 Superbats"},
        {"mq.shop.bats100", true, 100, "100 Superbats"},
    };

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

    /// The holder whose data holder's currency service grants the coin shop's packs.
    mq::Ref<UiScreenHolder> holder;

    /// Asks the player to take the product through the platform's store.
    void BuyProduct(const std::string& identifier, const std::string& title);
    /// The grant step of a receipt: the coin shop's packs are added here, then the product is announced.
    void ProcessPurchase(const mq::StoreReceipt& receipt);
    /// The order id of the receipt whose grant is running; "" when none.
    std::string currentOrderId() const;
    /// The receipt's grant is over (congratulated, or failed for good).
    void EndGrant() { receipt_.reset(); }

    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    struct Receipt {
        std::string product, orderId;
    };
    std::optional<Receipt> receipt_;
};

} // namespace MQVIAP
