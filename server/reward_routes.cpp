// Rewards and server messages: the daily reward card, the marketing message and the
// advert count of the special reward.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "foundation/constants.h"
#include "online/model/account_models.h"
#include "platform/core/record_json.h"

#include <set>

namespace server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr int kSpecialRewardDays = 7;
constexpr int kSpecialRewardTotalAds = 20;
constexpr int kRewardCardLevel = 1;

Reply dailyReward(Context& ctx, const Request& request) {
    auto claim = parseBody<model::DailyLoginCardRequest>(request);
    const std::string id = textOr(claim.userId);
    model::User user = authorisedUser(ctx, request, id);
    // Only the card days of the week's rewards can be claimed here: a common card, and an
    // uncommon one.
    if (claim.tier != static_cast<int>(Constants::TierType::COMMON) &&
        claim.tier != static_cast<int>(Constants::TierType::UNCOMMON))
        throw HttpError(status::kBadRequest, "no daily reward of this tier");

    const std::int64_t today = ctx.now() / kDaySeconds;
    Statement last(ctx.db, "SELECT daily_reward_day FROM users WHERE id = ?");
    last.bind(id);
    if (last.step() && last.number(0) == today) throw HttpError(status::kConflict, "today's reward was claimed");

    std::set<std::string> owned;
    for (const auto* list : {&user.deck, &user.inventory})
        if (*list)
            for (const auto& entry : **list) owned.insert(textOr(entry.cid));
    std::vector<model::CardRef> fresh, all;
    if (ctx.catalogue && ctx.catalogue->cards)
        for (const auto& card : *ctx.catalogue->cards)
            if (card && card->id && card->tier == claim.tier) {
                all.push_back(card);
                if (!owned.count(*card->id)) fresh.push_back(card);
            }
    if (all.empty()) throw HttpError(status::kBadRequest, "no card of this tier");
    if (!fresh.empty()) {
        const auto& card = fresh[ctx.randomBelow(static_cast<std::uint32_t>(fresh.size()))];
        ensure(user.inventory).push_back({kRewardCardLevel, card->tier, card->id});
        user.inventorycount = sizeOf(user.inventory);
    } else {
        const auto& card = all[ctx.randomBelow(static_cast<std::uint32_t>(all.size()))];
        ensure(user.duplicatecardinventory).push_back(*card->id);
    }
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    Statement mark(ctx.db, "UPDATE users SET daily_reward_day = ? WHERE id = ?");
    mark.bind(today).bind(id).run();
    return json(userJson(user));
}

Reply notification(Context&, const Request&) {
    model::NotificationSystemResponse message;
    message.message = "";
    return json(mq::toJsonText(message));
}

model::SpecialRewardResponse newSpecialReward(const std::string& id, std::int64_t now) {
    model::SpecialRewardResponse reward;
    reward.userid = id;
    reward.id = id;
    reward.days = kSpecialRewardDays;
    reward.starttime = static_cast<int>(now);
    reward.endtime = static_cast<int>(now + kSpecialRewardDays * kDaySeconds);
    reward.totalads = kSpecialRewardTotalAds;
    // Four claims, each unlocked by a quarter of the adverts.
    reward.specialrewards = std::vector<model::Specialreward>{
        {false, 5, std::vector<int>{0}, std::vector<int>{2}},
        {false, 10, std::vector<int>{1}, std::vector<int>{2}},
        {false, 15, std::vector<int>{2}, std::vector<int>{1}},
        {false, 20, std::vector<int>{3}, std::vector<int>{1}},
    };
    reward.createdAt = isoTime(now);
    reward.updatedAt = reward.createdAt;
    return reward;
}

Reply specialRewardAdCount(Context& ctx, const Request& request) {
    auto count = parseBody<model::SpecialRewardAdCountRequest>(request);
    const std::string id = textOr(count.userid);
    authorisedUser(ctx, request, id);
    if (count.adcount < 0) throw HttpError(status::kBadRequest, "a negative advert count");

    model::SpecialRewardResponse reward;
    Statement select(ctx.db, "SELECT record FROM special_rewards WHERE user_id = ?");
    select.bind(id);
    if (!select.step() || !mq::fromJsonText(select.text(0), reward)) reward = newSpecialReward(id, ctx.now());
    reward.adscount = std::min(count.adcount, reward.totalads);
    reward.updatedAt = isoTime(ctx.now());
    std::string record = mq::toJsonText(reward);
    Statement store(ctx.db, "INSERT INTO special_rewards (user_id, record) VALUES (?, ?) "
                            "ON CONFLICT(user_id) DO UPDATE SET record = excluded.record");
    store.bind(id).bind(record).run();
    return json(record);
}

} // namespace

void addRewardRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::DAILYREWARDCARD, dailyReward});
    routes.push_back({Verb::Get, Config::NOTIFICATIONSYSTEM, notification});
    routes.push_back({Verb::Post, Config::SPECIALREWARDADCOUNT, specialRewardAdCount});
}

} // namespace server
