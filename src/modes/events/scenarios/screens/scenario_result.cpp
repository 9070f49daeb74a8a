/*
 * Closes a scenario match: it settles which of the three objectives were met, reports the outcome
 * to the server and shows the win or lose panel. Opening the screen starts StartPost, and
 * postProgressionResult then builds three request bodies once and keeps them in mResult, mStages
 * and mStatus. They go out strictly one after another, with HandleOnApiCallResponse starting the
 * next on each success, and UpdateData reveals the panels after the last. A connection failure
 * offers a retry of the same body or the way to the offline menu. After that the player can double
 * the batting reward by watching a video, which relies on the id stored in mResult.
 */
#include "modes/events/scenarios/screens/scenario_result.h"

#include "economy/model/currency_controller.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/scenarios/scenario_rules.h"
#include "online/model/pending_results.h"
#include "online/model/result_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "platform/device/analytics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/custom_messages.h"
#include "ui/framework/device_notices.h"
#include "ui/framework/doubling_video.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/popup_score_board.h"
#include "ui/match/ui_screen_hud.h"

namespace {

std::shared_ptr<mq::Sprite> spriteOf(const mq::SpriteAsset* a) { return a ? a->sprite : nullptr; }

void setText(const mq::Ref<mq::Text>& t, const std::string& value) {
    if (t) t->setText(value);
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
const char* truth(bool b) { return b ? "True" : "False"; }

// Winning is read from the match HUD that is still in the world; if none is found the match counts
// as lost.
bool matchWon(const mq::World& world) {
    const auto* hud = world.findComponent<UIScreenHUD>(true);
    return hud && hud->isWinScreen;
}

} // namespace

void UIScreenProgressionResult::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _Parent_Game_Win, _Parent_Game_Lose, _ActiveStar, _DeActiveStar, _Text_PerfectBonus, _Text_Win_Title,
              _List_Text_PrimaryObjective_Text, _List_First_Secondary_Objective_Text,
              _List_Second_Secondary_Objective_Text, _List_BattingPerformance_Text, _List_Button_2X,
              _Image_Primary_Star, _Image_First_Secondary_Star, _Image_Second_Secondary_Star, _PostingText,
              popupScoreBoard, popup2xConfirm, _noAdPopup);
    f.operation("OnContinueButtonClicked", [this] { OnContinueButtonClicked(); });
    f.operation("CbOnSummeryClicked", [this] { CbOnSummeryClicked(); });
    f.operation("CbOn2XcoinCliked", [this] { CbOn2XcoinCliked(); });
    f.operation("CbOnShareButtonClicked", [this] { CbOnShareButtonClicked(); });
    f.operation("Show2XConfirmationPopup", [this] { Show2XConfirmationPopup(); });
}

void UIScreenProgressionResult::InitScreen() {
    listenAlways(mq::Adverts::rewardedVideoEnded(), [this] {
        // A video closed early earns nothing and calls nothing back: input returns here.
        if (!mWaitingForVideo) return;
        // The reward callback in OnShow2XAds clears this flag as well, so whichever of the two
        // comes first, the other finds nothing left to release here and input is restored in
        // either order.
        mWaitingForVideo = false;
        if (canvasGroup) canvasGroup->interactable = true;
    });
}

// Both panels stay hidden behind the posting text until UpdateData has the server's rewards to
// show.
void UIScreenProgressionResult::OpenAbstart() {
    Open();
    // Looked up here and used by the rest of the screen. If it is not found, both secondary
    // objectives count as failed and the objective texts read NA.
    refStateController = mq::Ref<StateController>(world().findComponent<StateController>(true));
    show(_Parent_Game_Win, false);
    show(_Parent_Game_Lose, false);
    show(_PostingText, true);
    run(StartPost());
}

mq::Task UIScreenProgressionResult::StartPost() {
    const EventsHandler* events = refStateController ? refStateController->_EventsHandler.get() : nullptr;
    // The three outcomes are fixed before the short wait, and from then on the request bodies, the
    // star counts and the star images use these members. The primary objective is simply winning
    // the match.
    mIsPrimariyObjectiveCompleteed = matchWon(world());
    mIsFirstSecondaryObjectiveCompleteed = events && events->IsScenario_SceondaryChallengePass(0, false);
    mIsSecondSecondaryObjectiveCompleteed = events && events->IsScenario_SceondaryChallengePass(1, false);
    mq::log::error("postProgressionResult mIsPrimariyObjectiveCompleteed {}", truth(mIsPrimariyObjectiveCompleteed));
    mq::log::error("postProgressionResult mIsFirstSecondaryObjectiveCompleteed {}",
                   truth(mIsFirstSecondaryObjectiveCompleteed));
    mq::log::error("postProgressionResult mIsSecondSecondaryObjectiveCompleteed {}",
                   truth(mIsSecondSecondaryObjectiveCompleteed));
    co_await mq::seconds(0.1f);
    postProgressionResult();
}

// Counts the stars that are new with this match, from 0 to 3, by adding booleans as 0 or 1. If the
// primary and first secondary were met now but the primary had been cleared before, the result is
// 0 + 1 + 0 = 1. It depends on mOrgChallengeStatus holding the challenge as it was before this
// match.
int UIScreenProgressionResult::GetProgression_Curr_StarsGained() const {
    int n = 0;
    n += mIsPrimariyObjectiveCompleteed && !mOrgChallengeStatus.isprimaryobjectivecleared;
    n += mIsFirstSecondaryObjectiveCompleteed && !mOrgChallengeStatus.issecondaryonecleared;
    n += mIsSecondSecondaryObjectiveCompleteed && !mOrgChallengeStatus.issecondarytwocleared;
    return n;
}

// Adds the new stars to those in the status the event list stored in the container, so 12 held and
// 1 new give 13. Without a stored status the count starts at 0.
int UIScreenProgressionResult::GetProgression_TotalStar() const {
    const model::Container* c = requests_.container();
    const int before = c && c->_CurrScenarionEventStatusData ? c->_CurrScenarionEventStatusData->starsgained : 0;
    return before + GetProgression_Curr_StarsGained();
}

// Hands over the stars held before and the new ones separately, not the sum from
// GetProgression_TotalStar, so the new stars must not be added to the first argument as well.
// Without event data the total passed is 0.
int UIScreenProgressionResult::GetProgression_Percentage() const {
    const model::Container* c = requests_.container();
    const int before = c && c->_CurrScenarionEventStatusData ? c->_CurrScenarionEventStatusData->starsgained : 0;
    const int total = c && c->_CurrScenarionEventData ? c->_CurrScenarionEventData->totalstars : 0;
    return model::progressionPercentage(before, GetProgression_Curr_StarsGained(), total);
}

// The first call builds and stores everything that will be sent; a retry finds mResult set and
// goes straight to sending. Without a user nothing is built or sent.
void UIScreenProgressionResult::postProgressionResult() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    if (!mResult) {
        // Once a match: the flags, the stars and the totals move once, and every retry sends
        // this very result with its id.
        if (c->_CurrUserProgressionStageResponse_Challenge)
            mOrgChallengeStatus = *c->_CurrUserProgressionStageResponse_Challenge;
        if (c->userProgressionStageResponse && c->userProgressionStageResponse->stages && c->progressionChallenge)
            for (auto& stage : *c->userProgressionStageResponse->stages) {
                if (!stage.challenges) continue;
                // The played challenge is found by its id and changed in place inside the
                // container's stage list. That list is copied into mStages further down, which is
                // how the new flags reach the second request.
                auto slot = std::find_if(stage.challenges->begin(), stage.challenges->end(), [&](const auto& s) {
                    return s.challengeid == c->progressionChallenge->challengeid;
                });
                if (slot != stage.challenges->end())
                    model::applyChallengeResult(*slot, mIsPrimariyObjectiveCompleteed,
                                                mIsFirstSecondaryObjectiveCompleteed,
                                                mIsSecondSecondaryObjectiveCompleteed);
            }
        const Gamedata* g = refStateController ? refStateController->_GameData.get() : nullptr;
        const EventsHandler* events = refStateController ? refStateController->_EventsHandler.get() : nullptr;
        const auto start =
            events ? events->_CurrScenarioTeamInfoConatainer : EventsHandler::ScenarioTeamInfoConatainer{};
        model::User& user = *c->user;
        if (g) {
            // The engine's counters include what the scenario started with, so the start values
            // come off: 9 sixes from a start of 6 add 3 to the user. These additions would count
            // twice if the block ran again, which the mResult check prevents.
            user.sixes += g->numOfSixes - start._TeamStartSix;
            user.fours += g->numOfFours - start._TeamStartFour;
            // Unlike fours and sixes, runs is replaced and not added to: 150 team runs from a
            // start of 120 give 30. A figure below the start gives 0, never a negative number.
            user.runs = std::max(0, g->TeamRuns - start._TeamStartRun);
        }
        model::PostProgressionResultRequest r;
        model::fillPlayerBlock(r, user);
        // Read after the update above, so the request carries the user's totals with this match
        // included.
        r.fours = user.fours;
        r.sixes = user.sixes;
        r.totalRuns = user.runs;
        r.isprimarycompleted = mIsPrimariyObjectiveCompleteed;
        r.issecondaryonecompleted = mIsFirstSecondaryObjectiveCompleteed;
        r.issecondarytwocompleted = mIsSecondSecondaryObjectiveCompleteed;
        // The id is made once along with the body, so all retries carry the same one, and
        // Post2XCoins later names this result by it.
        r.resultId = model::pending_results::newResultId();
        mResult = r;

        const auto& progress = c->userProgressionStageResponse;
        model::PostUserProgressionStage stages;
        // Without a stage response the id and the stage list are left empty, and the body is still
        // stored, so the chain of requests can go on.
        stages.eventid = progress ? progress->eventid : Text{};
        stages.userid = user.id;
        stages.stages = progress ? progress->stages : List<model::UserProgressionStageResponse::Stage>{};
        mStages = stages;
        model::PostUserProgressionStatus status;
        status.eventid = progress ? progress->eventid : Text{};
        status.eventname = progress ? progress->eventname : Text{};
        // starsgained holds just the stars new in this match, while totalstars holds the sum with
        // those from before: with 12 held and 1 new, the two fields are 1 and 13.
        status.starsgained = GetProgression_Curr_StarsGained();
        status.totalstars = GetProgression_TotalStar();
        status.progressionpercentage = GetProgression_Percentage();
        status.userid = user.id;
        status.islocked = false;
        mStatus = status;

        mq::Analytics::logEvent(
            "ScenarioResult",
            {{"ScenarioID ", c->progressionChallenge ? textOr(c->progressionChallenge->challengeid) : std::string()},
             {"PrimaryCompleted ", truth(mIsPrimariyObjectiveCompleteed)},
             {"Secondary1Completed ", truth(mIsFirstSecondaryObjectiveCompleteed)},
             {"Secondary2Completed ", truth(mIsSecondSecondaryObjectiveCompleteed)},
             {"RetryUsed ", std::to_string(UIScreenHUD::retryCounter)}});
    }
    // The body is copied so that the request owns its data. On a connection error the popup's
    // retry calls this method again, and the other two choices both lead to goOffline.
    const model::PostProgressionResultRequest body = *mResult;
    requests_.send([body](provider::UserProvider& p) { p.postProgressionResult(body); },
                   [this](provider::APIRESPONSE code) { HandleOnApiCallResponse(code); },
                   {Constants::internetConnectionError, [this] { postProgressionResult(); }, [this] { goOffline(); },
                    [this] { goOffline(); }});
}

// Moves the chain on by one step for each success code. All three sends answer here, so the code
// alone tells which request has finished.
void UIScreenProgressionResult::HandleOnApiCallResponse(provider::APIRESPONSE code) {
    switch (code) {
    case provider::APIRESPONSE::PROGRESSION_RESULT_SUCCESS: {
        const model::Container* holder = requests_.container();
        // The rewards are taken from the response before the next request starts, and UpdateData
        // later shows them from these members. If there is no response object they keep their
        // earlier values.
        if (holder && holder->progressionResultResponse) {
            mCurrBattingReward = holder->progressionResultResponse->performanceReward;
            mCurrPerfectBonusReward = holder->progressionResultResponse->bonus;
        }
        mq::log::error("mCurrBattingReward {}", mCurrBattingReward);
        mq::log::error("mCurrPerfectBonusReward {}", mCurrPerfectBonusReward);
        postStages();
        break;
    }
    case provider::APIRESPONSE::POST_PROGRESSION_USER_STAGES_SUCCESS:
        postStatus();
        break;
    case provider::APIRESPONSE::UPDATE_PROGRESSION_USER_STATUS_SUCCESS:
        UpdateData();
        break;
    default:
        // A failure's connection popup retries only the request that failed.
        break;
    }
}

// Second request. mStages was filled together with mResult, so a retry sends the same stage list.
// postStatus follows the same pattern for the third request.
void UIScreenProgressionResult::postStages() {
    if (!mStages) return;
    const model::PostUserProgressionStage body = *mStages;
    requests_.send([body](provider::UserProvider& p) { p.setProgressionUserStage(body); },
                   [this](provider::APIRESPONSE code) { HandleOnApiCallResponse(code); },
                   {Constants::internetConnectionError, [this] { postStages(); }, [this] { goOffline(); },
                    [this] { goOffline(); }});
}

void UIScreenProgressionResult::postStatus() {
    if (!mStatus) return;
    const model::PostUserProgressionStatus body = *mStatus;
    requests_.send([body](provider::UserProvider& p) { p.updateProgressionUserStatus(body); },
                   [this](provider::APIRESPONSE code) { HandleOnApiCallResponse(code); },
                   {Constants::internetConnectionError, [this] { postStatus(); }, [this] { goOffline(); },
                    [this] { goOffline(); }});
}

// Redraws the whole screen from the stored state and may be called repeatedly: once after the last
// request, then before and after the doubling claim.
void UIScreenProgressionResult::UpdateData() {
    show(_PostingText, false);
    const bool won = matchWon(world());
    show(_Parent_Game_Win, won);
    show(_Parent_Game_Lose, !won);
    const model::Container* c = requests_.container();
    setText(_Text_Win_Title,
            c && c->progressionChallenge ? uiWords(textOr(c->progressionChallenge->challengetitle)) : "");
    const EventsHandler* events = refStateController ? refStateController->_EventsHandler.get() : nullptr;
    const std::string primary = events ? uiWords(events->GetCurrentPrimaryChallenegeText()) : "NA";
    const std::string first = events ? uiWords(events->GetCurrentSecondaryChallenegeText(0)) : "NA";
    const std::string second = events ? uiWords(events->GetCurrentSecondaryChallenegeText(1)) : "NA";
    // These texts come in lists, and the same string goes to every entry, so an objective can
    // appear in several places of the layout.
    for (auto& t : _List_Text_PrimaryObjective_Text) setText(t, primary);
    for (auto& t : _List_First_Secondary_Objective_Text) setText(t, first);
    for (auto& t : _List_Second_Secondary_Objective_Text) setText(t, second);
    // Doubling affects the batting reward alone: 50 becomes 100 once mDoubled is set, while the
    // stored amount and the perfect bonus stay as the server gave them.
    for (auto& t : _List_BattingPerformance_Text) setText(t, std::to_string(mCurrBattingReward * (mDoubled ? 2 : 1)));
    setText(_Text_PerfectBonus, std::to_string(mCurrPerfectBonusReward));
    auto star = [this](std::vector<mq::Ref<mq::Image>>& images, bool on) {
        for (auto& i : images)
            if (i) i->setSprite(on ? spriteOf(_ActiveStar) : spriteOf(_DeActiveStar));
    };
    star(_Image_Primary_Star, mIsPrimariyObjectiveCompleteed);
    star(_Image_First_Secondary_Star, mIsFirstSecondaryObjectiveCompleteed);
    star(_Image_Second_Secondary_Star, mIsSecondSecondaryObjectiveCompleteed);
    // The doubling buttons appear only while there is something to double, it has not been doubled
    // yet and no claim is under way. With a batting reward of 0 they stay hidden.
    for (auto& b : _List_Button_2X) show(b, !mDoubled && !mIsPerformaceRewardPostCAll && mCurrBattingReward > 0);
}

void UIScreenProgressionResult::ShowNoInternetPopup(std::function<void()> again) {
    requests_.showConnectionPopup(
        {Constants::internetConnectionError, std::move(again), [this] { goOffline(); }, [this] { goOffline(); }});
}

void UIScreenProgressionResult::goOffline() {
    // The match played the scenario's eleven: the user's own lists come back before any menu shows them.
    if (model::Container* c = requests_.container()) c->updateDeck();
    // Set before the scene change, so the offline menu already finds the mode switched on when it
    // loads.
    Constants::IS_OFFLINE_MODE_ACTIVATED = true;
    ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
}

void UIScreenProgressionResult::Show2XConfirmationPopup() {
    if (!popup2xConfirm || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<quitPopUp>(*popup2xConfirm);
    popup_ = mq::Ref<Popup>(&popup);
    // Without the message container no texts are set here, but the popup still opens and takes an
    // answer.
    if (auto messages = CustomMessageContainer::shipped()) {
        const MessageContainer m = messages->GetMessage(CustomPopupLocations::COINS_2x);
        popup.UpdateText(m.messageTitle, m.messageString, m.btnYesString, m.btnNoString);
    }
    popup.SetResult([this](int answer) {
        // The popup is closed and its reference emptied before the video is offered, because
        // OnShow2XAds passes popup_ on for a popup of its own. Answer 1 means yes; other answers
        // just close.
        if (popup_) popup_->ClosePopupAbstarct();
        popup_ = {};
        if (answer == 1) OnShow2XAds();
    });
}

void UIScreenProgressionResult::CbOn2XcoinCliked() { OnShow2XAds(); }

void UIScreenProgressionResult::OnShow2XAds() {
    // The screen takes no touch while the video plays (it answers in a later frame).
    const bool playing = OfferDoublingVideo(requests_, Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, _noAdPopup,
                                            popup_, [self = mq::Ref<UIScreenProgressionResult>(this)] {
                                                if (!self) return;
                                                self->mWaitingForVideo = false;
                                                self->CbOnIs2xAdComplete();
                                            });
    // If no video started, no ending will be reported either, so blocking input here would leave
    // the screen locked.
    if (!playing) return;
    if (canvasGroup) canvasGroup->interactable = false;
    mWaitingForVideo = true;
}

// Input comes back before the check below, so even a completion that claims nothing leaves the
// screen usable. The check keeps a second completion from claiming again while a claim is running
// or after it has succeeded.
void UIScreenProgressionResult::CbOnIs2xAdComplete() {
    if (canvasGroup) canvasGroup->interactable = true;
    if (mDoubled || mIsPerformaceRewardPostCAll) return;
    if (AudioHandler* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
    Post2XCoins();
}

void UIScreenProgressionResult::Post2XCoins() {
    // The backend pays the doubled coins from its own record of the result; the doubled
    // reward shows once it has.
    if (!mResult) return;
    // Raised before UpdateData so that the redraw hides the doubling buttons while the claim is
    // under way.
    mIsPerformaceRewardPostCAll = true;
    UpdateData();
    ClaimDoubledResult(*this, requests_, mResult->resultId.value_or(""), [this](int) {
        // Both flags change before the redraw: the claim is over and mDoubled is set, so the
        // amount shown doubles and the buttons remain hidden.
        mIsPerformaceRewardPostCAll = false;
        mDoubled = true;
        UpdateData();
    });
}

void UIScreenProgressionResult::CbOnSummeryClicked() {
    // The state controller is required because the score board is filled from the match itself,
    // through a reference to it.
    if (!popupScoreBoard || !_UiScreeenHolder || !refStateController) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupScoreBoard>(*popupScoreBoard);
    popup_ = mq::Ref<Popup>(&popup);
    popup.SetResult([this](int) {
        if (popup_) popup_->ClosePopupAbstarct();
        // Emptying the reference after closing means popup_ does not point at a finished popup
        // when the next one opens.
        popup_ = {};
    });
    popup.UpdateWagerMatchSummery(*refStateController);
}

void UIScreenProgressionResult::CbOnShareButtonClicked() {
    using Where = ShareMessageContainer::ShareLocation;
    const model::Container* c = requests_.container();
    // The challenge title fills the message's one argument. Which message is used follows the
    // primary objective stored by StartPost, not a new look at the HUD.
    const std::string title = c && c->progressionChallenge ? textOr(c->progressionChallenge->challengetitle) : "";
    const std::string text = ShareMessageContainer::Compose(
        mIsPrimariyObjectiveCompleteed ? Where::Scenario_WIN_RESULT : Where::Scenario_Lose_RESULT, {title},
        Config::SHARE_LINK());
    mq::log::error("Share text: {}", text);
    shareWithNotice(text);
}

void UIScreenProgressionResult::OnContinueButtonClicked() {
    // Turns the offline mode off before the online main menu loads, the reverse of what goOffline
    // does.
    Constants::IS_OFFLINE_MODE_ACTIVATED = false;
    ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
}
