/*
 * Ends a match against another player's squad: reports it to the backend, then shows the win or
 * lose panel with the rewards and stakes. post begins the chain. A league match first sends its
 * win status, then all modes share postResult and onResult, after which a cup match posts its
 * record and a league match its two boards. kept_ holds the one request of the match and marks its
 * counters as moved, while the container's reply supplies the figures that UpdateValues shows and
 * must be there before doubling is offered. The mode and the outcome are read from Constants
 * throughout, so both have to stay put until the screen is left.
 */
#include "modes/online/screens/wager_result.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/model/league_models.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/model/pending_results.h"
#include "online/model/pending_versus.h"
#include "online/model/result_models.h"
#include "online/provider/user_provider.h"
#include "online/social/games_service_ids.h"
#include "online/social/google_play_games.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/ui/graphic.h"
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

// The pause between showing the loading indicator and the first league post.
constexpr float kLeaguePostSeconds = 0.8f;
// What one match adds to or takes from the week's league points.
constexpr int kLeagueWinPoints = 5, kLeagueLossPoints = -1;
constexpr int kHundredWins = 100;

// Wins less losses, not below 0, as UpdateAchievements keeps them on the device.
constexpr const char* kNetWins = "WINCHALLENGEACHIEVEMENTCOUNT";
constexpr const char* kHundredWinCount = "WIN100CHALLENGESCOUNT";

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}

/// A sprite authored by name.
void spriteField(mq::Fields& f, const char* name, std::shared_ptr<mq::Sprite>& out) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    if (asset) out = asset->sprite;
}

// Read anew at each call and not stored, so it follows a change of mode.
GameMode mode() { return Constants::CURR_GAME_MODE; }

} // namespace

void UIScreenWagerResult::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, winPanel, losePanel, loadingIndicator, txtWinMessage, txtLoseMessage, txtBattingPerformance,
              txtVictoryBonus, txtLoseBattingPerformance, txtBet, txtBetWin, txtLoseBet, betImage, betWinImage,
              loseBetImage, btn2x, noAdPopup, leagueHidden);
    spriteField(f, "coinSprite", coinSprite);
    spriteField(f, "cashSprite", cashSprite);
    spriteField(f, "adSprite", adSprite);
    f.operation("CbOn2XCoins", [this] { CbOn2XCoins(); });
    f.operation("CbOnShareClicked", [this](int i) { CbOnShareClicked(i); });
    f.operation("CbOnContinueClicked", [this] { CbOnContinueClicked(); });
}

void UIScreenWagerResult::InitScreen() {
    controller_ = mq::Ref<StateController>(world().findComponent<StateController>(true));
}

void UIScreenWagerResult::OpenAbstart() {
    Open();
    mq::Analytics::logEvent("WagerAndLeagueMatchCompleted");
    if (auto* audio = AudioHandler::SharedInstance()) {
        audio->StopAllAudio();
        audio->PlayMainMenuSound();
    }
    // A second try, for when the controller was not found at InitScreen.
    if (!controller_) controller_ = mq::Ref<StateController>(world().findComponent<StateController>(true));
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    // No runs means no batting reward to double. Nothing in this screen switches the buttons on
    // again, so this holds to the end.
    if (g && g->TeamRuns == 0) toggle2x(false);
    show(winPanel, false);
    show(losePanel, false);
    post();
    if (mode() == GameMode::LEAGUE || mode() == GameMode::ASIA_CUP_2018)
        for (auto& o : leagueHidden) show(o, false);
}

// Works on the components below each button and leaves the objects' active state alone.
void UIScreenWagerResult::toggle2x(bool on) {
    for (auto& button : btn2x)
        if (button)
            for (auto* c : button->getComponentsInChildren<mq::Component>(true)) c->setEnabled(on);
}

// Pairs the connection message with the post to repeat. The same goOffline action fills both
// remaining places.
ConnectionRetry UIScreenWagerResult::retry(std::function<void()> again) {
    return {Constants::internetConnectionError, std::move(again), requests_.goOffline(), requests_.goOffline()};
}

void UIScreenWagerResult::post() {
    show(loadingIndicator, true);
    // The coroutine takes the screen as a parameter, which is copied into its frame. A captured
    // this would live in the temporary lambda, which is gone by the time the wait ends.
    if (mode() == GameMode::LEAGUE)
        run([](UIScreenWagerResult* self) -> mq::Task {
            co_await mq::seconds(kLeaguePostSeconds);
            self->postLeague();
        }(this));
    else
        postResult();
}

// The match result follows only on SUCCESS. A retry repeats this post alone, as nothing has been
// counted or built yet.
void UIScreenWagerResult::postLeague() {
    model::Container* c = requests_.container();
    model::LeagueResult league;
    if (c && c->user) league.userid = c->user->id;
    league.winstatus = Constants::WAGER_MATCH_WON;
    requests_.send([league](provider::UserProvider& p) { p.postLeagueData(league); },
                   [this](provider::APIRESPONSE code) {
                       if (code == provider::APIRESPONSE::SUCCESS) postResult();
                   },
                   retry([this] { postLeague(); }));
}

// Moves the user's wins or losses and the device's counters, so it has to run once a match.
// postResult sees to that by calling it only while kept_ is empty. With bowling set, the counters
// still move but no achievement is shown.
void UIScreenWagerResult::UpdateAchievements(model::User& user, bool won, bool bowling) {
    int counter = PlayerPrefsPlus::GetInt(kNetWins, 0);
    GoogleAchievements* achievements = GoogleAchievements::Instance();
    auto unlock = [&](const char* id) {
        // The bowling test sits here so that the callers below need not repeat it.
        if (achievements && !bowling) achievements->showAchievement(id);
    };
    if (won) {
        ++user.wins;
        const int hundred = PlayerPrefsPlus::GetInt(kHundredWinCount, 0);
        // Progress is reported one step at a time while the stored count is below 100. The win
        // that finds 99 stored is the last to be reported.
        if (hundred < kHundredWins && !bowling && achievements)
            achievements->incrementAchievement(GPGSIds::achievement_100_matches_won, 1);
        PlayerPrefsPlus::StoreData(kHundredWinCount, hundred + 1);
        // counter still holds the value from before this win, so 24 stands for the 25th. As a loss
        // lowers it, the same mark can be reached again: 5, a loss to 4, then a win unlocks the 5
        // mark a second time.
        if (counter == 24) unlock(GPGSIds::achievement_25_wins_in_a_row);
        if (counter == 9) unlock(GPGSIds::achievement_10_wins_in_a_row);
        if (counter == 4) unlock(GPGSIds::achievement_5_wins_in_a_row);
        ++counter;
    } else {
        ++user.loses;
        // A loss takes one off and does not start the count again, and 0 stays 0. The mark below
        // is met on the way down from 11 to 10.
        counter = std::max(counter - 1, 0);
        if (counter == 10) unlock(GPGSIds::achievement_loss_after_a_run_of_wins);
    }
    PlayerPrefsPlus::StoreData(kNetWins, counter);
    if (GoogleLeaderboard* boards = GoogleLeaderboard::Instance()) {
        // Sent after the wins or losses have moved, so the figures include this match.
        boards->OnChallengesWon(user.wins);
        boards->On_4_Hit(user.fours);
        boards->On_6_Hit(user.sixes);
        boards->OnChallengesPlayed(user.wins + user.loses);
        boards->Total_Team_Rating(user.experience);
    }
    struct Milestone {
        int points;
        const char* key;
        const char* id;
    };
    // The list must stay in rising order, because the loop stops at the first mark not reached. A
    // rating of 300 passes 100 and 250 and ends at 500.
    for (const Milestone& m : {Milestone{100, "TEAM_RATING_100", GPGSIds::achievement_team_rating_100},
                               Milestone{250, "TEAM_RATING_250", GPGSIds::achievement_team_rating_250},
                               Milestone{500, "TEAM_RATING_500", GPGSIds::achievement_team_rating_500},
                               Milestone{1000, "TEAM_RATING_1000", GPGSIds::achievement_team_rating_1000}}) {
        if (user.experience < m.points) break;
        // The stored key keeps a mark from being unlocked at every later match. While bowling,
        // neither step is taken, so the mark stays open for another match.
        if (PlayerPrefsPlus::GetInt(m.key, 0) == 0 && !bowling) {
            unlock(m.id);
            PlayerPrefsPlus::StoreData(m.key, 1);
        }
    }
}

// Each call draws a new result id, so calling it twice for one match would give two results. The
// caller keeps the first and reuses it.
model::ChallengeModeResultRequest UIScreenWagerResult::ChaseResult(model::User& user, const Gamedata& g, bool won) {
    model::ChallengeModeResultRequest r;
    model::fillInningsTally(r, user, g.numOfFours, g.numOfSixes, g.TeamRuns);
    r.wicketsLeft = static_cast<int>(g.RemainingWickets);
    r.runRate = g.GetCurrentRunRate(true);
    r.isWin = won;
    r.resultId = model::pending_results::newResultId();
    return r;
}

void UIScreenWagerResult::postResult() {
    model::Container* c = requests_.container();
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    // Without a user or the match data nothing is counted or sent, and the loading indicator stays
    // on.
    if (!c || !c->user || !g) return;
    if (!kept_) {
        // Built once a match: the counters move once, and a retry sends this very request.
        model::User& user = *c->user;
        const bool won = Constants::WAGER_MATCH_WON;
        // Comes before ChaseResult, which fills the request from the same user record.
        UpdateAchievements(user, won, Constants::IS_BOWLING_MODE);
        model::ChallengeModeResultRequest r = ChaseResult(user, *g, won);
        const auto* reply = c->opponentResponse.get();
        // With no opponent reply, or one without a challenge, the difficulty is sent as 0.
        r.difficulty = reply && reply->challenge ? reply->challenge->difficulty : 0;
        // A cup match is flagged like a wager here. Its prize is still 0, because the next value
        // asks for a won WAGER_MATCH.
        r.isWager = mode() != GameMode::LEAGUE;
        r.betWinAmount = won && mode() == GameMode::WAGER_MATCH ? Constants::CURR_INGAME_BET_WIN_AMOUNT : 0;
        // A cup match names no defender. It carries the played challenge instead, provided a
        // handler is found in the world.
        if (mode() != GameMode::ASIA_CUP_2018 && reply && reply->opponent) r.defenderId = reply->opponent->_id;
        if (mode() == GameMode::ASIA_CUP_2018)
            if (const auto* cup = world().findComponent<model::VAZMatchHandler>(true)) r.cup = cup->PlayedChallenge();
        if (mode() == GameMode::LEAGUE) {
            mq::Analytics::logEvent("LeagueResult");
            // The two counts hold the current run of equal results. After two losses a win finds 2
            // in the other count, drops the stored league difficulty count, sets the losses to 0
            // and makes the wins 1.
            const char* mine = won ? "LEAGUERESULTWINCOUNT" : "LEAGUERESULTLOSECOUNT";
            const char* other = won ? "LEAGUERESULTLOSECOUNT" : "LEAGUERESULTWINCOUNT";
            if (PlayerPrefsPlus::GetInt(other, 0) > 0) PlayerPrefs::deleteKey("LEAGUEDIFFICULTYCOUNT");
            PlayerPrefsPlus::StoreData(other, 0);
            PlayerPrefsPlus::StoreData(mine, PlayerPrefsPlus::GetInt(mine, 0) + 1);
        }
        // r is emptied by the move, so the request is read back through kept_ from here on.
        kept_ = std::move(r);
        // Kept until the backend credits it: a stop before then loses no prize.
        model::pending_versus::keep(*kept_);
    }
    // The callback owns this copy and does not depend on kept_ while the post is under way.
    const model::ChallengeModeResultRequest request = *kept_;
    requests_.send([request](provider::UserProvider& p) { p.postChallengeModeResult(request); },
                   [this](provider::APIRESPONSE code) { onResult(code); }, retry([this] { postResult(); }));
}

// The indicator goes away whatever the code, but the panels, the rewards and the later posts need
// the success code.
void UIScreenWagerResult::onResult(provider::APIRESPONSE code) {
    show(loadingIndicator, false);
    if (code != provider::APIRESPONSE::CHALLENGEMODERESULTSUCCESS) return;
    if (kept_) model::pending_versus::settleChase(kept_->resultId.value_or(""));
    const bool won = Constants::WAGER_MATCH_WON;
    show(won ? winPanel : losePanel, true);
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    const model::Container* c = requests_.container();
    const auto* reply = c ? c->opponentResponse.get() : nullptr;
    // The line about the target falls back to 0 for whatever the match data or the reply does not
    // supply.
    const int wickets = reply && reply->challenge ? reply->challenge->wickets : 0;
    const std::string message =
        uiFormat("wager_chase_line", g ? g->TotalChallengeRuns : 0, g ? g->TotalChallengeBalls : 0, wickets);
    setText(txtWinMessage, message);
    setText(txtLoseMessage, message);
    // Has to come before the events at the end of this method, which report the battingPerformance
    // it sets.
    UpdateValues();
    // The backend paid a won challenge's reward with the result; the record posted after it holds it.
    if (mode() == GameMode::ASIA_CUP_2018) postCupReward();
    if (mode() == GameMode::LEAGUE) {
        // Owed until the week's board has it: a stop on the way sends them at the next start.
        model::pending_boards::oweLeague(won);
        postLeagueBoards();
    }
    const std::string result = won ? "WIN" : "LOSE";
    const std::string difficulty = std::to_string(Constants::CURR_BET_CHALLENGE_DIFFICULTY);
    if (mode() == GameMode::LEAGUE)
        mq::Analytics::logEvent("LeagueResult", {{"Result ", result},
                                                 {"ChallengeDifficulty ", difficulty},
                                                 {"BattingPerformance ", std::to_string(battingPerformance)}});
    else if (mode() == GameMode::WAGER_MATCH)
        mq::Analytics::logEvent("WagerResult", {{"Result ", result},
                                                {"ChallengeDifficulty ", difficulty},
                                                {"BattingPerformance ", std::to_string(battingPerformance)},
                                                {"BetType ", std::string(mq::enumName(Constants::CURR_BetType))}});
}

void UIScreenWagerResult::postLeagueBoards() {
    model::Container* c = requests_.container();
    const Gamedata* g = controller_ ? controller_->_GameData.get() : nullptr;
    // Only the user is required. Without match data the runs are sent as 0.
    if (!c || !c->user) return;
    const model::User& user = *c->user;
    model::LeagueLeaderboardRequest board;
    board.userid = user.id;
    board.username = user.username;
    board.teamrating = user.experience;
    board.squadpoints = user.squadpoints;
    board.totalleaguematchplayed = user.leaguematchplayed;
    board.totalleaguematchwon = user.leaguematchwon;
    board.totalleagueruns = g ? g->TeamRuns : 0;
    requests_.send([board](provider::UserProvider& p) { p.postLeagueLeaderboardData(board); },
                   [this](provider::APIRESPONSE code) {
                       // The week's points follow only when this board has accepted the match. Any
                       // other code ends the chain and the debt noted in onResult stands.
                       if (code == provider::APIRESPONSE::LEAGUELEADERBOARDSUCCESS) postLeagueWeekly();
                   },
                   retry([this] { postLeagueBoards(); }));
}

void UIScreenWagerResult::postLeagueWeekly() {
    model::Container* c = requests_.container();
    if (!c || !c->user) return;
    model::LeagueWeeklyLeaderboardRequest weekly;
    weekly.userid = c->user->id;
    // A win sends 5 and a loss sends -1.
    weekly.leaguepoints = Constants::WAGER_MATCH_WON ? kLeagueWinPoints : kLeagueLossPoints;
    requests_.send([weekly](provider::UserProvider& p) { p.postLeagueWeeklyLeaderboard(weekly); },
                   [](provider::APIRESPONSE code) {
                       // Without the success code the match stays owed, and the win animation is
                       // not marked either.
                       if (code != provider::APIRESPONSE::LEAGUEWEEKLYLEADERBOARDSUCCESS) return;
                       model::pending_boards::settleLeague();
                       if (Constants::WAGER_MATCH_WON) PlayerPrefsPlus::StoreData("LEAGUE_WON_ANIMATION_PREF_KEY", 1);
                   },
                   retry([this] { postLeagueWeekly(); }));
}

// The cup event.

void UIScreenWagerResult::postCupReward() {
    // Its own handler: the doubling's post answers SUCCESS as well.
    requests_.postUserData(
        [this](provider::APIRESPONSE code) {
            // The cup moves on only after the record has been accepted, so a failed post leaves
            // its progress where it was.
            if (code != provider::APIRESPONSE::SUCCESS) return;
            if (auto* cup = world().findComponent<model::VAZMatchHandler>(true))
                cup->AdvanceProgress(Constants::WAGER_MATCH_WON);
        },
        retry([this] { postCupReward(); }));
}

// Carries the backend's reply over to the texts. Without a reply they are left as they are and not
// set to 0.
void UIScreenWagerResult::UpdateValues() {
    const model::Container* c = requests_.container();
    if (!c || !c->challengeModeResultResponse) return;
    const auto& r = *c->challengeModeResultResponse;
    battingPerformance = r.battingPerformanceReward;
    victoryBonus = r.winBonus;
    // A batting reward of 40, a bonus of 100 and a prize of 500 make 640. The sum decides whether
    // doubling stays on offer, so a bonus alone is enough for this check.
    totalReward = r.winBonus + r.battingPerformanceReward + r.betWinAmount;
    // Nothing earned, nothing to double: no video is offered for it.
    if (totalReward == 0) toggle2x(false);
    setText(txtBattingPerformance, std::to_string(battingPerformance));
    setText(txtVictoryBonus, std::to_string(victoryBonus));
    setText(txtLoseBattingPerformance, std::to_string(battingPerformance));
    auto icon = [](const mq::Ref<mq::Image>& image, const std::shared_ptr<mq::Sprite>& sprite) {
        if (image) image->setSprite(sprite);
    };
    // The recorded kind of bet picks which pair of amounts is shown. The amounts come from
    // Constants as written when the bet was taken, not from the reply.
    switch (Constants::CURR_BetType) {
    case BetType::PREMIUM_CURRENCY:
        setText(txtBet, std::to_string(Constants::CURR_PREMIUM_BET_AMOUNT));
        setText(txtLoseBet, std::to_string(Constants::CURR_PREMIUM_BET_AMOUNT));
        setText(txtBetWin, std::to_string(Constants::CURR_PREMIUM_BET_WIN_AMOUNT));
        icon(betImage, cashSprite);
        icon(betWinImage, cashSprite);
        icon(loseBetImage, cashSprite);
        break;
    case BetType::FREE_AD:
    case BetType::INGAME_CURRENCY: {
        // A free bet shows the advert picture for the stake, but its prize is in coins and keeps
        // the coin picture.
        const bool free = Constants::CURR_BetType == BetType::FREE_AD;
        setText(txtBet, std::to_string(Constants::CURR_INGAME_BET_AMOUNT));
        setText(txtLoseBet, std::to_string(Constants::CURR_INGAME_BET_AMOUNT));
        setText(txtBetWin, std::to_string(Constants::CURR_INGAME_BET_WIN_AMOUNT));
        icon(betImage, free ? adSprite : coinSprite);
        icon(betWinImage, coinSprite);
        icon(loseBetImage, free ? adSprite : coinSprite);
        break;
    }
    }
}

// Doubling.

void UIScreenWagerResult::CbOn2XCoins() {
    // The doubling waits for the reward it doubles.
    const model::Container* c = requests_.container();
    // kept_ is needed too, because its result id tells the backend which match to double.
    if (doubled_ || !c || !c->challengeModeResultResponse || !kept_) return;
    OfferDoublingVideo(requests_, Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, noAdPopup, popup_,
                       [self = mq::Ref<UIScreenWagerResult>(this)] {
                           if (self) self->onDoubled();
                       });
}

void UIScreenWagerResult::onDoubled() {
    // Two offers could both report back. The flag is set before the post, so the second one stops
    // here and only one claim is sent.
    if (doubled_) return;
    doubled_ = true;
    toggle2x(false);
    postDoubled();
    if (auto* audio = AudioHandler::SharedInstance()) audio->PlaySFxSound(SFXSoundNames::CHARMING_SFX);
}

void UIScreenWagerResult::postDoubled() {
    // The backend pays the doubled coins from its own record of the result; only its reply
    // counts the doubling up.
    if (!kept_) return;
    ClaimDoubledResult(*this, requests_, kept_->resultId.value_or(""), [this](int) {
        // A batting reward of 40 counts up to 80. Both panels' texts are run, so it does not
        // matter which panel is showing.
        countUp(txtBattingPerformance, battingPerformance, battingPerformance * 2);
        countUp(txtLoseBattingPerformance, battingPerformance, battingPerformance * 2);
    });
}

// Runs a text from one number to another over time2x, rounding each step to a whole number. The
// text is held by its own reference and tested at each step, since it may go before the count
// ends.
void UIScreenWagerResult::countUp(const mq::Ref<mq::Text>& text, int from, int to) {
    if (!text) return;
    mq::Ref<mq::Text> target = text;
    mq::tween::value(object(), static_cast<float>(from), static_cast<float>(to), time2x, [target](float v) {
        if (target) target->setText(std::to_string(static_cast<int>(std::lround(v))));
    });
}

// Sharing and the way back.

void UIScreenWagerResult::CbOnShareClicked(int) {
    using Where = ShareMessageContainer::ShareLocation;
    const model::Container* c = requests_.container();
    const auto* reply = c ? c->opponentResponse.get() : nullptr;
    // A reply, an opponent or a name that is absent leaves the name empty in the message.
    const std::string opponent =
        reply && reply->opponent && reply->opponent->username ? *reply->opponent->username : "";
    const bool won = Constants::WAGER_MATCH_WON;
    // There is wording for wager and league matches. In another mode, such as the cup, a tap
    // shares nothing.
    if (mode() == GameMode::WAGER_MATCH)
        shareWithNotice(ShareMessageContainer::Compose(
            won ? Where::WAGER_RESULT_WIN : Where::WAGER_RESULT_LOSE,
            {std::to_string(Constants::CURR_INGAME_BET_WIN_AMOUNT), opponent}, Config::SHARE_LINK()));
    else if (mode() == GameMode::LEAGUE)
        shareWithNotice(ShareMessageContainer::Compose(won ? Where::LEAGUE_RESULT_WIN : Where::LEAGUE_RESULT_LOSE,
                                                       {opponent}, Config::SHARE_LINK()));
}

void UIScreenWagerResult::CbOnContinueClicked() {
    auto* ads = AdvertisingManager::instance();
    if (ads && ads->CanShowForcedAd()) {
        mq::Ref<UIScreenWagerResult> self(this);
        ads->ShowWagerForcedAds(
            [self](int) {
                if (self) self->leave();
            },
            WagerAdLocation::RESULT_SCENE);
        return;
    }
    leave();
}

// Cup matches go back to the cup screen. A league match opens the week's board while its window is
// live by the server's clock. Everything else, including a league match outside the window or
// without a container, goes to the main menu.
void UIScreenWagerResult::leave() {
    const model::Container* c = requests_.container();
    if (mode() == GameMode::ASIA_CUP_2018) {
        ChangeScreenWithLoading(UIScreenState::VAZ_MODE, SceneName::Menu);
    } else if (mode() == GameMode::LEAGUE && c && competition::leagueWindow(*c).live(competition::serverNow())) {
        Constants::CURR_GAME_MODE = GameMode::LEAGUE;
        ChangeScreenWithLoading(UIScreenState::LEADERBOARD_LEAGUE_WEEKLY, SceneName::Menu);
    } else {
        ChangeScreenWithLoading(UIScreenState::MAIN_MENU, SceneName::Menu);
    }
}
