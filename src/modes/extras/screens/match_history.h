#pragma once
// The match history: the player's last online matches against other players' squads, and
// theirs against his, in two tabs of at most ten rows. Every opening fetches the list again;
// a won row shares, a lost one offers a rematch against the same squad, which goes to the
// match-making screen once the backend has found it. A few hint pages explain the screen
// once, after the first list that arrives.

#include "platform/core/component.h"
#include "platform/core/task.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Animator;
class Button;
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
namespace model {
class Container;
struct MatchHistory;
struct User;
} // namespace model
class PopUpPlayerStats;
class UIScreenMatchHistory;

/// One row: the other player's name and picture, what the match paid, won or lost, and its
/// share or rematch button.
class MatchHistoryButtonContainer : public mq::Component {
public:
    mq::Ref<mq::Text> _OppNameText, _Coin, _XP, My_Xp, _ResultText;
    mq::Ref<mq::Image> _OppImage, _WinLoseBgSprite;
    mq::Ref<mq::Button> _ShareButton, _RematchBUtton;
    std::shared_ptr<mq::Sprite> defaultPic;
    mq::Ref<mq::Animator> anim;
    mq::Ref<UIScreenMatchHistory> mUIScreenMatchHistoryRef;

    void InitButton(UIScreenMatchHistory& screen) { mUIScreenMatchHistoryRef = mq::Ref<UIScreenMatchHistory>(&screen); }
    void SetPlaybyMe(const model::MatchHistory& history, std::size_t entry, std::shared_ptr<mq::Sprite> background,
                     const model::User* user);
    void SetPlayAgainstMe(const model::MatchHistory& history, std::size_t entry,
                          std::shared_ptr<mq::Sprite> background);
    void PlayEntryAnimation();
    void CbOnRematchButtonClicked(const std::string& userId);
    void CbOnShareButtonClicked(const std::string& userId);

    void onEnable() override;
    void onDisable() override;
    void describe(mq::Fields& f) override;

private:
    void fill(const std::string* name, const std::string* picture, int coins, int experience, bool won,
              int totalExperience, std::shared_ptr<mq::Sprite> background, const std::string& shareId,
              const std::string& rematchId);
    void showPicture(const std::string* address);
};

class UIScreenMatchHistory : public UIScreen {
public:
    static constexpr int kRows = 10;
    static constexpr const char* kPlayedByMe = "PlayedByMe";
    static constexpr const char* kPlayedAgainstMe = "PlayedAgainstMe";

    mq::Ref<mq::Object> _ContentParent;
    const mq::Template* _MatchHistoryButtonPrefab = nullptr;
    bool onFetchSuccess = false;
    std::vector<mq::Ref<MatchHistoryButtonContainer>> mMatchHistoryButtonContainerList;
    std::vector<mq::Ref<mq::Button>> shopButton;
    std::shared_ptr<mq::Sprite> _TierButtonSelectedSprite, _TierButtonDeSelectedSprite;
    std::shared_ptr<mq::Sprite> _ButtonWonSprite, _ButtonLoseSprite;
    mq::Ref<mq::Object> _LoadingSpinnerObject, _ErrorText;
    std::string currentTab = kPlayedByMe;
    std::vector<mq::Ref<mq::Object>> _FtueObjectList;
    mq::Ref<mq::Object> _FtueParent;
    const mq::Template* _playerStatsPopup = nullptr;
    mq::Ref<PopUpPlayerStats> mPlayerStatsPopup;
    int mFtueCounter = 0;

    void InitScreen() override;
    void OpenAbstart() override;
    void CloseAbstart() override;
    void callMatchHistory();
    void OnApiResonse(provider::APIRESPONSE code);
    void OnMatchHistoryTabButtonClick(const std::string& name);
    void UpdateButton();
    void OnMatchHistoryRematchButonClicked(const std::string& opponentId);
    void OnMatchHistoryShareButonClicked(const std::string& userId);
    void CbFTUETapCliked();
    /// The player's statistics over the history; their answer closes them.
    void CbOnStatsButtonClicked();
    void CbCloseStats();
    void CbOnBackButtonClicked();
    void Error_OnConnectionErrorEvent(const std::string& message);

    /// Whether a rematch waits for its reply.
    bool rematchRunning() const { return rematchRunning_; }

    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override;

private:
    model::Container* container() const { return requests_.container(); }
    void SpawnButton();
    void goHome();
    void showSpinner(bool shown);
    void OnRematchResponse(provider::APIRESPONSE code);
    mq::Task fetchAfterWait();
    mq::Task playEntries(std::size_t count);

    BackendRequests requests_{*this, _UiScreeenHolder};
    mq::TaskHandle fetch_, entries_;
    bool rematchRunning_ = false;
};
