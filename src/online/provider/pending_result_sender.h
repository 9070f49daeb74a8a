#pragma once
// Sends the results of finished exhibitions that a stop left unacknowledged
// (model::pending_results), once a login chain has run: the start-up screen sends them, and
// so does the offline menu on its way online. One at a time, oldest first. A result the
// backend acknowledges is struck off. One it refuses for good (UserProvider::refusedForGood:
// a bad request, an unknown user) would be refused again at every start: it is dropped, with
// a log line, and the next is sent. Any other failure (no reply, a server error) ends the
// sending, and the result waits with the rest for the next login. A sender tries each result
// once, and after it has ended it sends nothing more.
//
// Then the result of a match against another player's squad and of a score innings that a
// stop left unacknowledged (model::pending_versus), each once, struck off as the results are.
//
// Then the boards that a credited score innings or league match has yet to reach
// (model::pending_boards): the board's post, then the week's, each once; the backend takes
// their figures from what it credited. They are struck off when the week's board has taken
// them, and otherwise wait for the next login.
//
// Then the doublings of results whose claim was left unanswered (model::pending_doublings),
// each once, under the id it was first sent with: struck off when the backend pays or refuses
// it for good, and otherwise waiting for the next login.
//
// Then, once, the bought customisation items that a failed custom-appearance post left
// unlisted (model::pendingAppearance): they go back into the login's user, which lacks
// them, and the user goes with "/custom_appearance". They are struck off when the backend
// stores them or refuses them for good, and otherwise wait for the next login.

#include "platform/core/handle.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace http {
class RestApiManager;
}
namespace model {
class Container;
}

namespace provider {

class UserProvider;

class PendingResultSender {
public:
    /// Sends what is kept and calls `done` once, when nothing more is sent now (within this
    /// call when nothing is kept or the sender has ended). Replies that come after `owner` is
    /// gone are dropped, `done` with them: the owner holds the sender.
    void send(mq::Ref<http::RestApiManager> api, mq::Ref<model::Container> holder, const mq::Lifetime& owner,
              std::function<void()> done);

private:
    void sendNext();
    /// Sends the kept items; false when there are none to send.
    bool sendAppearance();
    /// Sends the kept chase, then the kept innings; false when neither is left to send.
    bool sendVersus();
    /// Sends the next board post that is owed; false when none is left to send.
    bool sendBoards();
    /// Sends the next kept doubling not yet tried; false when none is left to send.
    bool sendDoubling();
    void end();

    mq::Ref<http::RestApiManager> api_;
    mq::Ref<model::Container> holder_;
    const mq::Lifetime* owner_ = nullptr;
    std::function<void()> done_;
    std::shared_ptr<UserProvider> provider_;
    std::set<std::string> tried_;
    /// The claim ids of the doublings sent so far.
    std::set<std::string> doublingsTried_;
    bool ended_ = false;
    bool appearanceSent_ = false;
    bool chaseSent_ = false, inningsSent_ = false;
    /// The board posts sent so far: the score's two, then the league's two.
    int boardPostsSent_ = 0;
};

} // namespace provider
