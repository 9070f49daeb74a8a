/*
 * Shows how an exhibition match ended and settles its result with the backend. Opening the screen
 * finds the match's controller, picks the win or lose layout and, online, posts the result that
 * the match handler kept. OnApiResponse receives the answers: a settled result fills the texts and
 * rewards, counts a tournament trophy and logs the match, in that order. Offline, the texts are
 * filled at once and nothing is posted. Leaving may first pass through a forced advert.
 */
#include "modes/online/screens/exhibition_result.h"

#include "ui/framework/device_notices.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "foundation/api_response.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/save_game_system.h"
#include "match/engine/exhibition_match.h"
#include "match/engine/exhibition_result.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "modes/online/model/exhibition_match_data.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/tournaments/tournament_session.h"
#include "online/model/pending_results.h"
#include "online/model/result_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/audio_handler.h"
#include "ui/framework/custom_messages.h"
#include "ui/framework/doubling_video.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <cmath>
#include <cstdlib>

namespace {

using Result = Constants::ExhibitionResultType;

// A tie is an outcome of its own, so a test against WIN alone puts ties on the losing side. The
// layout choice, the share text and the analytics all treat a tie that way.
Result result() { return static_cast<Result>(Constants::EXHIBITION_MATCH_WON); }

// An unbound text is skipped, so callers can write the win and lose labels together without asking
// which of them exist.
void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void UIScreenExhibitionResult::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f("gameWin", gameWin);
    f("gameLose", gameLose);
    f("gameWinOffline", gameWinOffline);
    f("gameLoseOffline", gameLoseOffline);
    f("txtWinningMsg", txtWinningMsg);
    f("txtLoseWinningMsg", txtLoseWinningMsg);
    f("txtWiningtxtOffline", txtWiningtxtOffline);
    f("txtLosingtxtOffline", txtLosingtxtOffline);
    f("txtMatchLose", txtMatchLose);
    f("txtmatchloseOffline", txtmatchloseOffline);
    f("txtBattingPerformance", txtBattingPerformance);
    f("txtBowlingPerformwance", txtBowlingPerformwance);
    f("txtVictoryBonus", txtVictoryBonus);
    f("txtTotalReward", txtTotalReward);
    f("txtLoseBattingPerformance", txtLoseBattingPerformance);
    f("txtLoseBowlingPerformwance", txtLoseBowlingPerformwance);
    f("txtLoseTotalReward", txtLoseTotalReward);
    f("loadingIndicator", loadingIndicator);
    f("btn2x", btn2x);
    // The key is the text given here, not the member's name: quitPopUp fills quitPopUpTemplate,
    // and noAdPopup below fills noAdPopupTemplate.
    f("quitPopUp", quitPopUpTemplate);
    f("noAdPopup", noAdPopupTemplate);
    f.operation("CbOnContinueClicked", [this] { CbOnContinueClicked(); });
    f.operation("CbOn2XCoins", [this] { CbOn2XCoins(); });
    f.operation("CbOnShareClicked", [this](int i) { CbOnShareClicked(i); });
    f("exhibitionMatchSummery", exhibitionMatchSummery);
    f.operation("CbOnSummeryContinueClicked", [this] { CbOnSummeryContinueClicked(); });
}

void UIScreenExhibitionResult::InitScreen() {
    // The match asks for this screen when an exhibition is over.
    mq::Ref<UIScreenExhibitionResult> self(this);
    // The hooks are installed on the match's controller, which may outlive this screen; that is
    // why they capture a checked reference and not a bare pointer. Without a controller in the
    // world there is nothing to hook into.
    auto* c = world().findComponent<StateController>(true);
    if (!c) return;
    c->presentation.showExhibitionResult = [self] {
        if (!self || !self->_UiScreeenHolder) return;
        // The change is requested through the screen now on display; this one stands in when the
        // holder has no current screen.
        UIScreen* current = self->_UiScreeenHolder->screen(UIScreen::currentScreen);
        (current ? current : self.get())->ChangeScreenWitoutLoading(UIScreenState::EXHIBITION_RESULT);
    };
    c->presentation.rateUsAfterWin = [self] {
        if (self && self->_UiScreeenHolder) self->_UiScreeenHolder->HandleRateusCondition(true, false);
    };
}

void UIScreenExhibitionResult::OpenAbstart() {
    Open();
    mq::Analytics::logEvent("ExhibitionMatchCompleted");
    if (auto* audio = AudioHandler::SharedInstance()) {
        audio->StopAllAudio();
        audio->PlayMainMenuSound();
    }
    // Must come before the layouts and the doubling check: the result line, the batted innings and
    // the post all read the match through controller_.
    controller_ = mq::Ref<StateController>(world().findComponent<StateController>(true));
    UpdateResultLayouts();
    // An offline match has no reward to fetch, so the indicator and the post belong to online play
    // only.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    Update2XButtonOnStart();
    show(loadingIndicator, true);
    PostExhibitionResult();
}

// Online, only the layout appears here and its texts wait for the backend's answer. Offline, no
// answer will come, so they are filled straight away.
void UIScreenExhibitionResult::UpdateResultLayouts() {
    const bool won = result() == Result::WIN;
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        show(won ? gameWinOffline : gameLoseOffline, true);
        // UpdateUIText also sets the tie title, but it returns early without set-up data; this
        // call keeps the title right in that case as well.
        if (result() == Result::TIE) UpdateTieTitle();
        UpdateUIText();
    } else {
        show(won ? gameWin : gameLose, true);
    }
    isResultShown = true;
}

// Switches the components under each button on or off and leaves the button object's own active
// state alone.
void UIScreenExhibitionResult::Toggle2XButton(bool on) {
    for (auto& button : btn2x)
        if (button)
            for (auto* c : button->getComponentsInChildren<mq::Component>(true)) c->setEnabled(on);
}

void UIScreenExhibitionResult::Update2XButtonOnStart() {
    auto batted = battedInnings(controller_.get());
    // An innings without a run switches doubling off before the reply arrives. UpdateValues makes
    // a second check on the total reward, and neither check switches the button back on.
    if (batted && batted->TeamRuns == 0) Toggle2XButton(false);
}

void UIScreenExhibitionResult::PostExhibitionResult() {
    ExhibitionMatchHandler* handler = controller_ ? controller_->exhibitionMatchHandler.get() : nullptr;
    if (!requests_.container() || !handler) return;
    // The result was kept as the match ended; a match that ended by no other way is ended now.
    if (!handler->KeptResult()) handler->EndMatch(*controller_);
    // Read again because EndMatch may just have created it. A retry finds the same kept result, so
    // it goes out under the same resultId and is not built anew.
    const model::PendingResult* kept = handler->KeptResult();
    if (!kept) return;
    // Input waits for the answer: a result left behind while it is being sent would be lost
    // unseen when the backend cannot take it, instead of offered again.
    requests_.send([&](provider::UserProvider& p) { p.postExhibitionResult(kept->request); },
                   [this](provider::APIRESPONSE code) { OnApiResponse(code); }, resultRetry());
}

ConnectionRetry UIScreenExhibitionResult::resultRetry() {
    return {Constants::internetConnectionError, [this] { PostExhibitionResult(); }, requests_.goOffline(),
            requests_.goOffline()};
}

// Receives the answers of more than one post. The result has a success code of its own, while
// plain SUCCESS is shared, so mIsTrphyPostCall tells the trophy post's answer from the others.
// Failure codes only hide the loading indicator here.
void UIScreenExhibitionResult::OnApiResponse(provider::APIRESPONSE code) {
    show(loadingIndicator, false);
    switch (code) {
    case provider::APIRESPONSE::EXHIBITIONRESULTSUCCESS:
        // Settled by its id only once the backend has accepted it; after a failure it stays
        // pending and can be sent again.
        if (const model::PendingResult* kept = controller_ && controller_->exhibitionMatchHandler
                                                   ? controller_->exhibitionMatchHandler->KeptResult()
                                                   : nullptr)
            model::pending_results::settle(kept->request.resultId.value_or(""));
        UpdateUIText();
        // Has to run before sendAnalytics, which logs the batting and bowling rewards set here.
        UpdateValues();
        HandleTrphyAPIForTournament();
        sendAnalytics();
        // The autoplay flags are cleared last, since sendAnalytics reads two of them to report how
        // the match was played. Cleared earlier, the match would be logged as played without
        // autoplay.
        Constants::ISAUTOPLAY = false;
        Constants::IS_BATTING_AUTOPLAY_USED = false;
        Constants::IS_BOWLING_AUTOPLAY_USED = false;
        break;
    case provider::APIRESPONSE::SUCCESS:
        // The trophy post's success is used up here. Without this exit it would run the reward
        // figures up to double although nothing had been doubled.
        if (mIsTrphyPostCall) {
            mIsTrphyPostCall = false;
            break;
        }
        // Each figure runs from its value to twice that value while the members stay unchanged.
        // Rewards of 40 and 25 with a bonus of 30 end at 80, 50 and a total of 190.
        countUp(txtBattingPerformance, battingPerformance, battingPerformance * 2);
        countUp(txtBowlingPerformwance, bowlingPerformance, bowlingPerformance * 2);
        countUp(txtLoseBattingPerformance, battingPerformance, battingPerformance * 2);
        countUp(txtLoseBowlingPerformwance, bowlingPerformance, bowlingPerformance * 2);
        countUp(txtTotalReward, totalRewars, totalRewars * 2, "result_total_reward");
        countUp(txtLoseTotalReward, totalRewars, totalRewars * 2, "result_total_reward");
        break;
    default:
        break;
    }
}

void UIScreenExhibitionResult::countUp(const mq::Ref<mq::Text>& text, int from, int to, const std::string& key) {
    if (!text) return;
    // The tween runs on after this method returns, so it keeps its own checked reference to the
    // text and its own copy of the key.
    mq::Ref<mq::Text> target = text;
    mq::tween::value(object(), static_cast<float>(from), static_cast<float>(to), time2X, [target, key](float v) {
        // Rounded to the nearest whole number, so an end value that arrives as 189.9999 still
        // prints 190; a plain cast would show 189.
        const int figure = static_cast<int>(std::lround(v));
        if (target) target->setText(key.empty() ? std::to_string(figure) : uiFormat(key, figure));
    });
}

std::string UIScreenExhibitionResult::opponentName() const {
    model::Container* holder = requests_.container();
    const model::ExhibitionChallengeData* setup = holder ? holder->exhibitionData.get() : nullptr;
    if (!setup) return "";
    // A human opponent goes by the stored team name. A computer side is named by its country or
    // club, depending on the type of match.
    if (!Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) return setup->oppTeamName;
    return setup->isCountryTypeMatch ? Constants::GetExhibitionCountryName(static_cast<int>(setup->oppCountryType))
                                     : Constants::GetExhibitionclubName(static_cast<int>(setup->oppClubType));
}

void UIScreenExhibitionResult::UpdateUIText() {
    model::Container* holder = requests_.container();
    const model::ExhibitionChallengeData* setup = holder ? holder->exhibitionData.get() : nullptr;
    if (!setup) return;
    // Tested ahead of the other kinds, so that a tournament match is not named as a match between
    // players or clubs. If the tournament's sides cannot be had, the last branch falls back to
    // country names.
    const bool tournament = setup->_ExhibitionType == ExhibitionType::TOURNAMENT;
    if (!tournament && !Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER) {
        // A user without a username gives an empty name, not an early return, so the result line
        // is still written.
        const std::string ours = holder->user && holder->user->username ? *holder->user->username : "";
        UpdateWinningText(ours, setup->oppTeamName, false);
    } else if (!tournament && !setup->isCountryTypeMatch) {
        UpdateWinningText(uiWords(Constants::GetExhibitionclubName(static_cast<int>(setup->ourClubType))),
                          uiWords(Constants::GetExhibitionclubName(static_cast<int>(setup->oppClubType))), false);
    } else if (const auto sides = tournament ? tournaments::asset() : nullptr) {
        // A tournament match names the tournament's own sides.
        UpdateWinningText(tournaments::sideName(*sides, setup->_TournamentUserTeamName),
                          tournaments::sideName(*sides, setup->_TournamentOppTeamName), true);
    } else {
        UpdateWinningText(uiWords(Constants::GetExhibitionCountryName(static_cast<int>(setup->ourCountryType))),
                          uiWords(Constants::GetExhibitionCountryName(static_cast<int>(setup->oppCountryType))), true);
    }
}

void UIScreenExhibitionResult::UpdateWinningText(const std::string& ours, const std::string& theirs, bool offlineToo) {
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    if (!g) return;
    auto* data =
        controller_->exhibitionMatchHandler ? controller_->exhibitionMatchHandler->exhibitionMatchData() : nullptr;
    // The D/L mark needs both the exhibition game mode and the match data's flag. It is added to
    // the online lines only; the offline labels further down get the line without it.
    const std::string suffix =
        Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && data && data->_IS_DLS_Calculation_Apply ? " (D/L) "
                                                                                                           : "";
    std::string line;
    if (result() == Result::TIE) {
        UpdateTieTitle();
    } else {
        const std::string& winner = result() == Result::WIN ? ours : theirs;
        // Bowling mode at the end means that the user's side fielded last and so batted first. A
        // win in that state, or a loss while batting, is therefore a win for the side that batted
        // first, and is told in runs; the other two cases are told in wickets.
        const bool firstBattingWon = (result() == Result::WIN && Constants::IS_BOWLING_MODE) ||
                                     (result() == Result::LOSE && !Constants::IS_BOWLING_MODE);
        if (firstBattingWon)
            line = uiFormat("result_won_by_runs", winner, std::abs(g->TeamRuns - g->TotalChallengeRuns));
        else
            line = uiFormat("result_won_by_wickets", winner, 10 - static_cast<int>(g->TeamWickets));
    }
    // After a tie the line is empty, so these labels hold at most the D/L mark; UpdateTieTitle has
    // already hidden the one on the lose layout.
    setText(txtWinningMsg, line + suffix);
    setText(txtLoseWinningMsg, line + suffix);
    if (offlineToo || Constants::IS_OFFLINE_MODE_ACTIVATED) {
        setText(txtWiningtxtOffline, line);
        setText(txtLosingtxtOffline, line);
    }
}

// A tie borrows the lose layout, so its heading is replaced and the line naming a winner is
// hidden. Calling it twice for the same result, as happens offline, changes nothing further.
void UIScreenExhibitionResult::UpdateTieTitle() {
    if (txtLoseWinningMsg) txtLoseWinningMsg->object().setActive(false);
    setText(txtMatchLose, tieTitleString);
    if (txtmatchloseOffline) {
        txtmatchloseOffline->setText(tieTitleString);
        txtmatchloseOffline->object().setActive(true);
    }
}

void UIScreenExhibitionResult::UpdateValues() {
    model::Container* holder = requests_.container();
    // Without a reply the labels and the stored figures stay as they are.
    if (!holder || !holder->exhibitionResultResponse) return;
    const auto& reply = *holder->exhibitionResultResponse;
    battingPerformance = reply.battingPerformanceReward;
    bowlingPerformance = reply.bowlingPerformanceReward;
    victoryBonus = reply.winBonus;
    // The members keep the undoubled amounts, which countUp later takes as its starting points.
    totalRewars = battingPerformance + bowlingPerformance + victoryBonus;
    // Nothing earned, nothing to double: no video is offered for it.
    if (totalRewars == 0) Toggle2XButton(false);
    setText(txtBattingPerformance, std::to_string(battingPerformance));
    setText(txtBowlingPerformwance, std::to_string(bowlingPerformance));
    setText(txtVictoryBonus, std::to_string(victoryBonus));
    setText(txtLoseBattingPerformance, std::to_string(battingPerformance));
    setText(txtLoseBowlingPerformwance, std::to_string(bowlingPerformance));
    setText(txtTotalReward, uiFormat("result_total_reward", totalRewars));
    setText(txtLoseTotalReward, uiFormat("result_total_reward", totalRewars));
}

void UIScreenExhibitionResult::Show2XConfirmationPopup() {
    if (!quitPopUpTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<quitPopUp>(*quitPopUpTemplate);
    popup_ = mq::Ref<Popup>(&popup);
    // The popup keeps the wording of its template when no shipped messages are available.
    if (auto messages = CustomMessageContainer::shipped()) {
        const MessageContainer m = messages->GetMessage(CustomPopupLocations::COINS_2x);
        popup.UpdateText(m.messageTitle, m.messageString, m.btnYesString, m.btnNoString);
    }
    popup.SetResult([this](int answer) {
        // Closed and forgotten before the video is offered, because OnShow2XAds passes popup_ on
        // for the next popup.
        if (popup_) popup_->ClosePopupAbstarct();
        popup_ = {};
        if (answer == 1) OnShow2XAds();
    });
}

void UIScreenExhibitionResult::OnShow2XAds() {
    // The video can outlast this screen, so its completion goes through a checked reference.
    OfferDoublingVideo(requests_, "", noAdPopupTemplate, popup_, [self = mq::Ref<UIScreenExhibitionResult>(this)] {
        if (self) self->CbOnIs2xAdComplete();
    });
}

void UIScreenExhibitionResult::CbOnIs2xAdComplete() {
    // Switched off before the claim goes out, so that another tap cannot start a second video for
    // the same result.
    Toggle2XButton(false);
    Post2XCoins();
    if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
}

void UIScreenExhibitionResult::HandleTrphyAPIForTournament() {
    model::Container* c = requests_.container();
    const model::ExhibitionChallengeData* setup = c ? c->exhibitionData.get() : nullptr;
    if (!c || !setup || setup->_ExhibitionType != ExhibitionType::TOURNAMENT || mIsTrophyCounted) return;
    // COUNT stands for no trophy. It remains when the visited tournament reports none earned, and
    // the method then leaves without counting or posting.
    auto trophy = TournamnetTrophyType::COUNT;
    tournaments::visitCurrent(*c, [&](auto& t) {
        if (t.IsTrophyEarned()) trophy = t.GetTrphoyWonByUser();
    });
    if (trophy == TournamnetTrophyType::COUNT || !c->user) return;
    // Counted once a match, whatever the posts that follow.
    mIsTrophyCounted = true;
    // The user's entries are matched by the text of the enum's name, so renaming an enumerator
    // would detach it from saved entries.
    const std::string type(mq::enumName(c->_CurrTournamentType));
    if (c->user->tournaments)
        for (auto& entry : *c->user->tournaments) {
            // Only entries of this tournament are raised: a gold with goldtrophycount at 2 makes
            // it 3. If none matches, no count changes, but the news mark and the post still
            // follow.
            if (entry.tournamentid.value_or("") != type) continue;
            if (trophy == TournamnetTrophyType::GOLD) ++entry.goldtrophycount;
            if (trophy == TournamnetTrophyType::SILVER) ++entry.silvertrophycount;
            if (trophy == TournamnetTrophyType::BRONZE) ++entry.bronzetrophycount;
        }
    // Slot 0 is used when no tournament data is attached.
    const int slot = c->_TournamentDataContainer_Ref ? c->_TournamentDataContainer_Ref->_Tournament_Save_Index : 0;
    tournaments::setNewsPending(*c, slot, true);
    PostTrophies();
}

void UIScreenExhibitionResult::PostTrophies() {
    // Raised before each attempt, retries included, so that OnApiResponse can recognise the
    // answer. The counting stays outside this method, so a retry does not raise the trophy counts
    // again.
    mIsTrphyPostCall = true;
    // A failed post is retried alone: the result is not sent again.
    requests_.postUserData(
        [this](provider::APIRESPONSE code) { OnApiResponse(code); },
        {Constants::internetConnectionError, [this] { PostTrophies(); }, requests_.goOffline(), requests_.goOffline()});
}

void UIScreenExhibitionResult::Post2XCoins() {
    // The backend pays the doubled coins from its own record of this result.
    const model::PendingResult* kept = controller_ && controller_->exhibitionMatchHandler
                                           ? controller_->exhibitionMatchHandler->KeptResult()
                                           : nullptr;
    // Only the result's id is handed over, not an amount; without a kept result no claim is made.
    if (kept) ClaimDoubledResult(*this, requests_, kept->request.resultId.value_or(""), nullptr);
}

void UIScreenExhibitionResult::sendAnalytics() {
    model::Container* holder = requests_.container();
    const model::ExhibitionChallengeData* setup = holder ? holder->exhibitionData.get() : nullptr;
    // Tournament matches are left out of this event.
    if (setup && setup->_ExhibitionType == ExhibitionType::TOURNAMENT) return;
    const bool bat = Constants::IS_BATTING_AUTOPLAY_USED, bowl = Constants::IS_BOWLING_AUTOPLAY_USED;
    // The case with both flags has to be tested first, or it would be logged as batting alone.
    const char* autoplay = bat && bowl ? "Both" : bat ? "Batting" : bowl ? "Bowling" : "No";
    // An exhibition ends without the game-over event that records a wager's outcome, so that
    // flag may still hold an earlier wager's: the result is this match's own.
    const bool won = result() == Result::WIN;
    // The trailing spaces are part of the parameter names; trimming them would log the values
    // under different names.
    mq::Analytics::logEvent("ExhibitionResult", {{"AutoplayUsed ", autoplay},
                                                 {"MatchResult ", won ? "WIN" : "LOSE"},
                                                 {"MatchOvers ", std::to_string(setup ? setup->totalOvers : 0)},
                                                 {"BattingPerformance ", std::to_string(battingPerformance)},
                                                 {"BowlingPerformance ", std::to_string(bowlingPerformance)},
                                                 {"WasChasing ", Constants::IS_BOWLING_MODE ? "False" : "True"}});
}

// Uncovers the result layout behind the summary without posting again, as the post belongs to
// OpenAbstart.
void UIScreenExhibitionResult::CbOnSummeryContinueClicked() {
    show(exhibitionMatchSummery, false);
    UpdateResultLayouts();
}

void UIScreenExhibitionResult::CbOnContinueClicked() {
    auto* ads = AdvertisingManager::instance();
    // When an advert is due, leaving waits for its callback and ignores the value it reports;
    // otherwise the screen is left at once.
    if (ads && ads->CanShowForcedAd()) {
        mq::Ref<UIScreenExhibitionResult> self(this);
        ads->ShowExhibitionForcedAds(
            [self](int) {
                if (self) self->leave();
            },
            ExhibitionAdLocation::RESULT_SCENE);
        return;
    }
    leave();
}

void UIScreenExhibitionResult::leave() {
    model::Container* holder = requests_.container();
    const bool tournament =
        holder && holder->exhibitionData && holder->exhibitionData->_ExhibitionType == ExhibitionType::TOURNAMENT;
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) {
        // The match is over, so its save is removed before the menu loads and cannot be resumed
        // from there.
        SaveGameSystem::DeleteSaveGame(Constants::EXHIBITION_OFFLINE_FILE);
        ChangeScreenWithLoading(UIScreenState::OFFLINE_MAIN_MENU, SceneName::Menu);
    } else {
        // An online tournament match returns to the tournament's own screen, so that the player
        // can carry on from there; other exhibitions go to the main menu.
        ChangeScreenWithLoading(tournament ? UIScreenState::TOURNAMENT_MAIN : UIScreenState::MAIN_MENU,
                                SceneName::Menu);
    }
}

// The index passed by the button is ignored, and the result alone picks the message. Without game
// data the over figure is 0, and without set-up data the opponent's name is empty.
void UIScreenExhibitionResult::CbOnShareClicked(int) {
    using Where = ShareMessageContainer::ShareLocation;
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    shareWithNotice(ShareMessageContainer::Compose(
        result() == Result::WIN ? Where::EXHIBITION_RESULT_WIN : Where::EXHIBITION_RESULT_LOSE,
        {std::to_string(g ? g->OVER_ID : 0), opponentName()}, Config::SHARE_LINK()));
}
