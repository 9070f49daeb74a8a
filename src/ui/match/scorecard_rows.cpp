/*
 * Formats players' figures into the rows of the match's summary, scorecard and bowler selection
 * lists. The caller passes a card, its score record and sprites already looked up, for which
 * cardTierIcon and cardTypeIcon can serve; the row writes them to its widgets and keeps none of
 * them. Rows may be filled more than once, so an update also undoes what an earlier one hid or
 * moved.
 */
#include "ui/match/scorecard_rows.h"

#include "economy/model/card_art.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "match/engine/events_handler.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/score_records.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_text.h"
#include "ui/match/player_selection_row.h"

#include <cstdio>

namespace {

void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}
void showText(const mq::Ref<mq::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}
void paint(const mq::Ref<mq::Text>& t, const mq::Vec4& c) {
    if (t) t->color = c;
}
// Visibility follows the sprite: a null one hides the image, so a refilled row does not show the
// last player's icon, and a later sprite brings it back.
void setSprite(const mq::Ref<mq::Image>& image, std::shared_ptr<mq::Sprite> s) {
    if (!image) return;
    image->setSprite(s);
    image->object().setActive(s != nullptr);
}
std::string cardName(const model::Card& card) { return card.name.value_or(""); }

} // namespace

void SummeryInfoPanel::describe(mq::Fields& f) {
    f("txtPlayerName", txtPlayerName);
    f("txtValue", txtValue);
    f("tierImage", tierImage);
    f("playerIcon", playerIcon);
    f("lightingSpr", lightingSpr);
}

// The part that both UpdateInformation overloads share; they differ only in the value text written
// after it.
void SummeryInfoPanel::identity(const model::Card& card, std::shared_ptr<mq::Sprite> tierSpr,
                                std::shared_ptr<mq::Sprite> sprite) {
    setText(txtPlayerName, cardName(card));
    setSprite(tierImage, std::move(tierSpr));
    setSprite(playerIcon, std::move(sprite));
}

void SummeryInfoPanel::UpdateInformation(const model::Card& card, std::shared_ptr<mq::Sprite> tierSpr,
                                         const BatsmanScoreContainer& batsmanScore,
                                         std::shared_ptr<mq::Sprite> sprite) {
    identity(card, std::move(tierSpr), std::move(sprite));
    // Runs, then balls faced in brackets: 45 runs off 30 balls gives "45  (30)".
    setText(txtValue, std::to_string(batsmanScore.run) + "  (" + std::to_string(batsmanScore.ball) + ")");
}

void SummeryInfoPanel::UpdateInformation(const model::Card& card, std::shared_ptr<mq::Sprite> tierSpr,
                                         const BowlerContainer& bowerScore, std::shared_ptr<mq::Sprite> sprite) {
    identity(card, std::move(tierSpr), std::move(sprite));
    // Wickets come before runs, so 3 wickets for 24 runs begins "3-24 (". The overs inside the
    // brackets are worked out from the ball count by EventsHandler.
    setText(txtValue, std::to_string(bowerScore.wickets) + "-" + std::to_string(bowerScore.runs) + " (" +
                          EventsHandler::GetOverTextByBall(bowerScore.balls) + ")");
}

void SummeryInfoPanel::ToggleSeperator(bool show) {
    if (lightingSpr) lightingSpr->setActive(show);
}

void ScoreCardcardInfoPanel::describe(mq::Fields& f) {
    f("txtPlayerName", txtPlayerName);
    f("txtBowlerPrefix", txtBowlerPrefix);
    f("txtFielderPrefix", txtFielderPrefix);
    f("txtBowlerName", txtBowlerName);
    f("txtFielderName", txtFielderName);
    f("txtRuns", txtRuns);
    f("txtBalls", txtBalls);
    f("txt4s", txt4s);
    f("txt6s", txt6s);
    f("txtStrikerRate", txtStrikerRate);
    f("txtStriker", txtStriker);
    f("battingBowlingImg", battingBowlingImg);
    f("tierImg", tierImg);
    f("lightingSpr", lightingSpr);
    f("bowlerTrans", bowlerTrans);
    f("fielderPrefixColor", fielderPrefixColor);
    f("fielderColor", fielderColor);
}

void ScoreCardcardInfoPanel::onCreate() {
    // Recorded before an update can move the bowler's block, since UpdateInfo shifts it for some
    // dismissals and needs the authored place to put it back.
    if (bowlerTrans) bowlerHome_ = bowlerTrans->anchoredPosition();
}

// Closes only the name's colour. The prefix's colour has to be closed by the caller, which is why
// each prefix passed in ends with "</color>" and two spaces; without it the name's tag would be
// nested inside the prefix's.
std::string ScoreCardcardInfoPanel::prefixed(const std::string& prefix, const std::string& name) const {
    return GetHashColorHTMLTAB(fielderPrefixColor) + prefix + GetHashColorHTMLTAB(fielderColor) + name + "</color>";
}

void ScoreCardcardInfoPanel::UpdateInfo(const model::Card& card, const BatsmanScoreContainer& r,
                                        std::shared_ptr<mq::Sprite> iconSpr, std::shared_ptr<mq::Sprite> tierIcon,
                                        const StateController* controller) {
    // The address of the record itself is passed, so `r` should be the innings' own entry and not
    // a copy. Without a controller or events handler no batsman gets the star.
    const bool onStrike =
        controller && controller->_EventsHandler && controller->_EventsHandler->IsThisCardiSonStrike(&r);
    setText(txtPlayerName, cardName(card) + (onStrike ? " *" : ""));
    setSprite(battingBowlingImg, std::move(iconSpr));
    setSprite(tierImg, std::move(tierIcon));

    // Starts from a clean row: all four texts shown and the bowler's block at its authored place.
    // Otherwise a row that last showed a run-out would keep its bowler's name hidden for the next
    // batsman.
    for (const auto* t : {&txtFielderPrefix, &txtFielderName, &txtBowlerPrefix, &txtBowlerName}) showText(*t, true);
    if (bowlerTrans) bowlerTrans->setAnchoredPosition(bowlerHome_);
    // For dismissals with no fielder: hides the fielder's texts and moves the bowler's block to
    // the origin of its anchor.
    const auto bowlerFirst = [this] {
        showText(txtFielderPrefix, false);
        showText(txtFielderName, false);
        if (bowlerTrans) bowlerTrans->setAnchoredPosition({0, 0});
    };
    // The order matters, since the first flag that matches picks the wording. A batsman who is out
    // with none of the three flags falls to the last branch and reads as bowled, which is how
    // ScenarioScorecard marks a bowled batsman: isout alone.
    if (!r.isout) {
        for (const auto* t : {&txtFielderPrefix, &txtFielderName, &txtBowlerPrefix, &txtBowlerName}) setText(*t, "");
    } else if (r.isOutByCatch) {
        setText(txtBowlerName, prefixed(uiText("scorecard_bowled_by") + "</color>  ", r.bowlerName));
        setText(txtFielderName, prefixed(uiText("scorecard_caught_by") + "</color>  ", r.catchFielderName));
    } else if (r.isLBWOUT) {
        setText(txtBowlerName, prefixed(uiText("scorecard_lbw") + "</color>  ", r.bowlerName));
        bowlerFirst();
    } else if (r.isRUNOUT) {
        // A run-out is nobody's wicket: the bowler is not named.
        showText(txtBowlerName, false);
        setText(txtFielderName, prefixed(uiText("scorecard_run_out") + "</color>  ", r.catchFielderName));
    } else {
        setText(txtBowlerName, prefixed(uiText("scorecard_bowled_by") + "</color>  ", r.bowlerName));
        bowlerFirst();
    }

    setText(txtRuns, std::to_string(r.run));
    setText(txtBalls, std::to_string(r.ball));
    setText(txt4s, std::to_string(r.numberOfFours));
    setText(txt6s, std::to_string(r.numberOfSixes));
    setText(txtStrikerRate, r.GetStrikerRate());
    // Hidden at each update, so UpdateStrikerText has to be called after UpdateInfo for its text
    // to be seen.
    showText(txtStriker, false);
}

void ScoreCardcardInfoPanel::ToggleLightingSpr(bool show) {
    if (lightingSpr) lightingSpr->setActive(show);
}

void ScoreCardcardInfoPanel::UpdateStrikerText(const std::string& text) {
    showText(txtStriker, true);
    setText(txtStriker, text);
}

void BowlerSelectionPanelInfo::describe(mq::Fields& f) {
    f("playerName", playerName);
    f("txtBowlerHand", txtBowlerHand);
    f("txtRightLeftHanded", txtRightLeftHanded);
    f("txtBowlingPoint", txtBowlingPoint);
    f("txtOvers", txtOvers);
    f("txtMaidan", txtMaidan);
    f("txtRuns", txtRuns);
    f("txtWicket", txtWicket);
    f("txtEconomy", txtEconomy);
    f("iconImg", iconImg);
    f("tierImage", tierImage);
    f("selectionImg", selectionImg);
    f("lightningSpr", lightningSpr);
}

// Gives the shortest form with at most two decimals, and nothing at all for 0. 7.5 is printed as
// "7.50" and becomes "7.5"; 6 becomes "6"; 0.85 becomes ".85".
std::string BowlerSelectionPanelInfo::Economy(float economy) {
    if (economy == 0) return "";
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", economy);
    std::string e = text;
    while (e.back() == '0') e.pop_back();
    // The loop above cannot go past the point, so zeros of the whole part are kept: "10.00"
    // shrinks to "10." and then to "10".
    if (e.back() == '.') e.pop_back();
    // No digit before the point below 1.
    if (e.rfind("0.", 0) == 0) e.erase(0, 1);
    return e;
}

// Fills in who the bowler is, while the other overload fills in the figures. Both write
// txtBowlingPoint, so the later call decides what it shows.
void BowlerSelectionPanelInfo::UpdateInfo(const model::Card& card, const mq::Vec4& color, const mq::Vec4& txtColor,
                                          std::shared_ptr<mq::Sprite> icon, std::shared_ptr<mq::Sprite> tierSprite) {
    setText(playerName, cardName(card));
    setSprite(iconImg, std::move(icon));
    setText(txtBowlingPoint, std::to_string(card.bowling));
    setText(txtRightLeftHanded, uiText(Constants::BowlerTypeKey(card.bowlertype)));
    // Only 1 means the right arm; every other value is shown as left.
    setText(txtBowlerHand, uiText(card.bowlhand == 1 ? "card_right_arm" : "card_left_arm"));
    setSprite(tierImage, std::move(tierSprite));
    UpdateColor(color, txtColor);
}

// The strings are shown as given, so the caller formats them first; an empty one blanks its
// column.
void BowlerSelectionPanelInfo::UpdateInfo(const std::string& bowlingPoints, const std::string& oversStr,
                                          const std::string& maidenString, const std::string& runsStr,
                                          const std::string& wicketsStr, const std::string& economyStr) {
    setText(txtBowlingPoint, bowlingPoints);
    setText(txtOvers, oversStr);
    setText(txtMaidan, maidenString);
    setText(txtRuns, runsStr);
    setText(txtWicket, wicketsStr);
    setText(txtEconomy, economyStr);
}

void BowlerSelectionPanelInfo::UpdateColor(const mq::Vec4&, const mq::Vec4& textColor) {
    for (const auto* t :
         {&playerName, &txtRightLeftHanded, &txtBowlingPoint, &txtOvers, &txtMaidan, &txtRuns, &txtWicket, &txtEconomy})
        paint(*t, textColor);
    // The icon takes the text colour too, so it changes with the texts when the row is selected or
    // deselected.
    if (iconImg) iconImg->color = textColor;
}

void BowlerSelectionPanelInfo::SelectPanel(const mq::Vec4& color, const mq::Vec4& textColor) {
    if (selectionImg) selectionImg->object().setActive(true);
    UpdateColor(color, textColor);
}

// The row remembers no colours, so the caller has to pass the unselected ones to undo what
// SelectPanel painted.
void BowlerSelectionPanelInfo::DeselectPanel(const mq::Vec4& color, const mq::Vec4& textColor) {
    if (selectionImg) selectionImg->object().setActive(false);
    UpdateColor(color, textColor);
}

void BowlerSelectionPanelInfo::ToggleLightningSprite(bool show) {
    if (lightningSpr) lightningSpr->setActive(show);
}

// Null when the card art is not available, which setSprite turns into a hidden image. cardTypeIcon
// below behaves the same way.
std::shared_ptr<mq::Sprite> cardTierIcon(const model::Card& card) {
    const auto art = CardContainer::cardArt();
    return art ? CardContainer::spriteNamed(art->GetTierIconSprite(card.tier)) : nullptr;
}

std::shared_ptr<mq::Sprite> cardTypeIcon(const model::Card& card) {
    const auto art = CardContainer::cardArt();
    return art ? CardContainer::spriteNamed(art->GetCardTypeIconSprite(card.cardtype)) : nullptr;
}

// PlayerSelectionInfoPanel is registered along with the three rows defined above, so this one call
// covers all four names.
void registerScorecardRows() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<SummeryInfoPanel>("SummeryInfoPanel");
    r.add<ScoreCardcardInfoPanel>("ScoreCardcardInfoPanel");
    r.add<BowlerSelectionPanelInfo>("BowlerSelectionPanelInfo");
    r.add<PlayerSelectionInfoPanel>("PlayerSelectionInfoPanel");
}
