// Match results. The client adds a result's rewards to its own copy of the user, and
// a later reply replaces that copy, so the server credits exactly what it answers.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "online/model/result_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <limits>

namespace server {

namespace {

constexpr int kCoinsPerRun = 2;
constexpr int kCoinsPerFour = 4;
constexpr int kCoinsPerSix = 6;
constexpr int kCoinsPerWicket = 25;
constexpr int kWinBonus = 250;
constexpr int kWinExperience = 30;
constexpr int kLossExperience = 10;
/// The most a limited-overs innings can hold: 50 overs of six sixes, all ten wickets.
constexpr int kMaxBalls = 300;
constexpr int kMaxRuns = kMaxBalls * 6;
constexpr int kMaxWickets = 10;

/// Adds to a balance, never below 0 nor past what the record can hold.
void credit(int& balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    balance = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

Reply exhibitionResult(Context& ctx, const Request& request) {
    auto result = parseBody<model::ExhibitionResultRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(result.userId));
    auto within = [](int value, int most) { return value >= 0 && value <= most; };
    if (!within(result.totalRuns, kMaxRuns) || !within(result.currentFours, kMaxBalls) ||
        !within(result.currentSixes, kMaxBalls) || !within(result.wicketsTaken, kMaxWickets))
        throw HttpError(status::kBadRequest, "a count no match can have");

    model::ExhibitionResultResponse reward;
    reward.battingPerformanceReward =
        result.totalRuns * kCoinsPerRun + result.currentFours * kCoinsPerFour + result.currentSixes * kCoinsPerSix;
    reward.bowlingPerformanceReward = result.wicketsTaken * kCoinsPerWicket;
    reward.winBonus = result.isWin ? kWinBonus : 0;
    reward.experience = result.isWin ? kWinExperience : kLossExperience;

    credit(user.coins, reward.bowlingPerformanceReward + reward.winBonus + reward.battingPerformanceReward);
    credit(user.experience, reward.experience);
    if (result.isWin) {
        ++user.wins;
        ++user.wincounter;
        user.losecounter = 0;
    } else {
        ++user.loses;
        ++user.losecounter;
        user.wincounter = 0;
    }
    credit(user.fours, result.currentFours);
    credit(user.sixes, result.currentSixes);
    credit(user.runs, result.totalRuns);
    credit(user.wicketstaken, result.wicketsTaken);
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    return json(mq::toJsonText(reward));
}

} // namespace

void addMatchRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::POST_EXHIBITION_RESULT, exhibitionResult});
}

} // namespace server
