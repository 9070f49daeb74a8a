#pragma once
// The friends from the social network, each with the player's record against them: pick one,
// and that friend's squad is fetched and faced. The rows are filled one friend at a time:
// the record against a friend, then the user post that follows it, then the next friend.

#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <string>
#include <vector>

namespace mq {
class Button;
class Image;
class Template;
class Text;
} // namespace mq
namespace model {
struct Datum;
struct FacebookFriendData;
} // namespace model

/// One friend's row.
class PlayWithFriendButtonScript : public mq::Component {
public:
    mq::Ref<mq::Text> txtWins, txtLosses, txtExperience, txtName;
    mq::Ref<mq::Button> button;
    mq::Ref<mq::Object> selection;

    void UpdatePanel(const model::Datum& datum);
    void updateWinStatus(const model::FacebookFriendData* data);
    void SelectPanel(const mq::Vec4& colour);
    void DeselectPanel(const mq::Vec4& colour);
    void describe(mq::Fields& f) override;
};

class UIScreenPlayWithFriend : public UIScreen {
public:
    const mq::Template* rowTemplate = nullptr;
    mq::Ref<mq::Object> contentParent, errorText, continueButton;
    mq::Vec4 selectColour{1}, deselectColour{1};

    void OnBackButtonClick();
    void OnInviteButtonClick();
    void CbOnFriendListButtonClicked(const std::string& facebookId, int index);
    void OnContinueButtonClicked();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override;
    void describe(mq::Fields& f) override;

protected:
    void onBackPressed() override { OnBackButtonClick(); }

private:
    mq::Task fill(std::vector<model::Datum> friends, int generation);
    void onWinStatus(provider::APIRESPONSE code, int generation);
    void onFriendSquad(provider::APIRESPONSE code);
    void clearRows();
    ConnectionRetry failure();

    std::vector<mq::Ref<PlayWithFriendButtonScript>> rows_;
    mq::Ref<PlayWithFriendButtonScript> temp_;
    bool responseCompleted_ = true;
    /// Each opening fills its own rows: a filling task of an earlier one stops at its next step.
    int generation_ = 0;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
