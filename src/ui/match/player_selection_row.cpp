/*
 * Fills one player row from a card, then switches it between chosen and not chosen. UpdateInfo
 * writes the texts and icons for a batting or bowling choice; SelectPanel and DeselectPanel later
 * recolour the row and toggle its mark. They depend on canShowStrikerText, which UpdateStrikerText
 * sets, so the label has to be given before the row is selected.
 */
#include "ui/match/player_selection_row.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_text.h"

namespace {
void show(const mq::Ref<mq::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
// A null sprite hides the whole image object, so a missing icon leaves no blank square; a later
// sprite brings it back.
void setSprite(const mq::Ref<mq::Image>& image, std::shared_ptr<mq::Sprite> s) {
    if (!image) return;
    image->setSprite(s);
    image->object().setActive(s != nullptr);
}
} // namespace

void PlayerSelectionInfoPanel::describe(mq::Fields& f) {
    f("playerName", playerName);
    f("txtHandType", txtHandType);
    f("txtBowlerHand", txtBowlerHand);
    f("txtBattingValue", txtBattingValue);
    f("txtBowlingValue", txtBowlingValue);
    f("txtRunRate", txtRunRate);
    f("txtStriker", txtStriker);
    f("selectionImg", selectionImg);
    f("playerTypeIcon", playerTypeIcon);
    f("tierImg", tierImg);
    f("lightningSpr", lightningSpr);
}

void PlayerSelectionInfoPanel::UpdateInfo(const model::Card& card, const mq::Vec4& txtColor,
                                          std::shared_ptr<mq::Sprite> icon, std::shared_ptr<mq::Sprite> tierSprite,
                                          bool isBolwing) {
    setText(playerName, card.name.value_or(""));
    handType = uiText(card.bathand == 1 ? "card_right_handed" : "card_left_handed");
    bowlerType = uiText(Constants::BowlerTypeKey(card.bowlertype));
    // One text serves both choices: a bowling row shows the bowling type where a batting row shows
    // the hand.
    setText(txtHandType, isBolwing ? bowlerType : handType);
    setText(txtBattingValue, uiFormat("card_batting_value", card.batting));
    setText(txtBowlingValue, uiFormat("card_bowling_value", card.bowling));
    // Both ratings are filled above and only visibility picks one, so a row can be refilled for
    // the other choice.
    show(txtBattingValue, !isBolwing);
    show(txtBowlingValue, isBolwing);
    show(txtBowlerHand, isBolwing);
    if (isBolwing) setText(txtBowlerHand, uiText(card.bowlhand == 1 ? "card_right_arm" : "card_left_arm"));
    setSprite(tierImg, std::move(tierSprite));
    setSprite(playerTypeIcon, std::move(icon));
    paint(txtColor);
}

void PlayerSelectionInfoPanel::UpdateRunRate(const std::string& text, const mq::Vec4& color) {
    show(txtRunRate, true);
    setText(txtRunRate, text);
    if (txtRunRate) txtRunRate->color = color;
}

// The run rate is left out because UpdateRunRate gives it its own colour, which selecting a row
// must not overwrite.
void PlayerSelectionInfoPanel::paint(const mq::Vec4& color) {
    for (const auto* t : {&playerName, &txtHandType, &txtBattingValue, &txtBowlingValue})
        if (*t) (*t)->color = color;
}

void PlayerSelectionInfoPanel::SelectPanel(const mq::Vec4& color) {
    // The striker's label marks the choice itself, in the place the tick would take.
    if (selectionImg) selectionImg->object().setActive(!canShowStrikerText);
    show(txtStriker, canShowStrikerText);
    paint(color);
    if (playerTypeIcon) playerTypeIcon->color = color;
}

void PlayerSelectionInfoPanel::DeselectPanel(const mq::Vec4& color) {
    if (selectionImg) selectionImg->object().setActive(false);
    show(txtStriker, false);
    paint(color);
    if (playerTypeIcon) playerTypeIcon->color = color;
}

// Changes no visibility itself: the label appears at the next SelectPanel. An empty text makes the
// tick the mark again.
void PlayerSelectionInfoPanel::UpdateStrikerText(const std::string& text) {
    canShowStrikerText = !text.empty();
    setText(txtStriker, text);
}

void PlayerSelectionInfoPanel::ToggleLightningSprite(bool show) {
    if (lightningSpr) lightningSpr->setActive(show);
}
