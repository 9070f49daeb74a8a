#pragma once
// The data holder of a run of the game: one component on a scene object that lives
// for the whole run. It holds the signed-in user, the card catalogue, the config, the
// server time, the latest reply of most backend calls and the set-up records of the
// modes, all shared: a reply replaces a field, and readers take it afresh. It also
// owns the card arithmetic (levels, upgrades, the user's card lists).

#include "foundation/api_response.h"
#include "foundation/application_config.h"
#include "foundation/card.h"
#include "foundation/game_enums.h"
#include "foundation/user.h"
#include "platform/core/component.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CurrencyController;
class specialOfferAdsTracker;
class ReqXPManager;
namespace http {
class RestApiManager;
}
struct GameplayConfig;

namespace model {

struct FacebookFriends;
struct LeagueRewardDetails;
struct ScoreRewardDetails;
struct MatchMakingOpponentResponse;
struct ExhibitionResultRequest;
struct SpecialRewardResponse;
struct SpecialRewardClaimResponse;
struct ExhibitionResultResponse;
struct ScoreModeResultResponse;
struct ChallengeModeResultResponse;
struct OpponentDataUpdate;
struct NotificationSystemResponse;
struct GiftUserResponse;
struct ScoreLeaderboardResponse;
struct GlobalLeaderboardResponse;
struct LeagueLeaderboardResponse;
struct SpecialStarterOfferResponse;
struct SpecialBoosterOfferResponse;
struct SpecialUltimateOfferResponse;
struct SpecialMoraquilOfferResponse;
struct LeagueLeaderBoardWeeklyBlockResponse;
struct LeagueWeeklyLeaderboardDataResponse;
struct ScoreWeeklyLeaderboardResponse;
struct BuyCardPackResponse;
struct FacebookFriendData;
struct MatchHistory;
struct OpponentRecentData;
struct ProgressionEventsBaseResponse;
struct ProgressionEvent;
struct ProgressionEventStatus;
struct ProgressionChallenge;
struct UserProgressionStageResponse;
struct UserProgressionChallenge;
struct ProgressionResultResponse;
struct IPLT20DataContainer;
struct UserLeagueData;
struct ExhibitionChallengeData;
struct TournamentDataContainer;
struct TornamentData_IPLTOURNAMENT;
struct TornamentData_WC2019;
struct MatchData_IPLTOURNAMENT;
struct NetPracticeDataContainer;
struct ScoreModeDataContainer;
struct VAZModeDataContainer;
struct ExhibitionMatchData;
struct SquadPointModel;

template <class T>
using Shared = std::shared_ptr<T>;

class Container : public mq::Component {
public:
    Container();

    Shared<RootCard> rootCard;
    Shared<FacebookFriends> facebookFriend;
    Shared<User> user;
    Shared<ApplicationConfig> appConfig;
    /// Server time in Unix seconds, from the time-stamp call.
    double timeStamp = 0;
    mq::Ref<CurrencyController> currencyController;
    mq::Ref<specialOfferAdsTracker> specialOfferTracker;
    std::shared_ptr<::GameplayConfig> gamePlayConfig;
    mq::Ref<ReqXPManager> reqXpManager;
    Shared<LeagueRewardDetails> leagueReward;
    Shared<ScoreRewardDetails> scoreReward;
    Shared<MatchMakingOpponentResponse> opponentResponse;
    Shared<ExhibitionResultRequest> finalDataPost;
    Shared<ApplicationConfig::AdServer> adServer;
    Shared<SpecialRewardResponse> specialRewardResponse;
    Shared<SpecialRewardClaimResponse> specialRewardClaimResponse;
    Shared<ExhibitionResultResponse> exhibitionResultResponse;
    Shared<ScoreModeResultResponse> scoreModeResultResponse;
    Shared<ChallengeModeResultResponse> challengeModeResultResponse;
    Shared<OpponentDataUpdate> opponentUpdate;
    Shared<NotificationSystemResponse> notficationResponse;
    Shared<GiftUserResponse> giftResponse;
    Shared<ScoreLeaderboardResponse> scoreLeaderboardResponse;
    Shared<GlobalLeaderboardResponse> globalLeaderboardResponse;
    Shared<LeagueLeaderboardResponse> leagueLeaderboardResponse;
    Shared<SpecialStarterOfferResponse> specialStarterOfferResponse;
    Shared<::model::SpecialBoosterOfferResponse> SpecialBoosterOfferResponse;
    Shared<SpecialUltimateOfferResponse> specialUltimateOfferResponse;
    Shared<SpecialMoraquilOfferResponse> specialMoraquilOfferResponse;
    Shared<LeagueLeaderBoardWeeklyBlockResponse> leagueLeaderBoardWeeklyBlockResponse;
    std::vector<Shared<LeagueLeaderboardResponse>> leagueLeaderboardDataResponse;
    std::vector<Shared<ScoreLeaderboardResponse>> scoreLeaderboardDataResponse;
    std::vector<Shared<LeagueWeeklyLeaderboardDataResponse>> leagueWeeklyLeaderboardDataResponse;
    std::vector<Shared<ScoreWeeklyLeaderboardResponse>> scoreWeeklyLeaderboardDataResponse;
    Shared<BuyCardPackResponse> buyCardPackResponse;
    Shared<FacebookFriendData> facebookFriendData;
    Shared<MatchHistory> matchHistory;
    std::vector<Shared<OpponentRecentData>> recentOpponentStatusList;
    Shared<ProgressionEventsBaseResponse> progressionEventsBaseResponse;
    Shared<ProgressionEvent> _CurrScenarionEventData;
    Shared<ProgressionEventStatus> _CurrScenarionEventStatusData;
    Shared<ProgressionChallenge> progressionChallenge;
    std::vector<Shared<ProgressionChallenge>> _CurrProgressionChallengeList;
    Shared<UserProgressionChallenge> _CurrUserProgressionStageResponse_Challenge;
    Shared<UserProgressionStageResponse> userProgressionStageResponse;
    std::vector<Shared<UserProgressionStageResponse>> _CurrUserProgressionStageResponseList;
    Shared<ProgressionResultResponse> progressionResultResponse;
    int _Curr_ScenarioChange_StageIndex = 0;
    /// From the games-service sign-in; a new account takes this name.
    std::string username, googleid;
    std::vector<Shared<IPLT20DataContainer>> vazData;
    Shared<UserLeagueData> userData;
    int scoreModeStrikerIndex = 0, scoreModeNonStrikerIndex = 0;
    /// The request sender on the same object; it registers itself here when created.
    mq::Ref<http::RestApiManager> apiManager;
    Shared<ExhibitionChallengeData> exhibitionData;
    Shared<TournamentDataContainer> _TournamentDataContainer_Ref;
    Shared<TornamentData_IPLTOURNAMENT> _Curr_TornamentData_IPLTOURNAMENT;
    Shared<TornamentData_WC2019> _Curr_Tournament_WorldCup;
    Shared<MatchData_IPLTOURNAMENT> _Curr_TornamentData_Match;
    Shared<NetPracticeDataContainer> _NetPracticeDataContainer;
    Shared<ScoreModeDataContainer> _ScoreModeDataContainer;
    Shared<VAZModeDataContainer> _VazDataContainer, _VazOppDataContaienr;
    float squadPoints = 0;
    bool _IsNewUser = false;
    Shared<ExhibitionMatchData> _Challenge_InningsMatch_MatchData;
    TournamentType _CurrTournamentType = TournamentType::VAZ_Round_Robin;
    bool _IsMatchSwitched = false;
    /// The running match as the innings change left it, carried over the reload of the match
    /// scene: the chase goes on from it even when its save was refused (a full disk).
    Shared<ExhibitionMatchData> inningsChangeMatch;
    /// The attribute growth bands (authored with the squad-point settings).
    Shared<SquadPointModel> _SquadPointData;

    /// Makes a backend client for the holder's own calls; the app wires it.
    std::function<std::shared_ptr<provider::FoundationBackend>()> createUserProvider;

    // The user's card lists.
    /// Indexes the catalogue and rebuilds the user's card lists.
    void UpdateCards();
    /// Rebuilds every card list of the user from its wire lists (squad, reserve and the cards on sale).
    void updateDeck();
    /// Installs a user that a reply carried and rebuilds all its card lists.
    void setUser(Shared<User> replacement);
    /// Writes the card lists back to the wire lists and posts the user.
    void UpdateModelCards(provider::OnApiCallResponse apiResonse_);
    /// Writes the card lists back to the wire lists (deck, inventory and its count) only.
    void WriteCardLists();
    /// Rebuilds user.deck from user.userDeck in its current order.
    void autoArrangeDeck();
    void updateOpponentCards();
    bool IsValidoppenentGet();

    // Card arithmetic: 32-bit floats, truncated once when stored.
    void UpdateCardValuesWithLevel(Card& card) const;
    /// One growth step of a play attribute through the first band holding it; an attribute in no band stays.
    int GetFinalNewCardAttribute(int attribute) const;
    /// A catalogue value at `level`: grown level - 1 times by percent, truncated once.
    static int GetFinalPercentValue(int baseVal_, int level, int percent);
    static void UpdateCardValuesWithDeltacalculation(Card& card);
    static bool IsSpecialCard(const Card& card);

    /// A copy of the catalogue card; null (logged) for an unknown id.
    CardRef GetCardById(const std::string& cardId) const;
    /// The catalogue card itself, shared with the catalogue: read it only.
    CardRef GetCardByIdWithoutClone(const std::string& cardId) const;
    std::vector<CardRef> getRandomCards(int count);
    /// A catalogue card that the user does not own (the shared object), or null.
    CardRef GetRandomNewCard();
    bool SaveNewCardId(const std::vector<std::string>& cardlist_);
    std::optional<std::vector<std::string>> GetNewCardId();
    /// The ids of cards received and not yet looked at, read from their save the first
    /// time they are asked for; absent while there is neither a list nor a save.
    std::optional<std::vector<std::string>>& NewCardIdList();
    /// Marks a received card as new: the list (and its save) is created when there is none.
    void AddNewCardId(const std::string& id);
    SceneName GetCurrentScenraioScene() const;

    /// The catalogue shipped with the game (content/tables/Cards.json); null when it does not read.
    static Shared<RootCard> loadCatalogue(const std::filesystem::path& contentRoot);
    /// Installs a catalogue and rebuilds the user's card lists from it.
    void installCatalogue(Shared<RootCard> catalogue);

private:
    CardRef levelledCopy(const Deck& entry) const;
    void rebuildOnSale();
    std::shared_ptr<provider::FoundationBackend> userProvider;
    std::optional<std::vector<std::string>> newCardIds_;
    bool newCardIdsRead_ = false;
};

} // namespace model
