/*
 * Builds the card catalogue from two tables under the content root: the tier rules are read first,
 * then each card is checked and handed to applyCardRules, which derives whatever the card left at
 * zero. Variation between cards comes from a hash of the id, not from a random source, so the same
 * tables give the same cards on every run. Problems are gathered instead of ending the load at the
 * first one, and a single problem is enough to withhold the whole catalogue. The id index in
 * RootCard is left empty here.
 */
#include "foundation/card_catalogue.h"

#include "foundation/constants.h"
#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <set>

MQ_RECORD_IMPL(model::CardRules)

namespace model {

namespace {

constexpr int kMaxRating = 1000;
constexpr int kMinAttribute = 1, kMaxAttribute = 99;
constexpr int kRightHand = 1;

/// A stable spread per card and purpose: FNV-1a of the id and a salt.
std::uint32_t spread(const std::string& id, std::uint32_t salt) {
    // The unsigned products wrap by design. The closing shift brings high bits down into the low
    // ones, which matter most to the remainder taken in pick. Changing a constant here changes the
    // derived values of existing cards.
    std::uint32_t h = 2166136261u ^ salt;
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    return (h ^ (h >> 15)) * 2246822519u;
}
// Both ends are included: for 3 to 5 the result is 3 plus a remainder of 0, 1 or 2. An empty or
// reversed range returns lo, which also keeps the divisor below from becoming zero.
int pick(const std::string& id, std::uint32_t salt, int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(spread(id, salt) % static_cast<std::uint32_t>(hi - lo + 1));
}
// The fallback stands in for a range that is absent or does not hold exactly two numbers.
int inRange(const List<int>& range, const std::string& id, std::uint32_t salt, int fallback) {
    if (!range || range->size() != 2) return fallback;
    return pick(id, salt, (*range)[0], (*range)[1]);
}

/// The line of the first occurrence of a card's id in the file text (1 when not found).
int lineOf(const std::string& text, const std::string& id) {
    // The quotes are part of the search, so that looking for c1 does not stop at c10.
    auto at = text.find("\"" + id + "\"");
    if (at == std::string::npos) return 1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

} // namespace

// The first rule with the tier wins. The pointer leads into the tiers list, so it holds only as
// long as that list is left alone.
const CardTierRule* CardRules::forTier(int tier) const {
    if (!tiers) return nullptr;
    for (const auto& rule : *tiers)
        if (rule.tier == tier) return &rule;
    return nullptr;
}

// Zero means "not given", so the order counts: sell price and percentages must be filled before
// the per-level steps computed from them. Running it again with the same rules changes nothing.
void applyCardRules(Card& card, const CardRules& rules) {
    const std::string id = textOr(card.id);
    auto fill = [](int& value, int derived) {
        if (value == 0) value = derived;
    };
    if (card.level == 0) card.level = 1;
    // A tier without a rule leaves prices, percentages and the upgrade limit as the card gave
    // them; the steps and attributes below are still worked out.
    if (const CardTierRule* rule = rules.forTier(card.tier)) {
        fill(card.cost, rule->cost);
        fill(card.sellcost, rule->sellcost);
        fill(card.upgradecost, rule->upgradecost);
        fill(card.upgradecostincreasepercent, rule->upgradecostincreasepercent);
        fill(card.sellcostincreasepercent, rule->sellcostincreasepercent);
        // Separate salts let batting growth, bowling growth and the upgrade limit vary
        // independently for one id.
        fill(card.battingupgradepercent, inRange(rule->growthPercent, id, 1, 4));
        fill(card.bowlingupgradepercent, inRange(rule->growthPercent, id, 2, 4));
        fill(card.maxupgradelevel, inRange(rule->maxUpgradeLevel, id, 3, 5));
    }
    // Whole-number division drops the fraction: a batting of 455 growing 4 percent gains 18 per
    // level, not 18.2.
    fill(card.deltalevelbatting, card.batting * card.battingupgradepercent / 100);
    fill(card.deltalevelbowling, card.bowling * card.bowlingupgradepercent / 100);
    fill(card.deltalevelsellcost, card.sellcost * card.sellcostincreasepercent / 100);

    // A divisor of zero or less in the rules is treated as 1.
    const int per = std::max(1, rules.ratingPerAttribute);
    // With the default rules, a rating of 800 and a lead of 12 give 92 plus or minus 8, so 84 to
    // 100, and the clamp cuts 100 to 99. The lower clamp of 1 keeps a derived attribute from
    // looking like one not given.
    auto attribute = [&](int rating, std::uint32_t salt, int lead) {
        int value = rating / per + lead + pick(id, salt, -rules.attributeSpread, rules.attributeSpread);
        return std::clamp(value, kMinAttribute, kMaxAttribute);
    };
    // Batting attributes take salts 10 to 15 and bowling ones 16 to 18, in the order written. The
    // salt advances even where the card has its own value, so giving one attribute does not shift
    // the others; reordering the lines would.
    std::uint32_t salt = 10;
    for (int* batting : {&card.power, &card.shottime, &card.ground, &card.loft, &card.unorthodox, &card.shotaccuracy})
        fill(*batting, attribute(card.batting, salt++, 0));
    // A medium bowler is neither pace nor spin and gets no lead. With the default lead of 12, a
    // fast bowler gets +12 pace and -6 spin or swing, a spinner -12 and +12.
    const bool pace = card.bowlertype == static_cast<int>(BowlerType::FAST) ||
                      card.bowlertype == static_cast<int>(BowlerType::MEDIUM_FAST);
    const bool spin = card.bowlertype == static_cast<int>(BowlerType::OFF_SPIN) ||
                      card.bowlertype == static_cast<int>(BowlerType::LEG_SPIN);
    fill(card.bowltechnique, attribute(card.bowling, salt++, 0));
    fill(card.bowlpace, attribute(card.bowling, salt++, pace ? rules.styleLead : spin ? -rules.styleLead : 0));
    fill(card.bowlspinswing, attribute(card.bowling, salt++, spin ? rules.styleLead : pace ? -rules.styleLead / 2 : 0));
}

std::shared_ptr<RootCard> loadCardCatalogue(const std::filesystem::path& contentRoot,
                                            std::vector<std::string>* errors) {
    std::vector<std::string> found;
    auto report = [&](const std::string& message) {
        mq::log::error("{}", message);
        found.push_back(message);
    };
    const auto cardsPath = contentRoot / "tables/Cards.json";
    const auto rulesPath = contentRoot / "tables/CardRules.json";
    auto text = parser::readTextFile(cardsPath);
    auto rulesText = parser::readTextFile(rulesPath);
    CardRules rules;
    std::shared_ptr<RootCard> root;
    // Rules that parse but have no tiers list are refused too. The load carries on, so faults in
    // the cards are reported in the same run.
    if (!rulesText || !mq::fromJsonText(*rulesText, rules) || !rules.tiers)
        report(parser::tableError(rulesPath, rulesText, "card rules"));
    auto cards = text ? parser::JsonParser::parseJsonToList<CardRef>(*text) : std::nullopt;
    if (!cards) {
        report(parser::tableError(cardsPath, text, "a JSON array of cards"));
    } else {
        std::set<std::string> ids;
        for (auto& card : *cards) {
            // Without an id there is no line to look up and no seed for the spread, so the card
            // gets no further checks.
            if (!card || !card->id || card->id->empty()) {
                report(cardsPath.string() + ":1: a card without an id");
                continue;
            }
            // The card's line is looked for only when there is something to report on it:
            // searching the file for every card would cost the square of its length.
            const auto flaw = [&](const std::string& what) {
                report(cardsPath.string() + ":" + std::to_string(lineOf(*text, *card->id)) + ": card " + *card->id +
                       ": " + what);
            };
            // The set refuses an id it already holds; the other checks still run on the repeated
            // card.
            if (!ids.insert(*card->id).second) flaw("the id is used twice");
            if (!card->name || card->name->empty()) flaw("no name");
            if (card->tier < 0 || card->tier > static_cast<int>(Constants::TierType::LEGENDARY))
                flaw("tier out of range");
            if (card->cardtype < 0 || card->cardtype > static_cast<int>(Constants::PlayingType::WK))
                flaw("cardtype out of range");
            if (card->bowlertype < 0 || card->bowlertype >= static_cast<int>(BowlerType::COUNT))
                flaw("bowlertype out of range");
            const bool keeper = card->cardtype == static_cast<int>(Constants::PlayingType::WK);
            if (keeper != (card->bowlertype == static_cast<int>(BowlerType::WK)))
                flaw("a keeper has cardtype 3 and bowlertype 5, and only a keeper");
            if (card->batting < 0 || card->batting > kMaxRating || card->bowling < 0 || card->bowling > kMaxRating)
                flaw("ratings run from 0 to 1000");
            if ((card->bathand != kRightHand && card->bathand != 0) ||
                (card->bowlhand != kRightHand && card->bowlhand != 0))
                flaw("hands are 1 (right) or 0");
            applyCardRules(*card, rules);
        }
        root = std::make_shared<RootCard>();
        root->cards = std::move(*cards);
    }
    // The caller's list is replaced, not added to, and ends up empty after a good load.
    if (errors) *errors = found;
    return found.empty() ? root : nullptr;
}

} // namespace model
