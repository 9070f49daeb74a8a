/*
 * Works through what the device still owes the backend, one post at a time, each on a fresh
 * UserProvider whose reply handler starts the next step. send() enters at sendNext(), which goes
 * through the exhibition results; when it finds no more, end() tries the versus results, the
 * boards, the doublings and the bought items in that order. A step that returns true has a post
 * under way, and its handler comes back to end(). The sets, flags and counter of the sender
 * remember what was tried, so a failing item is not sent in a loop.
 */
#include "online/provider/pending_result_sender.h"

#include "foundation/api_response.h"
#include "foundation/config.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "modes/online/model/league_models.h"
#include "online/model/leaderboard_models.h"
#include "online/model/pending_doublings.h"
#include "online/model/pending_results.h"
#include "online/model/pending_versus.h"
#include "online/provider/user_provider.h"
#include "platform/core/log.h"
#include "teams/model/pending_appearance.h"

#include <optional>
#include <string>

namespace provider {

void PendingResultSender::send(mq::Ref<http::RestApiManager> api, mq::Ref<model::Container> holder,
                               const mq::Lifetime& owner, std::function<void()> done) {
    api_ = std::move(api);
    holder_ = std::move(holder);
    // Only the address is kept, and it is read again for every new provider, so the owner has to
    // outlive the sending.
    owner_ = &owner;
    done_ = std::move(done);
    sendNext();
}

// Takes the first kept result whose id is not in tried_ yet. insert() both tests and marks: with A
// tried and A, B kept, A is passed over and B is sent. A result without an id counts as the empty
// id, so of several such results a sender posts only the first.
void PendingResultSender::sendNext() {
    std::optional<model::PendingResult> next;
    if (!ended_)
        for (auto& r : model::pending_results::all())
            if (tried_.insert(r.request.resultId.value_or("")).second) {
                next = std::move(r);
                break;
            }
    // Reached when nothing is left and also after a failure that set ended_. Either way the other
    // kinds of post still get their turn in end().
    if (!next) {
        end();
        return;
    }
    const std::string id = next->request.resultId.value_or("");
    // Every post gets its own provider, so the handler and the failedStatus() it reads belong to
    // this request alone.
    provider_ = std::make_shared<UserProvider>(api_, holder_);
    provider_->setOwner(*owner_);
    // The handler captures a bare this. The owner set above keeps it from running once the owner,
    // and the sender with it, is gone.
    provider_->_onApicallResponseEvent = [this, id](APIRESPONSE code) {
        if (code == APIRESPONSE::EXHIBITIONRESULTSUCCESS) {
            model::pending_results::settle(id);
        } else if (UserProvider::refusedForGood(provider_->failedStatus())) {
            mq::log::warn("the backend refused a kept result for good (status {}): it is dropped",
                          provider_->failedStatus());
            model::pending_results::settle(id);
        } else {
            mq::log::warn("a kept result could not be sent; it waits for the next start");
            // The results behind this one stay untried: the flag makes the sendNext() below skip
            // the list and go straight to end().
            ended_ = true;
        }
        sendNext();
    };
    mq::log::info("sending the result of a match that ended before the game stopped");
    provider_->postPendingExhibitionResult(next->request);
}

bool PendingResultSender::sendAppearance() {
    // Set before the checks, so that this step is taken once even when nothing is kept or there is
    // no user.
    appearanceSent_ = true;
    auto kept = model::pendingAppearance();
    model::Container* holder = holder_.get();
    if (!kept || !holder || !holder->user) return false;
    // Changes the holder's own user, not a copy, so the items stay in it whatever the reply is,
    // and the post below carries them.
    model::applyPendingAppearance(*holder->user, *kept);
    provider_ = std::make_shared<UserProvider>(api_, holder_);
    provider_->setOwner(*owner_);
    provider_->_onApicallResponseEvent = [this](APIRESPONSE code) {
        if (code == APIRESPONSE::CUSTOMAPPEARANCE_SUCCESS) {
            model::clearPendingAppearance();
        } else if (UserProvider::refusedForGood(provider_->failedStatus())) {
            mq::log::warn("the backend refused the kept items for good (status {}): they are dropped",
                          provider_->failedStatus());
            model::clearPendingAppearance();
        } else {
            mq::log::warn("the kept items could not be sent; they wait for the next start");
        }
        end();
    };
    mq::log::info("sending the items bought before the game went offline");
    provider_->postCustomAppearance(*holder->user);
    return true;
}

// Sends one of the two per call and relies on end() to call again. With both kept, the first call
// picks the chase and leaves inningsSent_ false; the second finds chaseSent_ set and picks the
// innings. With neither kept, one call sets both flags and returns false.
bool PendingResultSender::sendVersus() {
    const model::PendingVersusResults kept = model::pending_versus::kept();
    const bool chase = !chaseSent_ && kept.chase;
    const bool innings = !chase && !inningsSent_ && kept.innings;
    chaseSent_ = true;
    if (!chase) inningsSent_ = true;
    if (!chase && !innings) return false;
    const std::string id = chase ? kept.chase->resultId.value_or("") : kept.innings->resultId.value_or("");
    const APIRESPONSE success = chase ? APIRESPONSE::CHALLENGEMODERESULTSUCCESS : APIRESPONSE::SCOREMODERESULTSUCCESS;
    provider_ = std::make_shared<UserProvider>(api_, holder_);
    provider_->setOwner(*owner_);
    // Taken out of kept here, because that local is gone when the reply comes.
    const bool isWager = chase && kept.chase->isWager, won = chase && kept.chase->isWin;
    provider_->_onApicallResponseEvent = [this, id, chase, success, isWager, won](APIRESPONSE code) {
        const bool settled = code == success || UserProvider::refusedForGood(provider_->failedStatus());
        if (code != success && settled)
            mq::log::warn("the backend refused a kept result for good (status {}): it is dropped",
                          provider_->failedStatus());
        if (!settled) mq::log::warn("a kept result could not be sent; it waits for the next start");
        if (settled && chase) model::pending_versus::settleChase(id);
        if (settled && !chase) model::pending_versus::settleInnings(id);
        // A match that this post credited has yet to reach its boards.
        if (code == success && !chase) model::pending_boards::oweScore();
        // Noted before end() runs, whose sendBoards() reads the debts afresh, so the boards can
        // follow in the same run. A wager match adds no league debt.
        if (code == success && chase && !isWager) model::pending_boards::oweLeague(won);
        end();
    };
    mq::log::info("sending the result of a match that ended before the game stopped");
    if (chase)
        provider_->postPendingChallengeModeResult(*kept.chase);
    else
        provider_->postPendingScoreModeResult(*kept.innings);
    return true;
}

namespace {

// One board post ready to send: its path, its JSON body and the code that counts as its success.
struct BoardPost {
    std::string path, body;
    APIRESPONSE success{};
};

/// The score's board and week (posts 0 and 1), then the league's (2 and 3). Their figures
/// are the backend's own: the bodies name the user.
BoardPost boardPost(int post, const model::User& user) {
    // sendBoards() relies on this numbering: it takes posts below 2 as the score's and odd posts
    // as the weekly ones. A case moved here has to be moved there too; post 3 lands in the
    // default.
    switch (post) {
    case 0: {
        model::ScoreLeaderboardRequest board;
        board.userid = user.id;
        board.username = user.username;
        board.teamrating = user.experience;
        board.squadpoints = user.squadpoints;
        return {Config::POST_SCORE_LEADERBOARD, parser::JsonParser::convertModelToJson(board),
                APIRESPONSE::SCORELEADERBOARDSUCCESS};
    }
    case 1: {
        model::ScoreWeeklyLeaderboardRequest week;
        week.userid = user.id;
        return {Config::POST_WEEKLY_SCORE_LEADERBOARD, parser::JsonParser::convertModelToJson(week),
                APIRESPONSE::SCOREWEEKLYLEADERBOARDSUCCESS};
    }
    case 2: {
        model::LeagueLeaderboardRequest board;
        board.userid = user.id;
        board.username = user.username;
        board.teamrating = user.experience;
        board.squadpoints = user.squadpoints;
        board.totalleaguematchplayed = user.leaguematchplayed;
        board.totalleaguematchwon = user.leaguematchwon;
        return {Config::POST_LEAGUE_LEADERBOARD, parser::JsonParser::convertModelToJson(board),
                APIRESPONSE::LEAGUELEADERBOARDSUCCESS};
    }
    default: {
        model::LeagueWeeklyLeaderboardRequest week;
        week.userid = user.id;
        return {Config::POST_WEEKLY_LEAGUE_LEADERBOARD, parser::JsonParser::convertModelToJson(week),
                APIRESPONSE::LEAGUEWEEKLYLEADERBOARDSUCCESS};
    }
    }
}

} // namespace

bool PendingResultSender::sendBoards() {
    constexpr int kPosts = 4;
    const model::PendingBoards owed = model::pending_boards::owed();
    const model::Container* holder = holder_.get();
    // Without a user there is no body to build; the counter stays where it is and the boards stay
    // owed.
    if (!holder || !holder->user) return false;
    while (boardPostsSent_ < kPosts) {
        // The counter moves on before the post goes out, and also past posts that are not owed.
        // While post 0 is in flight it stands at 1; if that post fails, the handler raises it to
        // 2, which skips the score's week and goes on with the league's board.
        const int post = boardPostsSent_++;
        const bool score = post < 2, weekly = post % 2 == 1;
        if (!(score ? owed.score : owed.league)) continue;
        BoardPost next = boardPost(post, *holder->user);
        provider_ = std::make_shared<UserProvider>(api_, holder_);
        provider_->setOwner(*owner_);
        provider_->_onApicallResponseEvent = [this, score, weekly, success = next.success,
                                              won = owed.leagueWon](APIRESPONSE code) {
            if (code != success) {
                mq::log::warn("a board post could not be sent; it waits for the next start");
                // The week's post follows the board's only once the board has it.
                if (!weekly) ++boardPostsSent_;
            } else if (weekly && score) {
                // Only the week's success clears the debt. When the week fails after its board
                // went through, both stay owed, and the next sender posts the board again before
                // the week.
                model::pending_boards::settleScore();
            } else if (weekly) {
                model::pending_boards::settleLeague();
                if (won) PlayerPrefsPlus::StoreData("LEAGUE_WON_ANIMATION_PREF_KEY", 1);
            }
            end();
        };
        mq::log::info("sending a board post of a match that ended before the game stopped");
        provider_->postPendingBoard(next.path, next.body, next.success);
        return true;
    }
    return false;
}

bool PendingResultSender::sendDoubling() {
    // Picks the first kept doubling whose claim id is new to this sender. One that fails for now
    // stays kept but is in doublingsTried_, so the next call moves on to the one behind it.
    std::optional<model::PendingDoubling> next;
    for (auto& d : model::pending_doublings::all())
        if (doublingsTried_.insert(d.claimId).second) {
            next = std::move(d);
            break;
        }
    if (!next) return false;
    provider_ = std::make_shared<UserProvider>(api_, holder_);
    provider_->setOwner(*owner_);
    provider_->_onApicallResponseEvent = [this, id = next->claimId](APIRESPONSE code) {
        if (code == APIRESPONSE::SUCCESS) {
            model::pending_doublings::settle(id);
        } else if (UserProvider::refusedForGood(provider_->failedStatus())) {
            mq::log::warn("the backend refused a kept doubling for good (status {}): it is dropped",
                          provider_->failedStatus());
            model::pending_doublings::settle(id);
        } else {
            mq::log::warn("a kept doubling could not be sent; it waits for the next start");
        }
        end();
    };
    mq::log::info("claiming the doubling of a result that was left unpaid");
    // Has to be set before the claim: UserProvider::call() reads purchaseId at the moment it sends
    // and puts it into a header.
    provider_->purchaseId = next->claimId;
    provider_->claimDoubledResult(next->claim);
    return true;
}

void PendingResultSender::end() {
    // Runs again after each of these posts, and the order counts: a versus result credited by its
    // post can add a board debt, which sendBoards() then finds.
    if ((!chaseSent_ || !inningsSent_) && sendVersus()) return;
    if (sendBoards()) return;
    if (sendDoubling()) return;
    if (!appearanceSent_ && sendAppearance()) return;
    ended_ = true;
    // The callback moves to a local and the member is cleared first, so another pass through end()
    // cannot call it twice, and no member is touched once it has run.
    if (auto done = std::move(done_)) {
        done_ = nullptr;
        done();
    }
}

} // namespace provider
