/*
 * Builds and sends an owner's backend requests and routes each outcome to a reaction and, on
 * failure, to the connection popup. The immediate and the delayed sends meet in start(), which
 * wraps the reaction and the popup answers in one response handler. That handler, the popup's own
 * handler and the goOffline() function hold State through a weak_ptr, so once BackendRequests has
 * released it they return without acting. State looks the holder up again at each use instead of
 * storing the pointer.
 */
#include "ui/framework/backend_requests.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_enums.h"
#include "foundation/game_utils.h"
#include "online/provider/user_provider.h"
#include "platform/core/component.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

namespace {
constexpr int kRetryAnswer = 0, kOfflineAnswer = 1, kBackAnswer = 2;
} // namespace

// `close` does nothing but is a set function, which openPopup() tells apart from an empty one, and
// so the popup closes. The final false lets answer 0 close it without a network too.
ConnectionRetry ConnectionRetry::dismissable(std::string message) {
    const auto close = [] {};
    return ConnectionRetry{std::move(message), close, close, close, false};
}

ConnectionRetry ConnectionRetry::told(std::string message, std::function<void()> closed) {
    // An empty `closed` becomes a do-nothing function, because openPopup() ignores an unset answer
    // and the notice would stay open.
    std::function<void()> close = closed ? std::move(closed) : [] {};
    ConnectionRetry answers{std::move(message), close, close, close, false};
    answers.notice = true;
    return answers;
}

struct BackendRequests::State {
    mq::Ref<mq::Component> owner;
    std::function<UiScreenHolder*()> holder;
    mq::Ref<ConnectionPopupScript> popup;

    // The owner is tested before the callable runs, since the callable may read a field inside the
    // owner.
    UiScreenHolder* holderNow() const { return owner && holder ? holder() : nullptr; }

    void lowerSpinner() const {
        if (UiScreenHolder* h = holderNow()) h->DeActivateLoadingSpinner();
    }

    void openPopup(const std::shared_ptr<State>& self, ConnectionRetry answers) {
        UiScreenHolder* h = holderNow();
        // While a popup is open, the answers of a second failure are dropped, not queued.
        if (!h || !h->mConnectionErrorGenericPopup || popup) return;
        auto& opened = h->openPopup<ConnectionPopupScript>(*h->mConnectionErrorGenericPopup);
        popup = mq::Ref<ConnectionPopupScript>(&opened);
        opened.SetText(answers.message);
        if (answers.notice) opened.ShowAsNotice();
        std::weak_ptr<State> weak = self;
        opened.SetResult([weak, answers = std::move(answers)](int answer) {
            auto state = weak.lock();
            if (!state || !state->owner) return;
            const std::function<void()>* chosen = answer == kRetryAnswer     ? &answers.retry
                                                  : answer == kOfflineAnswer ? &answers.offline
                                                  : answer == kBackAnswer    ? &answers.back
                                                                             : nullptr;
            if (!chosen || !*chosen) return;
            if (answer == kRetryAnswer && answers.retryNeedsNetwork && !utils::GameUtils::isConnectedToInternet())
                return;
            if (state->popup) state->popup->ClosePopupAbstarct();
            // Cleared before the answer runs: openPopup() refuses while `popup` is set, so a retry
            // that fails at once could not show it again.
            state->popup = {};
            // The answer may replace this very handler (a retry that fails again): run a copy.
            const std::function<void()> act = *chosen;
            act();
        });
    }
};

// The lambda captures the field by reference, not the holder it has now, so a holder assigned
// later is found. The field must outlive this object.
BackendRequests::BackendRequests(mq::Component& owner, const mq::Ref<UiScreenHolder>& holder)
    : BackendRequests(owner, [&holder] { return holder.get(); }) {}

BackendRequests::BackendRequests(mq::Component& owner, std::function<UiScreenHolder*()> holder)
    : state_(std::make_shared<State>()) {
    state_->owner = mq::Ref<mq::Component>(&owner);
    state_->holder = std::move(holder);
}

BackendRequests::~BackendRequests() = default;

UiScreenHolder* BackendRequests::holder() const { return state_->holderNow(); }

model::Container* BackendRequests::container() const {
    UiScreenHolder* h = holder();
    return containerOf(h);
}

ConnectionPopupScript* BackendRequests::connectionPopup() const { return state_->popup.get(); }

void BackendRequests::showConnectionPopup(ConnectionRetry answers) { state_->openPopup(state_, std::move(answers)); }

// The offline flag is set even when no screen is found to change. An owner that is a UIScreen
// changes the screen itself; otherwise the holder's current screen does.
std::function<void()> BackendRequests::goOffline() const {
    std::weak_ptr<State> weak = state_;
    return [weak] {
        auto state = weak.lock();
        if (!state) return;
        Constants::IS_OFFLINE_MODE_ACTIVATED = true;
        auto* screen = dynamic_cast<UIScreen*>(state->owner.get());
        if (!screen)
            if (UiScreenHolder* h = state->holderNow()) screen = h->screen(UIScreen::currentScreen);
        if (screen) screen->ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
    };
}

bool BackendRequests::start(const Call& call, Reaction reaction, ConnectionRetry onFailure, bool spinner, bool userPost,
                            bool raised) {
    model::Container* c = container();
    // Both refusals come before the spinner is raised. A container in hand also implies a live
    // owner, since holderNow() gives null without one; the dereference of `owner` below relies on
    // that.
    if (!c || (userPost && !c->user)) return false;
    provider_ = std::make_shared<provider::UserProvider>(c->apiManager, mq::Ref<model::Container>(c));
    provider_->setOwner(*state_->owner);
    std::weak_ptr<State> weak = state_;
    provider::OnApiCallResponse respond = [weak, spinner, reaction = std::move(reaction),
                                           onFailure = std::move(onFailure)](provider::APIRESPONSE code) {
        // The locked pointer keeps State alive while the reaction runs, even if the reaction
        // destroys the BackendRequests.
        auto state = weak.lock();
        if (!state) return;
        if (spinner) state->lowerSpinner();
        if (reaction) reaction(code);
        if (code == provider::APIRESPONSE::FAILURE && !onFailure.message.empty()) state->openPopup(state, onFailure);
    };
    if (spinner && !raised)
        if (UiScreenHolder* h = holder()) h->ActivateLoadingSpinner();
    // Held here as well: the handler may send the next request, which replaces provider_.
    const std::shared_ptr<provider::UserProvider> sending = provider_;
    if (userPost) {
        sending->postUserData(*c->user, std::move(respond));
    } else {
        sending->_onApicallResponseEvent = std::move(respond);
        call(*sending);
    }
    return true;
}

bool BackendRequests::send(Call call, Reaction reaction, ConnectionRetry onFailure, Spinner spinner) {
    return start(call, std::move(reaction), std::move(onFailure), spinner == Spinner::Shown, false);
}

bool BackendRequests::postUserData(Reaction reaction, ConnectionRetry onFailure, Spinner spinner) {
    // The empty Call is not invoked: with userPost true, start() posts the user record instead.
    return start({}, std::move(reaction), std::move(onFailure), spinner == Spinner::Shown, true);
}

// The parameters are taken by value so that they live in the coroutine's frame across the pause;
// references to a caller's temporaries would dangle.
mq::Task BackendRequests::later(float seconds, Call call, Reaction reaction, ConnectionRetry onFailure, bool userPost) {
    UiScreenHolder* h = holder();
    if (!h) co_return;
    h->ActivateLoadingSpinner();
    co_await mq::seconds(seconds);
    // On false no reply will come to lower the spinner raised above, so it is lowered here.
    if (!start(call, std::move(reaction), std::move(onFailure), true, userPost, true)) state_->lowerSpinner();
}

mq::Task BackendRequests::sendAfter(float seconds, Call call, Reaction reaction, ConnectionRetry onFailure) {
    return later(seconds, std::move(call), std::move(reaction), std::move(onFailure), false);
}

mq::Task BackendRequests::postUserDataAfter(float seconds, Reaction reaction, ConnectionRetry onFailure) {
    return later(seconds, {}, std::move(reaction), std::move(onFailure), true);
}
