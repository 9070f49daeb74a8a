/*
 * Carries a product from the player's take to its announcement. BuyProduct only asks the
 * platform's store; the answer comes back through the store events that onEnable listens to. A
 * receipt leads to ProcessPurchase, which keeps it, announces the identifier and then raises the
 * analytics texts that infoOf finds in the shop packs or the store table. The kept receipt is the
 * shared state: currentOrderId reads it until EndGrant clears it. A take must come after the
 * component is enabled, or its answer goes unheard here.
 */
#include "economy/store/iap_handler.h"

#include "economy/model/store_prices.h"
#include "platform/core/log.h"
#include "platform/device/store.h"
#include "platform/scene/assets.h"

#include <array>
#include <cctype>

namespace MQVIAP {

namespace {

IAPHandler*& current() {
    static IAPHandler* instance = nullptr;
    return instance;
}

// No branch of infoOf sets the tier, so it stays "NA" even for an instant upgrade, whose tier goes
// into the name.
struct Info {
    std::string type, name, tier = "NA";
};

/// The analytics texts of a product by its identifier.
Info infoOf(const std::string& id) {
    if (const model::ShopPack* pack = model::shopPackNamed(id))
        return {pack->superbats ? "SuperBat" : "coin", pack->productName};
    const model::StoreTable& t = IAPHandler::table();
    for (const auto& o : t.cashOfferContent)
        if (o.iapIDString == id) return {"Cash", std::to_string(o.packValue) + " Cash"};
    static constexpr std::array kOfferNames = {"Starter Pack", "Booster Pack", "Ultimate Pack", "Moraquil Pack"};
    for (const auto& o : t.specialOfferContent)
        if (o.iapIDString == id) {
            // k is the offset from the first offer in the enum: STARTER_PACK gives 0 and so
            // "Starter Pack". The names hold only while the enum keeps the array's order; outside
            // 0 to 3 the table's own packName is used.
            const int k = static_cast<int>(o.product()) - static_cast<int>(IAP_PRoducts::STARTER_PACK);
            return {"SpecialOffer", k >= 0 && k < 4 ? kOfferNames[k] : o.packName};
        }
    for (const auto& o : t.removeAdsContent)
        if (o.iapIDString == id) return {"Remove Ads", "Remove Ads"};
    for (const auto& o : t.tournamentOfferContents)
        if (o.iapIDString == id)
            return {"tournament",
                    o.product() == IAP_PRoducts::TOURNAMENT_AISACUP ? "Asia Cup Tournament" : "PPL Tournament"};
    static constexpr std::array kGrounds = {"Chennai", "Delhi", "Hyderabad", "Jaipur", "Kolkata"};
    for (const auto& o : t.stadiumOfferContent)
        if (o.iapIDString == id) {
            const int k = static_cast<int>(o.product()) - static_cast<int>(IAP_PRoducts::STADIUM_CHENNAI);
            return {"stadium", k >= 0 && k < 5 ? kGrounds[k] : o.stadiumName};
        }
    static constexpr std::array kTeams = {"Dovra 11", "Quellan 11", "Tovar 11", "Brevik 11", "Ruvane 11"};
    for (const auto& o : t.classicTeamsOfferContents)
        if (o.iapIDString == id) {
            const int k = static_cast<int>(o.product()) - static_cast<int>(IAP_PRoducts::DOVRA_11);
            return {"classicteam", k >= 0 && k < 5 ? kTeams[k] : o.classicTeamName};
        }
    for (const auto& o : t.instantUpgradeContents)
        if (o.iapIDString == id) {
            // The empty check is needed because substr(1) throws on an empty string. The loop then
            // lowers all after the first letter: "RARE" becomes "Rare", and "UNCOMMON" becomes
            // "Uncommon", then "UnCommon".
            std::string tier = o.tier.empty() ? o.tier : o.tier.substr(0, 1) + o.tier.substr(1);
            for (std::size_t i = 1; i < tier.size(); ++i) tier[i] = static_cast<char>(std::tolower(tier[i]));
            if (tier == "Uncommon") tier = "UnCommon";
            return {"instantupgrade", tier + " Card Instant Upgrade"};
        }
    // An identifier found nowhere is reported as a card named by that identifier; with an empty
    // table, that is every product but the shop packs.
    return {"Card", id};
}

} // namespace

#define MQ_IAP_EVENT(Name, ...)                                                                                        \
    mq::StaticEvent<__VA_ARGS__>& IAPHandler::Name() {                                                                 \
        static mq::StaticEvent<__VA_ARGS__> event;                                                                     \
        return event;                                                                                                  \
    }
MQ_IAP_EVENT(purchaseSuccessfull, std::string)
MQ_IAP_EVENT(superbatPurchaseSuccessfull, std::string)
MQ_IAP_EVENT(purchaseSuccessfullWithInfo, std::string, std::string, std::string)
MQ_IAP_EVENT(purchaseNotCompleted, std::string)
#undef MQ_IAP_EVENT

IAPHandler* IAPHandler::Instance_() { return current(); }

const model::StoreTable& IAPHandler::table() {
    // Loaded once, on the first call: after a failed read the empty table stays for the rest of
    // the process.
    static const std::shared_ptr<const model::StoreTable> shipped = [] {
        auto read = model::StoreTable::load(mq::Assets::shared().root());
        return read ? read : std::make_shared<const model::StoreTable>();
    }();
    return *shipped;
}

void IAPHandler::onCreate() { current() = this; }

void IAPHandler::onDestroy() {
    // Another service may have taken the pointer in its own onCreate by now; clearing it
    // regardless would lose the live one.
    if (current() == this) current() = nullptr;
}

void IAPHandler::onEnable() {
    listen(mq::Store::purchaseSucceeded(), [this](const mq::StoreReceipt& receipt) { ProcessPurchase(receipt); });
    listen(mq::Store::purchaseCancelled(), [](const std::string& id) { purchaseNotCompleted().raise(id); });
    listen(mq::Store::purchaseFailed(), [](const std::string& id) { purchaseNotCompleted().raise(id); });
}

void IAPHandler::BuyProduct(const std::string& identifier, const std::string& title) {
    mq::log::info("store: taking {}", identifier);
    mq::Store::purchase(identifier, title);
}

std::string IAPHandler::currentOrderId() const { return receipt_ ? receipt_->orderId : std::string(); }

void IAPHandler::ProcessPurchase(const mq::StoreReceipt& receipt) {
    // Kept before the events are raised, because a listener that starts the grant needs this order
    // id from currentOrderId.
    receipt_ = Receipt{receipt.product, receipt.orderId};
    const model::ShopPack* pack = model::shopPackNamed(receipt.product);
    if (pack && pack->superbats)
        superbatPurchaseSuccessfull().raise(receipt.product);
    else
        purchaseSuccessfull().raise(receipt.product);
    // Reads the parameter, not receipt_, which a listener may already have cleared through
    // EndGrant.
    const Info info = infoOf(receipt.product);
    purchaseSuccessfullWithInfo().raise(info.type, info.name, info.tier);
}

} // namespace MQVIAP
