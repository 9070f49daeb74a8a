// The customisation endpoint: the whole user record after an item was bought or worn.
// It is stored by the rules of the user update; every bought entry must name an item of
// the customisation catalogue, and each item that the record adds to its bought lists is
// paid here, from the stored balance, at the catalogue's price. Wearing costs nothing.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "teams/model/customisation.h"

#include <algorithm>
#include <set>
#include <utility>

namespace server {

namespace {

constexpr CustomizationType kKinds[] = {CustomizationType::JERSEY, CustomizationType::LOGO, CustomizationType::BAT,
                                        CustomizationType::BALL,   CustomizationType::FLAG, CustomizationType::BANNER};

/// An item as the bought lists name it: its kind, class and index.
using Item = std::pair<CustomizationType, std::pair<int, int>>;

struct Price {
    int coins = 0;
    int cash = 0;
    int trPoints = 0;

    void add(CharCustomizationCost costType, int amount, int tr) {
        if (costType == CharCustomizationCost::COIN) coins += std::max(amount, 0);
        if (costType == CharCustomizationCost::CASH) cash += std::max(amount, 0);
        trPoints = std::max(trPoints, tr);
    }
};

void checkBought(const model::CustomisationCatalogue& catalogue, CustomizationType kind,
                 const List<model::CustomAppearancePattern>& bought) {
    if (!bought) return;
    for (const auto& entry : *bought)
        if (!model::catalogueHasItem(catalogue, kind, entry.type, entry.value))
            throw HttpError(status::kBadRequest, "an item that does not exist");
}

/// The items of the sent bought lists that the stored ones do not hold, each once.
std::set<Item> newItems(const model::User& stored, const model::User& user) {
    std::set<Item> added;
    for (auto kind : kKinds) {
        const List<model::CustomAppearancePattern>* sent = model::boughtList(user, kind);
        if (!sent || !*sent) continue;
        for (const auto& entry : **sent)
            if (!model::IsItemPurchased(stored, kind, entry.type, entry.value))
                added.insert({kind, {entry.type, entry.value}});
    }
    return added;
}

Price priceOfItem(const model::CustomisationCatalogue& catalogue, const Item& item) {
    Price price;
    for (const auto& view : model::itemsOf(catalogue, item.first, item.second.first))
        if (view.index == item.second.second) {
            price.add(view.costType, view.amount, view.trPoints);
            break;
        }
    return price;
}

/// The bag whose purchase adds exactly these items (those of it not yet held); null when none.
const model::KitbagContainer* bagAdding(const model::CustomisationCatalogue& catalogue, const model::User& stored,
                                        const std::set<Item>& added) {
    for (const auto* bags : {&catalogue.kitbags.standard.KitbagContainer, &catalogue.kitbags.premium.KitbagContainer}) {
        if (!*bags) continue;
        for (const auto& bag : **bags) {
            std::set<Item> missing;
            for (const auto& held :
                 bag._KitBagHolderContainerList.value_or(std::vector<model::KitBagHolderContainer>{}))
                if (!model::IsItemPurchased(stored, held._CustomizationType, static_cast<int>(held._ItemClass),
                                            held.index))
                    missing.insert({held._CustomizationType, {static_cast<int>(held._ItemClass), held.index}});
            if (missing == added) return &bag;
        }
    }
    return nullptr;
}

/// A bag that holds a cup winner's item is that cup's reward, which the device grants.
bool isCupReward(const model::CustomisationCatalogue& catalogue, const model::KitbagContainer& bag) {
    for (const auto& held : bag._KitBagHolderContainerList.value_or(std::vector<model::KitBagHolderContainer>{}))
        for (const auto& view : model::itemsOf(catalogue, held._CustomizationType, static_cast<int>(held._ItemClass)))
            if (view.index == held.index && view.special == CharCustomizationSpecialTypeCost::VAZ_CUP_2020_WINNER)
                return true;
    return false;
}

/// What the added items cost: a kit bag's price when they are what buying it adds, else the
/// sum of their own prices.
Price priceOf(const model::CustomisationCatalogue& catalogue, const model::User& stored, const std::set<Item>& added) {
    Price price;
    if (added.empty()) return price;
    if (const auto* bag = bagAdding(catalogue, stored, added)) {
        if (!isCupReward(catalogue, *bag)) price.add(bag->selectCostType, bag->Amount, bag->TRPointsRequired);
        return price;
    }
    for (const auto& item : added) {
        const Price one = priceOfItem(catalogue, item);
        price.coins += one.coins;
        price.cash += one.cash;
        price.trPoints = std::max(price.trPoints, one.trPoints);
    }
    return price;
}

Reply customAppearance(Context& ctx, const Request& request) {
    auto sent = parseBody<model::User>(request);
    if (!ctx.customisation) throw HttpError(status::kServerError, "no customisation catalogue");
    const model::CustomisationCatalogue& catalogue = *ctx.customisation;
    for (auto kind : kKinds) checkBought(catalogue, kind, *model::boughtList(sent, kind));
    auto charge = [&catalogue](const model::User& stored, const model::User& user, model::User& payer) {
        const Price price = priceOf(catalogue, stored, newItems(stored, user));
        if (stored.experience < price.trPoints)
            throw HttpError(status::kConflict, "not enough TR points for the items");
        if (stored.coins < price.coins || stored.cash < price.cash)
            throw HttpError(status::kConflict, "not enough to pay for the items");
        payer.coins -= price.coins;
        payer.cash -= price.cash;
    };
    return json(userJson(applyUserUpdate(ctx, request, charge)));
}

} // namespace

void addCustomisationRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::CUSTOM_APPEARANCE, customAppearance});
}

} // namespace server
