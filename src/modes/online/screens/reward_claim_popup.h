#pragma once
// The reward of a finished week of the league or the score chase: the popup finds the
// player's block by rank, shows its coins, cash and cards in a short reveal, and its claim
// asks the backend to pay it (the backend ranks the player itself and pays once). A player
// outside every block sees that no reward is due and CONTINUE, which still sends the claim
// (block -1), so that the finished week is cleared.

#include "modes/online/model/league_models.h"
#include "online/model/leaderboard_models.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mq {
class Button;
class CanvasGroup;
class Template;
class Text;
} // namespace mq
namespace model {
struct Card;
}
class CardContainer;
class UiScreenHolder;

/// The totals of a set of reward blocks.
struct LeagueRewardDataContainer {
    int _TotalSuperBat = 0;
    int _TotalCoin = 0;
    int _TotalCash = 0;
    std::vector<std::shared_ptr<model::Card>> _RewardCards;
};

class PopupRewardClaim : public Popup {
public:
    static constexpr float kStep = 0.4f, kPause = 1, kSendDelay = 0.1f;
    static constexpr float kCardWidth = 194, kCardHeight = 297;
    /// The back's border around the card it holds.
    static constexpr float kFrame = 10;

    int blockIndex = -1;
    LeagueRewardDataContainer mCurrLeagueRewardDataContainer;
    std::optional<model::LeagueRewardDetails::LeagueReward> mCurrLeagueRewardList;
    std::optional<model::ScoreRewardDetails::ScoreReward> mCurrScoreRewardList;
    std::vector<mq::Ref<CardContainer>> mCardList;
    bool mIsAnimRunning = false;
    std::string mAnalyticsEvent_Holder_LeagueId = " ", mAnalyticsEvent_Holder_ScoreId = " ",
                mAnalyticsEvent_Holder_MatchesPlayed = " ", mAnalyticsEvent_Holder_MatchesLost = " ",
                mAnalyticsEvent_Holder_MatchesWon = " ";

    const mq::Template* cardTemplate = nullptr;
    const mq::Template* cardBackTemplate = nullptr;
    mq::Ref<mq::Object> _CardParent, contentPanel;
    mq::Ref<mq::Text> coinText, superbatText, cashText;
    mq::Ref<mq::Object> _Parent_Coin, _Parent_Cash, _Parent_SuperBat, _Parent_Cards_Heading, _Parent_Cards_Slot;
    mq::Ref<mq::Button> Claim_Button;
    mq::Ref<mq::Text> claimButtonText;
    mq::Ref<mq::Object> _NoRewardText, _NoCardRewardText;
    mq::Ref<mq::CanvasGroup> canvasGroup;

    /// The block of the user's rank (rows in rank order, the leader at 0): the leader takes the
    /// first block, any other rank the first block that holds it; -1 with none, or with no blocks.
    template <class Rows, class Blocks>
    static int FindBlock(const Rows& rows, const Blocks& blocks, const std::string& userId);

    void CbOnClaimButtonClicked();
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }

    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {
        if (!mIsAnimRunning) answer(0);
    }

private:
    void buildReward();
    mq::Task reveal();
    void claim();
    void onClaimed(provider::APIRESPONSE code);
    bool claiming_ = false;

    BackendRequests requests_{*this, _UiScreenHolderRef};
};

/// Opens the claim popup of the current mode's finished week over the holder: its answer 0
/// closes it, and then `closed` runs.
PopupRewardClaim* OpenRewardClaim(UiScreenHolder& holder, const mq::Template& popupTemplate,
                                  std::function<void()> closed);

template <class Rows, class Blocks>
int PopupRewardClaim::FindBlock(const Rows& rows, const Blocks& blocks, const std::string& userId) {
    if (!rows || !blocks || blocks->empty()) return -1;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (textOr((*rows)[i].userid) != userId) continue;
        if (i == 0) return 0;
        const int rank = static_cast<int>(i) + 1;
        for (std::size_t b = 0; b < blocks->size(); ++b)
            if ((*blocks)[b].minvalue <= rank && rank <= (*blocks)[b].maxvalue) return static_cast<int>(b);
    }
    return -1;
}
