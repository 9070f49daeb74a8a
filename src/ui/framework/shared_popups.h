#pragma once
// The small popups every part of the game shares: the error popup after a failed
// request, the two-choice question, the plain message and the plain notice, the
// level-up notice, the unmet-requirement popup, and the two start-up stops (force
// update, maintenance) that cannot be closed.

#include "ui/framework/popup.h"

#include <memory>
#include <string>

namespace mq {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace mq

/// The error popup after a failed request: a message and up to two buttons. Without a
/// Result it closes itself on any answer; with one, the opener decides.
class ConnectionPopupScript : public Popup {
public:
    /// The back key's answer.
    static constexpr int kBackAnswer = 2;

    mq::Ref<mq::Text> _DisplayText;
    mq::Ref<mq::Button> _Button1, _Button2;

    mq::Button* Button1() const { return _Button1.get(); }
    mq::Button* Button2() const { return _Button2.get(); }
    void SetText(const std::string& text);
    void SetButton1Text(const std::string& text);
    void SetButton2Text(const std::string& text);
    /// Shows or hides button 1 or 2; centred, it moves to the middle of its row.
    void EnbaleButton(int buttonIndex, bool enable, bool attacheTocenter_);
    /// One OK in the middle: a notice that tells and asks nothing.
    void ShowAsNotice();
    void OnButtonClicked(int n);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { OnButtonClicked(kBackAnswer); }
};

/// A question with two answers (quit the game? delete this?). Inverted, the back key
/// answers 1 instead of 0.
class quitPopUp : public Popup {
public:
    mq::Ref<mq::Text> txtTitle, txtMessage, txtYes, txtNo, _Text_MainHeading;
    mq::Ref<mq::Button> _Button1, _Button2;
    bool mIsInvertedpopup = false;
    /// The question layout and the delete layout; one shows at a time.
    mq::Ref<mq::Object> _Quitpopupparent, _Deletepopupparent;

    void UpdateText(const std::string& title, const std::string& message, const std::string& yesString,
                    const std::string& noString);
    void UpdateTextWithButonSprite(const std::string& title, const std::string& message, const std::string& yesString,
                                   const std::string& noString, std::shared_ptr<mq::Sprite> yesSprite,
                                   std::shared_ptr<mq::Sprite> noSprite, bool inverted);
    void ShowDeletepopup(const std::string& text);
    void OnButtonClicked(int n) { answer(n); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(mIsInvertedpopup ? 1 : 0); }
};

/// A message with one button.
class GenericPopup : public Popup {
public:
    mq::Ref<mq::Text> _DisplayText;
    void Settext(const std::string& text);
    void OnButtonClicked(int n) { answer(n); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// The notice that a card or the player went up a level.
class PopupLevelUpgrade : public Popup {
public:
    mq::Ref<mq::Text> someText;
    void OnButtonClicked(int n) { answer(n); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// The installed version is too old: the only way on is the store page. It cannot be
/// closed and ignores the back key; its cancel button does nothing.
class PopupForceUpdate : public Popup {
public:
    void CbOnClick(int n) { answer(n); }
    void ClosePopupAbstarct() override {}
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

/// The backend is down for maintenance: the only way on is to quit. It cannot be closed.
class PopupMaintenanceMode : public Popup {
public:
    void CbOnClick(int n) { answer(n); }
    void ClosePopupAbstarct() override {}
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}
};

/// The plain notice: a heading, a message and one button. The opener closes it.
class TournamentSlotPopup : public Popup {
public:
    mq::Ref<mq::Button> _Button1;
    mq::Ref<mq::Text> _Text_Heading, _Text_Msg;

    mq::Button* Button1() const { return _Button1.get(); }
    void Setpopup(const std::string& heading, const std::string& msg);
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};

/// A requirement the player does not meet (coins, cash, points, cards): a message, up to
/// two buttons (1 and 2) and a rewarded-advert button (3). The opener decides what shows
/// and closes it; the back key answers 0.
class PopupWagerRequirement : public Popup {
public:
    static constexpr const char* kNotEnoughCurrency = "NOT ENOUGH CURRENCY";

    mq::Ref<mq::Text> _MsgText;
    /// The currency icon of the advert button (a coin as authored).
    mq::Ref<mq::Image> advertiseIcon;
    std::shared_ptr<mq::Sprite> cashSpr;
    mq::Ref<mq::Text> txtTitle;
    std::string notEnoughCointitle = kNotEnoughCurrency;
    mq::Ref<mq::Text> txtAdCurrency;
    mq::Ref<mq::Object> _VideoAdButton;
    mq::Ref<mq::Button> _Button_1, _Button_2;

    /// The message (not the title).
    void SetTitleText(const std::string& text);
    void UpdateNotEnoughCurrencyTitle();
    /// Shows or hides button 1 or 2; centred, it moves to the middle of its row. The label
    /// and the centring apply whether or not it shows.
    void EnableButton(int buttonIndex, const std::string& buttonText, bool enable, bool attachTocenter);
    void EnableAdButton(bool enable);
    /// The advert button with the cash or the coin icon and the amount it grants.
    void EnableAdButton(bool enable, bool isCash, int amount);
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }
};
