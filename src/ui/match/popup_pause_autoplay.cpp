/*
 * Sells simulated overs from a paused match and plays them. onStart joins the authored lists into
 * offers and builds a button for each one that still makes sense; a tap in CbOnClick takes the
 * coins, notes the price in mPaid and the overs in numOfOvers, and posts the user data. A
 * successful save leads to runSimulation, which clears mPaid, hands the match to TestSimulation
 * and answers kSimulated. If the payment is abandoned at the connection popup, refund returns what
 * mPaid holds. TestSimulation fixes its ratings and caps before the first ball, then feeds each
 * event to the events handler and rereads the score that results.
 */
#include "ui/match/popup_pause_autoplay.h"

#include "economy/model/currency_controller.h"
#include "foundation/api_response.h"
#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "match/batting/over_simulation.h"
#include "match/engine/events_handler.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/fielding/fielder_script.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/pre_match_panels.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

constexpr int kOverBalls = 6;
/// Up to five overs bought, the wickets that may fall follow the point of the innings.
constexpr int kFiveOvers = 5;
/// Every offer but the rest of the innings costs five price units.
constexpr int kUnitsOfShortOffer = 5;
/// The tables start at ten-over matches.
constexpr int kShortestTableLength = 10;
// An innings goes on at nine wickets down and stops at ten, since the loop in TestSimulation tests
// for more than this number.
constexpr int kLastWicket = 9;
/// The strength of a side is the mean of its five best ratings.
constexpr std::size_t kStrengthCards = 5;

// A label that is not set is passed over, so callers need no check of their own.
void setText(const mq::Ref<mq::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

/// The mean of the five highest ratings that `rating` reads from the deck's cards.
float strength(const std::vector<model::CardRef>& deck, const std::function<int(const model::Card&)>& rating) {
    std::vector<int> values;
    // Empty places in the deck are left out and do not count as a rating of 0, which would pull
    // the mean down.
    for (const model::CardRef& card : deck)
        if (card) values.push_back(rating(*card));
    std::sort(values.begin(), values.end(), std::greater<>());
    // A deck with fewer than five cards is averaged over what it has: ratings 90, 80 and 70 give
    // 80. With no cards the result is 0, which also avoids dividing by zero.
    const std::size_t n = std::min(kStrengthCards, values.size());
    if (n == 0) return 0;
    return static_cast<float>(std::accumulate(values.begin(), values.begin() + static_cast<long>(n), 0)) /
           static_cast<float>(n);
}

/// The rating of the card at a record's card index, or 0 when the deck has no such card.
int ratingAt(const std::vector<model::CardRef>& deck, int cardIndex, int model::Card::*rating) {
    // Accepts -1, which recordCard in TestSimulation passes when there is no such striker or
    // bowler.
    if (cardIndex < 0 || cardIndex >= static_cast<int>(deck.size()) || !deck[cardIndex]) return 0;
    return (*deck[cardIndex]).*rating;
}

} // namespace

void AutoplayButton::describe(mq::Fields& f) {
    f("buttontext", buttontext);
    f("currencyvalue", currencyvalue);
}

void AutoplayButton::UpdateValue(int price, const std::string& text) {
    setText(currencyvalue, std::to_string(price));
    setText(buttontext, text);
}

// autoplayButtons is not among the fields: onStart assembles it from offerCaptions, offerPrices
// and offerOvers.
void PopupPauseAutoplay::describe(mq::Fields& f) {
    Popup::describe(f);
    f("offerCaptions", offerCaptions);
    f("offerPrices", offerPrices);
    f("offerOvers", offerOvers);
    f("notes", notes);
    f("notesText", notesText);
    f("homeTeamImg", homeTeamImg);
    f("rivalTeamImg", rivalTeamImg);
    f("txtHomeTeam", txtHomeTeam);
    f("txtRivalTeam", txtRivalTeam);
    f("autoplayButton", autoplayButton);
    f("autoplayTrans", autoplayTrans);
    f("popupWagerRequirement", popupWagerRequirement);
    f.operation("CbCloseButtonClicked", [this] { CbCloseButtonClicked(); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
    f.operation("CbOnClick", [this](int n) { CbOnClick(n); });
}

// Part overs are dropped: 17 balls give 2, 12 give 2, and 5 give 1. No balls at all also give 1,
// so the price of the rest of the innings never falls to nothing through the over count.
int PopupPauseAutoplay::RemainingOvers(int remainingBalls) {
    return remainingBalls < kOverBalls ? 1 : remainingBalls / kOverBalls;
}

// With a unit of 10 and 8 overs left, the rest of the innings costs 80, while a five-over or
// ten-over offer costs 50 however many overs are left.
int PopupPauseAutoplay::Price(const AutoplayButtons& offer, int remainingOvers) {
    return offer.numberofovers == kRestOfInnings ? remainingOvers * offer.autoplayPrice
                                                 : offer.autoplayPrice * kUnitsOfShortOffer;
}

// Without a match state the ball count is taken as 0, which RemainingOvers turns into one over.
int PopupPauseAutoplay::remainingOvers() const {
    const StateController* c = refStateController.get();
    return RemainingOvers(c && c->_GameData ? c->_GameData->RemainingBalls : 0);
}

void PopupPauseAutoplay::UpdateTeamNames(const std::string& homeTeamSpr, const std::string& homeTeamName,
                                         const std::string& rivalTeamSpr, const std::string& rivalTeamName) {
    setSpriteByName(homeTeamImg.get(), homeTeamSpr);
    setSpriteByName(rivalTeamImg.get(), rivalTeamSpr);
    setText(txtHomeTeam, homeTeamName);
    setText(txtRivalTeam, rivalTeamName);
}

void PopupPauseAutoplay::onStart() {
    if (!refStateController) refStateController = world().findComponent<StateController>();
    // A note label beyond the end of notes is still switched on and keeps the text it already has.
    for (std::size_t i = 0; i < notesText.size(); ++i) {
        if (!notesText[i]) continue;
        notesText[i]->object().setActive(true);
        if (i < notes.size()) notesText[i]->setText(notes[i]);
    }
    autoplayButtons.clear();
    // The shortest of the three lists decides, so an entry lacking its caption, price or overs
    // makes no offer.
    const std::size_t n = std::min({offerCaptions.size(), offerPrices.size(), offerOvers.size()});
    for (std::size_t i = 0; i < n; ++i) autoplayButtons.push_back({offerCaptions[i], offerPrices[i], offerOvers[i]});
    buildOffers();
}

void PopupPauseAutoplay::buildOffers() {
    if (!autoplayButton || !autoplayTrans) return;
    const int overs = remainingOvers();
    for (std::size_t i = 0; i < autoplayButtons.size(); ++i) {
        const AutoplayButtons& offer = autoplayButtons[i];
        // An offer of as many overs as are left, or more, would buy the rest of the innings
        // at another price.
        if (offer.numberofovers != kRestOfInnings && overs <= offer.numberofovers) continue;
        auto& button = autoplayButton->instantiate<AutoplayButton>(autoplayTrans.get());
        // The index is the offer's place in autoplayButtons, not its place on screen. Skipped
        // offers leave gaps, and the click below must pass this same index for CbOnClick to find
        // the right entry.
        button.object().setName("Offer" + std::to_string(i));
        button.UpdateValue(Price(offer, overs), offer.buttonText);
        if (auto* b = button.object().getComponent<mq::Button>())
            b->onClick(*this, [this, i] { CbOnClick(static_cast<int>(i)); });
    }
}

// Buying an offer.

void PopupPauseAutoplay::CbOnClick(int offer) {
    StateController* c = refStateController.get();
    if (offer < 0 || offer >= static_cast<int>(autoplayButtons.size()) || !c || !c->container || !c->container->user)
        return;
    const AutoplayButtons& chosen = autoplayButtons[offer];
    // Worked out again from the ball count by the same functions that priced the button, not read
    // back from its label.
    const int price = Price(chosen, remainingOvers());
    // Having exactly the price is enough. This test comes before any deduction, so a refused
    // purchase leaves the balance and mPaid alone.
    if (c->container->user->coins < price) {
        if (!popupWagerRequirement || !_UiScreenHolderRef) return;
        auto& popup = _UiScreenHolderRef->openPopup<PopupWagerRequirement>(*popupWagerRequirement);
        // Kept so that the result callback can close this popup later; the callback ignores which
        // button was pressed.
        refRequirementPopup = &popup;
        if (popup._MsgText) popup._MsgText->setText(" You don't have enought coins. ");
        popup.EnableButton(1, "@ok", true, true);
        popup.EnableButton(2, "@ok", false, false);
        popup.EnableAdButton(false);
        popup.SetResult([this](int) {
            if (refRequirementPopup) refRequirementPopup->ClosePopupAbstarct();
        });
        return;
    }
    // The currency controller is used when there is one; otherwise the balance is changed
    // directly. refund makes the same choice.
    if (CurrencyController* currency = c->container->currencyController.get())
        currency->DeductCoins(price);
    else
        c->container->user->coins -= price;
    // Both values outlive this call because the simulation starts from a later callback. A retry
    // goes back to postPayment, not here, so the coins are taken once however often the save is
    // tried.
    mPaid = price;
    numOfOvers = chosen.numberofovers;
    postPayment();
}

void PopupPauseAutoplay::postPayment() {
    if (!refStateController || !requests_.container()) return;
    if (!utils::GameUtils::isConnectedToInternet()) {
        openConnectionError();
        return;
    }
    requests_.postUserData([this](provider::APIRESPONSE code) { onPaymentSaved(code); }, paymentRetry());
}

// Only a successful save runs the simulation. runSimulation raises isAutoPlay, and it is lowered
// here after the balls are played and the popup has answered.
void PopupPauseAutoplay::onPaymentSaved(provider::APIRESPONSE code) {
    if (code == provider::APIRESPONSE::SUCCESS) runSimulation();
    if (_UiScreenHolderRef) _UiScreenHolderRef->isAutoPlay = false;
}

void PopupPauseAutoplay::openConnectionError() { requests_.showConnectionPopup(paymentRetry()); }

// The callbacks are, in order, retry, play offline and dismissal. The same set serves the missing
// connection and the posted save, so both end in one of these ways.
ConnectionRetry PopupPauseAutoplay::paymentRetry() {
    // Dismissed, the offers stay open and nothing was bought.
    return {Constants::serverConnectionError, [this] { postPayment(); },
            [this] {
                // The coins go back before the pause menu is told that the player is leaving.
                refund();
                answer(kLeaveOffline);
            },
            [this] { refund(); }, false};
}

// Clearing mPaid at the end makes a second call harmless. If there is no user to credit, the
// amount stays noted.
void PopupPauseAutoplay::refund() {
    StateController* c = refStateController.get();
    if (mPaid <= 0 || !c || !c->container || !c->container->user) return;
    if (CurrencyController* currency = c->container->currencyController.get())
        currency->AddCoins(mPaid);
    else
        c->container->user->coins += mPaid;
    mPaid = 0;
}

void PopupPauseAutoplay::runSimulation() {
    StateController* c = refStateController.get();
    if (!c || !c->_GameData) return;
    // From here the coins count as spent: with mPaid at 0, a later refund gives nothing back.
    mPaid = 0;
    if (_UiScreenHolderRef) _UiScreenHolderRef->isAutoPlay = true;
    Constants::ISAUTOPLAY = true;
    Gamedata& g = *c->_GameData;
    const int matchOvers = g.exhibitionChallengeData ? g.exhibitionChallengeData->totalOvers : g.TOTAL_OVERS;
    // The target is one more than TotalChallengeRuns, so 120 there means the chase stops at 121.
    // TestSimulation ignores it in the first innings.
    TestSimulation(*c, match::OverSimulationTables::shared(), world().random(), numOfOvers, matchOvers,
                   g.TotalChallengeBalls, g.TotalChallengeRuns + 1);
    if (c->exhibitionMatchHandler) c->exhibitionMatchHandler->UpdateCurrentState(*c, false);
    answer(kSimulated);
    if (c->_EventsHandler) c->_EventsHandler->UpdateHUDEvent();
    if (Constants::IS_BOWLING_MODE)
        Constants::IS_BOWLING_AUTOPLAY_USED = true;
    else
        Constants::IS_BATTING_AUTOPLAY_USED = true;
}

void PopupPauseAutoplay::TestSimulation(StateController& c, const match::OverSimulationTables& tables,
                                        mq::Random& random, int overs, int matchOvers, int inningsBalls, int target) {
    if (!c._GameData || !c._EventsHandler) return;
    Gamedata& g = *c._GameData;
    EventsHandler& events = *c._EventsHandler;
    // The rest of the innings comes in as 50 overs, or 300 balls, and is cut to what remains: with
    // 45 balls left, 45 are played. Five overs ask for 30.
    const int balls = std::min(g.RemainingBalls, overs * kOverBalls);
    if (balls < 1) return;
    // A match of fewer than ten overs is looked up as a ten-over one.
    const int length = std::max(matchOvers, kShortestTableLength);

    // An empty deck to refer to when there is no challenge data. Being static it outlives the
    // references below; every rating and both strengths then come out as 0.
    static const std::vector<model::CardRef> kNoDeck;
    const model::ExhibitionChallengeData* setup = g.exhibitionChallengeData.get();
    // In bowling mode the opponent bats, so the two decks swap roles.
    const auto& battingDeck = !setup ? kNoDeck : Constants::IS_BOWLING_MODE ? setup->oppDeck : setup->myDeck;
    const auto& bowlingDeck = !setup ? kNoDeck : Constants::IS_BOWLING_MODE ? setup->myDeck : setup->oppDeck;
    auto recordCard = [](const auto& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index].cardIndex : -1;
    };
    // Both ratings are read once, ahead of the loop, and serve all the balls of this call.
    const float batting = static_cast<float>(
        ratingAt(battingDeck, recordCard(g.batsmanContainerList, g.strikerBatsmanIndex), &model::Card::batting));
    const float bowling = static_cast<float>(
        ratingAt(bowlingDeck, recordCard(g.bowlerContainerList, g.oppBowlerIndex), &model::Card::bowling));
    // Positive when the batting side is stronger: a batting mean of 80 against a bowling mean of
    // 75 gives 5.
    const float pp = strength(battingDeck, [](const model::Card& card) { return card.batting; }) -
                     strength(bowlingDeck, [](const model::Card& card) { return card.bowling; });

    // At 40 runs, with a rate of 7.5 and five overs bought, the cap is 40 + 37 = 77; the fraction
    // is cut off.
    const int runCap = g.TeamRuns + static_cast<int>(tables.GetFinaRunRate(pp, length) * static_cast<float>(overs));
    const int wicketsNow = static_cast<int>(g.TeamWickets);
    const int projected = tables.GetFinaWicket(pp, length);
    int allowed = 0;
    if (wicketsNow >= projected) {
        allowed = 0;
    } else if (overs > kFiveOvers) {
        // A longer purchase may use up the whole projection: 3 down with 7 projected allows 4
        // more.
        allowed = projected - wicketsNow;
    } else {
        // Overs already completed: in an innings of 120 balls with 66 left, 54 / 6 gives 9.
        const int currentOver = (inningsBalls - g.RemainingBalls) / kOverBalls;
        const int toLose = tables.GetFinalWicketToLose(length, currentOver, wicketsNow, pp);
        // A loss that would pass the projection is refused outright, not trimmed: 6 down, 2 to
        // lose and 7 projected allows none.
        allowed = wicketsNow + toLose > projected ? 0 : toLose;
    }
    const int wicketCap = wicketsNow + allowed;

    // The loop header has no increment because a wide must not use up a bought ball.
    for (int played = 0; played < balls;) {
        if (static_cast<int>(g.TeamWickets) > kLastWicket) break;
        // Tested before each ball, so a target reached by a wide ends the chase as well.
        if (Constants::INNING_INDEX != 0 && g.TeamRuns >= target) break;
        GameEvents e = tables.GetSimulatedBall(batting, bowling, length, random);
        if (e == GameEvents::WIDE) {
            events.HandleGameplayScoreEvents(e, true);
            continue;
        }
        std::string fielder;
        if (e == GameEvents::OUT_BOWLED || e == GameEvents::OUT_CAUGHT) {
            fielder = events.GetFielderRandomName();
            match::FielderScript::CATCH_FIELDERNAME() = fielder;
            // With 5 down and a cap of 5, the sixth wicket becomes a dot ball, which still counts
            // as played.
            if (static_cast<int>(g.TeamWickets) + 1 > wicketCap) e = GameEvents::DOT;
        } else if (g.TeamRuns > runCap) {
            // The comparison is strict and made before the ball: at 77 with a cap of 77 a six
            // still counts and brings 83, and from then on the scoring balls become dots.
            e = GameEvents::DOT;
        }
        // Read before the event is handled, since handling it may change who is on strike and the
        // catch belongs to the man who faced.
        const int striker = g.strikerBatsmanIndex;
        events.HandleGameplayScoreEvents(e, true);
        // A simulated catch has no fielder's report: the card names the one drawn for it.
        if (e == GameEvents::OUT_CAUGHT && striker >= 0 && striker < static_cast<int>(g.batsmanContainerList.size()))
            g.batsmanContainerList[striker].catchFielderName = fielder;
        ++played;
    }
}
