// The reward of a paid tournament's trophy: its coins, its jersey and its bat, claimed by the
// user himself once. A claim made again changes nothing and answers the user as he is, so a
// retried claim pays once.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "modes/tournaments/model/tournament_records.h"

#include <map>
#include <mutex>

namespace server {

namespace {

/// The premium item of each paid cup's reward: a jersey and a bat of the same number.
constexpr int kPremium = 1;

const model::TornamentDataHolderScriptable* tournamentsOf(const std::string& contentRoot) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<model::TornamentDataHolderScriptable>> loaded;
    std::lock_guard guard(lock);
    auto& entry = loaded[contentRoot];
    if (!entry) entry = model::TornamentDataHolderScriptable::load(contentRoot);
    return entry.get();
}

bool owns(const List<model::CustomAppearancePattern>& list, int value) {
    return list && std::any_of(list->begin(), list->end(),
                               [&](const auto& p) { return p.type == kPremium && p.value == value; });
}

Reply claim(Context& ctx, const Request& request, TournamentType type, int item) {
    const std::string id = request.captures.empty() ? "" : request.captures[0];
    model::User user = authorisedUser(ctx, request, id);
    if (owns(user.boughtjerseypattern, item)) return json(userJson(user));
    const model::TornamentDataHolderScriptable* tournaments = tournamentsOf(ctx.contentRoot);
    const model::TournamMentNameContainer* names =
        tournaments ? tournaments->GetTournamnetNameContainer(type) : nullptr;
    if (!names) throw HttpError(status::kServerError, "no reward of this tournament");
    user.coins += names->_CoinAmount;
    ensure(user.boughtjerseypattern).push_back({kPremium, item});
    if (!owns(user.boughtbatpattern, item)) ensure(user.boughtbatpattern).push_back({kPremium, item});
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    return json(userJson(user));
}

Reply claimAsiaCup(Context& ctx, const Request& request) {
    return claim(ctx, request, TournamentType::ASIA_CUP_2020, 15);
}
Reply claimPsl(Context& ctx, const Request& request) { return claim(ctx, request, TournamentType::PSL_2020, 16); }

} // namespace

void addTournamentRoutes(Routes& routes) {
    routes.push_back({Verb::Get, std::string(Config::CLAIMASIACUPREWARD) + "([^/]+)", claimAsiaCup});
    routes.push_back({Verb::Get, std::string(Config::CLAIMPSLCUPREWARD) + "([^/]+)", claimPsl});
}

} // namespace server
