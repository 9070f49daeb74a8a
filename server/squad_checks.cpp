// What the backend refuses in a user's squad: the same card twice (within or across
// the eleven and the reserve), an eleven that is not eleven cards obeying the
// composition rule, and a card level outside 1..its maximum.

#include "accounts.h"

#include "teams/model/playing_eleven.h"

#include <set>
#include <vector>

namespace server {

namespace {

const model::Card& catalogueCard(const Context& ctx, const model::Deck& entry) {
    const auto found = ctx.catalogue ? ctx.catalogue->dictCards.find(textOr(entry.cid))
                                     : std::map<std::string, model::CardRef>::const_iterator{};
    if (!ctx.catalogue || found == ctx.catalogue->dictCards.end() || !found->second)
        throw HttpError(status::kBadRequest, "a card that does not exist");
    return *found->second;
}

} // namespace

void checkSquad(const Context& ctx, const model::User& user) {
    std::set<std::string> seen;
    auto checkList = [&](const List<model::Deck>& cards) {
        if (!cards) return;
        for (const auto& entry : *cards) {
            const model::Card& card = catalogueCard(ctx, entry);
            if (!seen.insert(textOr(entry.cid)).second) throw HttpError(status::kBadRequest, "a card held twice");
            if (entry.level < 1 || entry.level > card.maxupgradelevel)
                throw HttpError(status::kBadRequest, "a card level out of range");
        }
    };
    checkList(user.deck);
    checkList(user.inventory);

    const std::size_t elevenSize = user.deck ? user.deck->size() : 0;
    if (elevenSize != static_cast<std::size_t>(squad::kElevenSize))
        throw HttpError(status::kBadRequest, "an eleven that is not eleven cards");
    std::vector<int> roles;
    for (const auto& entry : *user.deck) roles.push_back(catalogueCard(ctx, entry).cardtype);
    if (!squad::obeysCompositionRule(roles))
        throw HttpError(status::kBadRequest, "an eleven without five bowling cards and a keeper");
}

} // namespace server
