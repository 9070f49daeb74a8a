/*
 * Runs the quick search for an opponent inside a popup and reports the end through the callbacks
 * in Outcome, so the opener decides what follows. The popup waits, sends the matchmaking request
 * and sorts the reply into found, invalid or not found. Closing it at any point ends the search,
 * which is why each step after a wait checks isOpen first. The search screen is one such opener:
 * it moves on to the face-off when an opponent is found and offers a retry when the reply is
 * invalid.
 */
#include "modes/online/screens/opponent_search.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/model/matchmaking_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "ui/framework/ui_screen_holder.h"

namespace {
constexpr float kSearchWaitSeconds = 2;
constexpr float kNotFoundSeconds = 2;
constexpr float kFullTurnDegrees = 360;
constexpr int kPlayTab = 1;

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

// The popup.

void OpponentSearchingPopup::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, searchingParent, notFoundParent, animObj);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void OpponentSearchingPopup::onEnable() {
    Popup::onEnable();
    // Each figure gets its own random turn about the z axis, so they do not start aligned; a value
    // of 0.25 gives 90 degrees.
    for (auto& figure : animObj)
        if (figure)
            figure->setLocalEulerAngles({0, 0, static_cast<float>(world().random().value()) * kFullTurnDegrees});
}

void OpponentSearchingPopup::showSearching() {
    show(searchingParent, true);
    show(notFoundParent, false);
}

OpponentSearchingPopup* OpponentSearchingPopup::open(UiScreenHolder& holder, const mq::Template& popupTemplate,
                                                     Outcome outcome) {
    // The face-off screen later sends this value with its "GameStart" event.
    UiScreenHolder::GameTrigger = "QuickMatch";
    auto& popup = holder.openPopup<OpponentSearchingPopup>(popupTemplate);
    mq::Ref<OpponentSearchingPopup> self(&popup);
    popup.SetResult([self](int) {
        if (self) self->ClosePopupAbstarct();
    });
    // The callbacks are stored before the search starts, because the reply reads them. The
    // returned pointer is borrowed, so a caller that keeps it should hold a Ref.
    popup.outcome_ = std::move(outcome);
    popup.showSearching();
    popup.run(popup.search());
    return &popup;
}

mq::Task OpponentSearchingPopup::search() {
    // Taken before the wait, so the stored search time includes it: a reply 1.5 seconds after the
    // request counts as 3.5.
    startTime_ = world().clock().time();
    co_await mq::seconds(kSearchWaitSeconds);
    if (!isOpen()) co_return;
    model::Container* c = requests_.container();
    model::WagerMatchMakingRequest request;
    if (c && c->user) {
        request.id = c->user->id;
        request.hashid = c->user->hashid;
    }
    request.challengeDifficulty = Constants::CURR_BET_CHALLENGE_DIFFICULTY;
    request.challengeLength = 1;
    requests_.send([request](provider::UserProvider& p) { p.wagerMatchMaking(request); },
                   [this](provider::APIRESPONSE code) { onReply(code); }, {}, BackendRequests::Spinner::None);
}

void OpponentSearchingPopup::onReply(provider::APIRESPONSE code) {
    // A popup closed meanwhile has ended the search: its reply changes nothing.
    if (!isOpen()) return;
    if (code == provider::APIRESPONSE::MATCHMAKINGSUCCESS) {
        mq::Analytics::logEvent("OpponentFound");
        model::Container* c = requests_.container();
        // A success code is not enough: the container must also hold a valid opponent, or the
        // search ends as invalid and no time is stored.
        const bool valid = c && c->IsValidoppenentGet();
        if (valid)
            PlayerPrefsPlus::StoreData(Constants::PLAYER_PREF_OPPONENT_SEARCH_TIME,
                                       static_cast<float>(world().clock().time() - startTime_));
        // Closed before the callbacks, which may change the screen or open another popup.
        ClosePopupAbstarct();
        if (valid && outcome_.found) outcome_.found();
        if (!valid && outcome_.invalid) outcome_.invalid();
        return;
    }
    if (code != provider::APIRESPONSE::FAILURE) return;
    // Without showNotFound the popup closes at once; with it the message stays for 2 seconds
    // first. Both ways end in the same callback.
    if (!outcome_.showNotFound) {
        ClosePopupAbstarct();
        if (outcome_.notFound) outcome_.notFound();
        return;
    }
    show(searchingParent, false);
    show(notFoundParent, true);
    run(notFound());
}

mq::Task OpponentSearchingPopup::notFound() {
    co_await mq::seconds(kNotFoundSeconds);
    // A popup closed while the message shows does not report notFound.
    if (!isOpen()) co_return;
    ClosePopupAbstarct();
    if (outcome_.notFound) outcome_.notFound();
}

// The search screen.

void UIScreenOpponentFinding::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _popupOpponentSearching);
    f.operation("searchForOpponent", [this] { searchForOpponent(); });
    f.operation("CbOnBackButtonClicked", [this] { CbOnBackButtonClicked(); });
}

void UIScreenOpponentFinding::OpenAbstart() {
    Open();
    // Coming back to the screen with the popup still open returns it to the searching view.
    if (mPopupOpponentSearchingRef && mPopupOpponentSearchingRef->isOpen()) mPopupOpponentSearchingRef->showSearching();
}

void UIScreenOpponentFinding::searchForOpponent() {
    if (!_popupOpponentSearching || !_UiScreeenHolder) return;
    mq::Ref<UIScreenOpponentFinding> self(this);
    OpponentSearchingPopup::Outcome outcome;
    outcome.found = [self] {
        if (self) self->ChangeScreenWitoutLoading(UIScreenState::MATCHMAKING);
    };
    outcome.invalid = [self] {
        if (!self) return;
        self->requests_.showConnectionPopup({Constants::serverConnectionError,
                                             [self] {
                                                 // A retry is a whole new search with a new popup,
                                                 // since the old one closed before reporting. The
                                                 // screen is tested again because it may have gone
                                                 // while the question was open.
                                                 if (self) self->searchForOpponent();
                                             },
                                             self->requests_.goOffline()});
    };
    mPopupOpponentSearchingRef = mq::Ref<OpponentSearchingPopup>(
        OpponentSearchingPopup::open(*_UiScreeenHolder, *_popupOpponentSearching, std::move(outcome)));
}

void UIScreenOpponentFinding::CbOnBackButtonClicked() {
    // Back is ignored while a search is open, so the player cannot leave the screen from under it.
    if (mPopupOpponentSearchingRef && mPopupOpponentSearchingRef->isOpen()) return;
    UiScreenHolder::MainMenuTransitionEvent(kPlayTab);
}
