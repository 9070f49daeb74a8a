#pragma once
// What the store sells at a fixed figure, shared by the game and the backend, which pays
// and charges from these tables: the coin shop's packs, the coin price of a single card,
// and the rewarded adverts that pay a balance.

#include <iterator>
#include <string_view>

namespace model {

/// A pack of the coin shop: coins or superbats for a product of the platform's store.
struct ShopPack {
    const char* identifier;
    bool superbats;
    int amount;
    const char* productName;
};
inline constexpr ShopPack kShopPacks[] = {
    {"mq.shop.coins20k", false, 20000, "20k Coins"},    {"mq.shop.coins50k", false, 50000, "50k Coins"},
    {"mq.shop.coins175k", false, 175000, "175k Coins"}, {"mq.shop.coins500k", false, 500000, "500k Coins"},
    {"mq.shop.bats10", true, 10, "10 Superbats"},       {"mq.shop.bats50", true, 50, "50 Superbats"},
    {"mq.shop.bats100", true, 100, "100 Superbats"},
};

/// The pack of that product identifier; null for any other product.
inline const ShopPack* shopPackNamed(std::string_view identifier) {
    for (const auto& pack : kShopPacks)
        if (identifier == pack.identifier) return &pack;
    return nullptr;
}

/// The coins a card of the store's list costs, by its tier (Constants::TierType); -1 for no tier.
inline int storeCardPrice(int tier) {
    constexpr int kPrices[] = {8000, 10000, 20000, 50000, 100000};
    return tier >= 0 && tier < static_cast<int>(std::size(kPrices)) ? kPrices[tier] : -1;
}

/// The places where a watched advert pays a balance. The backend knows what each pays and
/// how often: the store's free coins and superbats once in their cooldown, the top-ups of
/// a shortage a few times a day, and the match search's superbats only to a player short of them.
namespace advert_reward {
inline constexpr std::string_view kShopCoins = "shopcoins";
inline constexpr std::string_view kShopSuperbats = "shopsuperbats";
/// The coins or cash of a shortage popup (customisation, exhibition, wager).
inline constexpr std::string_view kShortageCoins = "shortagecoins";
inline constexpr std::string_view kShortageCash = "shortagecash";
/// The coins or cash of the card popup's shortage.
inline constexpr std::string_view kCardCoins = "cardcoins";
inline constexpr std::string_view kCardCash = "cardcash";
/// The coins or cash of the stadium screen's shortage.
inline constexpr std::string_view kStadiumCoins = "stadiumcoins";
inline constexpr std::string_view kStadiumCash = "stadiumcash";
/// The store's free coins and free cash panels.
inline constexpr std::string_view kStoreCoins = "storecoins";
inline constexpr std::string_view kStoreCash = "storecash";
inline constexpr std::string_view kMatchSuperbats = "matchsuperbats";
} // namespace advert_reward

} // namespace model
