/*
 * Closes a score innings: works out whether it is a new best, sends it to the backend and shows
 * what was granted for it. OpenAbstart starts two independent paths, a timed one that brings up
 * the panels and a chain of posts in which each success starts the next: postResult, postBoard,
 * postWeekly, onWeekly. The paths meet in rewarded_ and battingPerformance, which decide whether
 * the doubling buttons are on show, whichever path ends first. kept_ holds the built request and
 * marks the innings as counted, and its resultId later names the innings to be doubled.
 */
#include "modes/online/screens/score_mode_result.h"

#include "economy/model/currency_controller.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "online/model/leaderboard_models.h"
#include "online/model/pending_results.h"
#include "online/model/pending_versus.h"
#include "online/model/result_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/device_notices.h"
#include "ui/framework/doubling_video.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/menus/competition_windows.h"

#include <cmath>

namespace {

// The wait before the high score panel or its counterpart comes up over the result panel.
constexpr float kPanelSeconds = 3;

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool cupQuickMatch() { return Constants::CURR_GAME_MODE == GameMode::VAZ; }

} // namespace

void UIScreenScoreModeResultScene::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, highScorePanel, noHighScorePanel, resultPanel, performanceGroup, loadingIndicator,
              hideWithoutHighScore, btn2x, txtPerformanceBonus, txtHighScoreBonus, txtCurrentHighScore, txtRuns,
              noAdPopup);
    f.operation("CbOn2XCoins", [this] { CbOn2XCoins(); });
    f.operation("CbOnShareClicked", [this](int i) { CbOnShareClicked(i); });
    f.operation("CbOnContinueButtonClick", [this] { CbOnContinueButtonClick(); });
}

// A mode other than Score falls to the second key. The answer follows the current mode at the
// moment of the call, so changing the mode first would read the other best.
const char* UIScreenScoreModeResultScene::highScoreKey() {
    return Constants::CURR_GAME_MODE == GameMode::Score ? "SCORE_MODE_HIGH_SCORE" : "PLAYER_PREF_VAZ_MODE_HIGH_SCORE";
}

// With 50 stored, an innings of 50 returns false and leaves the store alone, while 51 is written
// and returns true. With nothing stored yet, any innings but one of 0 becomes the best.
bool UIScreenScoreModeResultScene::recordHighScore(int runs) {
    if (runs == 0) return false;
    const char* key = highScoreKey();
    if (PlayerPrefs::hasKey(key) && PlayerPrefsPlus::GetInt(key, 0) >= runs) return false;
    PlayerPrefsPlus::StoreData(key, runs);
    return true;
}

void UIScreenScoreModeResultScene::OpenAbstart() {
    Open();
    mq::Analytics::logEvent("ScoreModeMatchCompleted");
    if (auto* audio = AudioHandler::SharedInstance()) {
        audio->StopAllAudio();
        audio->PlayMainMenuSound();
    }
    controller_ = mq::Ref<StateController>(world().findComponent<StateController>(true));
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    // Once the request is built the totals stay as they are. Counting again on a second opening
    // would compare the runs with the best they have just set, and a record would turn into no
    // record.
    if (g && !kept_) {
        totalRun = g->TeamRuns;
        totalFours = totalSixs = 0;
        // The boundaries are summed over the two batsmen at the crease. An index outside the list,
        // such as -1, is passed over.
        for (int index : {g->strikerBatsmanIndex, g->nonStrikerBatsmanIndex})
            if (index >= 0 && index < static_cast<int>(g->batsmanContainerList.size())) {
                totalFours += g->batsmanContainerList[index].numberOfFours;
                totalSixs += g->batsmanContainerList[index].numberOfSixes;
            }
        isHighscore = recordHighScore(totalRun);
    }
    show(resultPanel, true);
    // After an innings of 0 the text keeps whatever it was authored with.
    if (totalRun != 0) setText(txtRuns, uiFormat("score_result_runs", totalRun));
    // Without a record the standing best is shown instead, the bonus parts are hidden, and the
    // performance group moves to x 0 of its anchor with its height unchanged.
    if (!isHighscore) {
        setText(txtCurrentHighScore, uiFormat("score_current_best", PlayerPrefsPlus::GetInt(highScoreKey(), 0)));
        for (auto& o : hideWithoutHighScore) show(o, false);
        if (performanceGroup)
            if (auto* rect = performanceGroup->getComponent<mq::RectTransform>()) {
                mq::Vec2 at = rect->anchoredPosition();
                rect->setAnchoredPosition({0, at.y});
            }
    }
    // Hidden until showPanelsLater decides, since neither the wait nor the reward is over yet.
    for (auto& button : btn2x) show(button, false);
    show(loadingIndicator, true);
    // The wait runs beside the posts and does not hold them up, so the reward may arrive before or
    // after the panels.
    run(showPanelsLater());
    mq::Analytics::logEvent("ScoreModeEnd");
    postResult();
}

// Handles both orders of arrival. If the reward came first, the buttons appear only when it is
// above 0. If it is still on its way, runs are enough to show them, and onWeekly hides them again
// should the reward turn out to be 0.
mq::Task UIScreenScoreModeResultScene::showPanelsLater() {
    co_await mq::seconds(kPanelSeconds);
    show(isHighscore ? highScorePanel : noHighScorePanel, true);
    // The doubling waits for runs, and for a reward once the backend has told it.
    if (totalRun != 0 && (!rewarded_ || battingPerformance > 0))
        for (auto& button : btn2x) show(button, true);
}

// Pairs the connection message with the step to repeat. The same goOffline action fills both
// remaining places.
ConnectionRetry UIScreenScoreModeResultScene::retry(std::function<void()> again) {
    return {Constants::internetConnectionError, std::move(again), requests_.goOffline(), requests_.goOffline()};
}

void UIScreenScoreModeResultScene::postResult() {
    // Tested before anything is built, and the popup's retry comes back in through this same
    // check.
    if (!utils::GameUtils::isConnectedToInternet()) {
        requests_.showConnectionPopup(retry([this] { postResult(); }));
        return;
    }
    model::Container* c = requests_.container();
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    // Without a user or the match data there is nothing to build from, so the chain ends here and
    // the loading indicator stays.
    if (!c || !c->user || !g) return;
    if (!kept_) {
        // Built once an innings: the totals move once, and a retry sends this very request.
        model::User& user = *c->user;
        model::ScoreModeResultRequest r;
        model::fillInningsTally(r, user, g->numOfFours, g->numOfSixes, g->TeamRuns);
        r.runRate = g->GetCurrentRunRate(true);
        r.isHighScore = isHighscore;
        // The id is drawn once and travels with the kept request, so a repeated post, the settling
        // and the doubling all refer to the same innings.
        r.resultId = model::pending_results::newResultId();
        mq::Analytics::logEvent("ScoreResult", {{"Time ", std::string(mq::enumName(Constants::STADIUM_TIME))},
                                                {"RunsScored ", std::to_string(g->TeamRuns)}});
        // r is emptied by the move, which is why the next step reads the request back through
        // kept_.
        kept_ = std::move(r);
        // Kept until the backend credits it: a stop before then loses no reward.
        model::pending_versus::keep(*kept_);
    }
    // The send callback captures its own copy and so does not depend on kept_ while the post is
    // under way.
    const model::ScoreModeResultRequest request = *kept_;
    requests_.send([request](provider::UserProvider& p) { p.postScoreModeResult(request); },
                   [this](provider::APIRESPONSE code) {
                       // Any other code ends the chain: nothing is settled, and the boards are not
                       // posted.
                       if (code != provider::APIRESPONSE::SCOREMODERESULTSUCCESS) return;
                       if (kept_) model::pending_versus::settleInnings(kept_->resultId.value_or(""));
                       // Owed until the week's board has it: a stop on the way sends them at the next start.
                       model::pending_boards::oweScore();
                       postBoard();
                   },
                   retry([this] { postResult(); }));
}

// The runs and boundaries come from the members filled at opening, so a retry sends the same
// figures. The user's own fields are read afresh at each try.
void UIScreenScoreModeResultScene::postBoard() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    const model::User& user = *c->user;
    model::ScoreLeaderboardRequest board;
    board.userid = user.id;
    board.username = user.username;
    board.teamrating = user.experience;
    board.squadpoints = user.squadpoints;
    board.four = totalFours;
    board.six = totalSixs;
    board.runs = totalRun;
    board.score = PlayerPrefsPlus::GetInt("SCORE_MODE_HIGH_SCORE", 0);
    requests_.send([board](provider::UserProvider& p) { p.postScoreLeaderboardData(board); },
                   [this](provider::APIRESPONSE code) {
                       if (code == provider::APIRESPONSE::SCORELEADERBOARDSUCCESS) postWeekly();
                   },
                   retry([this] { postBoard(); }));
}

void UIScreenScoreModeResultScene::postWeekly() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    model::ScoreWeeklyLeaderboardRequest weekly;
    weekly.userid = c->user->id;
    // The week's board gets the runs of this innings, whereas the board before it also carries the
    // stored best.
    weekly.score = totalRun;
    requests_.send([weekly](provider::UserProvider& p) { p.postScoreWeeklyLeaderboard(weekly); },
                   [this](provider::APIRESPONSE code) {
                       if (code == provider::APIRESPONSE::SCOREWEEKLYLEADERBOARDSUCCESS) onWeekly();
                   },
                   retry([this] { postWeekly(); }));
}

// The last link of the chain. The rewards shown here came with the reply to the first post and
// were held in the container until now.
void UIScreenScoreModeResultScene::onWeekly() {
    // Settled ahead of the check on the response, so the debt is cleared even when there are no
    // rewards to show.
    model::pending_boards::settleScore();
    show(loadingIndicator, false);
    const model::Container* c = requests_.container();
    if (!c || !c->scoreModeResultResponse) return;
    // From here on a battingPerformance of 0 means that nothing was granted, not that the answer
    // is still awaited.
    rewarded_ = true;
    battingPerformance = c->scoreModeResultResponse->performanceReward;
    highScoreBonus = c->scoreModeResultResponse->highScoreBonus;
    setText(txtPerformanceBonus, std::to_string(battingPerformance));
    setText(txtHighScoreBonus, std::to_string(highScoreBonus));
    if (battingPerformance == 0)
        for (auto& button : btn2x) show(button, false);
}

// Doubling: the performance reward alone, once, and only once the reward is known.

void UIScreenScoreModeResultScene::CbOn2XCoins() {
    // A tap can come before the reward is known, because the buttons may be shown while it is
    // awaited.
    if (doubled_ || !rewarded_) return;
    OfferDoublingVideo(requests_, Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, noAdPopup, popup_,
                       [self = mq::Ref<UIScreenScoreModeResultScene>(this)] {
                           if (self) self->onDoubled();
                       });
}

void UIScreenScoreModeResultScene::onDoubled() {
    // The offer can be accepted more than once before the first video reports back. Setting the
    // flag ahead of the post lets just one of them through.
    if (doubled_) return;
    doubled_ = true;
    for (auto& button : btn2x)
        if (button)
            for (auto* component : button->getComponentsInChildren<mq::Component>(true)) component->setEnabled(false);
    postDoubled();
    if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
}

void UIScreenScoreModeResultScene::postDoubled() {
    // The backend pays the doubled coins from its own record of the innings; the reply's
    // coins are counted up.
    if (!kept_) return;
    // With a reward of 40 and a reply of 40 coins the text runs from 40 to 80. battingPerformance
    // itself is left at 40.
    ClaimDoubledResult(*this, requests_, kept_->resultId.value_or(""), [this](int coins) {
        if (!txtPerformanceBonus) return;
        mq::Ref<mq::Text> target = txtPerformanceBonus;
        mq::tween::value(object(), static_cast<float>(battingPerformance),
                         static_cast<float>(battingPerformance + coins), time2x, [target](float v) {
                             if (target) target->setText(std::to_string(static_cast<int>(std::lround(v))));
                         });
    });
}

void UIScreenScoreModeResultScene::CbOnShareClicked(int) {
    using Where = ShareMessageContainer::ShareLocation;
    // The message quotes the stored best, which equals this innings only when it set the record.
    shareWithNotice(ShareMessageContainer::Compose(isHighscore ? Where::SCORE_RESULT_WIN : Where::SCORE_RESULT_LOSE,
                                                   {std::to_string(PlayerPrefsPlus::GetInt(highScoreKey(), 0))},
                                                   Config::SHARE_LINK()));
}

void UIScreenScoreModeResultScene::CbOnContinueButtonClick() {
    const model::Container* c = requests_.container();
    // The cup goes back to its own screen. Otherwise the week's board opens while its window is
    // live by the server's clock, and the main menu opens at other times or when there is no
    // container.
    if (cupQuickMatch()) {
        ChangeScreenWithLoading(UIScreenState::VAZ_MODE, SceneName::Menu);
    } else if (c && competition::scoreWindow(*c).live(competition::serverNow())) {
        Constants::CURR_GAME_MODE = GameMode::Score;
        ChangeScreenWithLoading(UIScreenState::LEADERBOARD_LEAGUE_WEEKLY, SceneName::Menu);
    } else {
        ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
    }
}
