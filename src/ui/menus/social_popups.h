#pragma once
// The social network's popups on the menus: the question to connect before the first login
// (1 connect, 0 close), the choice between the save on this device and the one of the account
// that already holds the player's social id (0 the cloud, 1 this device; the back key does
// nothing: the player must choose), and the league's notice of too few TR points.

#include "ui/framework/popup.h"

namespace mq {
class Text;
}
namespace model {
struct User;
}

class FacebookConnectPopup : public Popup {
public:
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

class PopupCloudSaveConflict : public Popup {
public:
    mq::Ref<mq::Text> LocalCardsText, LocalCoinsText, LocalSuperbatText, LocalTeamRatingText;
    mq::Ref<mq::Text> CloudCardsText, CloudCoinsText, CloudSuperbatText, CloudTeamRatingText;

    /// Cards (reserve count and the eleven), coins, superbats and TR of both records.
    void setText(const model::User& localuser, const model::User& clouduser);
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

class PopupLeagueNotEnoughCoins : public Popup {
public:
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
