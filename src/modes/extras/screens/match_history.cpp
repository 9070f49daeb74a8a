/*
 * Shows the player's past matches in a fixed pool of rows that are refilled, not rebuilt. Opening
 * the screen starts a short wait, then a request whose reply is read from the shared container;
 * UpdateButton copies the current tab's entries into the rows and plays their entry animations one
 * after another. Changing tab redraws from the list already held, without a new request. A row
 * passes its taps back to the screen, which shares a text or asks for a rematch and, once an
 * opponent is found, sets the global match settings before it changes screen.
 */
#include "modes/extras/screens/match_history.h"

#include "foundation/api_response.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/extras/screens/player_stats.h"
#include "online/model/matchmaking_models.h"
#include "online/provider/user_provider.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "ui/framework/device_notices.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/remote_picture.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <cstdio>

namespace {

constexpr float kFetchWaitSeconds = 2;
constexpr int kHomeTab = 0;
constexpr float kEntryGapSeconds = 0.1f;
/// The menu bar's canvas once the hints are over.
constexpr int kMenuBarSortAfterHints = 9;
constexpr const char* kShareText = "Challenge your friends in a fun cricket match. Get Moraquil Cricket League now.";

// Null when the field names no asset. The callers assign only a sprite that was found, so an
// absent field leaves the member as it was.
std::shared_ptr<mq::Sprite> spriteField(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    return asset ? asset->sprite : nullptr;
}

/// At least two digits: 5 gives "05".
std::string twoDigits(int value) {
    // The width counts a minus sign, so -5 stays "-5", and larger numbers are not cut. The longest
    // 32-bit value takes 11 characters and the ending null, well within 16.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// The pointer leads into the entry itself, not to a copy, so it may be used only while the history
// is held. Null stands for a text that is absent.
const std::string* textOf(const Text& text) { return text ? &*text : nullptr; }

} // namespace

// A row.

void MatchHistoryButtonContainer::describe(mq::Fields& f) {
    MQ_FIELDS(f, _OppNameText, _Coin, _XP, My_Xp, _ResultText, _OppImage, _WinLoseBgSprite, _ShareButton,
              _RematchBUtton);
    if (auto s = spriteField(f, "defaultPic")) defaultPic = s;
}

// The animator is looked up when the row is enabled, so a row must be made active before
// PlayEntryAnimation can do anything.
void MatchHistoryButtonContainer::onEnable() { anim = mq::Ref<mq::Animator>(object().getComponent<mq::Animator>()); }

// Hiding a row squeezes its first child to no width, so that a reused row starts collapsed. The
// row object itself keeps the scale of 1 that SpawnButton gave it.
void MatchHistoryButtonContainer::onDisable() {
    // Ready for the entry animation.
    if (object().childCount() > 0) object().child(0)->setLocalScale({0, 1, 1});
}

void MatchHistoryButtonContainer::PlayEntryAnimation() {
    if (anim) anim->setTrigger("PlayEntry");
}

void MatchHistoryButtonContainer::SetPlaybyMe(const model::MatchHistory& history, std::size_t entry,
                                              std::shared_ptr<mq::Sprite> background, const model::User*) {
    // An absent list or an entry past its end leaves the row untouched.
    if (!history.playedbyme || entry >= history.playedbyme->size()) return;
    const auto& row = (*history.playedbyme)[entry];
    // The player was the challenger in these matches, so the defender's id serves both buttons.
    const std::string opponent = textOr(row.defenderid);
    fill(textOf(row.defendername), textOf(row.defendergravatar), row.coins, row.experience, row.winstatus,
         row.defendertotalexperience, std::move(background), opponent, opponent);
}

void MatchHistoryButtonContainer::SetPlayAgainstMe(const model::MatchHistory& history, std::size_t entry,
                                                   std::shared_ptr<mq::Sprite> background) {
    if (!history.playedagainstme || entry >= history.playedagainstme->size()) return;
    const auto& row = (*history.playedagainstme)[entry];
    // In this tab the challenger is the other player: his name and picture are shown, and a
    // rematch goes to his id.
    fill(textOf(row.challengername), textOf(row.challengergravatar), row.challengercoins, row.challengerexperience,
         row.challengerwinstatus, row.challengertotalexperience, std::move(background), textOr(row.defenderid),
         textOr(row.challengerid));
}

// Both tabs end here. Since rows are reused, each part is written afresh on every call, with a
// stand-by text or picture when the entry has none; otherwise something of the previous match
// would stay visible.
void MatchHistoryButtonContainer::fill(const std::string* name, const std::string* picture, int coins, int experience,
                                       bool won, int totalExperience, std::shared_ptr<mq::Sprite> background,
                                       const std::string& shareId, const std::string& rematchId) {
    if (_OppNameText) _OppNameText->setText(name ? *name : uiText("opponent"));
    showPicture(picture);
    // Only a win gets a plus sign: 5 coins read "+05" after a win and "05" after a loss.
    const std::string sign = won ? "+" : "";
    if (_Coin) _Coin->setText(sign + twoDigits(coins));
    if (_XP) _XP->setText(sign + twoDigits(experience));
    if (_ResultText) _ResultText->setText(mq::Translations::shared().get(won ? "history_you_won" : "history_you_lost"));
    if (_ShareButton) {
        _ShareButton->object().setActive(won);
        // Old listeners go first, since the row may have been filled before: without this one tap
        // would also run the handler of an earlier match, with that match's id.
        _ShareButton->clearListeners();
        // The id is captured by value, because the history it came from may have been replaced by
        // the time of the tap.
        if (won) _ShareButton->onClick(*this, [this, shareId] { CbOnShareButtonClicked(shareId); });
    }
    if (_RematchBUtton) {
        // The opposite condition to the share button's, so a filled row offers exactly one of the
        // two.
        _RematchBUtton->object().setActive(!won);
        _RematchBUtton->clearListeners();
        if (!won) _RematchBUtton->onClick(*this, [this, rematchId] { CbOnRematchButtonClicked(rematchId); });
    }
    if (_WinLoseBgSprite) _WinLoseBgSprite->setOverrideSprite(std::move(background));
    if (My_Xp) My_Xp->setText(twoDigits(totalExperience));
}

// The picture of the row's previous opponent is removed and the default one set before the remote
// one is asked for, so the default stands while it loads, and stays when there is no address.
void MatchHistoryButtonContainer::showPicture(const std::string* address) {
    if (!_OppImage) return;
    _OppImage->setOverrideSprite(nullptr);
    _OppImage->setSprite(defaultPic);
    if (address) showRemotePicture(_OppImage, *address, nullptr, *this);
}

void MatchHistoryButtonContainer::CbOnRematchButtonClicked(const std::string& userId) {
    if (mUIScreenMatchHistoryRef) mUIScreenMatchHistoryRef->OnMatchHistoryRematchButonClicked(userId);
}

void MatchHistoryButtonContainer::CbOnShareButtonClicked(const std::string& userId) {
    if (mUIScreenMatchHistoryRef) mUIScreenMatchHistoryRef->OnMatchHistoryShareButonClicked(userId);
}

// The screen.

void UIScreenMatchHistory::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _ContentParent, _MatchHistoryButtonPrefab, shopButton, _LoadingSpinnerObject, _ErrorText,
              _FtueObjectList, _FtueParent, _playerStatsPopup);
    if (auto s = spriteField(f, "_TierButtonSelectedSprite")) _TierButtonSelectedSprite = s;
    if (auto s = spriteField(f, "_TierButtonDeSelectedSprite")) _TierButtonDeSelectedSprite = s;
    if (auto s = spriteField(f, "_ButtonWonSprite")) _ButtonWonSprite = s;
    if (auto s = spriteField(f, "_ButtonLoseSprite")) _ButtonLoseSprite = s;
    f.operation("OnMatchHistoryTabButtonClick", [this](std::string name) { OnMatchHistoryTabButtonClick(name); });
    f.operation("CbFTUETapCliked", [this] { CbFTUETapCliked(); });
    f.operation("CbOnBackButtonClicked", [this] { CbOnBackButtonClicked(); });
    f.operation("CbOnStatsButtonClicked", [this] { CbOnStatsButtonClicked(); });
}

void UIScreenMatchHistory::InitScreen() {
    // Offline no rows are made. The loops over the row list then simply have nothing to do.
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) SpawnButton();
}

void UIScreenMatchHistory::SpawnButton() {
    // Rows are made once: a list that already has rows is left alone, so a repeated call cannot
    // double them.
    if (!_MatchHistoryButtonPrefab || !_ContentParent || !mMatchHistoryButtonContainerList.empty()) return;
    for (int i = 0; i < kRows; ++i) {
        auto& row = _MatchHistoryButtonPrefab->instantiate<MatchHistoryButtonContainer>(_ContentParent.get());
        row.object().setLocalScale({1, 1, 1});
        // The row needs its screen before it can be tapped, as its two button handlers do nothing
        // without that reference.
        row.InitButton(*this);
        row.object().setActive(false);
        mMatchHistoryButtonContainerList.emplace_back(&row);
    }
}

void UIScreenMatchHistory::showSpinner(bool shown) {
    if (_LoadingSpinnerObject) _LoadingSpinnerObject->setActive(shown);
}

void UIScreenMatchHistory::OpenAbstart() {
    Open();
    if (_ErrorText) _ErrorText->setActive(false);
    showSpinner(true);
    // A wait left from an earlier opening is dropped, so that quick reopening does not send one
    // request for each.
    fetch_.stop();
    fetch_ = run(fetchAfterWait());
}

void UIScreenMatchHistory::CloseAbstart() {
    Close();
    for (auto& row : mMatchHistoryButtonContainerList)
        if (row) row->object().setActive(false);
    if (_ErrorText) _ErrorText->setActive(false);
    showSpinner(false);
}

mq::Task UIScreenMatchHistory::fetchAfterWait() {
    co_await mq::seconds(kFetchWaitSeconds);
    callMatchHistory();
}

void UIScreenMatchHistory::callMatchHistory() {
    const model::Container* c = container();
    // Without a container or a user the id is empty, and the request is still attempted.
    const std::string id = c && c->user ? textOr(c->user->id) : std::string();
    const bool sent =
        requests_.send([id](provider::UserProvider& p) { p.fetchMatchHistory(id); },
                       [this](provider::APIRESPONSE code) { OnApiResonse(code); }, {}, BackendRequests::Spinner::None);
    // The spinner is normally hidden by the reply, so it has to be hidden here when nothing was
    // sent.
    if (!sent) showSpinner(false);
}

// The reply brings only a code; the list itself is taken from the container by UpdateButton. A
// code other than success or failure just hides the spinner.
void UIScreenMatchHistory::OnApiResonse(provider::APIRESPONSE code) {
    showSpinner(false);
    if (code == provider::APIRESPONSE::SUCCESS) {
        UpdateButton();
        // Nothing in this class clears this again, so on a later opening the tabs can show the
        // list already held while a new one is being fetched.
        onFetchSuccess = true;
        if (_UiScreeenHolder && _UiScreeenHolder->IsMatchHistoryTutorialOn() && !_FtueObjectList.empty()) {
            // The hints go on from the page last reached. The clamp keeps the index inside the
            // list: with 3 pages a counter of 5 becomes 2.
            mFtueCounter = std::clamp(mFtueCounter, 0, static_cast<int>(_FtueObjectList.size()) - 1);
            for (int i = 0; i < static_cast<int>(_FtueObjectList.size()); ++i)
                if (_FtueObjectList[i]) _FtueObjectList[i]->setActive(i == mFtueCounter);
            if (_FtueParent) _FtueParent->setActive(true);
        }
    } else if (code == provider::APIRESPONSE::FAILURE) {
        Error_OnConnectionErrorEvent(Constants::serverConnectionError);
    }
}

// This only switches rows on. Rows beyond the new count stay as they are, so they must have been
// hidden before, as CloseAbstart and the tab handler do.
void UIScreenMatchHistory::UpdateButton() {
    const model::Container* c = container();
    if (!c || !c->matchHistory) return;
    // The reply is held while the rows are filled: a later one replaces it, not its rows.
    const std::shared_ptr<model::MatchHistory> history = c->matchHistory;
    const bool mine = currentTab == kPlayedByMe;
    const std::size_t count = mine ? (history->playedbyme ? history->playedbyme->size() : 0)
                                   : (history->playedagainstme ? history->playedagainstme->size() : 0);
    if (count == 0 && _ErrorText) _ErrorText->setActive(true);
    // The pool is the limit: 14 matches with 10 rows show the first 10, and 4 matches use 4 rows.
    const std::size_t shown = std::min<std::size_t>(count, mMatchHistoryButtonContainerList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        auto& row = mMatchHistoryButtonContainerList[i];
        if (!row) continue;
        // Made active before it is filled and animated, because enabling the row is what finds its
        // animator.
        row->object().setActive(true);
        if (mine) {
            const bool won = (*history->playedbyme)[i].winstatus;
            row->SetPlaybyMe(*history, i, won ? _ButtonWonSprite : _ButtonLoseSprite, c->user.get());
        } else {
            const bool won = (*history->playedagainstme)[i].challengerwinstatus;
            row->SetPlayAgainstMe(*history, i, won ? _ButtonWonSprite : _ButtonLoseSprite);
        }
    }
    for (auto& tab : shopButton)
        if (tab) tab->object().setActive(true);
    // The earlier sequence is stopped first, otherwise two would run side by side after a quick
    // change of tab and trigger the same rows twice.
    entries_.stop();
    entries_ = run(playEntries(shown));
}

// Rows start a tenth of a second apart, so the last of ten starts about 0.9 seconds after the
// first. The list's size is tested again after each wait, because the task resumes in a later
// frame.
mq::Task UIScreenMatchHistory::playEntries(std::size_t count) {
    for (std::size_t i = 0; i < count && i < mMatchHistoryButtonContainerList.size(); ++i) {
        if (auto& row = mMatchHistoryButtonContainerList[i]) row->PlayEntryAnimation();
        co_await mq::seconds(kEntryGapSeconds);
    }
}

void UIScreenMatchHistory::OnMatchHistoryTabButtonClick(const std::string& name) {
    if (_ErrorText) _ErrorText->setActive(false);
    for (auto& row : mMatchHistoryButtonContainerList)
        if (row) row->object().setActive(false);
    // Before the first list has arrived a tab tap goes no further, and currentTab keeps its value.
    if (!onFetchSuccess) return;
    for (auto& tab : shopButton) {
        if (!tab) continue;
        // Shown first: a label takes its style's colour when it first shows.
        tab->object().setActive(true);
        // Tabs are told apart by the name of their object, which must match the name passed in
        // exactly, capitals included.
        const bool selected = tab->object().name() == name;
        if (auto* image = tab->object().getComponent<mq::Image>()) {
            image->setOverrideSprite(selected ? _TierButtonSelectedSprite : _TierButtonDeSelectedSprite);
            // The tab sprites carry their own colours: the button's tint would darken them.
            image->color = mq::Vec4(1);
        }
        if (auto* label = tab->object().getComponentInChildren<mq::Text>())
            label->color = mq::palette::get(selected ? "navy" : "white");
    }
    // Any other name leaves the current tab in place, and its list is drawn again.
    if (name == kPlayedByMe || name == kPlayedAgainstMe) currentTab = name;
    UpdateButton();
}

void UIScreenMatchHistory::OnMatchHistoryRematchButonClicked(const std::string& opponentId) {
    // One rematch at a time.
    if (rematchRunning_) return;
    UiScreenHolder::GameTrigger = "Match History";
    showSpinner(true);
    model::Container* c = container();
    // The container goes along as the place for the opponent found; OnRematchResponse then looks
    // for him there.
    mq::Ref<model::Container> into(c);
    // The flag takes the result of sending, so a request that never left does not block the next
    // tap.
    rematchRunning_ = requests_.send(
        [opponentId, into](provider::UserProvider& p) { p.rematchMatchHistory(opponentId, into); },
        [this](provider::APIRESPONSE code) { OnRematchResponse(code); }, {}, BackendRequests::Spinner::None);
    if (!rematchRunning_) showSpinner(false);
}

void UIScreenMatchHistory::OnRematchResponse(provider::APIRESPONSE code) {
    // Cleared before the code is looked at, so that every outcome lets the player ask again.
    rematchRunning_ = false;
    showSpinner(false);
    model::Container* c = container();
    // Success alone is not enough: a reply without a valid opponent goes on to the connection
    // popup below.
    if (code == provider::APIRESPONSE::SUCCESS && c && c->IsValidoppenentGet()) {
        // A rematch is the same chase again: the player bats, for no stake, no prize and no
        // ground fee (no bet and no ground were chosen on the way here).
        Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
        // These settings are global and outlive the screen, so stakes and ground fees from an
        // earlier choice would carry over into the rematch if they were not reset.
        Constants::IS_BOWLING_MODE = false;
        Constants::CURR_INGAME_BET_AMOUNT = Constants::CURR_PREMIUM_BET_AMOUNT = 0;
        Constants::CURR_INGAME_BET_WIN_AMOUNT = Constants::CURR_PREMIUM_BET_WIN_AMOUNT = 0;
        Constants::SELECTED_STADIUM_NORMAL_COST = Constants::SELECTED_STADIUM_PREMIUM_COST = 0;
        Constants::SELECTED_STADIUM_ENTRY_BY_VIDEO = false;
        // Comes after the settings above, so that they are complete when the match-making screen
        // takes over.
        ChangeScreenWitoutLoading(UIScreenState::MATCHMAKING);
        return;
    }
    if (code == provider::APIRESPONSE::SUCCESS || code == provider::APIRESPONSE::FAILURE)
        requests_.showConnectionPopup(ConnectionRetry::dismissable(Constants::serverConnectionError));
}

void UIScreenMatchHistory::OnMatchHistoryShareButonClicked(const std::string&) {
    // The same text and link go out for every row.
    shareWithNotice(std::string(kShareText) + " " + Config::SHARE_LINK());
}

void UIScreenMatchHistory::CbFTUETapCliked() {
    if (_FtueObjectList.empty()) return;
    // The last page has no successor, so a tap on it ends the hints. With 3 pages, two taps move
    // the counter from 0 to 2, and the third hides the parent, resets the counter to 0 and
    // switches the tutorial off.
    if (mFtueCounter >= static_cast<int>(_FtueObjectList.size()) - 1) {
        if (_FtueParent) _FtueParent->setActive(false);
        if (_UiScreeenHolder && _UiScreeenHolder->MenuHUD)
            if (auto* canvas = _UiScreeenHolder->MenuHUD->object().getComponent<mq::Canvas>())
                canvas->setSortOrder(kMenuBarSortAfterHints);
        mFtueCounter = 0;
        if (_UiScreeenHolder) _UiScreeenHolder->EnableMatchHistorrytutorial(false);
        return;
    }
    ++mFtueCounter;
    for (int i = 0; i < static_cast<int>(_FtueObjectList.size()); ++i)
        if (_FtueObjectList[i]) _FtueObjectList[i]->setActive(i == mFtueCounter);
}

void UIScreenMatchHistory::CbOnStatsButtonClicked() {
    // The reference also serves as a lock: while one statistics popup is held, further taps open
    // no second one.
    if (!_playerStatsPopup || !_UiScreeenHolder || mPlayerStatsPopup) return;
    auto& popup = _UiScreeenHolder->openPopup<PopUpPlayerStats>(*_playerStatsPopup);
    mPlayerStatsPopup = mq::Ref<PopUpPlayerStats>(&popup);
    popup._UiScreenHolderRef = _UiScreeenHolder;
    popup.InitPopupStat();
    // Any answer closes the popup, whatever its number.
    popup.SetResult([this](int) { CbCloseStats(); });
}

void UIScreenMatchHistory::CbCloseStats() {
    if (mPlayerStatsPopup) mPlayerStatsPopup->ClosePopupAbstarct();
    // Emptied at once, so that the statistics button works again.
    mPlayerStatsPopup = {};
}

// The back key is ignored while the hints are visible, and they have to be tapped through. Before
// the first list arrives their parent is normally still hidden, so the key can leave the screen
// even with the tutorial on.
void UIScreenMatchHistory::onBackPressed() {
    if (_UiScreeenHolder && _UiScreeenHolder->IsMatchHistoryTutorialOn() && _FtueParent && _FtueParent->activeSelf())
        return;
    goHome();
}

// Unlike the back key, the button on the screen does not ask about the hints.
void UIScreenMatchHistory::CbOnBackButtonClicked() { goHome(); }

void UIScreenMatchHistory::goHome() {
    // Through the menu bar, so that its tabs know where the player is.
    UiScreenHolder::MainMenuTransitionEvent(kHomeTab);
}

void UIScreenMatchHistory::Error_OnConnectionErrorEvent(const std::string& message) {
    // Answer 1, or 0 with the network up, goes home; the back key leaves the popup open.
    auto home = [this] { goHome(); };
    ConnectionRetry answers{message, home, home};
    requests_.showConnectionPopup(std::move(answers));
}
