// Match results. The client adds a result's rewards to its own copy of the user, and
// a later reply replaces that copy, so the server credits exactly what it answers. A
// result that names itself is credited once: the client sends it again when it cannot
// know whether an earlier post arrived, and the repeat is answered with the first reply.

#include "accounts.h"
#include "database.h"
#include "routes.h"

#include "foundation/config.h"
#include "online/model/result_models.h"
#include "platform/core/record_json.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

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
/// A result's id is the client's random token; anything longer is not one.
constexpr std::size_t kMaxResultIdLength = 64;

/// Adds to a balance, never below 0 nor past what the record can hold.
void credit(int& balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    balance = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

/// The reply given when this user's result of that id was credited, if it was.
std::optional<std::string> creditedReply(Context& ctx, const std::string& userId, const std::string& resultId) {
    Statement select(ctx.db, "SELECT reply FROM credited_results WHERE user_id = ? AND result_id = ?");
    select.bind(userId).bind(resultId);
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

Reply exhibitionResult(Context& ctx, const Request& request) {
    auto result = parseBody<model::ExhibitionResultRequest>(request);
    model::User user = authorisedUser(ctx, request, textOr(result.userId));
    const std::string resultId = textOr(result.resultId);
    if (resultId.size() > kMaxResultIdLength) throw HttpError(status::kBadRequest, "a result id too long");
    if (!resultId.empty())
        if (auto earlier = creditedReply(ctx, textOr(user.id), resultId)) {
            model::ExhibitionResultResponse repeat;
            mq::fromJsonText(*earlier, repeat);
            repeat.repeated = true;
            return json(mq::toJsonText(repeat));
        }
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
    const std::string reply = mq::toJsonText(reward);
    if (!resultId.empty()) {
        Statement insert(ctx.db, "INSERT INTO credited_results (user_id, result_id, reply) VALUES (?, ?, ?)");
        insert.bind(textOr(user.id)).bind(resultId).bind(reply);
        insert.run();
    }
    return json(reply);
}

} // namespace

void addMatchRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::POST_EXHIBITION_RESULT, exhibitionResult});
}

} // namespace server
