// League, score and leaderboard endpoints, and the progression and cup-event
// endpoints. Every reply that carries a user record rebuilds the user's card lists.

#include "online/provider/user_provider.h"

#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/events/model/cup_reward_models.h"
#include "modes/events/model/scenario_models.h"
#include "modes/online/model/league_models.h"
#include "online/model/leaderboard_models.h"
#include "online/model/progression_models.h"
#include "online/provider/provider_calls.h"

namespace provider {

using detail::body;
using detail::parsed;
using model::Container;
using model::User;

namespace {
// These constants and the helper below have internal linkage, so the other source files of this
// namespace can define kGet and kPost again without a clash at link time.
constexpr const char* kGet = Constants::MethodType::GET;
constexpr const char* kPost = Constants::MethodType::POST;

// Moves a parsed record into a new shared_ptr. T is deduced from the argument, so it has to be an
// rvalue: a named variable passed without std::move would make T a reference type, and make_shared
// would not compile.
template <class T>
std::shared_ptr<T> share(T&& record) {
    return std::make_shared<T>(std::move(record));
}
} // namespace

// The parameter is called request_ because a parameter named request would hide the member
// function called below. It is turned into the body before the call is made and is not captured,
// so the caller's object need not outlive this method.
void UserProvider::leagueRegisterUser(const model::LeaguePost& request_) {
    // The handler captures this shared pointer, which keeps the provider alive for as long as the
    // handler exists, even if the other owners let go while the reply is awaited. The provider
    // therefore has to be owned by a shared_ptr before this method is called.
    auto self = shared_from_this();
    request(kPost, Config::LEAGUE_REGISTER, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>([self](Container& holder, User&& user) {
                // The new user is put in place before UpdateCards runs, so the cards are not
                // worked out from the user that was held before.
                holder.setUser(share(std::move(user)));
                self->UpdateCards();
            }));
}

// Handles its reply just as leagueRegisterUser does, and both report APIRESPONSE::SUCCESS. Many
// other calls here use that code too, so it does not tell by itself which request was answered.
void UserProvider::scoreRegisterUser(const model::ScorePost& request_) {
    auto self = shared_from_this();
    request(kPost, Config::SCORE_REGISTER, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>([self](Container& holder, User&& user) {
                holder.setUser(share(std::move(user)));
                self->UpdateCards();
            }));
}

void UserProvider::leagueNextMatchUserPost(const std::string& userid) {
    // The id is encoded before it is joined to the path, because a character such as a slash or a
    // question mark would otherwise change how the address is read. The handler accepts the reply
    // without reading its text, and nothing in the data holder changes.
    request(kGet, Config::LEAGUE_NEXTMATCH + percentEncode(userid), "", APIRESPONSE::LEAGUENEXTMATCHSUCCESS,
            ErrorForm::F, [](Container&, const std::string&) { return true; });
}

/// Takes the three league counters of the reply; the rest of the user stays.
void UserProvider::postLeagueData(const model::LeagueResult& result) {
    request(kPost, Config::LEAGUE_POST, body(result), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>([](Container& holder, User&& reply) {
                // Without a held user there is nothing to copy the counters into, so the reply is
                // dropped. The partly filled reply is not installed as the user in its place.
                if (!holder.user) return;
                holder.user->leaguematchplayed = reply.leaguematchplayed;
                holder.user->leaguematchwon = reply.leaguematchwon;
                holder.user->leaguematchlost = reply.leaguematchlost;
                // Runs after the three counters are written, so whatever it derives from the held
                // user sees the new values.
                holder.updateDeck();
            }));
}

void UserProvider::userLeagueStatus(const std::string& id) {
    // The id goes into the path and the body stays empty. The parsed record becomes a new shared
    // object, so code that still holds the previous userData pointer keeps reading the old values.
    request(kGet, Config::LEAGUE_PLAYED + percentEncode(id), "", APIRESPONSE::USERLEAGUESTATUSSUCCESS, ErrorForm::F,
            parsed<model::UserLeagueData>(
                [](Container& holder, model::UserLeagueData&& data) { holder.userData = share(std::move(data)); }));
}

// Only leagueReward is written from this reply. The held user stays as it is, whereas
// finalClaimReward and leagueWeeklyClaimReward receive a whole user and replace it.
void UserProvider::claimLeagueReward(const std::string& leagueid) {
    request(kGet, Config::LEAGUE_CLAIM_REWARD + percentEncode(leagueid), "", APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<model::LeagueRewardDetails>([](Container& holder, model::LeagueRewardDetails&& reward) {
                holder.leagueReward = share(std::move(reward));
            }));
}

// Works like claimLeagueReward but fills scoreReward and has a result code of its own, so the two
// rewards can be held side by side without one overwriting the other.
void UserProvider::claimScoreReward(const std::string& scoreid) {
    request(kGet, Config::SCORE_CLAIM_REWARD + percentEncode(scoreid), "", APIRESPONSE::SCORE_REWARD_SUCCESS,
            ErrorForm::F, parsed<model::ScoreRewardDetails>([](Container& holder, model::ScoreRewardDetails&& reward) {
                holder.scoreReward = share(std::move(reward));
            }));
}

void UserProvider::finalClaimReward(const model::LeagueFinalPost& finalClaim) {
    auto self = shared_from_this();
    request(kPost, Config::FINAL_CLAIM, body(finalClaim), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>([self](Container& holder, User&& user) {
                holder.setUser(share(std::move(user)));
                // currencyChanged is handed the data holder, so the user from the reply has to be
                // installed first; called earlier, it would be given the old balances.
                self->currencyChanged(holder);
                self->UpdateCards();
            }));
}

// Takes the same steps as finalClaimReward, in the same order: user, currency, cards. Only the
// request type and the path differ, so a change to how a claimed user is applied belongs in
// scoreWeeklyClaimReward as well.
void UserProvider::leagueWeeklyClaimReward(const model::LeagueWeeklyClaimReward& finalClaim) {
    auto self = shared_from_this();
    request(kPost, Config::LEAGUE_FINAL_CLAIM, body(finalClaim), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>([self](Container& holder, User&& user) {
                holder.setUser(share(std::move(user)));
                self->currencyChanged(holder);
                self->UpdateCards();
            }));
}

void UserProvider::scoreWeeklyClaimReward(const model::ScoreWeeklyClaimReward& finalClaim) {
    auto self = shared_from_this();
    request(kPost, Config::SCORE_FINAL_CLAIM, body(finalClaim), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<User>([self](Container& holder, User&& user) {
                holder.setUser(share(std::move(user)));
                self->currencyChanged(holder);
                self->UpdateCards();
            }));
}

// Sends a score and ignores the text of the reply. The board in the data holder does not change
// here; getScoreLeaderboardData is the call that replaces it.
void UserProvider::postScoreLeaderboardData(const model::ScoreLeaderboardRequest& request_) {
    request(kPost, Config::POST_SCORE_LEADERBOARD, body(request_), APIRESPONSE::SCORELEADERBOARDSUCCESS, ErrorForm::FE,
            [](Container&, const std::string&) { return true; });
}

void UserProvider::postLeagueLeaderboardData(const model::LeagueLeaderboardRequest& request_) {
    request(kPost, Config::POST_LEAGUE_LEADERBOARD, body(request_), APIRESPONSE::LEAGUELEADERBOARDSUCCESS,
            ErrorForm::FE, [](Container&, const std::string&) { return true; });
}

void UserProvider::postLeagueWeeklyLeaderboard(const model::LeagueWeeklyLeaderboardRequest& request_) {
    request(kPost, Config::POST_WEEKLY_LEAGUE_LEADERBOARD, body(request_), APIRESPONSE::LEAGUEWEEKLYLEADERBOARDSUCCESS,
            ErrorForm::FE, [](Container&, const std::string&) { return true; });
}

void UserProvider::postScoreWeeklyLeaderboard(const model::ScoreWeeklyLeaderboardRequest& request_) {
    request(kPost, Config::POST_WEEKLY_SCORE_LEADERBOARD, body(request_), APIRESPONSE::SCOREWEEKLYLEADERBOARDSUCCESS,
            ErrorForm::FE, [](Container&, const std::string&) { return true; });
}

// Passes path, body and code on unchanged. The caller has to supply a body that is already
// serialised and the result code that belongs to that path, since nothing here derives one from
// the other.
void UserProvider::postPendingBoard(const std::string& path, const std::string& body_, APIRESPONSE code) {
    request(kPost, path, body_, code, ErrorForm::F, [](Container&, const std::string&) { return true; });
}

void UserProvider::getGlobalLeaderboardData() {
    request(kGet, Config::GLOBAL_LEADERBOARD, "", APIRESPONSE::GLOBALRESPONSELEADERBOARDSUCCESS, ErrorForm::F,
            parsed<model::GlobalLeaderboardResponse>([](Container& holder, model::GlobalLeaderboardResponse&& board) {
                holder.globalLeaderboardResponse = share(std::move(board));
            }));
}

// The global, score and league boards are kept in separate fields, so fetching one leaves the
// others as they were. A second fetch of the same board replaces the whole response and merges
// nothing.
void UserProvider::getScoreLeaderboardData() {
    request(kGet, Config::GET_SCORE_LEADERBOARD, "", APIRESPONSE::SCORERESPONSELEADERBOARDSUCCESS, ErrorForm::F,
            parsed<model::ScoreLeaderboardResponse>([](Container& holder, model::ScoreLeaderboardResponse&& board) {
                holder.scoreLeaderboardResponse = share(std::move(board));
            }));
}

void UserProvider::getLeagueLeaderboardData() {
    request(kGet, Config::GET_LEAGUE_LEADERBOARD, "", APIRESPONSE::LEAGUERESPONSELEADERBOARDSUCCESS, ErrorForm::F,
            parsed<model::LeagueLeaderboardResponse>([](Container& holder, model::LeagueLeaderboardResponse&& board) {
                holder.leagueLeaderboardResponse = share(std::move(board));
            }));
}

// The reply is parsed as a plain list of entries, not as one response object like that of
// getScoreLeaderboardData. That is why it goes through sharedAll and not through share.
void UserProvider::getScoreLeaderboardWeeklyData() {
    request(kGet, Config::SHOW_WEEKLY_SCORE_LEADERBOARD, "", APIRESPONSE::SCOREWEEKLYRESPONSELEADERBOARDSUCCESS,
            ErrorForm::FE,
            parsed<std::vector<model::ScoreWeeklyLeaderboardResponse>>(
                [](Container& holder, std::vector<model::ScoreWeeklyLeaderboardResponse>&& list) {
                    holder.scoreWeeklyLeaderboardDataResponse = detail::sharedAll(std::move(list));
                }));
}

void UserProvider::getLeagueLeaderboardWeeklyData() {
    request(kGet, Config::SHOW_WEEKLY_LEAGUE_LEADERBOARD, "", APIRESPONSE::LEAGUEWEEKLYRESPONSELEADERBOARDSUCCESS,
            ErrorForm::FE,
            parsed<std::vector<model::LeagueWeeklyLeaderboardDataResponse>>(
                [](Container& holder, std::vector<model::LeagueWeeklyLeaderboardDataResponse>&& list) {
                    // The new list takes the place of the old one, so an entry that is absent from
                    // this reply is gone from the data holder too.
                    holder.leagueWeeklyLeaderboardDataResponse = detail::sharedAll(std::move(list));
                }));
}

// Has to be answered before setProgressionUserStatus can succeed, because that method appends to
// the response stored here. Calling this again replaces the stored events, including any status
// appended in the meantime.
void UserProvider::getProgressionMainEvents(const std::string& userId) {
    request(kGet, Config::PROGRESSIONMAINEVENT + percentEncode(userId), "", APIRESPONSE::PROGRESSION_MAIN_EVENT_SUCCESS,
            ErrorForm::FE,
            parsed<model::ProgressionEventsBaseResponse>(
                [](Container& holder, model::ProgressionEventsBaseResponse&& events) {
                    holder.progressionEventsBaseResponse = share(std::move(events));
                }));
}

/// Appends the new status to the events fetched before; a reply without them is a failed call.
void UserProvider::setProgressionUserStatus(const model::PostUserProgressionStatus& request_) {
    auto self = shared_from_this();
    request(kPost, Config::PROGRESSIONUSERSETSTATUS, body(request_), APIRESPONSE::POST_PROGRESSION_USER_STATUS_SUCCESS,
            ErrorForm::FE, [self](Container& holder, const std::string& text) {
                auto reply = detail::parseReply<model::ProgressionStatusResponse>(text);
                // Both conditions are tested before anything is written, so a reply that cannot be
                // parsed, or one that arrives before the events were fetched, leaves the data
                // holder untouched.
                if (!reply || !holder.progressionEventsBaseResponse) return false;
                // The status and the user are separate optional parts of the reply. One may come
                // without the other, and an absent part leaves its stored counterpart alone. The
                // status is pushed from an lvalue, so the reply keeps its own record.
                if (reply->ProgressionStatus)
                    ensure(holder.progressionEventsBaseResponse->EventStatus).push_back(*reply->ProgressionStatus);
                if (reply->UserUpdated) holder.setUser(reply->UserUpdated);
                // Runs even when the reply brought no user; in that case it is called with the
                // balances already held.
                self->currencyChanged(holder);
                return true;
            });
}

// Sends the same request type as setProgressionUserStatus to another path, but does not read the
// reply. The stored EventStatus list is not changed here, so the new status shows only after the
// events are fetched again.
void UserProvider::updateProgressionUserStatus(const model::PostUserProgressionStatus& request_) {
    request(kPost, Config::PROGRESSIONUPDATE_USERSETSTATUS, body(request_),
            APIRESPONSE::UPDATE_PROGRESSION_USER_STATUS_SUCCESS, ErrorForm::FE,
            [](Container&, const std::string&) { return true; });
}

// A POST although it only reads, because the query travels in the body. Its result lands in
// userProgressionStageResponse, which setProgressionUserStage and progressionStageRewards also
// write, so the reply handled last decides what is held.
void UserProvider::getProgressionUserStages(const model::UserProgressionStageRequest& request_) {
    request(kPost, Config::PROGRESSIONUSERSTAGE, body(request_), APIRESPONSE::PROGRESSION_USER_STAGES_SUCCESS,
            ErrorForm::FE,
            parsed<model::UserProgressionStageResponse>(
                [](Container& holder, model::UserProgressionStageResponse&& stages) {
                    holder.userProgressionStageResponse = share(std::move(stages));
                }));
}

// The reply carries a stage response of its own, which replaces the held one, so no separate
// getProgressionUserStages call is needed to see the change.
void UserProvider::setProgressionUserStage(const model::PostUserProgressionStage& request_) {
    request(kPost, Config::PROGRESSIONUSERSETSTAGE, body(request_), APIRESPONSE::POST_PROGRESSION_USER_STAGES_SUCCESS,
            ErrorForm::FE,
            parsed<model::UserProgressionStageResponse>(
                [](Container& holder, model::UserProgressionStageResponse&& stages) {
                    holder.userProgressionStageResponse = share(std::move(stages));
                }));
}

// One challenge is held at a time: fetching another id replaces the previous one. Code that needs
// both has to keep its own pointer to the first.
void UserProvider::getProgressionChallenges(const std::string& challengeid) {
    request(kGet, Config::PROGRESSIONCHALLENGE + percentEncode(challengeid), "",
            APIRESPONSE::PROGRESSION_CHALLENGE_SUCCESS, ErrorForm::FE,
            parsed<model::ProgressionChallenge>([](Container& holder, model::ProgressionChallenge&& challenge) {
                holder.progressionChallenge = share(std::move(challenge));
            }));
}

// The reply is a whole user and not just an energy value. Changes made only to the held copy, and
// not yet known to the backend, are lost when it is replaced.
void UserProvider::postProgressionEnergy(const model::ProgressionEnergyUpdateRequest& request_) {
    request(kPost, Config::PROGRESSIONENERGY, body(request_), APIRESPONSE::PROGRESSION_ENERGY_SUCCESS, ErrorForm::FE,
            parsed<User>([](Container& holder, User&& user) { holder.setUser(share(std::move(user))); }));
}

void UserProvider::postProgressionEnergyTimestamp(const model::ProgressionEnergyTimeStampRequest& request_) {
    request(kPost, Config::PROGRESSIONENERGYTIME, body(request_), APIRESPONSE::PROGRESSION_POST_ENERGYTIME_SUCCESS,
            ErrorForm::FE,
            parsed<User>([](Container& holder, User&& user) { holder.setUser(share(std::move(user))); }));
}

// The user is replaced here too, so this read is not free of side effects on the data holder: it
// installs the backend's record just as the two energy posts above do.
void UserProvider::getProgressionEnergyTimestamp(const std::string& userId) {
    request(kGet, Config::PROGRESSIONGETENERGYTIME + percentEncode(userId), "",
            APIRESPONSE::PROGRESSION_GET_ENERGYTIME_SUCCESS, ErrorForm::FE,
            parsed<User>([](Container& holder, User&& user) { holder.setUser(share(std::move(user))); }));
}

void UserProvider::postProgressionResult(const model::PostProgressionResultRequest& request_) {
    auto self = shared_from_this();
    request(
        kPost, Config::PROGRESSIONRESULT, body(request_), APIRESPONSE::PROGRESSION_RESULT_SUCCESS, ErrorForm::FE,
        parsed<model::ProgressionResultResponse>([self](Container& holder, model::ProgressionResultResponse&& result) {
            // The result is made shared first because it is used twice: its user is installed now,
            // and the response itself is kept at the end.
            auto reply = share(std::move(result));
            if (reply->user) holder.setUser(reply->user);
            self->currencyChanged(holder);
            self->UpdateCards();
            // Stored last, so while currencyChanged and UpdateCards run the data holder still has
            // the result of the previous match. Code that they trigger should not expect the new
            // result there yet.
            holder.progressionResultResponse = reply;
        }));
}

/// Reports the code of the stage list, which its reply carries.
void UserProvider::progressionStageRewards(const model::ProgressionStageRewardsRequest& request_) {
    auto self = shared_from_this();
    request(kPost, Config::PROGRESSIONSTAGEREWARDS, body(request_), APIRESPONSE::PROGRESSION_USER_STAGES_SUCCESS,
            ErrorForm::FE,
            parsed<model::ProgressionStageRewardsResponse>(
                [self](Container& holder, model::ProgressionStageRewardsResponse&& reply) {
                    // A reply without a user leaves the held one in place. The two calls that
                    // follow run in either case.
                    if (reply.UserUpdated) holder.setUser(reply.UserUpdated);
                    self->currencyChanged(holder);
                    self->UpdateCards();
                    // The stage part is moved out of the reply, which is not read again
                    // afterwards. If it is missing, the stage list fetched earlier stays.
                    if (reply.ProgressionStage)
                        holder.userProgressionStageResponse = share(std::move(*reply.ProgressionStage));
                }));
}

void UserProvider::getVazData() {
    request(kGet, Config::VAZ_DATA, "", APIRESPONSE::IPLDATASUCCESS, ErrorForm::F,
            parsed<std::vector<model::IPLT20DataContainer>>(
                [](Container& holder, std::vector<model::IPLT20DataContainer>&& days) {
                    holder.vazData = detail::sharedAll(std::move(days));
                }));
}

// Installs the user only if the reply has one and then calls currencyChanged regardless. The claim
// response itself is not kept, so anything else it carries has to be read inside this handler.
void UserProvider::claimCupReward(const model::CupClaimRequest& request_) {
    auto self = shared_from_this();
    request(kPost, Config::VAZ_CLAIM, body(request_), APIRESPONSE::SUCCESS, ErrorForm::F,
            parsed<model::CupClaimResponse>([self](Container& holder, model::CupClaimResponse&& reply) {
                if (reply.UserUpdated) holder.setUser(reply.UserUpdated);
                self->currencyChanged(holder);
            }));
}

} // namespace provider
