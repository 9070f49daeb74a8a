#pragma once
// The last question before a paid match: what it costs (the stadium's entry, the match
// fee or bet, and in a wager match what can be won), with the mode's title and note. It
// only shows values its opener has put into Constants, and answers confirm (1) or cancel (0).

#include "ui/framework/popup.h"

#include <memory>
#include <string>

namespace mq {
class Image;
class Sprite;
class Text;
} // namespace mq

class PopupConfirmBet : public Popup {
public:
    mq::Ref<mq::Text> txtTitle, stadiumEntryCost, betAmount, winAmount, txtWin, txtNote;
    mq::Ref<mq::Object> winAmountGO, betAmountGO, stadiumAmountGO;
    mq::Ref<mq::Image> currencyImage, stadiumCurrencyImage, betWinCurrencyImage;
    std::shared_ptr<mq::Sprite> cashSprite, adSprite;
    std::string wagerTitle, exhibitionMatchTitle, scoreMatchTitle;
    std::string scoreNoteTxt, wagerNoteText, exhibitionNoteText, asiaCup2018Text;

    void UpdateOnExhibitionMatch();
    void UpdateOnScoreMatch();
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }
    void ClosePopupAbstarct() override { ClosePopup(); }

    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    /// The back key cannot dismiss this popup.
    void OnBackKeyPressed() override {}

private:
    /// Coins with the coin icon, else cash with the cash icon, else "FREE" with the advert icon.
    /// `freeByVideo`: a free line was paid by a rewarded video, and shows the video's icon.
    void amount(const mq::Ref<mq::Text>& label, const mq::Ref<mq::Image>& icon, int coins, int cash,
                bool freeByVideo = true);
    void scoreLayout();
};
