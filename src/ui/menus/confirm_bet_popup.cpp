/*
 * Fills a confirmation popup with the costs, the possible win and the note of the chosen match.
 * onStart reads everything from the shared Constants, so the mode, the ground and the bet must be
 * set before the popup starts. The ground's cost is shown in every mode; the mode then decides the
 * title, the bet and the note.
 */
#include "ui/menus/confirm_bet_popup.h"

#include "foundation/constants.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"

void PopupConfirmBet::describe(mq::Fields& f) {
    Popup::describe(f);
    f("txtTitle", txtTitle);
    f("stadiumEntryCost", stadiumEntryCost);
    f("betAmount", betAmount);
    f("winAmount", winAmount);
    f("txtWin", txtWin);
    f("txtNote", txtNote);
    f("winAmountGO", winAmountGO);
    f("betAmountGO", betAmountGO);
    f("stadiumAmountGO", stadiumAmountGO);
    f("currencyImage", currencyImage);
    f("stadiumCurrencyImage", stadiumCurrencyImage);
    f("betWinCurrencyImage", betWinCurrencyImage);
    // The two sprites arrive as assets; each member is replaced only if its asset is given.
    const mq::SpriteAsset* cash = nullptr;
    const mq::SpriteAsset* ad = nullptr;
    f("cashSprite", cash);
    f("adSprite", ad);
    if (cash) cashSprite = cash->sprite;
    if (ad) adSprite = ad->sprite;
    f("wagerTitle", wagerTitle);
    f("exhibitionMatchTitle", exhibitionMatchTitle);
    f("scoreMatchTitle", scoreMatchTitle);
    f("scoreNoteTxt", scoreNoteTxt);
    f("wagerNoteText", wagerNoteText);
    f("exhibitionNoteText", exhibitionNoteText);
    f("asiaCup2018Text", asiaCup2018Text);
    // Registers the handler under its name, with the button's number as argument.
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// An exhibition match shows no winnings, so that part is hidden and its label names the match
// fees. onStart does not do this itself.
void PopupConfirmBet::UpdateOnExhibitionMatch() {
    if (winAmountGO) winAmountGO->setActive(false);
    if (txtWin) txtWin->setText(uiText("fee_match_fees"));
}

void PopupConfirmBet::UpdateOnScoreMatch() {
    if (winAmountGO) winAmountGO->setActive(false);
    if (betAmountGO) betAmountGO->setActive(false);
}

// Shows one currency only, coins before cash: 500 and 20 give "500", 0 and 20 give "20" with the
// cash sprite, and 0 and 0 give the free text. Without a label the icon is left untouched too.
void PopupConfirmBet::amount(const mq::Ref<mq::Text>& label, const mq::Ref<mq::Image>& icon, int coins, int cash,
                             bool freeByVideo) {
    if (!label) return;
    // Dropping the override brings back the icon's own sprite, which then stands for coins; an
    // earlier call may have left the cash or video sprite on it.
    if (icon) icon->setOverrideSprite(nullptr);
    if (icon) icon->object().setActive(true);
    if (coins != 0) {
        label->setText(std::to_string(coins));
    } else if (cash != 0) {
        label->setText(std::to_string(cash));
        if (icon) icon->setOverrideSprite(cashSprite);
    } else {
        label->setText(uiText("free"));
        // A video's icon only where a video paid: a ground the player owns is simply free.
        if (icon && freeByVideo) icon->setOverrideSprite(adSprite);
        if (icon && !freeByVideo) icon->object().setActive(false);
    }
}

// Sets the title even when there is no stadium row to move. The row goes to height 0 and keeps its
// horizontal place.
void PopupConfirmBet::scoreLayout() {
    if (txtTitle) txtTitle->setText(scoreMatchTitle);
    if (!stadiumAmountGO) return;
    if (auto* rect = stadiumAmountGO->getComponent<mq::RectTransform>())
        rect->setAnchoredPosition({rect->anchoredPosition().x, 0});
}

void PopupConfirmBet::onStart() {
    amount(stadiumEntryCost, stadiumCurrencyImage, Constants::SELECTED_STADIUM_NORMAL_COST,
           Constants::SELECTED_STADIUM_PREMIUM_COST, Constants::SELECTED_STADIUM_ENTRY_BY_VIDEO);
    // Stays null for a mode not listed below, and the note then keeps its present text.
    const std::string* note = nullptr;
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::Score:
    case GameMode::LEAGUE:
        scoreLayout();
        note = &scoreNoteTxt;
        break;
    case GameMode::EXHIBITION_MATCH:
        if (txtTitle) txtTitle->setText(exhibitionMatchTitle);
        amount(betAmount, currencyImage, Constants::CURR_INGAME_BET_AMOUNT, Constants::CURR_PREMIUM_BET_AMOUNT);
        note = Constants::IS_ASIA_2018_EVENT ? &asiaCup2018Text : &exhibitionNoteText;
        break;
    case GameMode::WAGER_MATCH:
        if (txtTitle) txtTitle->setText(wagerTitle);
        amount(betAmount, currencyImage, Constants::CURR_INGAME_BET_AMOUNT, Constants::CURR_PREMIUM_BET_AMOUNT);
        if (winAmount) {
            // Cleared first, so that a win in coins does not show a cash sprite set before.
            if (betWinCurrencyImage) betWinCurrencyImage->setOverrideSprite(nullptr);
            if (Constants::CURR_INGAME_BET_WIN_AMOUNT != 0) {
                winAmount->setText(std::to_string(Constants::CURR_INGAME_BET_WIN_AMOUNT));
            } else {
                // Unlike amount, this has no free case: with both wins at zero it shows "0" with
                // the cash sprite.
                winAmount->setText(std::to_string(Constants::CURR_PREMIUM_BET_WIN_AMOUNT));
                if (betWinCurrencyImage) betWinCurrencyImage->setOverrideSprite(cashSprite);
            }
        }
        note = &wagerNoteText;
        break;
    case GameMode::ASIA_CUP_2018:
        scoreLayout();
        // Must follow scoreLayout, which has just set the score title.
        if (txtTitle) txtTitle->setText(uiText("cup_match_title"));
        note = &asiaCup2018Text;
        break;
    default:
        break;
    }
    if (note && txtNote) txtNote->setText(*note);
}
