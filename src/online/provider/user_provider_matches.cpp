// Match-making, result and history endpoints, and the two social-friend endpoints.
// A result reply carries rewards that the client adds to its own balances; the
// backend credits the same amounts.

#include "online/provider/user_provider.h"

#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/save_game_system.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/model/matchmaking_models.h"
#include "online/model/result_models.h"
#include "online/provider/provider_calls.h"
#include "platform/core/log.h"

namespace provider {

using detail::body;
using detail::parsed;
using model::Container;

namespace {
constexpr const char* kGet = Constants::MethodType::GET;
constexpr const char* kPost = Constants::MethodType::POST;

// Shared by the match-making, rematch and friend-deck calls, so an opponent is stored the same way
// whichever call found it. The response is put in place before updateOpponentCards is called,
// because the cards have to match the new opponent and not the previous one.
void storeOpponent(Container& holder, model::MatchMakingOpponentResponse&& reply) {
    holder.opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>(std::move(reply));
    holder.updateOpponentCards();
}
} // namespace

// Common path for results posted right after a match. The JSON is saved under FINALDATAPOST before
// the request is made, so that a copy already exists if the call fails or the program ends
// meanwhile. The save holds the body only, not the path or the result code.
void UserProvider::postResult(const std::string& path, const std::string& json, APIRESPONSE code,
                              ReplyHandler handled) {
    // A failed save is logged and the post still goes ahead, since the result can reach the
    // backend without the local copy.
    if (!SaveGameSystem::SaveGame(std::string_view(json), Constants::FINALDATAPOST))
        mq::log::error("the result could not be saved before posting");
    request(kPost, path, json, code, ErrorForm::FE, std::move(handled));
}

void UserProvider::wagerMatchMaking(const model::WagerMatchMakingRequest& request_) {
    // storeOpponent already has the signature that parsed calls, so it is passed as it is, with no
    // lambda around it.
    request(kPost, Config::WAGER_MATCHMAKING, body(request_), APIRESPONSE::MATCHMAKINGSUCCESS, ErrorForm::FE,
            parsed<model::MatchMakingOpponentResponse>(storeOpponent));
}

// If into is set, the opponent is stored in that container and the provider's own data holder
// keeps its current one. A null into means the usual data holder.
void UserProvider::rematchMatchHistory(const std::string& opponentid, mq::Ref<Container> into) {
    request(kGet, Config::REMATCH + percentEncode(opponentid), "", APIRESPONSE::SUCCESS, ErrorForm::EF,
            parsed<model::MatchMakingOpponentResponse>(
                [into](Container& holder, model::MatchMakingOpponentResponse&& reply) {
                    // Both branches of the conditional are lvalues of type Container, so it yields
                    // a reference to the chosen one and copies no container.
                    storeOpponent(into ? *into : holder, std::move(reply));
                }));
}

void UserProvider::fetchRandomChallenge(int teamRating) {
    // The rating is a number, so its text needs no encoding: a teamRating of 85 simply appends 85
    // to the path.
    request(kGet, Config::CHALLENGE_FETCH + std::to_string(teamRating), "", APIRESPONSE::RANDOMCHALLENGESUCCESS,
            ErrorForm::FE,
            parsed<model::MatchMakingOpponentResponse::Challenge>(
                [](Container& holder, model::MatchMakingOpponentResponse::Challenge&& challenge) {
                    // The challenge lives inside the opponent response, so an empty one is created
                    // when no opponent was fetched before. An existing response is kept and only
                    // its challenge is replaced; the opponent's cards are not worked out again.
                    if (!holder.opponentResponse)
                        holder.opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>();
                    holder.opponentResponse->challenge = std::move(challenge);
                }));
}

// The whole history is replaced by the reply. Nothing is appended, so repeated fetches cannot
// duplicate matches.
void UserProvider::fetchMatchHistory(const std::string& userid) {
    request(kGet, Config::MATCH_HISTORY_FETCH + percentEncode(userid), "", APIRESPONSE::SUCCESS, ErrorForm::FE,
            parsed<model::MatchHistory>([](Container& holder, model::MatchHistory&& history) {
                holder.matchHistory = std::make_shared<model::MatchHistory>(std::move(history));
            }));
}

void UserProvider::fetchOpponentRecentStatus(const std::string& userid) {
    request(kGet, Config::RECENT_OPPONENT_STATUS + percentEncode(userid), "", APIRESPONSE::FETCHOPPONENTRECENTSUCCESS,
            ErrorForm::FE,
            parsed<std::vector<model::OpponentRecentData>>(
                [](Container& holder, std::vector<model::OpponentRecentData>&& list) {
                    holder.recentOpponentStatusList = detail::sharedAll(std::move(list));
                }));
}

void UserProvider::postOpponentData(const model::OpponentDataUpdate& opponentUpdate) {
    // Serialised once and kept, so that the saved copy and the posted body are the same text. It
    // is saved under OPPONENT, apart from the results that postResult saves.
    const std::string json = body(opponentUpdate);
    if (!SaveGameSystem::SaveGame(std::string_view(json), Constants::OPPONENT))
        mq::log::error("the opponent update could not be saved before posting");
    request(kPost, Config::OPPONENT_UPDATE, json, APIRESPONSE::OPPONENTPOSTSUCCESS, ErrorForm::FE,
            [](Container&, const std::string&) { return true; });
}

void UserProvider::postExhibitionResult(const model::ExhibitionResultRequest& finalDataPost) {
    auto self = shared_from_this();
    postResult(Config::POST_EXHIBITION_RESULT, body(finalDataPost), APIRESPONSE::EXHIBITIONRESULTSUCCESS,
               parsed<model::ExhibitionResultResponse>([self](Container& holder, model::ExhibitionResultResponse&& r) {
                   // r is a named variable, so this copies it; it must not be moved from here,
                   // because the rewards are read from it below.
                   holder.exhibitionResultResponse = std::make_shared<model::ExhibitionResultResponse>(r);
                   // The three parts are added in one step: a bowling reward of 50, a win bonus of
                   // 100 and a batting reward of 30 give a single addCoins of 180.
                   self->addCoins(holder, r.bowlingPerformanceReward + r.winBonus + r.battingPerformanceReward);
                   self->addExperience(holder, r.experience);
               }));
}

// Sends a kept result again. It calls request directly and not postResult, so the result is not
// saved a second time, and the response is not put into the data holder.
void UserProvider::postPendingExhibitionResult(const model::ExhibitionResultRequest& finalDataPost) {
    auto self = shared_from_this();
    // A failure is only reported: the result stays kept, to be sent at the next start.
    request(kPost, Config::POST_EXHIBITION_RESULT, body(finalDataPost), APIRESPONSE::EXHIBITIONRESULTSUCCESS,
            ErrorForm::F,
            parsed<model::ExhibitionResultResponse>([self](Container& holder, model::ExhibitionResultResponse&& r) {
                // A reply marked repeated credits nothing. Without this check, a result whose
                // first reply was already applied would add its coins and experience twice.
                if (r.repeated) return;
                self->addCoins(holder, r.bowlingPerformanceReward + r.winBonus + r.battingPerformanceReward);
                self->addExperience(holder, r.experience);
            }));
}

void UserProvider::postScoreModeResult(const model::ScoreModeResultRequest& finalDataPost) {
    auto self = shared_from_this();
    postResult(Config::POST_SCOREMODE_RESULT, body(finalDataPost), APIRESPONSE::SCOREMODERESULTSUCCESS,
               parsed<model::ScoreModeResultResponse>([self](Container& holder, model::ScoreModeResultResponse&& r) {
                   // Coins are added before the response is stored, so during addCoins the data
                   // holder still has the previous scoreModeResultResponse. This mode pays no
                   // experience here.
                   self->addCoins(holder, r.performanceReward + r.highScoreBonus);
                   holder.scoreModeResultResponse = std::make_shared<model::ScoreModeResultResponse>(r);
               }));
}

void UserProvider::postChallengeModeResult(const model::ChallengeModeResultRequest& finalDataPost) {
    auto self = shared_from_this();
    postResult(
        Config::POST_CHALLENGEMODE_RESULT, body(finalDataPost), APIRESPONSE::CHALLENGEMODERESULTSUCCESS,
        parsed<model::ChallengeModeResultResponse>([self](Container& holder, model::ChallengeModeResultResponse&& r) {
            holder.challengeModeResultResponse = std::make_shared<model::ChallengeModeResultResponse>(r);
            // Cup coins are part of the coin sum, while cup cash goes to the other balance: 100
            // for the win, 200 from the bet, 40 for batting and 60 cup coins make 400 coins, and a
            // cupCash of 5 is added as cash.
            self->addCoins(holder, r.winBonus + r.betWinAmount + r.battingPerformanceReward + r.cupCoins);
            self->addCash(holder, r.cupCash);
            self->addExperience(holder, r.experience);
        }));
}

// The credit steps repeat those of postChallengeModeResult and have to stay equal to them, or a
// result sent later would pay differently from one sent at once.
void UserProvider::postPendingChallengeModeResult(const model::ChallengeModeResultRequest& finalDataPost) {
    auto self = shared_from_this();
    request(
        kPost, Config::POST_CHALLENGEMODE_RESULT, body(finalDataPost), APIRESPONSE::CHALLENGEMODERESULTSUCCESS,
        ErrorForm::F,
        parsed<model::ChallengeModeResultResponse>([self](Container& holder, model::ChallengeModeResultResponse&& r) {
            if (r.repeated) return;
            self->addCoins(holder, r.winBonus + r.betWinAmount + r.battingPerformanceReward + r.cupCoins);
            self->addCash(holder, r.cupCash);
            self->addExperience(holder, r.experience);
        }));
}

// Counterpart of postScoreModeResult for a kept result: the same two-part coin sum, skipped for a
// repeated reply. With a performance reward of 70 and a bonus of 30, a first reply adds 100 and a
// repeated one adds nothing.
void UserProvider::postPendingScoreModeResult(const model::ScoreModeResultRequest& finalDataPost) {
    auto self = shared_from_this();
    request(kPost, Config::POST_SCOREMODE_RESULT, body(finalDataPost), APIRESPONSE::SCOREMODERESULTSUCCESS,
            ErrorForm::F,
            parsed<model::ScoreModeResultResponse>([self](Container& holder, model::ScoreModeResultResponse&& r) {
                if (r.repeated) return;
                self->addCoins(holder, r.performanceReward + r.highScoreBonus);
            }));
}

// Stores the response but adds no coins or experience, unlike postExhibitionResult, which fills
// the same field.
void UserProvider::postFinalData(const model::ExhibitionResultRequest& finalDataPost, bool winstatus) {
    // The outcome travels in the path and not in the body. The first part is wrapped in
    // std::string because two C strings cannot be joined with a plus sign.
    postResult(std::string(Config::USER_FINALUPDATE) + (winstatus ? "true" : "false"), body(finalDataPost),
               APIRESPONSE::SUCCESS,
               parsed<model::ExhibitionResultResponse>([](Container& holder, model::ExhibitionResultResponse&& r) {
                   holder.exhibitionResultResponse = std::make_shared<model::ExhibitionResultResponse>(r);
               }));
}

// The friend's deck goes into the same field as a matched opponent, so it replaces whichever
// opponent was held.
void UserProvider::getFacebookFriendDeck(const std::string& facebookID) {
    request(kGet, Config::MATCH_FRIEND + percentEncode(facebookID), "", APIRESPONSE::FACEBOOKDECKSUCCESS, ErrorForm::FE,
            parsed<model::MatchMakingOpponentResponse>(storeOpponent));
}

void UserProvider::fetchFacebookFriendWinStatus(const std::string& facebookID) {
    request(kGet, Config::FB_FRIEND_WINSTATUS + percentEncode(facebookID), "", APIRESPONSE::FRIENDWINSUCCESS,
            ErrorForm::FE, parsed<model::FacebookFriendData>([](Container& holder, model::FacebookFriendData&& r) {
                holder.facebookFriendData = std::make_shared<model::FacebookFriendData>(std::move(r));
            }));
}

} // namespace provider
