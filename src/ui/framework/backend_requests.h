#pragma once
// The requests that a screen, a popup or another interface component sends to the
// backend, in one place. The owner keeps one BackendRequests as a member, made with
// itself and the field that holds its scene's UiScreenHolder, and a handler reads as
// one call and one reaction:
//
//     requests_.send([&](provider::UserProvider& p) { p.getGift(); },
//                    [this](provider::APIRESPONSE code) { onGift(code); },
//                    ConnectionRetry{Constants::serverConnectionError, [this] { fetchGift(); }});
//
// What it guarantees:
// - send() makes a fresh provider::UserProvider around the holder's data holder and its
//   request sender, ties the provider's handlers to the owner, sets its outcome handler,
//   raises the busy spinner (unless Spinner::None) and lets the call choose the endpoint.
//   The provider stays in provider() until the next send.
// - Each request reports to the reaction it was sent with: the spinner that it raised is
//   lowered first, then the reaction gets the code (FAILURE too), and then, on FAILURE
//   and when the caller described one, the connection popup opens (one at a time).
// - Replacing the provider cancels nothing: a request in flight keeps its provider alive
//   until its reply, and several requests, of one provider or of several, may be in
//   flight at once. A reply that comes after the owner is gone reaches nothing.
// - sendAfter() and postUserDataAfter() are tasks for the owner to run: they raise the spinner
//   at once and send after a pause of game time (nothing, if the owner is deactivated first;
//   the spinner comes down again when there is nothing to send with by then).
// - Without a holder or a data holder nothing is sent, no spinner shows and send() answers false.

#include "foundation/api_response.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"

#include <functional>
#include <memory>
#include <string>

namespace mq {
class Component;
}
namespace model {
class Container;
}
namespace provider {
class UserProvider;
}
class ConnectionPopupScript;
class UiScreenHolder;

/// What the connection popup of a failed request says and what its three answers do. An
/// answer that is set closes the popup and then runs; one left empty leaves it open.
struct ConnectionRetry {
    /// One of the fixed connection messages of Constants.
    std::string message;
    /// Answer 0. By default it is taken only while the network is up.
    std::function<void()> retry;
    /// Answer 1; BackendRequests::goOffline() is the usual one.
    std::function<void()> offline;
    /// Answer 2, the back key.
    std::function<void()> back;
    /// Whether answer 0 waits for the network: without it the popup stays open.
    bool retryNeedsNetwork = true;
    /// A notice: one OK, which answers as the back key does.
    bool notice = false;

    /// A popup that only tells: each of its answers closes it.
    static ConnectionRetry dismissable(std::string message);
    /// A notice with one OK (the backend refused what was asked, say): its OK and the back key
    /// close it and then run `closed`.
    static ConnectionRetry told(std::string message, std::function<void()> closed = {});
};

class BackendRequests {
public:
    using Call = std::function<void(provider::UserProvider&)>;
    using Reaction = std::function<void(provider::APIRESPONSE)>;
    enum class Spinner { Shown, None };

    BackendRequests(mq::Component& owner, const mq::Ref<UiScreenHolder>& holder);
    /// For an owner that finds its holder some other way.
    BackendRequests(mq::Component& owner, std::function<UiScreenHolder*()> holder);
    ~BackendRequests();
    BackendRequests(const BackendRequests&) = delete;
    BackendRequests& operator=(const BackendRequests&) = delete;

    /// Sends one request now; false when there is no holder or data holder to send it with.
    bool send(Call call, Reaction reaction, ConnectionRetry onFailure = {}, Spinner spinner = Spinner::Shown);
    /// Raises the spinner now and sends after `seconds` of game time: `run(requests_.sendAfter(...))`.
    mq::Task sendAfter(float seconds, Call call, Reaction reaction, ConnectionRetry onFailure = {});
    /// Posts the data holder's user record, whose outcome reaches `reaction` alone; false, and
    /// nothing sent, without a user.
    bool postUserData(Reaction reaction, ConnectionRetry onFailure = {}, Spinner spinner = Spinner::Shown);
    /// postUserData after a pause, as sendAfter.
    mq::Task postUserDataAfter(float seconds, Reaction reaction, ConnectionRetry onFailure = {});

    /// The provider of the last request (null before the first).
    provider::UserProvider* provider() const { return provider_.get(); }
    /// The holder's data holder; null when there is none.
    model::Container* container() const;
    UiScreenHolder* holder() const;
    /// The connection popup that is open, if any.
    ConnectionPopupScript* connectionPopup() const;
    /// Opens the connection popup by itself, as a failed request does.
    void showConnectionPopup(ConnectionRetry answers);
    /// The usual "play offline" answer: the game goes offline into the offline menu.
    std::function<void()> goOffline() const;

private:
    struct State;
    /// `spinner`: this request lowers the spinner on its outcome, and raises it unless `raised`.
    bool start(const Call& call, Reaction reaction, ConnectionRetry onFailure, bool spinner, bool userPost,
               bool raised = false);
    mq::Task later(float seconds, Call call, Reaction reaction, ConnectionRetry onFailure, bool userPost);
    std::shared_ptr<State> state_;
    std::shared_ptr<provider::UserProvider> provider_;
};
