#pragma once
// The card catalogue shipped with the game. content/tables/Cards.json lists every
// player once: id, name, nation, role, style, tier, hands, face props and the two
// ratings. The prices, growth, upgrade limit and play attributes follow from the
// tier and the ratings by the rules of content/tables/CardRules.json, with a small
// spread per card taken from its id, and are filled in when the catalogue is read
// (a value the card gives itself is kept). Bad content is an error naming file and line.

#include "foundation/card.h"
#include "foundation/record_types.h"
#include "platform/core/record.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace model {

/// The rules of one tier. Ranges are inclusive [min, max] pairs.
struct CardTierRule {
    int tier = 0;
    /// Store price in coins; a card's sell value stays below it even at its top level.
    int cost = 0;
    int sellcost = 0;
    int upgradecost = 0;
    int upgradecostincreasepercent = 0;
    int sellcostincreasepercent = 0;
    List<int> growthPercent;
    List<int> maxUpgradeLevel;
    MQ_RECORD(CardTierRule, tier, cost, sellcost, upgradecost, upgradecostincreasepercent, sellcostincreasepercent,
              growthPercent, maxUpgradeLevel)
};

struct CardRules {
    List<CardTierRule> tiers;
    /// Play attributes sit at rating / ratingPerAttribute, give or take `attributeSpread`.
    int ratingPerAttribute = 10;
    int attributeSpread = 8;
    /// How much faster bowlers lead in pace, and spinners in spin, over the bowling attribute.
    int styleLead = 12;
    MQ_RECORD(CardRules, tiers, ratingPerAttribute, attributeSpread, styleLead)

    const CardTierRule* forTier(int tier) const;
};

/// Fills the values that a card leaves to the rules.
void applyCardRules(Card& card, const CardRules& rules);

/// Reads and expands the catalogue; errors ("file:line: reason") go to `errors`.
std::shared_ptr<RootCard> loadCardCatalogue(const std::filesystem::path& contentRoot,
                                            std::vector<std::string>* errors = nullptr);

} // namespace model
