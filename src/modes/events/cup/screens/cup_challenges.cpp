// The challenge panel of the cup screen and its cards.

#include "economy/model/card_art.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "modes/events/cup/screens/cup_screen.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/popup_change_line_up.h"

namespace {

using C = Constants;

// Match 0 has its own key and every other value means the second match; indexKey splits the same
// way.
const char* wonKey(int match) {
    return match == 0 ? C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON : C::PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON;
}
const char* indexKey(int match) {
    return match == 0 ? C::PLAYER_PREF_VAZ_MATCH_1_INDEX : C::PLAYER_PREF_VAZ_MATCH_2_INDEX;
}

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(const mq::Ref<mq::Object>& object, bool on) {
    if (object) object->setActive(on);
}

/// The chosen side's challenges of a match.
const std::vector<model::VAZChallenge>& sideChallenges(const model::VAzMatch& match, int selectedTeam) {
    static const std::vector<model::VAZChallenge> none;
    const auto& list = selectedTeam != 0 ? match.team2challenges : match.team1challenges;
    return list ? *list : none;
}

} // namespace

// A card.

void VAZChallengeSlot::describe(mq::Fields& f) {
    MQ_FIELDS(f, txtDesciption, txtCoin, txtWicketsLeft, txtOrder, highlighter, starIcon, imgCoin);
    // The fields arrive as sprite assets, while the card keeps only the sprites inside them; an
    // unset asset leaves its member as it was.
    const mq::SpriteAsset* cash = nullptr;
    const mq::SpriteAsset* coin = nullptr;
    f("cashSpr", cash);
    f("coinSpr", coin);
    if (cash) cashSpr = cash->sprite;
    if (coin) coinSpr = coin->sprite;
}

// Fills a card from one challenge. Reward type 1 shows the cash sprite and type 0 the coin sprite;
// another type keeps the authored image.
void VAZChallengeSlot::UpdateCardInformation(const model::VAZChallenge& challenge, int index, int challengeType) {
    challengeInfo = challenge;
    challengeIndex = index;
    setText(txtDesciption, uiWords(textOr(challenge.challengedescription)));
    setText(txtCoin, std::to_string(challenge.rewardamount));
    if (imgCoin && challenge.rewardtype == 1) imgCoin->setSprite(cashSpr);
    if (imgCoin && challenge.rewardtype == 0) imgCoin->setSprite(coinSpr);
    setText(txtWicketsLeft, uiFormat("cup_wickets_down", challenge.wicketstart));
    static constexpr const char* kLabels[] = {"cup_challenge_1", "cup_challenge_2", "cup_challenge_3",
                                              "cup_full_innings"};
    // Types 0 to 2 are the numbered challenges and 3 is the full innings. The range check keeps a
    // type from the data that lies outside the table from reading past it, and the authored label
    // then stays.
    if (challengeType >= 0 && challengeType < 4) setText(txtOrder, uiText(kLabels[challengeType]));
}

void VAZChallengeSlot::UpdateBtnStatus(VAZChallengeStatus status) {
    switch (status) {
    case VAZChallengeStatus::SUCCESS:
        show(highlighter, false);
        show(starIcon, true);
        break;
    case VAZChallengeStatus::CURR_PLAYING:
        show(highlighter, true);
        show(starIcon, false);
        break;
    // A card not yet reached keeps its authored look, so this state does not undo an earlier one.
    // The panel makes new cards on each opening instead of reusing them.
    case VAZChallengeStatus::NOTPLAYED:
        break;
    }
}

// The panel.

void UiVAZChallenge::describe(mq::Fields& f) {
    MQ_FIELDS(f, uiScreenVAZMode, pfChallengeSlot, entryCardPanelParent, team1Img, team2Img, team1Name, team2Name,
              team1Highlighter, team2Highlighter, txtRewardCoin, txtRewardCash, txtTimer, txtMatchDate, txtMatchDay,
              cardImages, btnStart);
    f.operation("CbOnBtnClicked", [this] { CbOnBtnClicked(); });
    f.operation("CbOnTeamLineupCheckClicked", [this](int i) { CbOnTeamLineupCheckClicked(i); });
}

// Finds the match picked on the match-day panel, or null when the handler, the day or the match is
// not there. The pointer leads into the handler's own day list, so it must not be kept across a
// change of that list.
const model::VAzMatch* UiVAZChallenge::chosenMatch() const {
    const model::VAZMatchHandler* cup = uiScreenVAZMode ? uiScreenVAZMode->vazMatchHandler.get() : nullptr;
    if (!cup) return nullptr;
    const int d = cup->t20MatchDayIndex;
    if (d < 0 || d >= static_cast<int>(cup->t20DataContainer.size())) return nullptr;
    const auto& day = cup->t20DataContainer[d];
    // Any match index other than 0 reads the second match, and a day with a single match then
    // gives null.
    const std::size_t m = cup->matchIndex == 0 ? 0 : 1;
    if (!day.match || m >= day.match->size()) return nullptr;
    return &(*day.match)[m];
}

void UiVAZChallenge::Initilize() {
    // The start button is offered again on every opening; the clock and the progress may take it away.
    if (btnStart) btnStart->interactable = true;
    // Old cards go before new ones are made, or each opening would add another row. The reward
    // display follows the cards because AllChallengesCompleted may set the current match that it
    // reads.
    RemoveExistingCards();
    InitVAZTimer();
    HighlightSelectedTeam();
    InitilizeRewardCards();
    UpdateRewardHUD();
    UpdateMatchDayAndDateHUD();
}

void UiVAZChallenge::RemoveExistingCards() {
    if (!entryCardPanelParent) return;
    // Goes from the last child to the first, so removing one cannot shift the index of those still
    // to be removed.
    for (int i = entryCardPanelParent->childCount() - 1; i >= 0; --i) entryCardPanelParent->child(i)->destroy();
}

void UiVAZChallenge::InitVAZTimer() {
    if (TimeSynchronizer* clock = TimeSynchronizer::Instance())
        mVazTimer = mq::Ref<Timer>(clock->GetTimer(TimeSynchronizer::TIMER_VAZ));
    // An idle timer has no time to show yet, so the start button is held back until a later
    // opening offers it again.
    if (mVazTimer && mVazTimer->State() == ETimerState::IDLE) {
        setText(txtTimer, uiText("cup_loading_time"));
        if (btnStart) btnStart->interactable = false;
    }
}

void UiVAZChallenge::HighlightSelectedTeam() {
    const model::VAzMatch* m = chosenMatch();
    if (!m || !uiScreenVAZMode) return;
    // The screen's selectedTeam is a team id and is compared with the match's ids, whereas the
    // handler's selectedTeam is a side, 0 or 1. Mixing the two would light the wrong team or load
    // the wrong challenges.
    const bool first = uiScreenVAZMode->selectedTeam == m->team1;
    show(team1Highlighter, first);
    show(team2Highlighter, !first);
    if (team1Img) team1Img->setSprite(uiScreenVAZMode->badge(m->team1));
    if (team2Img) team2Img->setSprite(uiScreenVAZMode->badge(m->team2));
    setText(team1Name, uiWords(Constants::GetVAZTeamName(m->team1)));
    setText(team2Name, uiWords(Constants::GetVAZTeamName(m->team2)));
}

void UiVAZChallenge::InitilizeRewardCards() {
    const model::VAZMatchHandler* cup = uiScreenVAZMode ? uiScreenVAZMode->vazMatchHandler.get() : nullptr;
    const model::VAzMatch* m = chosenMatch();
    // chosenMatch reads every non-zero index as the second match, so the index is tested again
    // here: the cards are built only for 0 and 1. Its result also proves that the day index used
    // below is in range.
    if (!cup || !m || (cup->matchIndex != 0 && cup->matchIndex != 1)) return;
    InitChallengeSlots(textOr(cup->t20DataContainer[cup->t20MatchDayIndex].eventid), *m);
}

// Makes one card under the panel's parent. It returns null when the template or the parent is not
// set, and both callers still update the handler in that case.
VAZChallengeSlot* UiVAZChallenge::makeCard(const model::VAZChallenge& challenge, int index) {
    if (!pfChallengeSlot || !entryCardPanelParent) return nullptr;
    auto& card = pfChallengeSlot->instantiate<VAZChallengeSlot>(entryCardPanelParent.get());
    card.UpdateCardInformation(challenge, index, challenge.challengetype);
    return &card;
}

// Builds a card for each challenge of the chosen side and makes the current one the handler's
// challenge. It needs the screen and its handler, which InitilizeRewardCards has checked.
void UiVAZChallenge::InitChallengeSlots(const std::string& eventId, const model::VAzMatch& match) {
    model::VAZMatchHandler& cup = *uiScreenVAZMode->vazMatchHandler;
    // Stored progress belongs to one event. The first event seen is just recorded, and a different
    // one resets the progress; this has to come before the won and index keys are read below.
    if (!PlayerPrefsPlus::HasKey(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID))
        PlayerPrefsPlus::StoreData(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, eventId);
    else if (PlayerPrefsPlus::GetString(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, "") != eventId)
        model::VAZMatchHandler::resetProgress(true);
    if (PlayerPrefsPlus::GetInt(wonKey(cup.matchIndex), 0) > 0) {
        AllChallengesCompleted(match);
        return;
    }
    currChallengeIndex = PlayerPrefsPlus::GetInt(indexKey(cup.matchIndex), 0);
    const auto& list = sideChallenges(match, cup.selectedTeam);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        VAZChallengeSlot* card = makeCard(list[i], i);
        // The stored index splits the list. With index 1 and four challenges, card 0 is won, card
        // 1 is being played, and 2 and 3 are still to come. An index past the end marks every card
        // as won and leaves cup.challenge unchanged.
        const VAZChallengeStatus status = i < currChallengeIndex    ? VAZChallengeStatus::SUCCESS
                                          : i == currChallengeIndex ? VAZChallengeStatus::CURR_PLAYING
                                                                    : VAZChallengeStatus::NOTPLAYED;
        if (status == VAZChallengeStatus::CURR_PLAYING) cup.challenge = list[i];
        if (card) card->UpdateBtnStatus(status);
    }
}

// Shows a match already won: every card gets its star and the start button is disabled. After the
// loop the handler's challenge is the last of the list.
void UiVAZChallenge::AllChallengesCompleted(const model::VAzMatch& match) {
    model::VAZMatchHandler& cup = *uiScreenVAZMode->vazMatchHandler;
    const auto& list = sideChallenges(match, cup.selectedTeam);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        VAZChallengeSlot* card = makeCard(list[i], i);
        cup.currentMatch = match;
        cup.challenge = list[i];
        if (card) card->UpdateBtnStatus(VAZChallengeStatus::SUCCESS);
    }
    if (btnStart) btnStart->interactable = false;
}

// Reads the handler's currentMatch, not chosenMatch, so nothing here changes until a match has
// been set there.
void UiVAZChallenge::UpdateRewardHUD() {
    const model::VAZMatchHandler* cup = uiScreenVAZMode ? uiScreenVAZMode->vazMatchHandler.get() : nullptr;
    if (!cup || !cup->currentMatch) return;
    const model::VAzMatch& m = *cup->currentMatch;
    setText(txtRewardCoin, std::to_string(m.finalrewardcoinamount));
    setText(txtRewardCash, std::to_string(m.finalrewardcashamount));
    // Spare images hide.
    for (const auto& image : cardImages)
        if (image) image->object().setActive(false);
    const model::Container* c = containerOf(uiScreenVAZMode->_UiScreeenHolder);
    const UiScreenHolder* holder = uiScreenVAZMode->_UiScreeenHolder.get();
    const auto* art = holder ? holder->TierSpriteContainerScriprableObjectContainer_() : nullptr;
    // This return comes after the images are hidden, so a match without reward cards shows none
    // left over from the match before.
    if (!m.cardids) return;
    // The shorter of the two lists sets the limit. With three card ids and five images, two images
    // stay hidden; with more ids than images, the extra cards are not shown.
    for (std::size_t i = 0; i < m.cardids->size() && i < cardImages.size(); ++i) {
        if (!cardImages[i]) continue;
        cardImages[i]->object().setActive(true);
        const std::string& id = (*m.cardids)[i];
        auto card = id.empty() || !c ? nullptr : c->GetCardById(id);
        // An id the catalogue does not hold leaves the authored back.
        if (!card || !art) continue;
        // The image shows the back of the card's tier, not the card itself.
        if (const auto* tier = art->GetTierSprite(card->tier))
            cardImages[i]->setSprite(CardContainer::spriteNamed(textOr(tier->_cardBackSide)));
    }
}

void UiVAZChallenge::UpdateMatchDayAndDateHUD() {
    const model::VAZMatchHandler* cup = uiScreenVAZMode ? uiScreenVAZMode->vazMatchHandler.get() : nullptr;
    if (!cup || cup->t20MatchDayIndex < 0 || cup->t20MatchDayIndex >= static_cast<int>(cup->t20DataContainer.size()))
        return;
    // The date belongs to the day and is shown for any valid day, while the match-day text comes
    // from the current match and waits until one is set.
    setText(txtMatchDate, uiWords(textOr(cup->t20DataContainer[cup->t20MatchDayIndex].matchdate)));
    if (cup->currentMatch) setText(txtMatchDay, uiWords(textOr(cup->currentMatch->matchdayval)));
}

void UiVAZChallenge::update() { VAZTimeUpdater(); }

// Picks the timer text on every frame. The order of the tests matters: the state of the clock
// comes first, then the end of the timer, then a pending reward, and only then the countdown.
void UiVAZChallenge::VAZTimeUpdater() {
    const TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (clock && !clock->TimeStampReceivedFlag()) {
        setText(txtTimer, uiText("cup_no_internet"));
        return;
    }
    if (clock && clock->TimeStampWebCallRunning()) {
        setText(txtTimer, uiText("cup_loading_time"));
        return;
    }
    if (!mVazTimer) return;
    Timer& timer = *mVazTimer;
    if (timer.State() == ETimerState::COMPLETED) {
        // The timer is set to idle in the same pass that reports the end. An idle timer stops at
        // the RUNNING test below, so the finished text stays on screen and this branch does not
        // repeat each frame.
        timer.SetTimerStateTimerToIdle();
        setText(txtTimer, uiText("cup_finished"));
        if (btnStart) btnStart->interactable = false;
        return;
    }
    if (timer.State() != ETimerState::RUNNING) return;
    // An unclaimed reward takes the place of the countdown even while the timer runs.
    if (PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_REWARD_PENDING, 0) > 0) {
        setText(txtTimer, uiText("cup_claim_reward"));
        return;
    }
    if (timer.TimesInSec() <= 0) {
        setText(txtTimer, uiText("cup_loading_time"));
        return;
    }
    // The same timer counts to the end of a live event or to the start of the next one; mIsVAZLive
    // decides only the wording.
    const bool live = uiScreenVAZMode && uiScreenVAZMode->mIsVAZLive;
    setText(txtTimer, uiFormat(live ? "cup_ends_in" : "cup_starts_in", timer.ShowDateTimeTick(uiDurationUnits())));
}

void UiVAZChallenge::CbOnBtnClicked() {
    if (uiScreenVAZMode) uiScreenVAZMode->OnChallengeMatchStart();
}

void UiVAZChallenge::CbOnTeamLineupCheckClicked(int btnIdnex) {
    const model::VAZMatchHandler* cup = uiScreenVAZMode ? uiScreenVAZMode->vazMatchHandler.get() : nullptr;
    if (!cup || !cup->currentMatch) return;
    // Button 0 shows the first team of the match and button 1 the second; other numbers do
    // nothing.
    if (btnIdnex == 0) CheckLineup(cup->currentMatch->team1);
    if (btnIdnex == 1) CheckLineup(cup->currentMatch->team2);
}

// Opens the line-up popup with the cards of a team id. The kept reference blocks a second popup
// while one is open.
void UiVAZChallenge::CheckLineup(int team) {
    UiScreenHolder* holder = uiScreenVAZMode ? uiScreenVAZMode->_UiScreeenHolder.get() : nullptr;
    if (!holder || !uiScreenVAZMode->popupChangeLineup || refPopupChangeLineup) return;
    std::vector<model::CardRef> list;
    uiScreenVAZMode->UpdateCardList(list, team);
    auto& popup = holder->openPopup<PopupChangeLineUp>(*uiScreenVAZMode->popupChangeLineup);
    refPopupChangeLineup = mq::Ref<PopupChangeLineUp>(&popup);
    popup.isOpponentTeam = true;
    popup.ShowPlayerDeck(list);
    popup.ShowVAZCheckLinup();
    popup.SetSaveButtonText(uiText("ok"));
    // Any result closes the popup and clears the reference; without the clearing, CheckLineup
    // would depend on the popup's destruction to open again. The callback uses this panel, so the
    // panel must still exist when it runs.
    popup.SetResult([this](int) {
        if (refPopupChangeLineup) refPopupChangeLineup->ClosePopupAbstarct();
        refPopupChangeLineup = {};
    });
}
