/*
 * Lets the user pick batsmen or a bowler from a fixed set of rows and writes the pick into the
 * match. Either opening call sets the kind of choice, fills the rows and paints them, leaving a
 * list of card indexes and a flag for each row that may be picked. A tap changes only the selected
 * row numbers, and everything is repainted from those. Confirming may first show an advert; commit
 * then turns row numbers into card indexes and answers the popup. The lists must therefore stay
 * unchanged between filling and committing.
 */
#include "ui/match/popup_select_player.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/score_mode_data.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "ui/framework/ui_text.h"
#include "ui/match/player_selection_row.h"
#include "ui/match/scorecard_rows.h"

#include <algorithm>
#include <cstdio>

namespace {

// Either field is enough to make a card a keeper, so one marked in only one of them is still left
// out of the bowling list.
bool keeper(const model::Card& card) {
    return card.bowlertype == static_cast<int>(BowlerType::WK) ||
           card.cardtype == static_cast<int>(Constants::PlayingType::WK);
}
/// A row's widget of one kind, shown, and the other kind hidden.
template <class Row>
Row* useRow(mq::Object& row, const char* shown, const char* hidden) {
    // The other kind is hidden before the wanted one is looked up, so a row that lacks the wanted
    // widget shows neither and gives null. The hidden state matters later, as bowlerRow reads it
    // to tell which kind a row is showing.
    if (mq::Object* other = row.find(hidden)) other->setActive(false);
    mq::Object* o = row.find(shown);
    if (!o) return nullptr;
    o->setActive(true);
    return o->getComponent<Row>();
}
PlayerSelectionInfoPanel* playerRow(mq::Object& row) {
    mq::Object* o = row.find("Player");
    return o ? o->getComponent<PlayerSelectionInfoPanel>() : nullptr;
}
BowlerSelectionPanelInfo* bowlerRow(mq::Object& row) {
    mq::Object* o = row.find("Bowler");
    // A row can hold both widgets, so finding the bowler one is not enough: it must also be
    // switched on. Null sends paint on to the player widget.
    return o && o->activeSelf() ? o->getComponent<BowlerSelectionPanelInfo>() : nullptr;
}

} // namespace

void PopupSelectPlayer::describe(mq::Fields& f) {
    // The strings are the names under which the fields and the two operations are offered outside
    // the class, so renaming a member here does not call for a new string, while a new string
    // needs the same change wherever the name is used.
    Popup::describe(f);
    f("rows", rows);
    f("heading", heading);
    f("btnContinue", btnContinue);
    f("figuresHeading", figuresHeading);
    mq::readColor(f, "selectedColor", selectedColor);
    mq::readColor(f, "deselectedColor", deselectedColor);
    mq::readColor(f, "unselectedColor", unselectedColor);
    mq::readColor(f, "selectedTextColor", selectedTextColor);
    mq::readColor(f, "deselectedTextColor", deselectedTextColor);
    mq::readColor(f, "outColor", outColor);
    mq::readColor(f, "onfieldColor", onfieldColor);
    f.operation("OnButtonClicked", [this](int index) { OnButtonClicked(index); });
    f.operation("CbOnBtnClicked", [this](int index) { CbOnBtnClicked(index); });
}

void PopupSelectPlayer::onStart() {
    // A choice has to be made: the frame's close button has no place here.
    if (mq::Object* close = object().find(kCloseButton)) close->setActive(false);
}

bool PopupSelectPlayer::cupChase() { return Constants::CURR_GAME_MODE == GameMode::ASIA_CUP_2018; }

int PopupSelectPlayer::BowlerLimit(const StateController& controller) { return controller.GetBowlinQuoata(); }

void PopupSelectPlayer::Initilize(StateController& controller, PlayerUIType type) {
    refStateController = &controller;
    if (cupChase() && (type == PlayerUIType::OPENING_BATSMAN || type == PlayerUIType::NEXT_BATSMAN)) {
        // A cup chase starts with its wickets already down: one pick, the next batsman.
        const auto* cup = world().findComponent<model::VAZMatchHandler>(true);
        wicketsStart = cup && cup->challenge ? cup->challenge->wicketstart : 0;
        wicketsEnd = cup && cup->challenge ? cup->challenge->wicketsleft : 0;
        const bool wicketsDown = controller._GameData && controller._GameData->TeamWickets != 0;
        // The cup decides the kind itself, whichever of the two batting kinds was asked for. A
        // start with 3 wickets down gives a single pick, and so does a start with none once a
        // wicket has fallen; with both at 0 a pair of openers is picked.
        type = wicketsStart != 0 || wicketsDown ? PlayerUIType::NEXT_BATSMAN : PlayerUIType::OPENING_BATSMAN;
    }
    uiType = type;
    // -1 means nothing chosen. The old choice is cleared before the rows are filled, because its
    // row numbers could stand for other cards in the new list.
    currentSelectedIndex = strikerIndex = nonStrikerIndex = -1;
    if (heading) {
        // The title is found by the numeric value of the kind, so this list must keep the order of
        // the enum and grow with it.
        const char* titles[] = {"select_opening_bowler", "select_opening_batsmen", "select_next_bowler",
                                "select_next_batsman", "select_batsmen"};
        heading->setText(uiText(titles[static_cast<int>(type)]));
    }
    if (type == PlayerUIType::OPENING_BATSMAN || type == PlayerUIType::NEXT_BATSMAN ||
        type == PlayerUIType::SCORE_MODE_SELECT_BATSMAN)
        fillBatting();
    else
        fillBowling(type == PlayerUIType::NEXT_BOWLER);
    paint();
}

void PopupSelectPlayer::ShowScoreModePlayerSelection(model::Container& container, PlayerUIType type) {
    // This way in has no match controller: the cards come from the container, and commit writes
    // the pair back to it.
    containerRef = &container;
    uiType = type;
    currentSelectedIndex = strikerIndex = nonStrikerIndex = -1;
    if (heading) heading->setText("@select_batsmen");
    fillPlain();
    paint();
}

void PopupSelectPlayer::fillPlain() {
    static const std::vector<model::CardRef> none;
    // Without score-mode data an empty list stands in, so the loop below needs no special case and
    // simply hides the rows.
    const auto& cards = containerRef && containerRef->_ScoreModeDataContainer
                            ? containerRef->_ScoreModeDataContainer->_BatsmanCard
                            : none;
    batsmanContainer.clear();
    selectable_.assign(rows.size(), false);
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        if (!rows[k]) continue;
        const bool listed = k < static_cast<int>(cards.size()) && cards[k];
        rows[k]->setActive(listed);
        if (!listed) continue;
        batsmanContainer.push_back(k);
        auto* panel = useRow<PlayerSelectionInfoPanel>(*rows[k], "Player", "Bowler");
        if (panel) {
            panel->UpdateInfo(*cards[k], deselectedTextColor, cardTypeIcon(*cards[k]), cardTierIcon(*cards[k]),
                              /*isBolwing=*/false);
            panel->UpdateStrikerText("");
            if (panel->txtRunRate) panel->txtRunRate->object().setActive(false);
        }
        selectable_[k] = true;
    }
}

void PopupSelectPlayer::fillBatting() {
    Gamedata& g = *refStateController->_GameData;
    const auto& deck = g.userDeckList;
    // Those on the field first, then the rest in batting order, each once; a cup chase keeps
    // the line-up's order.
    batsmanContainer.clear();
    for (int record : cupChase() ? std::vector<int>{} : g.onFieldBatsmanList)
        if (record >= 0 && record < static_cast<int>(g.batsmanContainerList.size())) {
            // The field list holds record numbers, while the rows hold card indexes, so each is
            // translated, with the record number itself used when no card is named. If the two
            // agree and records 3 and 1 are on the field, the rows run 3, 1, 0, 2, 4 and so on.
            int card = g.batsmanContainerList[record].cardIndex;
            if (card < 0) card = record;
            if (std::find(batsmanContainer.begin(), batsmanContainer.end(), card) == batsmanContainer.end())
                batsmanContainer.push_back(card);
        }
    for (int i = 0; i < static_cast<int>(g.batsmanContainerList.size()); ++i) {
        int card = g.batsmanContainerList[i].cardIndex;
        if (card < 0) card = i;
        if (std::find(batsmanContainer.begin(), batsmanContainer.end(), card) == batsmanContainer.end())
            batsmanContainer.push_back(card);
    }
    // Two different batsmen cannot both be index 0, so two zeros mean that no pair has been picked
    // yet. Without this test card 0 would be barred from the opening choice.
    const bool openersUnset = g.strikerBatsmanIndex == 0 && g.nonStrikerBatsmanIndex == 0;
    selectable_.assign(rows.size(), false);
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        if (!rows[k]) continue;
        mq::Object& row = *rows[k];
        const bool listed = k < static_cast<int>(batsmanContainer.size()) &&
                            batsmanContainer[k] < static_cast<int>(deck.size()) && deck[batsmanContainer[k]];
        row.setActive(listed);
        if (!listed) continue;
        const int card = batsmanContainer[k];
        const model::Card& c = *deck[card];
        const BatsmanScoreContainer& e =
            g.batsmanContainerList.at(std::min<int>(card, g.batsmanContainerList.size() - 1));
        auto* panel = useRow<PlayerSelectionInfoPanel>(row, "Player", "Bowler");
        const bool out = e.isout || e.isOutByCatch || e.isLBWOUT || e.isRUNOUT;
        bool unavailable = e.isOnField || out;
        if (!openersUnset && (card == g.strikerBatsmanIndex || card == g.nonStrikerBatsmanIndex)) unavailable = true;
        // Score mode picks its pair freely, so being out or on the field does not bar a batsman
        // here.
        if (uiType == PlayerUIType::SCORE_MODE_SELECT_BATSMAN) unavailable = false;
        // The wickets already down belong to the top of the line-up: with 3 down, rows 0 to 2 are
        // barred and row 3 is the first that may be picked. This compares row numbers, so it
        // depends on the cup chase not moving the batsmen on the field to the top.
        const bool dismissedByChallenge = cupChase() && k < wicketsStart;
        if (!panel) continue;
        panel->UpdateInfo(c, deselectedTextColor, cardTypeIcon(c), cardTierIcon(c), /*isBolwing=*/false);
        panel->UpdateStrikerText("");
        // Figures appear only for those who cannot be picked, to show why: 41 runs from 30 balls
        // reads "41[30]*" while he is in, and loses the star and changes colour once he is out.
        if (unavailable)
            panel->UpdateRunRate(std::to_string(e.run) + "[" + std::to_string(e.ball) + "]" + (out ? "" : "*"),
                                 out ? outColor : onfieldColor);
        else if (panel->txtRunRate)
            panel->txtRunRate->object().setActive(false);
        selectable_[k] = !unavailable && !dismissedByChallenge;
    }
}

void PopupSelectPlayer::fillBowling(bool next) {
    StateController& controller = *refStateController;
    Gamedata& g = *controller._GameData;
    const auto& deck = g.userDeckList;
    const int limit = BowlerLimit(controller);
    // The list maps a row to a deck index, and the two differ after the keeper: with the keeper at
    // deck index 2, row 2 stands for card 3.
    bowlerRows.clear();
    selectable_.assign(rows.size(), false);
    // Every card but the keeper, in deck order.
    for (int i = 0; i < static_cast<int>(deck.size()); ++i)
        if (deck[i] && !keeper(*deck[i])) bowlerRows.push_back(i);
    auto eligible = [&](int i, bool withLimit) {
        if (!next) return true;
        // This bar comes before the limit and does not depend on it, so this card stays barred
        // even when the limit is lifted.
        if (i == g.oppBowlerIndex) return false;
        // A card without a bowling record yet counts as having used none of its quota.
        const int given =
            i < static_cast<int>(g.bowlerContainerList.size()) ? g.bowlerContainerList[i].bowlingQuota : 0;
        return !withLimit || given < limit;
    };
    // Without a quota that leaves anyone to bowl (no row for this match length), the
    // limit is lifted rather than locking the match.
    bool any = false;
    // With a limit of 2 and counts of 2, 1 and 0, the first bowler is barred and the others may
    // bowl. With a limit of 0 no count is below it, so any stays false and the second pass runs
    // without the limit.
    for (int i : bowlerRows) any = any || eligible(i, true);
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        if (!rows[k]) continue;
        mq::Object& row = *rows[k];
        const bool listed = k < static_cast<int>(bowlerRows.size());
        row.setActive(listed);
        if (!listed) continue;
        const int i = bowlerRows[k];
        const model::Card& c = *deck[i];
        selectable_[k] = eligible(i, any);
        if (!next) {
            if (auto* panel = useRow<PlayerSelectionInfoPanel>(row, "Player", "Bowler")) {
                panel->UpdateInfo(c, deselectedTextColor, cardTypeIcon(c), cardTierIcon(c), /*isBolwing=*/true);
                panel->UpdateStrikerText("");
                if (panel->txtRunRate) panel->txtRunRate->object().setActive(false);
            }
            continue;
        }
        auto* panel = useRow<BowlerSelectionPanelInfo>(row, "Bowler", "Player");
        if (!panel) continue;
        // The text colour of a barred bowler has to be set here, because paint recolours a bowler
        // row only when it is chosen or may be picked.
        const mq::Vec4& text = selectable_[k] ? deselectedTextColor : selectedTextColor;
        panel->UpdateInfo(c, deselectedColor, text, cardTypeIcon(c), cardTierIcon(c));
        // The bowling records can be fewer than the cards. A card beyond them still gets its name
        // and icons from the call above, but no figures from here.
        if (i < static_cast<int>(g.bowlerContainerList.size())) {
            const BowlerContainer& b = g.bowlerContainerList[i];
            panel->UpdateInfo(std::to_string(c.bowling), EventsHandler::GetOverTextByBall(b.balls),
                              std::to_string(b.maidenOvers), std::to_string(b.runs), std::to_string(b.wickets),
                              BowlerSelectionPanelInfo::Economy(b.GetEconomy()));
        }
    }
    if (figuresHeading) figuresHeading->setActive(next);
}

// Any row number is accepted, including -1 and rows past the end, so taps and painting need no
// range test of their own.
bool PopupSelectPlayer::selectable(int row) const {
    return row >= 0 && row < static_cast<int>(selectable_.size()) && selectable_[row];
}

void PopupSelectPlayer::paint() {
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        if (!rows[k]) continue;
        // Rows count from 0, so an unset choice of -1 matches none of them. The three fields can
        // be tested together because a tap sets either the single choice or the pair, according to
        // the kind.
        const bool chosen = k == currentSelectedIndex || k == strikerIndex || k == nonStrikerIndex;
        if (auto* image = rows[k]->getComponent<mq::Image>())
            image->color = !selectable(k) ? unselectedColor : chosen ? selectedColor : deselectedColor;
        if (auto* button = rows[k]->getComponent<mq::Button>()) button->interactable = selectable(k);
        const mq::Vec4& text = chosen ? selectedTextColor : deselectedTextColor;
        // The bowler widget is tried first, and a row that shows one is finished here; the striker
        // labels below concern player rows only.
        if (BowlerSelectionPanelInfo* bowler = bowlerRow(*rows[k])) {
            if (chosen)
                bowler->SelectPanel(selectedColor, text);
            else if (selectable(k))
                bowler->DeselectPanel(deselectedColor, text);
            continue;
        }
        PlayerSelectionInfoPanel* player = playerRow(*rows[k]);
        if (!player) continue;
        const bool pair = uiType == PlayerUIType::OPENING_BATSMAN || uiType == PlayerUIType::SCORE_MODE_SELECT_BATSMAN;
        if (pair)
            player->UpdateStrikerText(k == strikerIndex      ? uiText("striker")
                                      : k == nonStrikerIndex ? uiText("non_striker")
                                                             : std::string());
        if (chosen)
            player->SelectPanel(text);
        else
            player->DeselectPanel(text);
    }
    // A pair needs both ends filled and the other kinds need one row, so the continue button goes
    // dead again when a choice is taken back. commit repeats the test before it writes.
    bool ready = false;
    switch (uiType) {
    case PlayerUIType::OPENING_BATSMAN:
    case PlayerUIType::SCORE_MODE_SELECT_BATSMAN:
        ready = strikerIndex >= 0 && nonStrikerIndex >= 0;
        break;
    default:
        ready = currentSelectedIndex >= 0;
        break;
    }
    if (btnContinue) btnContinue->interactable = ready;
}

void PopupSelectPlayer::OnButtonClicked(int index) {
    if (!selectable(index)) return;
    switch (uiType) {
    case PlayerUIType::OPENING_BOWLER:
    case PlayerUIType::NEXT_BATSMAN:
        currentSelectedIndex = index;
        break;
    // A second tap on the chosen bowler takes the choice back. For the two kinds above, it leaves
    // the choice as it is.
    case PlayerUIType::NEXT_BOWLER:
        currentSelectedIndex = currentSelectedIndex == index ? -1 : index;
        break;
    default:
        // A tap on a chosen row frees that end, and a tap on another fills the first free end,
        // striker before non-striker. Tapping rows 2, 5, 2 and 7 leaves 7 as striker and 5 as
        // non-striker. With both ends taken, a third row is ignored until one is freed.
        if (index == strikerIndex)
            strikerIndex = -1;
        else if (index == nonStrikerIndex)
            nonStrikerIndex = -1;
        else if (strikerIndex < 0)
            strikerIndex = index;
        else if (nonStrikerIndex < 0)
            nonStrikerIndex = index;
        break;
    }
    paint();
}

void PopupSelectPlayer::CbOnBtnClicked(int index) {
    // The button's number is kept in a member because commit may run only after the advert calls
    // back, and it is the value the popup answers with.
    tempIndex = index;
    // The callback holds a Ref and tests it before use, as it may run after this method has
    // returned. With no advert due, go runs at once and the pick is committed within this call.
    mq::Ref<PopupSelectPlayer> self(this);
    auto go = [self](int) {
        if (self) self->commit();
    };
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd())
        ads->ShowExhibitionForcedAds(go, ExhibitionAdLocation::BATSMAN_BOWLER_SELECTION);
    else
        go(0);
}

void PopupSelectPlayer::commit() {
    // Score mode is handled before the controller is tested, because ShowScoreModePlayerSelection
    // does not set one. Its pair goes into the container and the match data is not touched.
    if (uiType == PlayerUIType::SCORE_MODE_SELECT_BATSMAN) {
        if (strikerIndex < 0 || nonStrikerIndex < 0 || !containerRef) return;
        containerRef->scoreModeStrikerIndex = batsmanContainer.at(strikerIndex);
        containerRef->scoreModeNonStrikerIndex = batsmanContainer.at(nonStrikerIndex);
        answer(tempIndex);
        return;
    }
    if (!refStateController || !refStateController->_GameData) return;
    StateController& controller = *refStateController;
    Gamedata& g = *controller._GameData;
    switch (uiType) {
    case PlayerUIType::OPENING_BATSMAN:
        // Leaving here without an answer writes nothing and keeps the popup waiting for a full
        // pair.
        if (strikerIndex < 0 || nonStrikerIndex < 0) return;
        g.UpdateStrikerIndex(batsmanContainer.at(strikerIndex), batsmanContainer.at(nonStrikerIndex));
        break;
    // This kind has already returned above, so the label does nothing but name the value in the
    // switch.
    case PlayerUIType::SCORE_MODE_SELECT_BATSMAN:
        break;
    case PlayerUIType::OPENING_BOWLER:
    case PlayerUIType::NEXT_BOWLER:
        if (currentSelectedIndex < 0) return;
        // The row number becomes a deck index only here, through the list that fillBowling made,
        // since the keeper is not among the rows.
        g.UpdateBowlerIndex(bowlerRows.at(currentSelectedIndex));
        break;
    case PlayerUIType::NEXT_BATSMAN: {
        if (currentSelectedIndex < 0) return;
        const int c = batsmanContainer.at(currentSelectedIndex);
        // Two zeros again mean that no pair is set, so one pick has to fill both ends. With rows 0
        // to 2 barred, picking row 5 puts row 3 at the other end, and picking row 3 puts row 4
        // there.
        if (cupChase() && g.strikerBatsmanIndex == 0 && g.nonStrikerBatsmanIndex == 0) {
            // The chase's opening pick: the other end takes the next batsman who may bat.
            for (int k = 0; k < static_cast<int>(batsmanContainer.size()); ++k)
                if (k != currentSelectedIndex && selectable(k)) {
                    g.UpdateStrikerIndex(c, batsmanContainer[k]);
                    break;
                }
            break;
        }
        g.currNewBatsmanIndex = c;
        // The run-out is tested first because either batsman may be the one out, so the new man
        // takes the place of the one who went, even on the last ball of an over. After other
        // dismissals he takes the striker's place, or the non-striker's when the over has ended,
        // since play then moves to the other end.
        if (controller.currBallGameEvent == GameEvents::OUT_RUNOUT) {
            if (g._CurrRunOutBatsmanIndex == g.strikerBatsmanIndex)
                g.UpdateStrikerIndex(c);
            else
                g.UpdateNonStrikerIndex(c);
        } else if (controller._EventsHandler && controller._EventsHandler->IsOverLastBall()) {
            g.UpdateNonStrikerIndex(c);
        } else {
            g.UpdateStrikerIndex(c);
        }
        break;
    }
    }
    // The answer comes last, so whoever opened the popup finds the new indexes already in the game
    // data.
    answer(tempIndex);
}
