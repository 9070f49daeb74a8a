// Rewards for watched adverts. The advert is the device's own and cannot be checked here, so
// what it pays is bounded by what the backend keeps: each place pays its amount from the table
// below, no more often than its cooldown or daily cap allows, and a request id pays once.

#include "accounts.h"
#include "routes.h"

#include "economy/model/store_prices.h"
#include "foundation/config.h"
#include "online/model/account_models.h"

#include <array>
#include <string_view>

namespace server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
/// The store's free rewards wait this long between two adverts, as their buttons show.
constexpr std::int64_t kFreeRewardCooldown = 3 * 3600;
/// Adverts of a kind paid in one UTC day, where the device shows no cooldown.
constexpr int kDailyAdverts = 10;
/// The match search offers its superbats only below this many.
constexpr int kMatchSuperbatsBelow = 4;

struct AdvertPay {
    std::string_view reason;
    int coins = 0, cash = 0, superbats = 0;
    /// Seconds from one paid advert of the reason to the next; 0 for a daily cap instead.
    std::int64_t cooldown = 0;
};

namespace reward = model::advert_reward;
constexpr std::array kPays = {
    AdvertPay{reward::kShopCoins, 250, 0, 0, kFreeRewardCooldown},
    AdvertPay{reward::kShopSuperbats, 0, 0, 2, kFreeRewardCooldown},
    AdvertPay{reward::kShortageCoins, 250, 0, 0},
    AdvertPay{reward::kShortageCash, 0, 1, 0},
    AdvertPay{reward::kCardCoins, 10, 0, 0},
    AdvertPay{reward::kCardCash, 0, 10, 0},
    AdvertPay{reward::kStadiumCoins, 10, 0, 0},
    AdvertPay{reward::kStadiumCash, 0, 10, 0},
    AdvertPay{reward::kStoreCoins, 250, 0, 0},
    AdvertPay{reward::kStoreCash, 0, 1, 0},
    AdvertPay{reward::kMatchSuperbats, 0, 0, 3},
};

const AdvertPay* payOf(std::string_view reason) {
    for (const auto& pay : kPays)
        if (pay.reason == reason) return &pay;
    return nullptr;
}

Reply claimAdvertReward(Context& ctx, const Request& request) {
    auto claim = parseBody<model::AdvertRewardClaim>(request);
    const std::string id = textOr(claim.userid);
    model::User user = authorisedUser(ctx, request, id);
    const AdvertPay* pay = payOf(textOr(claim.reason));
    if (!pay) throw HttpError(status::kBadRequest, "no advert reward of that name");
    return grantOnce(ctx, request, id, [&] {
        if (pay->reason == reward::kMatchSuperbats && user.superbat >= kMatchSuperbatsBelow)
            throw HttpError(status::kConflict, "enough superbats for the match search's advert");
        takeAdvertTurn(ctx, id, pay->reason, pay->cooldown);
        credit(user.coins, pay->coins);
        credit(user.cash, pay->cash);
        credit(user.superbat, pay->superbats);
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        return userJson(user);
    });
}

} // namespace

void takeAdvertTurn(Context& ctx, const std::string& userId, std::string_view kind, std::int64_t cooldown) {
    const std::int64_t now = ctx.now();
    if (cooldown > 0) {
        Statement last(ctx.db, "SELECT at FROM advert_rewards WHERE user_id = ? AND kind = ? ORDER BY at DESC LIMIT 1");
        last.bind(userId).bind(kind);
        if (last.step() && now < last.number(0) + cooldown)
            throw HttpError(status::kTooManyRequests, "the advert's reward is cooling down");
    } else {
        Statement today(ctx.db, "SELECT COUNT(*) FROM advert_rewards WHERE user_id = ? AND kind = ? AND at >= ?");
        today.bind(userId).bind(kind).bind(now - now % kDaySeconds);
        if (today.step() && today.number(0) >= kDailyAdverts)
            throw HttpError(status::kTooManyRequests, "today's adverts of that kind are paid");
    }
    Statement keep(ctx.db, "INSERT INTO advert_rewards (user_id, kind, at) VALUES (?, ?, ?)");
    keep.bind(userId).bind(kind).bind(now).run();
}

void addAdvertRoutes(Routes& routes) { routes.push_back({Verb::Post, Config::ADVERTREWARD, claimAdvertReward}); }

} // namespace server
