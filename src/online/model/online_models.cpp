/*
 * Implements the record support for the models declared across the online headers and holds four
 * small calculations on them. The calculations keep no state and use only their arguments;
 * applyChallengeResult alone changes what it is given. Its count of newly earned stars has the
 * form that progressionPercentage takes as starsEarned.
 */
#include "online/model/account_models.h"
#include "online/model/leaderboard_models.h"
#include "online/model/matchmaking_models.h"
#include "online/model/progression_models.h"
#include "online/model/result_models.h"
#include "online/model/social_models.h"

#include "foundation/json_parser.h"
#include "platform/core/record_json.h"

// One line for each struct, not for each name: the leaderboard aliases have none, since they are
// the Six types again and a second line would repeat the same implementation. PendingResult and
// PendingResults are implemented here, while the pending doublings, versus results and boards are
// implemented in their own source files. The two LIST lines at the end come in addition to the
// plain line of the same type.
MQ_RECORD_IMPL(model::FacebookModel)
MQ_RECORD_IMPL(model::FacebookFriends)
MQ_RECORD_IMPL(model::SignUpResponse)
MQ_RECORD_IMPL(model::DeductCurrencyRequest)
MQ_RECORD_IMPL(model::DailyLoginCardRequest)
MQ_RECORD_IMPL(model::DailyRewardPaid)
MQ_RECORD_IMPL(model::ChristmasGiftRequest)
MQ_RECORD_IMPL(model::CardPackRequest)
MQ_RECORD_IMPL(model::BuyCardPackResponse)
MQ_RECORD_IMPL(model::BuyCashRequest)
MQ_RECORD_IMPL(model::BuyStadiumIap)
MQ_RECORD_IMPL(model::BuyClassicTeamIap)
MQ_RECORD_IMPL(model::BuyTournamentIap)
MQ_RECORD_IMPL(model::AdvertOfferClaim)
MQ_RECORD_IMPL(model::SellCardRequest)
MQ_RECORD_IMPL(model::CardUpgradeRequest)
MQ_RECORD_IMPL(model::InstantUpgradePurchase)
MQ_RECORD_IMPL(model::AdvertRewardClaim)
MQ_RECORD_IMPL(model::DoubledResultClaim)
MQ_RECORD_IMPL(model::DoubledResultPaid)
MQ_RECORD_IMPL(model::ShopPackPurchase)
MQ_RECORD_IMPL(model::StoreCardPurchase)
MQ_RECORD_IMPL(model::SocialBonusClaim)
MQ_RECORD_IMPL(model::BuyCoinsRequest)
MQ_RECORD_IMPL(model::SpecialStarterOfferResponse)
MQ_RECORD_IMPL(model::SpecialBoosterOfferResponse)
MQ_RECORD_IMPL(model::SpecialMoraquilOfferResponse)
MQ_RECORD_IMPL(model::SpecialUltimateOfferResponse)
MQ_RECORD_IMPL(model::Specialreward)
MQ_RECORD_IMPL(model::SpecialRewardResponse)
MQ_RECORD_IMPL(model::SpecialRewardTimerSet)
MQ_RECORD_IMPL(model::SpecialRewardAdCountRequest)
MQ_RECORD_IMPL(model::SpecialRewardClaimRequest)
MQ_RECORD_IMPL(model::SpecialRewardClaimResponse)
MQ_RECORD_IMPL(model::NotificationSystemResponse)
MQ_RECORD_IMPL(model::PlayerStats)
MQ_RECORD_IMPL(model::GiftUserResponse)
MQ_RECORD_IMPL(model::ExhibitionResultRequest)
MQ_RECORD_IMPL(model::ExhibitionResultResponse)
MQ_RECORD_IMPL(model::PendingResult)
MQ_RECORD_IMPL(model::PendingResults)
MQ_RECORD_IMPL(model::ChallengeModeResultRequest)
MQ_RECORD_IMPL(model::ChallengeModeResultResponse)
MQ_RECORD_IMPL(model::ScoreModeResultRequest)
MQ_RECORD_IMPL(model::ScoreModeResultResponse)
MQ_RECORD_IMPL(model::OpponentDataUpdate)
MQ_RECORD_IMPL(model::WagerMatchMakingRequest)
MQ_RECORD_IMPL(model::MatchmakingRequest)
MQ_RECORD_IMPL(model::OpponentCustomizationData)
MQ_RECORD_IMPL(model::OpponentRecentData)
MQ_RECORD_IMPL(model::FacebookFriendData)
MQ_RECORD_IMPL(model::ModelCountryJSON)
MQ_RECORD_IMPL(model::ModelIPLJSON)
MQ_RECORD_IMPL(model::UserProgressionStageRequest)
MQ_RECORD_IMPL(model::PostUserProgressionStage)
MQ_RECORD_IMPL(model::PostUserProgressionStatus)
MQ_RECORD_IMPL(model::ProgressionStatusResponse)
MQ_RECORD_IMPL(model::PostProgressionResultRequest)
MQ_RECORD_IMPL(model::ProgressionResultResponse)
MQ_RECORD_IMPL(model::ProgressionEnergyUpdateRequest)
MQ_RECORD_IMPL(model::ProgressionEnergyTimeStampRequest)
MQ_RECORD_IMPL(model::ProgressionStageRewardsRequest)
MQ_RECORD_IMPL(model::ProgressionStageRewardsResponse)
MQ_RECORD_IMPL(model::UserLeagueData)
MQ_RECORD_IMPL(model::GlobalLeaderboardSixData)
MQ_RECORD_IMPL(model::GlobalLeaderboardTotalrunsData)
MQ_RECORD_IMPL(model::GlobalLeaderboardResponse)
MQ_RECORD_IMPL(model::ScoreLeaderboardSixData)
MQ_RECORD_IMPL(model::ScoreLeaderboardResponse)
MQ_RECORD_IMPL(model::ScoreLeaderboardRequest)
MQ_RECORD_IMPL(model::ScoreWeeklyLeaderboardRequest)
MQ_RECORD_IMPL(model::ScoreWeeklyLeaderboardResponse)
MQ_RECORD_IMPL(model::ScorePost)
MQ_RECORD_IMPL(model::ScoreWeeklyClaimReward)
MQ_RECORD_IMPL(model::MatchHistory)
MQ_RECORD_IMPL(model::UserProgressionStageResponse)
MQ_RECORD_LIST_IMPL(model::OpponentRecentData)
MQ_RECORD_LIST_IMPL(model::ScoreWeeklyLeaderboardResponse)

#include <cmath>

namespace model {

// Runs per over of six balls. Balls are a plain count, not overs notation: 45 runs from 27 balls
// is 4 whole overs plus 3/6, so 45 / 4.5 = 10. No balls, or a negative count, gives 0 instead of a
// division by zero.
float runRate(int runs, int balls) {
    if (balls <= 0) return 0;
    const float overs = static_cast<float>(balls % 6) / 6.0f + static_cast<float>(balls / 6);
    return static_cast<float>(runs) / overs;
}

// The pairs hold pointers to the slot's flags, so writing through them changes the slot itself. A
// slot with only its primary flag set, given (true, true, false), gains the first secondary: the
// return is 1 and star becomes 2.
int applyChallengeResult(UserProgressionChallenge& slot, bool primary, bool secondaryOne, bool secondaryTwo) {
    int earned = 0;
    for (auto [flag, met] :
         {std::pair{&slot.isprimaryobjectivecleared, primary}, std::pair{&slot.issecondaryonecleared, secondaryOne},
          std::pair{&slot.issecondarytwocleared, secondaryTwo}})
        if (met && !*flag) {
            *flag = true;
            // Counted only on the change from false to true, so replaying a challenge earns
            // nothing for objectives cleared before.
            ++earned;
        }
    // Recounted from the flags instead of adding earned, so star agrees with them whatever it held
    // before, and lies between 0 and 3.
    slot.star = int(slot.isprimaryobjectivecleared) + int(slot.issecondaryonecleared) + int(slot.issecondarytwocleared);
    return earned;
}

// starsBefore must not include starsEarned yet, or the new stars count twice. The result stays
// within 0 to 100 while the sum lies between 0 and totalStars; nothing is clamped here.
int progressionPercentage(int starsBefore, int starsEarned, int totalStars) {
    // In whole numbers: a float quotient rounds 18 of 30 up to 61.
    if (totalStars <= 0) return 0;
    // Adding totalStars - 1 before the division rounds up: 1 of 30 gives (100 + 29) / 30 = 4,
    // while 18 of 30 gives 1829 / 30 = 60 exactly as it should be in whole numbers.
    return (100 * (starsBefore + starsEarned) + totalStars - 1) / totalStars;
}

// Both times are sent as decimal text in seconds. The record is filled by position, with the end
// before the start: a start of 1000 and 3 days gives "260200", then "1000". kDay is a long long,
// so the product with days is formed in 64 bits.
SpecialRewardTimerSet specialRewardWindow(const Text& userid, long long startSeconds, int days) {
    constexpr long long kDay = 86400;
    return {userid, std::to_string(startSeconds + days * kDay), std::to_string(startSeconds)};
}

} // namespace model
