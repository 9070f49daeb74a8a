// Match results. The client adds a result's rewards to its own copy of the user, and
// a later reply replaces that copy, so the server credits exactly what it answers. A
// result that names itself is credited once: the client sends it again when it cannot
// know whether an earlier post arrived, and the repeat is answered with the first reply.

#include "accounts.h"
#include "database.h"
#include "routes.h"
#include "versus_log.h"

#include "foundation/config.h"
#include "online/model/account_models.h"
#include "online/model/result_models.h"
#include "platform/core/record_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
/// The most runs that one delivery gives: a six off a legal ball; a no-ball's run and a
/// six off it (a wide is counted as generously).
constexpr std::int64_t kRunsPerBall = 6;
constexpr std::int64_t kRunsPerExtra = 7;
/// A result's id is the client's random token; anything longer is not one.
constexpr std::size_t kMaxResultIdLength = 64;

/// The reply given when this user's result of that id was credited, if it was.
std::optional<std::string> creditedReply(Context& ctx, const std::string& userId, const std::string& resultId) {
    Statement select(ctx.db, "SELECT reply FROM credited_results WHERE user_id = ? AND result_id = ?");
    select.bind(userId).bind(resultId);
    if (!select.step()) return std::nullopt;
    return select.text(0);
}

/// A result's figures within what its own deliveries allow: boundaries are struck off
/// legal balls, a wicket falls to a delivery, and no delivery gives more than a six and
/// an extra; the rain rule may raise a first innings' total past that.
void checkFiguresAgainstDeliveries(const ResultBounds& bounds, const model::ExhibitionResultRequest& result) {
    const std::int64_t balls = result.numOfBallsBowled, wides = result.numOfWidesBowled,
                       noBalls = result.numOfNoBallsBowled;
    if (balls < 0 || balls > bounds.longestInningsBalls || wides < 0 || noBalls < 0)
        throw HttpError(status::kBadRequest, "a count of deliveries no match can have");
    const std::int64_t extras = wides + noBalls;
    if (std::int64_t{result.currentFours} + result.currentSixes > balls || result.wicketsTaken > balls + extras ||
        result.totalRuns > kRunsPerBall * balls + kRunsPerExtra * extras + bounds.rainRevisionRuns)
        throw HttpError(status::kBadRequest, "more than the deliveries allow");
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
    checkFiguresAgainstDeliveries(ctx.resultBounds, result);

    model::ExhibitionResultResponse reward;
    reward.battingPerformanceReward =
        result.totalRuns * kCoinsPerRun + result.currentFours * kCoinsPerFour + result.currentSixes * kCoinsPerSix;
    reward.bowlingPerformanceReward = result.wicketsTaken * kCoinsPerWicket;
    reward.winBonus = result.isWin ? kWinBonus : 0;
    reward.experience = result.isWin ? kWinExperience : kLossExperience;

    credit(user.coins, reward.bowlingPerformanceReward + reward.winBonus + reward.battingPerformanceReward);
    credit(user.experience, reward.experience);
    countMatch(user, result.isWin, result.currentFours, result.currentSixes, result.totalRuns);
    credit(user.wicketstaken, result.wicketsTaken);
    user.updatedAt = isoTime(ctx.now());
    saveUser(ctx, user);
    // An exhibition against another player's squad goes into both players' history.
    logVersusResult(ctx, textOr(user.id), textOr(result.defenderId), result.isWin,
                    reward.bowlingPerformanceReward + reward.winBonus + reward.battingPerformanceReward,
                    reward.experience);
    const std::string reply = mq::toJsonText(reward);
    if (!resultId.empty()) {
        Statement insert(ctx.db, "INSERT INTO credited_results (user_id, result_id, reply) VALUES (?, ?, ?)");
        insert.bind(textOr(user.id)).bind(resultId).bind(reply);
        insert.run();
    }
    return json(reply);
}

/// The coins that the result's doubling video doubles, from the reply that paid the result: a
/// score innings' or an event match's performance reward, else a match's batting, bowling, win
/// and wager coins.
int doubledCoins(const std::string& paidReply) {
    const auto paid = nlohmann::json::parse(paidReply, nullptr, false);
    auto field = [&](const char* name) {
        return paid.is_object() && paid.contains(name) && paid[name].is_number_integer() ? paid[name].get<int>() : 0;
    };
    if (paid.is_object() && paid.contains("performanceReward")) return field("performanceReward");
    return field("battingPerformanceReward") + field("bowlingPerformanceReward") + field("winBonus") +
           field("betWinAmount");
}

/// The doubling video of a result this backend paid the user: its coins again, once a result.
Reply doubleResult(Context& ctx, const Request& request) {
    auto claim = parseBody<model::DoubledResultClaim>(request);
    const std::string userId = textOr(claim.userid);
    model::User user = authorisedUser(ctx, request, userId);
    const std::string sentId = textOr(claim.resultid);
    if (sentId.empty() || sentId.size() > kMaxResultIdLength) throw HttpError(status::kBadRequest, "no result id");
    return grantOnce(ctx, request, userId, [&] {
        // An event match's result is kept under a name of its own.
        std::string resultId = sentId;
        auto paid = creditedReply(ctx, userId, resultId);
        if (!paid) paid = creditedReply(ctx, userId, resultId = "progression:" + sentId);
        if (!paid) throw HttpError(status::kNotFound, "no result of that id was paid");
        Statement known(ctx.db, "SELECT 1 FROM doubled_results WHERE user_id = ? AND result_id = ?");
        known.bind(userId).bind(resultId);
        if (known.step()) throw HttpError(status::kConflict, "the result was doubled");
        const int coins = doubledCoins(*paid);
        if (coins <= 0) throw HttpError(status::kConflict, "the result paid nothing to double");
        Statement keep(ctx.db, "INSERT INTO doubled_results (user_id, result_id) VALUES (?, ?)");
        keep.bind(userId).bind(resultId).run();
        credit(user.coins, coins);
        user.updatedAt = isoTime(ctx.now());
        saveUser(ctx, user);
        auto reply = nlohmann::json::parse(userJson(user));
        reply["doubled"] = coins;
        return reply.dump();
    });
}

} // namespace

ResultBounds resultBoundsIn(const std::string& contentRoot) {
    ResultBounds bounds;
    auto read = [&](const char* file) {
        std::ifstream in(std::filesystem::path(contentRoot) / "tables" / file);
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    };
    const auto overs = read("ExhibitionOvers.json");
    if (overs.is_object() && overs.contains("overData") && overs["overData"].is_array()) {
        int longest = 0;
        for (const auto& row : overs["overData"])
            if (row.is_object() && row.value("overIndex", 0) > longest) longest = row.value("overIndex", 0);
        if (longest > 0) bounds.longestInningsBalls = longest * 6;
    }
    const auto rain = read("match/RainRule.json");
    if (rain.is_object() && rain.contains("G50") && rain["G50"].is_number_integer())
        bounds.rainRevisionRuns = std::max(10, rain["G50"].get<int>() + 1);
    return bounds;
}

void addMatchRoutes(Routes& routes) {
    routes.push_back({Verb::Post, Config::POST_EXHIBITION_RESULT, exhibitionResult});
    routes.push_back({Verb::Post, Config::DOUBLERESULT, doubleResult});
}

} // namespace server
