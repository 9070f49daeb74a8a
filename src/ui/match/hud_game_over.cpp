// The end of a match and of an innings: the outcome and the result screen of the mode,
// the scorecard between an exhibition's innings, the retry offer of a failed challenge
// and the connection errors of its paid retries.

#include "ui/match/ui_screen_hud.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "foundation/api_response.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/match_actions.h"
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "online/provider/user_provider.h"
#include "online/social/google_play_games.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/framework/popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/match_popups.h"
#include "ui/match/popup_retry.h"
#include "ui/match/popup_score_board.h"

namespace {
// The running total is stored under this key; another key would start the count again from 0.
constexpr const char* kRunCount = "RUNCOUNT";
constexpr int kRunAchievementCap = 10000;
GameMode mode() { return Constants::CURR_GAME_MODE; }
} // namespace

// Records the outcome and then leaves for the mode's result screen. The flags are set before any
// screen change, so the next screen finds them settled. A status other than LOST or WIN leaves
// them as they were but still changes the screen.
void UIScreenHUD::EventsHandler_OnGameOverEvent(GamePlayStatus status) {
    CloseWinningPopup();
    if (status == GamePlayStatus::LOST) {
        isWinScreen = false;
        Constants::WAGER_MATCH_WON = false;
    } else if (status == GamePlayStatus::WIN) {
        const Gamedata* g = gameDataRef();
        const int total = PlayerPrefsPlus::GetInt(kRunCount, 0) + (g ? g->TeamRuns : 0);
        PlayerPrefsPlus::StoreData(kRunCount, total);
        // The total includes this match and is stored even past the cap; only the achievement
        // stops. With 9950 stored, a win with 40 runs gives 9990 and still counts, while another
        // 40 gives 10030 and does not. Wins in bowling mode add to the total but not to the
        // achievement.
        if (total <= kRunAchievementCap && !Constants::IS_BOWLING_MODE)
            if (GoogleAchievements* achievements = GoogleAchievements::Instance())
                achievements->incrementAchievement(runsAchievementId, 1);
        // Set for a win in every mode, whatever its name suggests, just as the loss above clears
        // it.
        Constants::WAGER_MATCH_WON = true;
        isWinScreen = true;
        if (_UiScreeenHolder) _UiScreeenHolder->HandleRateusCondition(true, false);
    }
    if (mode() == GameMode::Score ||
        (mode() == GameMode::VAZ && Constants::CURR_VAZ_SUB_MODE == VazSubGameMode::QUICK_MATCH)) {
        // The next screen has to be noted before the exit animation starts.
        mTempNextScreenHolder = UIScreenState::RESULT_SCORE_MODE;
        PlayExitAnimation();
    } else if (mode() == GameMode::VAZ) {
        mTempNextScreenHolder = UIScreenState::RESULT_VAZ_MODE;
        PlayExitAnimation();
    } else {
        if (StateController* c = controller()) c->PlayCutscene(CutsceneType::PLAYER_SELECTION, nullptr);
        ChangeScreenWitoutLoading(mode() == GameMode::SCENARIO ? UIScreenState::PROGRESSION_RESULT
                                                               : UIScreenState::WAGER_RESULT);
    }
}

void UIScreenHUD::ShowInningScoreBoard() {
    CloseWinningPopup();
    AdvertisingManager* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd()) {
        // The ad may outlast this screen, so the callback holds a reference that it can test
        // instead of a bare pointer.
        mq::Ref<UIScreenHUD> self(this);
        ads->ShowExhibitionForcedAds(
            [self](int) {
                if (self)
                    self->invoke(
                        0.1f,
                        [self] {
                            // Tested a second time because the screen can also go away during the
                            // delay. The delay runs on real time, so it passes even if game time
                            // is stopped.
                            if (self) self->showScoreboardNow();
                        },
                        /*realTime=*/true);
            },
            ExhibitionAdLocation::INNINGS_CHANGE);
        // The ad's callback opens the scorecard on this path; going on would open it twice.
        return;
    }
    showScoreboardNow();
}

void UIScreenHUD::showScoreboardNow() {
    StateController* c = controller();
    // Checked before the HUD is hidden, so a scorecard that cannot open does not leave the user
    // without one.
    if (!popupScoreBoard || !_UiScreeenHolder || !c) return;
    ToggleHUD(false);
    // The last ball's card (a boundary, a wicket) would stand over the scorecard's buttons.
    match::EndResultEffects(world());
    auto& card = _UiScreeenHolder->openPopup<PopupScoreBoard>(*popupScoreBoard);
    refPopupScoreBoard = &card;
    card.UpdateExhibitinoMatchSummery(*c, /*showBackground=*/true);
    refPopupScoreBoard->SetResult([this](int r) { CbOnPlayerScoreboardClicked(r); });
}

void UIScreenHUD::CbOnPlayerScoreboardClicked(int) {
    if (refPopupScoreBoard) refPopupScoreBoard->ClosePopupAbstarct();
    // The pointer is dropped so that a second result cannot close the same popup again.
    refPopupScoreBoard = nullptr;
    moveTo(SubState::GameDecision_ExhibitionInningResult);
}

void UIScreenHUD::RelaunchInGameScene() { ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame); }

// Retry offers.

void UIScreenHUD::loseMatch() {
    StateController* c = controller();
    if (!c) return;
    if (c->_EventsHandler) c->_EventsHandler->FireGameOVerEvent(GamePlayStatus::LOST);
    if (c->_GameData) c->_GameData->isGameOver = true;
}

// Chooses a single offer by how many retries have been accepted so far. Each branch either sets
// retryType and amount, which CbonShowGameRetryPopup later charges, or ends in showTerminatePopup,
// which leads to a lost match.
void UIScreenHUD::ShowGameRetryPopup() {
    if (retryCounter >= maxNumberRetry) {
        loseMatch();
        return;
    }
    AdvertisingManager* ads = AdvertisingManager::instance();
    const bool video = ads && ads->IsRewardedVideoAdAvailable();
    StateController* c = controller();
    const model::Container* container = c ? c->container.get() : nullptr;
    // A missing user counts as an empty purse.
    const int coins = container && container->user ? container->user->coins : 0;
    const int cash = container && container->user ? container->user->cash : 0;
    // Cleared first so that nothing of the previous offer survives; a video offer keeps the amount
    // at 0.
    retryType = RetryTypes::NONE;
    amount = 0;
    switch (retryCounter) {
    case 0:
        if (video)
            retryType = RetryTypes::ADS;
        else if (coins >= retry1Coin)
            retryType = RetryTypes::COIN, amount = retry1Coin;
        else
            return showTerminatePopup(RetryTypes::COIN);
        break;
    // On the second retry a video still comes first, then cash, then coins: a user who can afford
    // both prices is offered cash.
    case 1:
        if (video)
            retryType = RetryTypes::ADS;
        else if (cash >= retry2Cash)
            retryType = RetryTypes::CASH, amount = retry2Cash;
        else if (coins >= retry2Coin)
            retryType = RetryTypes::COIN, amount = retry2Coin;
        else
            return showTerminatePopup(RetryTypes::COIN);
        break;
    // From the third retry on, neither a video nor coins will do.
    default:
        if (cash >= retry3Cash)
            retryType = RetryTypes::CASH, amount = retry3Cash;
        else
            return showTerminatePopup(RetryTypes::CASH);
        break;
    }
    // Without the offer's popup the challenge simply ends, rather than waiting for good.
    if (!popupRetry || !_UiScreeenHolder) {
        loseMatch();
        return;
    }
    auto& offer = _UiScreeenHolder->openPopup<PopupRetry>(*popupRetry);
    // The type travels as its integer value, so reordering RetryTypes changes what the popup
    // receives.
    offer.setType(static_cast<int>(retryType), amount);
    refRetryPopUpRef = &offer;
    refRetryPopUpRef->SetResult([this](int r) { CbonShowGameRetryPopup(r); });
}

// The type only picks the message. Whatever button answers it, the match is lost, and without the
// popup it is lost at once.
void UIScreenHUD::showTerminatePopup(RetryTypes type) {
    retryType = RetryTypes::NONE;
    if (!popupWagerRequirement || !_UiScreeenHolder) {
        loseMatch();
        return;
    }
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerRequirement>(*popupWagerRequirement);
    mPopupWagerRequirementRef = &popup;
    if (popup._MsgText) popup._MsgText->setText(uiText(type == RetryTypes::CASH ? "short_of_cash" : "short_of_coins"));
    popup.EnableButton(1, "@ok", true, true);
    popup.EnableButton(2, "@ok", false, false);
    popup.EnableAdButton(false);
    popup.SetResult([this](int) {
        if (mPopupWagerRequirementRef) mPopupWagerRequirementRef->ClosePopupAbstarct();
        loseMatch();
    });
}

void UIScreenHUD::CbonShowGameRetryPopup(int result) {
    if (result == 0) {
        if (refRetryPopUpRef) refRetryPopUpRef->ClosePopupAbstarct();
        loseMatch();
        return;
    }
    // Without a connection the offer stays open and nothing is charged, so the user can accept
    // again later.
    if (result != 1 || !utils::GameUtils::isConnectedToInternet()) return;
    if (refRetryPopUpRef) refRetryPopUpRef->ClosePopupAbstarct();
    StateController* c = controller();
    CurrencyController* currency = c && c->container ? c->container->currencyController.get() : nullptr;
    // Charges what ShowGameRetryPopup stored, so retryType and amount must not change while the
    // offer is open.
    switch (retryType) {
    case RetryTypes::CASH:
        if (currency) currency->deductCash(amount);
        postUserData();
        break;
    case RetryTypes::COIN:
        if (currency) currency->DeductCoins(amount);
        postUserData();
        break;
    case RetryTypes::ADS:
        // Availability is asked again because the video may have gone since the offer was made.
        if (AdvertisingManager* ads = AdvertisingManager::instance(); ads && ads->IsRewardedVideoAdAvailable()) {
            mq::Ref<UIScreenHUD> self(this);
            ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
                if (self) self->CbOnVideoAdFinished();
            });
        }
        break;
    default:
        break;
    }
    // Counts accepted offers only. With a maximum of 3, the counts 0, 1 and 2 each get an offer,
    // and the next failure loses the match.
    ++retryCounter;
    restoreBall();
}

void UIScreenHUD::restoreBall() {
    StateController* c = controller();
    if (!c || !c->_GameDataCopy) return;
    // The saved copy is cloned, not moved, so it stays intact and this can run more than once for
    // the same ball. The controller then holds a new object, so a Gamedata pointer taken earlier
    // must not be used after this call. The HUD is refreshed after the swap to show the restored
    // figures.
    c->_GameData = c->_GameDataCopy->Clone();
    if (c->_EventsHandler) c->_EventsHandler->UpdateHUDEvent();
    UpdateHud();
    c->_IsGameDecisionCompleted = true;
}

void UIScreenHUD::CbOnVideoAdFinished() {
    mq::Analytics::logEvent("ShopAdWatched");
    restoreBall();
}

void UIScreenHUD::postUserData() {
    if (!controller()) return;
    requests_.postUserData([this](provider::APIRESPONSE code) { OnBuyApiResponse(code); },
                           retryOffer(Constants::serverConnectionError, true));
}

void UIScreenHUD::OnBuyApiResponse(provider::APIRESPONSE code) {
    // Any other code changes nothing here.
    if (code == provider::APIRESPONSE::SUCCESS) restoreBall();
}

ConnectionRetry UIScreenHUD::retryOffer(const std::string& message, bool postAgain) {
    // The retry was paid for already: posting again deducts nothing.
    return {message, postAgain ? std::function<void()>([this] { postUserData(); }) : [] {}, requests_.goOffline()};
}

void UIScreenHUD::Error_OnConnectionErrorEvent(const std::string& message) {
    requests_.showConnectionPopup(retryOffer(message, true));
}

void UIScreenHUD::Error_RetryGameOnConnectionErrorEvent(const std::string& message) {
    // Here the retry action does nothing, whereas the handler above posts the user's data again.
    requests_.showConnectionPopup(retryOffer(message, false));
}

// The result over the winning cut-scene.

void UIScreenHUD::ShowWinningPopup() {
    StateController* c = controller();
    if (!popupWinning || !_UiScreeenHolder || !c) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWinningAndManOfTheMatch>(*popupWinning);
    // Kept so that the handshake, the player of the match and the closing all act on this same
    // popup.
    mPopupWinning = &popup;
    popup.ShowWinningText(*c);
    popup.SetResult([this](int) {
        if (mPopupWinning) mPopupWinning->ClosePopupAbstarct();
    });
}

void UIScreenHUD::HideManOtheMatchPopup(bool hide) {
    if (!mPopupWinning || !mPopupWinning->isOpen()) return;
    if (auto* g = mPopupWinning->object().getComponent<mq::CanvasGroup>()) {
        // Hidden by transparency and not closed, so its text is still there when it comes back.
        // Interaction goes off with it, or the unseen buttons would still take taps.
        g->alpha = hide ? 0.f : 1.f;
        g->interactable = !hide;
    }
}

void UIScreenHUD::ShowManOfTheMatch() {
    // A popup that the back key has closed takes no more calls.
    if (!mPopupWinning || !mPopupWinning->isOpen()) return;
    HideManOtheMatchPopup(false);
    StateController* c = controller();
    States* decision = c ? c->Machine().gameDecisionState.get() : nullptr;
    // The player of the match is held by the decision state's first action. If that is missing or
    // of another type, the card is empty and the popup gets an empty name.
    auto* flow = decision ? dynamic_cast<ActionGameDecision*>(decision->firstAction()) : nullptr;
    const model::CardRef& card = flow ? flow->_ManOfTheMatchContainer._MOMCard : model::CardRef{};
    mPopupWinning->ShowManofThematch(card ? card->name.value_or("") : "");
}

void UIScreenHUD::CloseWinningPopup() {
    // Closes by way of button 0, and only while the popup is open, so a repeated call does
    // nothing.
    if (mPopupWinning && mPopupWinning->isOpen()) mPopupWinning->OnButtonClicked(0);
}
