// Match results. The client adds a result's rewards to its own copy of the user, and
// a later reply replaces that copy, so the server credits exactly what it answers.

#include "accounts.h"
#include "routes.h"

#include "foundation/config.h"
#include "online/model/result_models.h"
#include "platform/core/record_json.h"

#include <algorithm>

namespace server {

namespace {

constexpr int kCoinsPerRun = 2;
constexpr int kCoinsPerFour = 4;
constexpr int kCoinsPerSix = 6;
constexpr int kCoinsPerWicket = 25;
constexpr int kWinBonus = 250;
constexpr int kWinExperience = 30;
constexpr int kLossExperience = 10;

/// Adds to a balance, never below 0.
void credit(int& balance, int amount) { balance = std::max(0, balance + amount); }

Reply exhibitionResult(Context& ctx, const Request& request) {
    auto result = parseBody<model::ExhibitionResultRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(result.userId));
    if (result.totalRuns < 0 || result.currentFours < 0 || result.currentSixes < 0 || result.wicketsTaken < 0)
        throw HttpError(status::kBadRequest, "a negative count");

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
    user.fours += result.currentFours;
    user.sixes += result.currentSixes;
    user.runs += result.totalRuns;
    user.wicketstaken += result.wicketsTaken;
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    return json(mq::toJsonText(reward));
}

} // namespace

void addMatchRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::POST_EXHIBITION_RESULT, exhibitionResult});
}

} // namespace server
