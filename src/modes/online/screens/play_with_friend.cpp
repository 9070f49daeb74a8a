/*
 * Lists the player's social network friends and takes the chosen one into a match. Opening the
 * screen clears the old rows and starts fill(), which adds one row, asks for its record and then
 * waits on responseCompleted_; onWinStatus() raises that flag once the user post has succeeded.
 * Picking a row only stores the friend's id in Constants and reveals the continue button; the
 * squad is fetched when that button is pressed. Replies carry the generation of the opening that
 * asked for them, so a late one cannot write into newer rows.
 */
#include "modes/online/screens/play_with_friend.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/model/matchmaking_models.h"
#include "online/model/social_models.h"
#include "online/provider/user_provider.h"
#include "online/social/facebook_initialization.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/ui_screen_holder.h"

#include <cstdio>

namespace {

constexpr int kFriendsNotification = 2;
// In seconds: 3 days of 86400 each.
constexpr int kThreeDays = 259200;

// Pads to at least two digits and never cuts: 7 gives "07", 0 gives "00" and 123 stays "123".
// Sixteen characters hold any 32-bit int with its sign.
std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

// A row.

void PlayWithFriendButtonScript::describe(mq::Fields& f) {
    MQ_FIELDS(f, txtWins, txtLosses, txtExperience, txtName, button, selection);
}

void PlayWithFriendButtonScript::UpdatePanel(const model::Datum& datum) { setText(txtName, textOr(datum.name)); }

// A null record is allowed and shows 00 in all three figures, which is how a new row looks until
// its reply comes.
void PlayWithFriendButtonScript::updateWinStatus(const model::FacebookFriendData* data) {
    setText(txtWins, twoDigits(data ? data->wins : 0));
    setText(txtLosses, twoDigits(data ? data->loses : 0));
    setText(txtExperience, twoDigits(data ? data->experience : 0));
}

// Marks the row by its selection object and by the colour of its four texts; DeselectPanel() must
// touch the same parts to undo it.
void PlayWithFriendButtonScript::SelectPanel(const mq::Vec4& colour) {
    show(selection, true);
    for (const auto* text : {&txtWins, &txtLosses, &txtExperience, &txtName})
        if (*text) (*text)->color = colour;
}

void PlayWithFriendButtonScript::DeselectPanel(const mq::Vec4& colour) {
    show(selection, false);
    for (const auto* text : {&txtWins, &txtLosses, &txtExperience, &txtName})
        if (*text) (*text)->color = colour;
}

// The screen.

void UIScreenPlayWithFriend::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, rowTemplate, contentParent, errorText, continueButton, selectColour, deselectColour);
    f.operation("OnBackButtonClick", [this] { OnBackButtonClick(); });
    f.operation("OnInviteButtonClick", [this] { OnInviteButtonClick(); });
    f.operation("OnContinueButtonClicked", [this] { OnContinueButtonClicked(); });
}

void UIScreenPlayWithFriend::OpenAbstart() {
    Open();
    mq::Analytics::logEvent("PlayWithFriend");
    mq::Analytics::logEvent("Play With Friends");
    show(continueButton, false);
    show(errorText, false);
    // Scheduled before the early returns below, so a player with no friends listed gets the
    // reminder too.
    utils::GameUtils::sendLocalNotification(
        kFriendsNotification, kThreeDays, "Play with friends",
        "Challenge your friends' squads in a friendly match. Play with friends now!");
    // A second opening while this one is filling starts afresh: one set of rows, one task.
    clearRows();
    // Makes the replies and the filling task of an earlier opening stale; they compare their own
    // number with this one and stop.
    ++generation_;
    // An earlier filling may have left this false while it waited; without the reset the first
    // friend of the new one would wait for a reply that is no longer accepted.
    responseCompleted_ = true;
    const model::Container* c = requests_.container();
    // With no friend data at all the screen gives up and returns to the play screen, while an
    // empty list below keeps it open with the error text.
    if (!c || !c->facebookFriend) {
        if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
        ChangeScreenWithLoading(UIScreenState::PLAY, SceneName::Menu);
        return;
    }
    const auto& friends = c->facebookFriend->data;
    if (!friends || friends->empty()) {
        if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
        show(errorText, true);
        return;
    }
    // fill() takes the list by value, because it runs over many frames and the container's list
    // may be replaced meanwhile.
    run(fill(*friends, generation_));
}

void UIScreenPlayWithFriend::CloseAbstart() {
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    clearRows();
    Close();
}

void UIScreenPlayWithFriend::clearRows() {
    for (auto& row : rows_)
        if (row) row->object().destroy();
    rows_.clear();
    // temp_ points at one of the rows just destroyed, so it goes with them.
    temp_ = {};
}

mq::Task UIScreenPlayWithFriend::fill(std::vector<model::Datum> friends, int generation) {
    for (std::size_t i = 0; i < friends.size(); ++i) {
        // Holds the next friend back until the last record is shown. The records all arrive in the
        // same container field and are written to the single temp_, so two requests at once could
        // put one friend's figures in another's row.
        while (!responseCompleted_) {
            co_await mq::nextFrame();
            if (generation != generation_) co_return;
        }
        // Checked again for the passes that did not wait above. A missing template or parent ends
        // the filling without an error.
        if (generation != generation_ || !rowTemplate || !contentParent) co_return;
        // Lowered before the request goes out, so that the reply's raising of it cannot be
        // overwritten.
        responseCompleted_ = false;
        auto& row = rowTemplate->instantiate<PlayWithFriendButtonScript>(contentParent.get());
        // The row that the coming record belongs to; onWinStatus() finds it here and not by index.
        temp_ = mq::Ref<PlayWithFriendButtonScript>(&row);
        const std::string id = textOr(friends[i].id);
        requests_.send([id](provider::UserProvider& p) { p.fetchFacebookFriendWinStatus(id); },
                       [this, generation](provider::APIRESPONSE code) { onWinStatus(code, generation); }, failure());
        row.UpdatePanel(friends[i]);
        row.updateWinStatus(nullptr);
        // Taken before the row is added, so it equals the row's place in rows_: the third row gets
        // 2. CbOnFriendListButtonClicked() relies on that match.
        const int index = static_cast<int>(rows_.size());
        if (row.button) row.button->onClick(*this, [this, id, index] { CbOnFriendListButtonClicked(id, index); });
        rows_.emplace_back(&row);
    }
}

void UIScreenPlayWithFriend::onWinStatus(provider::APIRESPONSE code, int generation) {
    // Any other code leaves responseCompleted_ down, so no further row is added on its account.
    if (code != provider::APIRESPONSE::FRIENDWINSUCCESS || generation != generation_) return;
    // The user post that follows each friend's record has a handler of its own.
    requests_.postUserData(
        [this, generation](provider::APIRESPONSE posted) {
            // The generation is tested a second time, since the screen may have been opened again
            // between the record and this post.
            if (posted != provider::APIRESPONSE::SUCCESS || generation != generation_) return;
            const model::Container* c = requests_.container();
            if (temp_) temp_->updateWinStatus(c ? c->facebookFriendData.get() : nullptr);
            responseCompleted_ = true;
        },
        failure());
}

// Shared by the record request, the user post and the squad request, so a lost connection is met
// in the same way at each stage.
ConnectionRetry UIScreenPlayWithFriend::failure() {
    return {Constants::serverConnectionError, [this] { ChangeScreenWithLoading(UIScreenState::PLAY, SceneName::Menu); },
            requests_.goOffline()};
}

void UIScreenPlayWithFriend::CbOnFriendListButtonClicked(const std::string& facebookId, int index) {
    show(continueButton, true);
    Constants::FACEBOOK_FRIEND_ID = facebookId;
    // Goes through all rows, so the former choice is undone without being remembered: with three
    // rows and index 1, rows 0 and 2 are deselected.
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        if (!rows_[i]) continue;
        if (i == index)
            rows_[i]->SelectPanel(selectColour);
        else
            rows_[i]->DeselectPanel(deselectColour);
    }
}

void UIScreenPlayWithFriend::OnContinueButtonClicked() {
    // Copied, so the request keeps the friend chosen at the press even if another row is picked
    // before it is sent.
    const std::string id = Constants::FACEBOOK_FRIEND_ID;
    requests_.send([id](provider::UserProvider& p) { p.getFacebookFriendDeck(id); },
                   [this](provider::APIRESPONSE code) { onFriendSquad(code); }, failure());
}

void UIScreenPlayWithFriend::onFriendSquad(provider::APIRESPONSE code) {
    // Only a delivered squad leads on; after any other code the player stays on this screen.
    if (code != provider::APIRESPONSE::FACEBOOKDECKSUCCESS) return;
    model::Container* c = requests_.container();
    // A friend's squad that is not a whole eleven cannot be played.
    if (!c || !c->IsValidoppenentGet()) {
        requests_.showConnectionPopup(ConnectionRetry::dismissable(Constants::serverConnectionError));
        return;
    }
    UIScreen::isPreviousScreenPlaywithFriends = true;
    // Only this mode has its stakes and ground costs cleared; in the other modes the values stay
    // as they were set before.
    if (Constants::CURR_GAME_MODE == GameMode::WAGER_MATCH) {
        // From home no bet and no ground were chosen: a friendly match stakes and wins nothing.
        Constants::CURR_INGAME_BET_AMOUNT = Constants::CURR_PREMIUM_BET_AMOUNT = 0;
        Constants::CURR_INGAME_BET_WIN_AMOUNT = Constants::CURR_PREMIUM_BET_WIN_AMOUNT = 0;
        Constants::SELECTED_STADIUM_NORMAL_COST = Constants::SELECTED_STADIUM_PREMIUM_COST = 0;
        Constants::SELECTED_STADIUM_ENTRY_BY_VIDEO = false;
    }
    ChangeScreenWitoutLoading(UIScreenState::MATCHMAKING);
}

void UIScreenPlayWithFriend::OnBackButtonClick() { ChangeScreenWitoutLoading(UIScreenState::PLAY); }

void UIScreenPlayWithFriend::OnInviteButtonClick() {
    // Without a social instance the button does nothing.
    if (FacebookInitialization* social = FacebookInitialization::instance()) social->inviteFriend();
}
