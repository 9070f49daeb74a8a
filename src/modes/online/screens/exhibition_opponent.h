#pragma once
// The choice of an exhibition against another player's squad: one that the backend finds
// near the player's own, or a friend's. The screen records the choice and moves on: a
// random opponent through the squad, the ground and the search to the face-off, a friend
// through the social login and the friends' list.

#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

namespace mq {
class Template;
}
class Popup;

class UIScreenExhibitionOpponentFinding : public UIScreen {
public:
    /// A squad that the backend finds.
    void searchForOpponent();
    /// A friend's squad: the social login first, when the player has not connected yet.
    void CbOnPlaywithFriendsClick();
    const mq::Template* _facebookConnectPopup = nullptr;
    void CbOnBackButtonClicked();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override;
    void describe(mq::Fields& f) override;

    void onEnable() override;

protected:
    void onBackPressed() override;

private:
    void startSocialLogin();
    void CbOnFacebookFreindCallback();

    bool mIsFacebookFriendInitStarted = false;
    mq::Ref<Popup> mfacebookConnectPopup;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
