// Rewards and server messages: the daily login reward, the Christmas gift, the marketing message, the special
// reward track (its window, advert count and four claims) and the gifts handed out.

#include "accounts.h"
#include "routes.h"

#include "economy/model/login_rewards.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "online/model/account_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr int kSpecialRewardDays = 7;
constexpr int kSpecialRewardTotalAds = 20;
constexpr int kRewardCardLevel = 1;

/// The week's reward table; 500 when the content holds none.
const model::DailyRewardTable& dailyRewardTable(const Context& ctx) {
    const auto table = model::DailyRewardTable::shared(ctx.contentRoot);
    if (table->days.size() != model::DailyRewardTable::kDays)
        throw HttpError(status::kServerError, "the daily rewards do not read");
    return *table;
}

/// One card of the tier: one the user does not own into the reserves, else a duplicate.
void dealRewardCard(Context& ctx, model::User& user, int tier) {
    std::set<std::string> owned;
    for (const auto* list : {&user.deck, &user.inventory})
        if (*list)
            for (const auto& entry : **list) owned.insert(textOr(entry.cid));
    std::vector<model::CardRef> fresh, all;
    if (ctx.catalogue && ctx.catalogue->cards)
        for (const auto& card : *ctx.catalogue->cards)
            if (card && card->id && card->tier == tier) {
                all.push_back(card);
                if (!owned.count(*card->id)) fresh.push_back(card);
            }
    if (all.empty()) throw HttpError(status::kServerError, "no card of the day's tier");
    if (!fresh.empty()) {
        const auto& card = fresh[ctx.randomBelow(static_cast<std::uint32_t>(fresh.size()))];
        ensure(user.inventory).push_back({kRewardCardLevel, card->tier, card->id});
        user.inventorycount = sizeOf(user.inventory);
    } else {
        const auto& card = all[ctx.randomBelow(static_cast<std::uint32_t>(all.size()))];
        ensure(user.duplicatecardinventory).push_back(*card->id);
    }
}

/// The day's login reward, decided here: the day after yesterday's claim in the week (day 1
/// after day 7, or after a missed day or none), paid from the week's table. The claim names
/// itself with X-Purchase-Id, so that a retry is answered with the first reply; another claim
/// on a day already claimed is refused. The reply is the user record with `dailyrewardday`.
Reply dailyReward(Context& ctx, const Request& request) {
    auto claim = parseBody<model::DailyLoginCardRequest>(request);
    const std::string id = textOr(claim.userId);
    model::User user = authorisedUser(ctx, request, id);
    const model::DailyRewardTable& table = dailyRewardTable(ctx);
    return grantOnce(ctx, request, id, [&] {
        const std::int64_t today = model::localDayNumber(ctx.now());
        Statement last(ctx.db, "SELECT daily_reward_day, daily_reward_cycle FROM users WHERE id = ?");
        last.bind(id);
        const bool known = last.step();
        const std::int64_t lastDay = known ? last.number(0) : -1;
        const std::int64_t lastOfWeek = known ? last.number(1) : 0;
        if (lastDay >= today) throw HttpError(status::kConflict, "today's reward was claimed");
        const int day = lastDay == today - 1 && lastOfWeek >= 1 && lastOfWeek < model::DailyRewardTable::kDays
                            ? static_cast<int>(lastOfWeek) + 1
                            : 1;
        const model::DailyRewardDay& reward = table.days[day - 1];
        switch (reward._DailyRewardType) {
        case model::DailyRewardDay::kCoins:
            credit(user.coins, reward._Amount);
            break;
        case model::DailyRewardDay::kCash:
            credit(user.cash, reward._Amount);
            break;
        default:
            dealRewardCard(ctx, user, reward._TierCard);
            break;
        }
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        Statement mark(ctx.db, "UPDATE users SET daily_reward_day = ?, daily_reward_cycle = ? WHERE id = ?");
        mark.bind(today).bind(day).bind(id).run();
        std::string reply = userJson(user);
        reply.insert(reply.rfind('}'), ",\"dailyrewardday\":" + std::to_string(day));
        return reply;
    });
}

/// The Christmas gift: its coins and superbats, once in each season by the backend's clock;
/// refused outside the season and when this season's was given. Named by X-Purchase-Id, so
/// that a retry is answered with the first reply.
Reply christmasGift(Context& ctx, const Request& request) {
    auto claim = parseBody<model::ChristmasGiftRequest>(request);
    const std::string id = textOr(claim.userid);
    model::User user = authorisedUser(ctx, request, id);
    return grantOnce(ctx, request, id, [&] {
        const std::optional<int> season = model::christmasSeason(ctx.now());
        if (!season) throw HttpError(status::kConflict, "it is not the season of the gift");
        Statement given(ctx.db, "INSERT INTO seasonal_gifts (user_id, season) VALUES (?, ?) ON CONFLICT DO NOTHING");
        given.bind(id).bind(*season).run();
        if (ctx.db.changes() == 0) throw HttpError(status::kConflict, "this season's gift was given");
        credit(user.coins, model::kChristmasGiftCoins);
        credit(user.superbat, model::kChristmasGiftSuperBats);
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        return userJson(user);
    });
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
    // No window yet: the player's first opening asks for one.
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

void keepSpecialReward(Context& ctx, model::SpecialRewardResponse& reward) {
    reward.updatedAt = isoTime(ctx.now());
    Statement store(ctx.db, "INSERT INTO special_rewards (user_id, record) VALUES (?, ?) "
                            "ON CONFLICT(user_id) DO UPDATE SET record = excluded.record");
    store.bind(textOr(reward.userid)).bind(mq::toJsonText(reward)).run();
}

/// The user's special reward record, made (and kept) when he has none.
model::SpecialRewardResponse specialRewardOf(Context& ctx, const std::string& id) {
    model::SpecialRewardResponse reward;
    Statement select(ctx.db, "SELECT record FROM special_rewards WHERE user_id = ?");
    select.bind(id);
    if (select.step() && mq::fromJsonText(select.text(0), reward)) return reward;
    reward = newSpecialReward(id, ctx.now());
    keepSpecialReward(ctx, reward);
    return reward;
}

/// A count as the track holds it: 400 below 0, no more than the track's adverts.
int trackCount(const model::SpecialRewardResponse& reward, int sent) {
    if (sent < 0) throw HttpError(status::kBadRequest, "a negative advert count");
    return std::min(sent, reward.totalads);
}

Reply specialReward(Context& ctx, const Request& request) {
    const std::string& id = request.captures.at(0);
    authorisedUser(ctx, request, id);
    return json(mq::toJsonText(specialRewardOf(ctx, id)));
}

Reply specialRewardAdCount(Context& ctx, const Request& request) {
    auto count = parseBody<model::SpecialRewardAdCountRequest>(request);
    const std::string id = textOr(count.userid);
    authorisedUser(ctx, request, id);
    model::SpecialRewardResponse reward = specialRewardOf(ctx, id);
    reward.adscount = trackCount(reward, count.adcount);
    keepSpecialReward(ctx, reward);
    return json(mq::toJsonText(reward));
}

/// A new window from now by the server's clock (the times sent are not taken), with the count
/// and the claims cleared; refused while a reward waits to be claimed or the window is live
/// with rewards left in it.
Reply specialRewardTimer(Context& ctx, const Request& request) {
    auto set = parseBody<model::SpecialRewardTimerSet>(request);
    const std::string id = textOr(set.userid);
    authorisedUser(ctx, request, id);
    model::SpecialRewardResponse reward = specialRewardOf(ctx, id);
    const std::int64_t now = ctx.now();
    bool left = false;
    for (const auto& slot : reward.specialrewards.value_or(std::vector<model::Specialreward>{})) {
        if (slot.isclaimed) continue;
        if (reward.adscount >= slot.adcount) throw HttpError(status::kConflict, "a reward waits to be claimed");
        left = true;
    }
    if (left && now < reward.endtime) throw HttpError(status::kConflict, "the window is still open");
    reward.starttime = static_cast<int>(now);
    reward.endtime = static_cast<int>(now + std::int64_t{reward.days} * kDaySeconds);
    reward.adscount = 0;
    reward.isspecialrewardclaimed = false;
    for (auto& slot : ensure(reward.specialrewards)) slot.isclaimed = false;
    keepSpecialReward(ctx, reward);
    return json(mq::toJsonText(reward));
}

/// Claims reward `index`: the count sent raises the stored one (never lowers it); a reward
/// claimed already, or not reached, is refused; else its cards are dealt.
Reply claimSpecialReward(std::size_t index, Context& ctx, const Request& request) {
    auto claim = parseBody<model::SpecialRewardClaimRequest>(request);
    const std::string id = textOr(claim.userid);
    model::User user = authorisedUser(ctx, request, id);
    model::SpecialRewardResponse reward = specialRewardOf(ctx, id);
    reward.adscount = std::max(reward.adscount, trackCount(reward, claim.adcount));
    auto& slots = ensure(reward.specialrewards);
    if (index >= slots.size()) throw HttpError(status::kBadRequest, "no such reward");
    model::Specialreward& slot = slots[index];
    if (slot.isclaimed) throw HttpError(status::kConflict, "the reward was claimed");
    if (reward.adscount < slot.adcount) throw HttpError(status::kConflict, "not enough adverts watched");
    std::vector<int> tiers;
    const auto& tierList = slot.tier.value_or(std::vector<int>{});
    const auto& counts = slot.count.value_or(std::vector<int>{});
    for (std::size_t k = 0; k < tierList.size() && k < counts.size(); ++k)
        for (int n = 0; n < counts[k]; ++n) tiers.push_back(tierList[k]);
    const std::vector<std::string> cards = dealCards(ctx, user, tiers);
    slot.isclaimed = true;
    reward.isspecialrewardclaimed = std::all_of(slots.begin(), slots.end(), [](const auto& s) { return s.isclaimed; });
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    keepSpecialReward(ctx, reward);
    return json(packReply(user, cards, "\"specialreward\":" + mq::toJsonText(reward)));
}

/// The caller's oldest gift not yet handed out, marked as handed out and paid: its coins and
/// cash are the user's from here, shown by the device; 404 when none waits.
Reply gift(Context& ctx, const Request& request) {
    model::User user = tokenUser(ctx, request);
    Statement select(ctx.db, "SELECT id, coins, cash, message FROM gifts WHERE user_id = ? AND delivered = 0 "
                             "ORDER BY id LIMIT 1");
    select.bind(textOr(user.id));
    if (!select.step()) throw HttpError(status::kNotFound, "no gift");
    model::GiftUserResponse gift;
    gift.coins = static_cast<int>(std::max<std::int64_t>(0, select.number(1)));
    gift.cash = static_cast<int>(std::max<std::int64_t>(0, select.number(2)));
    gift.message = select.text(3);
    Statement mark(ctx.db, "UPDATE gifts SET delivered = 1 WHERE id = ?");
    mark.bind(select.number(0)).run();
    credit(user.coins, gift.coins);
    credit(user.cash, gift.cash);
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    return json(mq::toJsonText(gift));
}

} // namespace

void addRewardRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::DAILYREWARDCARD, dailyReward});
    routes.push_back({Verb::Post, Config::CHRISTMASGIFT, christmasGift});
    routes.push_back({Verb::Get, Config::NOTIFICATIONSYSTEM, notification});
    routes.push_back({Verb::Post, Config::SPECIALREWARDADCOUNT, specialRewardAdCount});
    routes.push_back({Verb::Get, std::string(Config::SPECIALREWARD) + "([^/]+)", specialReward});
    routes.push_back({Verb::Post, Config::SPECIALREWARDTIMER, specialRewardTimer});
    const char* claims[] = {Config::FIRSTSPECIALREWARD, Config::SECONDSPECIALREWARD, Config::THIRDSPECIALREWARD,
                            Config::FOURTHSPECIALREWARD};
    for (std::size_t i = 0; i < std::size(claims); ++i)
        routes.push_back({Verb::Post, claims[i],
                          [i](Context& ctx, const Request& request) { return claimSpecialReward(i, ctx, request); }});
    routes.push_back({Verb::Get, Config::GIFTUSER, gift});
}

} // namespace server
