/*
 * Drives the play menu: it works out which play modes are live and turns each mode button into a
 * caption, an analytics event, global match settings and a change of screen. Several handlers
 * first go through a forced advert and do the rest in its continuation. Score and league share one
 * route, which reads the global game mode to decide between claiming a reward and opening the
 * leaderboard. Scenarios need one successful server fetch before their screen opens. Replies can
 * replace the user data, so the container is read again where it is needed instead of being kept.
 */
#include "ui/menus/play_screen.h"

#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "modes/online/screens/reward_claim_popup.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/ui/button.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/competition_claim.h"
#include "ui/menus/competition_windows.h"
#include "ui/menus/forced_advert.h"
#include "ui/menus/menu_bar.h"

namespace {

// Passed both to the scenario fetch and to the reward claim as the delay for their requests.
constexpr float kRequestDelaySeconds = 0.1f;
// Tab numbers for MainMenuTransitionEvent: the back key goes to the first, the shop button to the
// second.
constexpr int kHomeTab = 0, kStoreTab = 3;

} // namespace

// The operation strings repeat the method names, odd spellings included. They are separate
// literals, so renaming a method does not change the name under which its operation is registered.
void UIScreenMainMenuPlay::describe(mq::Fields& f) {
    UIScreen::describe(f);
    exhibition.describe(f);
    f("PopupLeagueNotEnoughCoins", popupLeagueNotEnoughCoins);
    f("PopupRewardClaim", popupRewardClaim);
    MQ_FIELDS(f, netPracticeButton, dynaminModePriority);
    f.operation("CbOnExhibitionSelection", [this] { CbOnExhibitionSelection(); });
    f.operation("CbOnExhibitionClicked", [this] { CbOnExhibitionClicked(); });
    f.operation("CbOnWagerSelection", [this] { CbOnWagerSelection(); });
    f.operation("CbOnScoreButtonCliked", [this] { CbOnScoreButtonCliked(); });
    f.operation("CbOnLeagueButtonCliked", [this] { CbOnLeagueButtonCliked(); });
    f.operation("CbOnNetPracticeButtonClicked", [this] { CbOnNetPracticeButtonClicked(); });
    f.operation("CbOnScenarioButtonClicked", [this] { CbOnScenarioButtonClicked(); });
    f.operation("CbTournamentButtonClicked", [this] { CbTournamentButtonClicked(); });
    f.operation("CbOnLiveEventClicked", [this] { CbOnLiveEventClicked(); });
    f.operation("CbOnMatchHistoryButtonClicked", [this] { CbOnMatchHistoryButtonClicked(); });
    f.operation("CbWagerMatchButtonClicked", [this] { CbWagerMatchButtonClicked(); });
    f.operation("SpecialOfferClickHandle", [this] { SpecialOfferClickHandle(); });
    f.operation("CbShopButtonClicked", [this] { CbShopButtonClicked(); });
    f.operation("CbOnIngameClicked", [this] { CbOnIngameClicked(); });
    f.operation("ShowNotEnoughTrpointPopup", [this] { ShowNotEnoughTrpointPopup(); });
}

void UIScreenMainMenuPlay::onStart() {
    // The cast yields null when the holder has no HUD or one of another type, and the bar is then
    // left alone.
    if (auto* bar = _UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get()) : nullptr)
        bar->ActivatePrefab(true);
}

void UIScreenMainMenuPlay::onEnable() {
    UIScreen::onEnable();
    // Either event recomputes every mode, not just its own, so both lead to the same full refresh.
    listen(UpdateScoreButton::onScoreEventStatusChange, [this] { UpdateDynamicEventData(); });
    listen(UpdateLeagueButton::onLeagueEventStatusChange, [this] { UpdateDynamicEventData(); });
}

void UIScreenMainMenuPlay::InitScreen() {
    for (int k = 0; k < static_cast<int>(DynaminPlayMode::COUNT); ++k) dynamicEventActive[k] = false;
    // Clearing this makes the next press of the scenario button fetch again before its screen
    // opens.
    mIsScenarioEventDatafetchedFromServer = false;
}

void UIScreenMainMenuPlay::OpenAbstart() {
    Open();
    // All modes start as not live, so offline, where the method returns before the update below,
    // none of them stays marked from an earlier opening.
    for (auto& [key, live] : dynamicEventActive) live = false;
    // The nets open only in a scene that holds them.
    if (netPracticeButton)
        netPracticeButton->interactable = _UiScreeenHolder && _UiScreeenHolder->screen(UIScreenState::NET_PRACTICE);
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    // Undoes the mode that a score or league press left behind. Handlers that set no mode of their
    // own, such as net practice, therefore start from the wager mode when online.
    Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
    UIScreen::isPreviousScreenPlaywithFriends = false;
    PlayerPrefsPlus::StoreData("THREESUPERBATSINAROW", 0);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    UpdateDynamicEventData();
}

void UIScreenMainMenuPlay::onBackPressed() { UiScreenHolder::MainMenuTransitionEvent(kHomeTab); }

// Recomputes the live flag of each mode in the priority list. With no container, league and score
// count as not live, while scenarios and wager stay live because they depend on no data.
void UIScreenMainMenuPlay::UpdateDynamicEventData() {
    // The user is read afresh: replies replace it.
    const model::Container* c = requests_.container();
    for (int k = 0; k < static_cast<int>(dynaminModePriority.size()); ++k) {
        bool live = false;
        switch (dynaminModePriority[k]) {
        case DynaminPlayMode::LEAGUE:
            // A league that is no longer running still counts as live while its reward waits to be
            // claimed, so the player can still reach the claim. Score follows the same rule.
            live = c && (competition::IsLeagueStarted(*c) || competition::IsLeagueRewardClaimPending(*c));
            break;
        case DynaminPlayMode::SCORE:
            live = c && (competition::IsScoreStarted(*c) || competition::IsScoreRewardClaimPending(*c));
            break;
        case DynaminPlayMode::SCENARIOS:
        case DynaminPlayMode::WAGER:
            live = true;
            break;
        default:
            break;
        }
        // The key is the place in the priority list, not the mode's own value: with a list of
        // SCORE then WAGER, entry 0 speaks for score and entry 1 is true.
        dynamicEventActive[k] = live;
    }
    // Comes after the loop, when the flags of the whole list are up to date.
    EventCheckCompletion();
}

void UIScreenMainMenuPlay::setCaption(const std::string& caption) {
    if (auto* bar = _UiScreeenHolder ? dynamic_cast<UIMenuHUD*>(_UiScreeenHolder->MenuHUD.get()) : nullptr)
        bar->selectedSectionName = caption;
}

void UIScreenMainMenuPlay::logPlayEvent(const std::string& name) {
    if (_UiScreeenHolder) {
        // Cleared first, so the holder's dictionary carries only the latest play event. The event
        // itself is logged even without a holder.
        _UiScreeenHolder->analyticsDictionary.clear();
        _UiScreeenHolder->analyticsDictionary[name] = "PLAY";
    }
    mq::Analytics::logEvent(name, {{name, "PLAY"}});
}

// The mode buttons.

void UIScreenMainMenuPlay::CbOnExhibitionSelection() {
    setCaption("EXHIBITION");
    // The rest runs as a continuation, by which time the screen may be gone; hence the Ref, tested
    // before use, in place of a bare this. The other advert handlers do the same.
    afterForcedAdvert(&AdvertisingManager::ShowExhibitionForcedAds, ExhibitionAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMainMenuPlay>(this)] {
                          if (!self) return;
                          Constants::IS_BOWLING_MODE = false;
                          self->ShowMatchChoosePopup();
                      });
}

void UIScreenMainMenuPlay::CbOnExhibitionClicked() {
    setCaption("EXHIBITION");
    afterForcedAdvert(&AdvertisingManager::ShowExhibitionForcedAds, ExhibitionAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMainMenuPlay>(this)] {
                          if (!self) return;
                          Constants::IS_ASIA_2018_EVENT = false;
                          self->logPlayEvent("ExhibitionMatchClicked");
                          // Goes to the match selection screen, where CbOnExhibitionSelection
                          // opens a popup on this one.
                          self->ChangeScreenWitoutLoading(UIScreenState::MAIN_MATCH_SELECTION);
                      });
}

void UIScreenMainMenuPlay::CbOnWagerSelection() {
    // Logged before the advert, so the press counts even if the continuation finds the screen
    // gone. Score and net practice log inside the continuation instead.
    logPlayEvent("WagerMatchClicked");
    setCaption("WAGER");
    afterForcedAdvert(&AdvertisingManager::ShowWagerForcedAds, WagerAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMainMenuPlay>(this)] {
                          if (!self) return;
                          Constants::IS_BOWLING_MODE = false;
                          Constants::CURR_GAME_MODE = GameMode::WAGER_MATCH;
                          self->ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
                      });
}

void UIScreenMainMenuPlay::CbOnScoreButtonCliked() {
    afterForcedAdvert(&AdvertisingManager::ShowScoreForcedAds, ScoreAdLocation::MODE_SELECTED,
                      [self = mq::Ref<UIScreenMainMenuPlay>(this)] {
                          if (!self) return;
                          self->logPlayEvent("ScoreClicked");
                          self->setCaption("SCORE");
                          Constants::IS_BOWLING_MODE = false;
                          // Must be set before claimCheck, which tells score from league by this
                          // value alone.
                          Constants::CURR_GAME_MODE = GameMode::Score;
                          self->claimCheck();
                      });
}

// Runs straight through with no advert step, so the mode is set and checked within the same call.
void UIScreenMainMenuPlay::CbOnLeagueButtonCliked() {
    logPlayEvent("LeagueClicked");
    setCaption("LEAGUE");
    Constants::IS_BOWLING_MODE = false;
    Constants::CURR_GAME_MODE = GameMode::LEAGUE;
    claimCheck();
}

void UIScreenMainMenuPlay::CbOnNetPracticeButtonClicked() {
    afterForcedAdvert(&AdvertisingManager::ShowNetPracticeForcedAds, NetPracticeAdLocation::PLAY,
                      [self = mq::Ref<UIScreenMainMenuPlay>(this)] {
                          if (!self) return;
                          self->logPlayEvent("NetPractiseClicked");
                          self->setCaption("NET PRACTICE");
                          // Relies on OpenAbstart having disabled the button in scenes whose
                          // holder has no such screen.
                          self->ChangeScreenWitoutLoading(UIScreenState::NET_PRACTICE);
                      });
}

void UIScreenMainMenuPlay::CbOnScenarioButtonClicked() {
    logPlayEvent("ScenariosClicked");
    setCaption("SCENARIO");
    // After one successful fetch, later presses open the screen directly until InitScreen resets
    // the flag.
    if (mIsScenarioEventDatafetchedFromServer)
        ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_EVENTSCREEN);
    else
        run(fetchScenarioEvents());
}

void UIScreenMainMenuPlay::CbTournamentButtonClicked() {
    logPlayEvent("TournamentClicked");
    setCaption("TOURNAMENT");
    ChangeScreenWitoutLoading(UIScreenState::TOURNAMENT_SELECT);
}

void UIScreenMainMenuPlay::CbOnLiveEventClicked() { ChangeScreenWitoutLoading(UIScreenState::LIVE_EVENT_SELECTION); }

void UIScreenMainMenuPlay::CbOnMatchHistoryButtonClicked() { ChangeScreenWitoutLoading(UIScreenState::MATCH_HISTORY); }

void UIScreenMainMenuPlay::CbWagerMatchButtonClicked() {
    ChangeScreenWitoutLoading(UIScreenState::MAIN_MATCH_SELECTION);
}

void UIScreenMainMenuPlay::SpecialOfferClickHandle() {
    setCaption("SPECIAL OFFER");
    // Logged directly, not through logPlayEvent, so the holder's dictionary keeps its previous
    // entry.
    mq::Analytics::logEvent("SPECIAL REWARDS BUTTON");
    ChangeScreenWitoutLoading(UIScreenState::SPECIALOFFER_ADS);
}

void UIScreenMainMenuPlay::CbShopButtonClicked() { UiScreenHolder::MainMenuTransitionEvent(kStoreTab); }

void UIScreenMainMenuPlay::CbOnIngameClicked() {
    ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
}

void UIScreenMainMenuPlay::ShowNotEnoughTrpointPopup() {
    // The kept reference also stops a second popup from opening on top of one that is still there.
    if (!popupLeagueNotEnoughCoins || !_UiScreeenHolder || mPopupLeagueNotEnoughCoinsRef) return;
    auto& popup = _UiScreeenHolder->openPopup<TournamentSlotPopup>(*popupLeagueNotEnoughCoins);
    mPopupLeagueNotEnoughCoinsRef = mq::Ref<Popup>(&popup);
    popup.Setpopup("LEAGUE", "You need more TR points to enter the league. Win matches to earn them.");
    popup.SetResult([this](int answer) {
        // Only answer 0 is handled here: it closes the popup and drops the reference, which lets
        // the next call open a new one.
        if (answer != 0) return;
        if (mPopupLeagueNotEnoughCoinsRef) mPopupLeagueNotEnoughCoinsRef->ClosePopupAbstarct();
        mPopupLeagueNotEnoughCoinsRef = {};
    });
}

// The league's and the score competition's reward claim.

void UIScreenMainMenuPlay::claimCheck() {
    // The second argument is true for league and false for any other mode, which here means score.
    // With nothing to claim, both modes go to the same leaderboard screen.
    if (!competition::ClaimDue(requests_.container(), Constants::CURR_GAME_MODE == GameMode::LEAGUE)) {
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_LEAGUE_WEEKLY);
        return;
    }
    run(claimReward());
}

mq::Task UIScreenMainMenuPlay::claimReward() {
    // The mode is read when this call is made, so it has to be settled before the task is created.
    return competition::ClaimModeReward(requests_, kRequestDelaySeconds, Constants::CURR_GAME_MODE == GameMode::LEAGUE,
                                        popupRewardClaim);
}

ConnectionRetry UIScreenMainMenuPlay::Error_OnConnectionErrorEvent(const std::string& message) {
    // The retry action does nothing here; this form suits callers that have no request to repeat.
    return {message, [] {}, requests_.goOffline()};
}

ConnectionRetry UIScreenMainMenuPlay::Error_OnConnectionErrorEvent(const std::string& message,
                                                                   std::function<void()> result) {
    // An empty function would throw when called, so it falls back to the form with a harmless
    // action.
    if (!result) return Error_OnConnectionErrorEvent(message);
    return {message, std::move(result), requests_.goOffline(), {}, false};
}

// The scenario events.

mq::Task UIScreenMainMenuPlay::fetchScenarioEvents() {
    model::Container* c = requests_.container();
    // Without a user there is no id to ask with, so an empty task is returned and no request is
    // sent.
    if (!c || !c->user) return {};
    return requests_.sendAfter(
        kRequestDelaySeconds,
        [this](provider::UserProvider& p) {
            // Read again because the request goes out after the delay, when the user checked above
            // may have been replaced. If there is none by then, the id sent is empty.
            const model::Container* now = requests_.container();
            p.getProgressionMainEvents(now && now->user ? textOr(now->user->id) : "");
        },
        [this](provider::APIRESPONSE code) {
            // Any other code leaves the flag false and the player on this screen, so the next
            // press fetches again.
            if (code != provider::APIRESPONSE::PROGRESSION_MAIN_EVENT_SUCCESS) return;
            mIsScenarioEventDatafetchedFromServer = true;
            ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_EVENTSCREEN);
        },
        Error_OnConnectionErrorEvent(Constants::serverConnectionError, [this] { run(fetchScenarioEvents()); }));
}
