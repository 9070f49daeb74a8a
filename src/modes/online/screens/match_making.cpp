/*
 * Fills the face-off from the shared container's user and opponent reply, then carries the start
 * through a chain of callbacks and tasks: a forced advert when one can be shown, a pause, the
 * price confirmation, the deduction and the game scene. The order lives in those callbacks, not in
 * a state variable; leagueFeePaid_ is the exception, letting a league retry pass over the charge.
 * Opening the screen resets that flag and refreshes the texts and the recent strip. The branches
 * read the global Constants for mode, exhibition kind, stake and stadium cost when each step runs,
 * so a value changed between steps takes effect at the next one.
 */
#include "modes/online/screens/match_making.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/required_xp.h"
#include "economy/model/store_prices.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "foundation/save_game_system.h"
#include "foundation/time_synchronizer.h"
#include "modes/online/model/matchmaking_reply.h"
#include "online/model/account_models.h"
#include "online/model/matchmaking_models.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "teams/model/customisation.h"
#include "teams/model/squad_points_logic.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/card_container.h"
#include "ui/framework/remote_picture.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/popup_change_line_up.h"
#include "ui/menus/confirm_bet_popup.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kStartPauseSeconds = 1;
constexpr float kLeaguePauseSeconds = 0.1f;
// The advert is offered below this count: a user with 3 superbats sees the button, one with 4 does
// not.
constexpr int kSuperbatsForAdvert = 4;

/// At least two digits: "07".
std::string twoDigits(long value) {
    // A 64-bit long takes at most 20 characters with its sign, so 24 hold it and the terminator.
    // Longer numbers keep all their digits: 123 gives "123".
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// The pointer is borrowed from the container, so callers take it afresh in each method and do not
// keep it across a pause or a request.
const model::MatchMakingOpponentResponse* reply(const model::Container* c) {
    return c && c->opponentResponse ? c->opponentResponse.get() : nullptr;
}

// The table is built on the first call and kept. If the rule fails to load, the empty table is
// kept as well and levelFill answers 0 from then on.
const std::vector<int>& requiredExperience() {
    static const std::vector<int> table = [] {
        auto rule = model::RequiredXpRule::load(mq::Assets::shared().root());
        return rule ? rule->expand() : std::vector<int>{};
    }();
    return table;
}

// Loaded once like the experience table; a failed load stays null, which getLogo turns into an
// empty name.
const model::CustomisationCatalogue* logos() {
    static const std::shared_ptr<model::CustomisationCatalogue> catalogue =
        model::CustomisationCatalogue::load(mq::Assets::shared().root());
    return catalogue.get();
}

/// A sprite authored by name.
void spriteField(mq::Fields& f, const char* name, std::shared_ptr<mq::Sprite>& out) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    // The sprite is replaced only when an asset was found, so a missing entry leaves the earlier
    // value in place.
    if (asset) out = asset->sprite;
}

bool isLeague() { return Constants::CURR_GAME_MODE == GameMode::LEAGUE; }
bool isScore() { return Constants::CURR_GAME_MODE == GameMode::Score; }
// An exhibition that is neither against the computer nor a random opponent counts as one with a
// friend. startAfterPause sends it to choose a stadium where the other kinds get the price
// confirmation.
bool friendExhibition() {
    return Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && !Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER &&
           !Constants::IS_EXHIBITION_RANDOM_OPPONENT;
}

} // namespace

void UIScreenMatchMaking::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, txtPlayerName, txtPlayerLevel, txtPlayerTR, txtOppName, txtOppLevel, txtOppTR, txtOppSquadPoints,
              txtOppWins, txtOppLoses, txtOppCreatedAt, txtTargetRuns, txtTargetBalls, txtTargetWickets, playerProgress,
              opponentProgress, opponentImage, opponentLogo, recentParent, wonMarker, lostMarker, popupConfirmBet,
              popupChangeLineUp, popupNoAds, popupReward, superBatAdButton);
    spriteField(f, "defaultImage", defaultImage);
    f.operation("CbStartMatchClicked", [this] { CbStartMatchClicked(); });
    f.operation("CbOnChangeLineupCLicked", [this] { CbOnChangeLineupCLicked(); });
    f.operation("CbOpponentteamClicked", [this] { CbOpponentteamClicked(); });
    f.operation("onViewDeckClicked", [this] { onViewDeckClicked(); });
    f.operation("CbShowSuperBatRewardAd", [this] { CbShowSuperBatRewardAd(); });
}

std::string UIScreenMatchMaking::getLogo(int logo, int logoType) {
    const auto* catalogue = logos();
    if (!catalogue) return "";
    // A type other than 0 or 1 skips the lookup and leaves the name empty, so type 7 ends at
    // logoOf(0, 0) just as an unknown index does.
    std::string name = logoType == 0 || logoType == 1 ? catalogue->logoOf(logo, logoType) : "";
    return name.empty() ? catalogue->logoOf(0, 0) : name;
}

std::string UIScreenMatchMaking::sinceText(const std::string& createdAt) {
    int year = 0, month = 0, day = 0;
    // The widths stop each number, and whatever follows the day is ignored: "2025-03-12T08:30:00Z"
    // reads as 2025, 3 and 12. The month is checked because it builds a text key, here "month_3"
    // with no leading zero.
    if (std::sscanf(createdAt.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || month < 1 || month > 12 || day < 1 ||
        day > 31)
        return "";
    return uiFormat("member_since_date", day, uiText("month_" + std::to_string(month)), year);
}

float UIScreenMatchMaking::levelFill(int experience, int level) {
    const auto& table = requiredExperience();
    if (table.empty()) return 0;
    // The clamp needs at least one row, which the return above ensures. With 50 rows, level 60
    // reads row 49 and a negative level reads row 0.
    const int at = std::clamp(level, 0, static_cast<int>(table.size()) - 1);
    const int need = table[static_cast<std::size_t>(at)];
    // A requirement of 0 would divide by zero, so it gives an empty bar. Otherwise 150 of 600
    // fills 0.25, and 700 of 600 stops at 1.
    return need > 0 ? std::clamp(static_cast<float>(experience) / static_cast<float>(need), 0.0f, 1.0f) : 0;
}

void UIScreenMatchMaking::OpenAbstart() {
    Open();
    if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(true);
    mq::Analytics::logEvent("Quick Match");
    // Each visit owes a new league fee. The flag holds within one visit, so it must be cleared
    // here and not in the steps of the start.
    leagueFeePaid_ = false;
    setUIText();
    // Each opponent has his own strip: it is emptied and fetched again on every visit.
    fetchRecent();
    model::Container* c = requests_.container();
    auto* ads = AdvertisingManager::instance();
    // The offer is decided once per visit. An advert that becomes ready later does not bring the
    // button up until the screen is opened again.
    const bool offer =
        c && c->user && c->user->superbat < kSuperbatsForAdvert && ads && ads->IsRewardedVideoAdAvailable();
    if (superBatAdButton) superBatAdButton->setActive(offer);
}

void UIScreenMatchMaking::CloseAbstart() {
    // Pairs with ShowBannerAd in OpenAbstart, so the banner does not outlast the screen.
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    Close();
}

void UIScreenMatchMaking::setUIText() {
    model::Container* c = requests_.container();
    const auto* r = reply(c);
    if (c && c->user) {
        const model::User& user = *c->user;
        setText(txtPlayerName, user.username && !user.username->empty() ? *user.username : "GUEST");
        setText(txtPlayerTR, twoDigits(user.experience));
        setText(txtPlayerLevel, twoDigits(user.level));
        if (playerProgress) playerProgress->fillAmount = levelFill(user.experience, user.level);
    }
    // The two halves are filled independently. Without an opponent the player's side is still
    // refreshed, and the opponent's texts keep what they showed before.
    if (!r || !r->opponent) return;
    const auto& o = *r->opponent;
    setText(txtOppName, o.username && !o.username->empty() ? *o.username : "Opponent");
    setText(txtOppLevel, twoDigits(o.level));
    setText(txtOppTR, o.experience < 0 ? "00" : twoDigits(o.experience));
    if (o.squadpoints < 0) {
        setText(txtOppSquadPoints, "00");
    } else {
        // "%g" drops trailing zeros, so 85.0 is shown as "85" and 85.5 as "85.5".
        char points[32];
        std::snprintf(points, sizeof points, "%g", static_cast<double>(o.squadpoints));
        setText(txtOppSquadPoints, points);
    }
    setText(txtOppWins, twoDigits(o.wins));
    setText(txtOppLoses, twoDigits(o.loses));
    setText(txtOppCreatedAt, sinceText(o.createdAt.value_or("")));
    if (opponentProgress) opponentProgress->fillAmount = levelFill(o.experience, o.level);
    // Each opponent shows his own picture, or the authored one when he has none.
    if (opponentImage) {
        // Clearing the override comes before the fetch; otherwise the previous opponent's picture
        // would remain while the new one loads, or for good when there is no address to load.
        opponentImage->setOverrideSprite(nullptr);
        if (o.gravatarURL && !o.gravatarURL->empty())
            showRemotePicture(opponentImage, *o.gravatarURL, defaultImage, *this);
    }
    // The rating comes from a hook that may be unset, in which case TeamRating keeps its former
    // value. An opponent without a deck is rated as an empty one.
    if (const auto& rate = SquadRatings::OnCalculateOpponentSquadRating())
        TeamRating = rate(o.deck.value_or(std::vector<model::Deck>{}));
    if (opponentLogo) {
        opponentLogo->setSprite(CardContainer::spriteNamed(getLogo(o.logo, o.logo_type)));
        opponentLogo->preserveAspect = true;
    }
    if (r->challenge) {
        setText(txtTargetWickets, std::to_string(r->challenge->wickets));
        setText(txtTargetRuns, std::to_string(r->challenge->runs));
        setText(txtTargetBalls, std::to_string(r->challenge->balls));
    }
}

void UIScreenMatchMaking::fetchRecent() {
    // The markers are instantiated under recentParent and the list merely refers to them, so they
    // are destroyed before it is cleared. This happens ahead of the checks below, which leaves an
    // opponent without an id with an empty strip.
    for (auto& marker : tempOpponentRecentList)
        if (marker) marker->destroy();
    tempOpponentRecentList.clear();
    const auto* r = reply(requests_.container());
    if (!r || !r->opponent || !r->opponent->_id) return;
    // The id is copied because the request may run after this method has returned, when the
    // borrowed reply can no longer be relied on.
    const std::string id = *r->opponent->_id;
    requests_.send([id](provider::UserProvider& p) { p.fetchOpponentRecentStatus(id); },
                   [this](provider::APIRESPONSE code) { onRecent(code); });
}

// The callback brings just a code; the rows are read from the container, and one marker is added
// per row in list order. On a failure the strip stays empty, as fetchRecent left it.
void UIScreenMatchMaking::onRecent(provider::APIRESPONSE code) {
    model::Container* c = requests_.container();
    if (code != provider::APIRESPONSE::FETCHOPPONENTRECENTSUCCESS || !c || !recentParent) return;
    for (const auto& row : c->recentOpponentStatusList) {
        const mq::Template* marker = row && row->winstatus ? wonMarker : lostMarker;
        if (marker) tempOpponentRecentList.emplace_back(&marker->instantiate(recentParent.get()));
    }
}

// The start.

void UIScreenMatchMaking::CbStartMatchClicked() {
    // The advert can end after the screen has gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    mq::Ref<UIScreenMatchMaking> self(this);
    auto next = [self](int) {
        if (self) self->run(self->startAfterPause());
    };
    auto* ads = AdvertisingManager::instance();
    // Both ways meet in next, whose argument is ignored: the start goes on whatever number the
    // advert hands over, and at once when no advert can be shown.
    if (ads && ads->CanShowForcedAd())
        ads->ShowWagerForcedAds(next, WagerAdLocation::RANDOM_OPPONENT);
    else
        next(0);
}

mq::Task UIScreenMatchMaking::startAfterPause() {
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kStartPauseSeconds);
    // The holder is tested again, since the wait gave other code time to run.
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    switch (Constants::CURR_GAME_MODE) {
    case GameMode::EXHIBITION_MATCH:
        if (friendExhibition())
            ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
        else
            openConfirmation();
        break;
    case GameMode::Score:
    case GameMode::WAGER_MATCH:
    case GameMode::LEAGUE:
        openConfirmation();
        break;
    // In any other mode the spinner goes away and the face-off stays as it is.
    default:
        break;
    }
}

void UIScreenMatchMaking::openConfirmation() {
    if (!popupConfirmBet || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupConfirmBet>(*popupConfirmBet);
    // The reference is kept because the popup is closed from several later steps: a refusal, a
    // missing server clock or the deduction's reply.
    confirm_ = mq::Ref<PopupConfirmBet>(&popup);
    // A wager match and an exhibition against the computer get neither update and keep the popup
    // as it was opened.
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && !Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER)
        popup.UpdateOnExhibitionMatch();
    else if (isLeague() || isScore())
        popup.UpdateOnScoreMatch();
    popup.SetResult([this](int answer) { CbConfirmBetResultDelegate(answer); });
}

void UIScreenMatchMaking::closeConfirmation() {
    if (confirm_) confirm_->ClosePopupAbstarct();
    // Emptying the reference makes a second call harmless.
    confirm_ = {};
}

// Answer 1 accepts and leaves the popup open while the deduction is under way; onDeduction closes
// it. Answer 0 refuses and goes back to a screen chosen by mode. Other answers are ignored.
void UIScreenMatchMaking::CbConfirmBetResultDelegate(int answer) {
    if (answer == 1) {
        run(deductAfterPause());
        return;
    }
    if (answer != 0) return;
    closeConfirmation();
    // This test must precede the next one, which accepts any exhibition and would send a match
    // against the computer to the squad instead of its own screen.
    if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH && Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER)
        ChangeScreenWitoutLoading(UIScreenState::EXHIBITION_MATCH);
    else if (Constants::CURR_GAME_MODE == GameMode::EXHIBITION_MATCH || isScore() ||
             Constants::CURR_GAME_MODE == GameMode::WAGER_MATCH || isLeague())
        ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
    else
        ChangeScreenWitoutLoading(UIScreen::previousScreen);
}

mq::Task UIScreenMatchMaking::deductAfterPause() {
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    co_await mq::seconds(kStartPauseSeconds);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    // The fee was taken earlier in this visit but the next-match call did not lead into the match.
    // Going through deduct again would charge twice for one match.
    if (leagueFeePaid_) {
        nextLeagueMatch();
        co_return;
    }
    // The league's match is begun on the server clock: without it nothing is charged.
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    // The clock matters to the league alone; other modes reach deduct without it. The confirmation
    // is closed first so that the connection popup does not open on top of it.
    if (isLeague() && (!clock || !clock->TimeStampReceivedFlag())) {
        closeConfirmation();
        requests_.showConnectionPopup(ConnectionRetry::dismissable(Constants::serverConnectionError));
        co_return;
    }
    deduct();
}

void UIScreenMatchMaking::deduct() {
    model::DeductCurrencyRequest request;
    if (model::Container* c = requests_.container(); c && c->user) request.userid = c->user->id;
    // The score mode and the league take only the stadium's entry: a stake left from an
    // earlier wager or exhibition would be charged unseen.
    const bool stake = !isScore() && !isLeague();
    // With 500 staked in an earlier wager and a stadium cost of 100, a league start sends 0 and
    // 100, while an exhibition or a wager sends 500 and 100.
    request.ingameBetAmount = stake ? Constants::CURR_INGAME_BET_AMOUNT : 0;
    request.premiumBetAmount = stake ? Constants::CURR_PREMIUM_BET_AMOUNT : 0;
    request.stadiumNormalCost = Constants::SELECTED_STADIUM_NORMAL_COST;
    request.stadiumPremiumCost = Constants::SELECTED_STADIUM_PREMIUM_COST;
    // The request is captured by value because it must outlive this method. The empty function
    // stands where nextLeagueMatch passes its retry, so here that callback sends no second
    // deduction.
    requests_.send([request](provider::UserProvider& p) { p.deductCurrency(request); },
                   [this](provider::APIRESPONSE code) { onDeduction(code); },
                   {Constants::serverConnectionError, [] {}, requests_.goOffline()});
}

void UIScreenMatchMaking::onDeduction(provider::APIRESPONSE code) {
    // The popup closes on success and failure alike. After a failure the player is back at the
    // face-off and can press start again.
    closeConfirmation();
    if (code != provider::APIRESPONSE::SUCCESS) return;
    if (!isLeague()) {
        onConfirmBetClick();
        return;
    }
    // Set before the next-match call goes out, so that if it fails the payment is already on
    // record and the next start skips the charge.
    leagueFeePaid_ = true;
    UiScreenHolder::IS_LEAGUE_MATCH_PLAYING = false;
    nextLeagueMatch();
}

// The retry calls this whole method again, so the user's id is read afresh and the short pause
// repeats. It never passes through deduct.
void UIScreenMatchMaking::nextLeagueMatch() {
    model::Container* c = requests_.container();
    const std::string id = c && c->user && c->user->id ? *c->user->id : "";
    mq::Ref<UIScreenMatchMaking> self(this);
    run(requests_.sendAfter(
        kLeaguePauseSeconds, [id](provider::UserProvider& p) { p.leagueNextMatchUserPost(id); },
        [self](provider::APIRESPONSE code) {
            // Any other code leaves the player at the face-off with leagueFeePaid_ still set, and
            // the next start comes back here without charging.
            if (self && code == provider::APIRESPONSE::LEAGUENEXTMATCHSUCCESS) self->onConfirmBetClick();
        },
        {Constants::serverConnectionError,
         [self] {
             if (self) self->nextLeagueMatch();
         },
         requests_.goOffline()}));
}

// Both routes end here once the price has been deducted: the league through nextLeagueMatch, the
// other modes straight from onDeduction.
void UIScreenMatchMaking::onConfirmBetClick() {
    const auto* r = reply(requests_.container());
    if (r && r->challenge) {
        // Difficulty is counted from 0 and length from 1, so the number 1 means "MEDIUM" here but
        // "SHORT" below. A number outside the cases leaves the text as it was.
        switch (r->challenge->difficulty) {
        case 0:
            analyticsDifficulty = "EASY";
            break;
        case 1:
            analyticsDifficulty = "MEDIUM";
            break;
        case 2:
            analyticsDifficulty = "HARD";
            break;
        default:
            break;
        }
        switch (r->challenge->length) {
        case 1:
            analyticsChallengeLength = "SHORT";
            break;
        case 2:
            analyticsChallengeLength = "MEDIUM";
            break;
        case 3:
            analyticsChallengeLength = "LONG";
            break;
        default:
            break;
        }
    }
    mq::AnalyticsParameters params;
    // The trigger is sent only when one is set; the other two parameters are always sent, even
    // when empty.
    if (!UiScreenHolder::GameTrigger.empty()) params.push_back({"GameTrigger", UiScreenHolder::GameTrigger});
    params.push_back({"ChallengeLength", analyticsChallengeLength});
    params.push_back({"ChallengeDifficulty", analyticsDifficulty});
    mq::Analytics::logEvent("GameStart", params);
    // Every match started here is a chase that the player bats, whichever way he came: home's
    // quick match, a friend and a rematch choose no side, and an earlier match or the launch
    // may have left the bowling side chosen.
    const GameMode mode = Constants::CURR_GAME_MODE;
    // An exhibition is not in this list and keeps the side already chosen. The side is settled
    // before the game scene starts to load.
    if (mode == GameMode::WAGER_MATCH || mode == GameMode::LEAGUE || mode == GameMode::Score)
        Constants::IS_BOWLING_MODE = false;
    ChangeScreenWithLoading(UIScreenState::INGAME_HUD, SceneName::InGame);
}

// The two elevens and the superbat advert.

void UIScreenMatchMaking::CbOnChangeLineupCLicked() {
    model::Container* c = requests_.container();
    if (!popupChangeLineUp || !_UiScreeenHolder || !c) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupChangeLineUp>(*popupChangeLineUp);
    // popup_ is shared by the two line-up popups, the no-advert popup and the reward popup, so it
    // refers to whichever was opened last, and that is the one a result callback closes.
    popup_ = mq::Ref<Popup>(&popup);
    // The side is set before the buttons are made, an order to keep here and in
    // CbOpponentteamClicked.
    popup.isOpponentTeam = false;
    popup.InstantiateButton(*c);
    popup.SetResult([this](int) {
        if (popup_) popup_->ClosePopupAbstarct();
        popup_ = {};
    });
}

void UIScreenMatchMaking::CbOpponentteamClicked() {
    mq::log::info("View Opponent Team");
    model::Container* c = requests_.container();
    if (!popupChangeLineUp || !_UiScreeenHolder || !c) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupChangeLineUp>(*popupChangeLineUp);
    popup_ = mq::Ref<Popup>(&popup);
    popup.isOpponentTeam = true;
    popup.InstantiateButton(*c);
    popup.SetSaveButtonText("OK");
    popup.SetResult([this](int) {
        if (popup_) popup_->ClosePopupAbstarct();
        popup_ = {};
    });
}

void UIScreenMatchMaking::onViewDeckClicked() { ChangeScreenWitoutLoading(UIScreenState::OPPONENT_SQUAD); }

void UIScreenMatchMaking::CbShowSuperBatRewardAd() {
    // Hidden before anything else so that a second tap cannot ask for another advert. It can
    // return on the next visit, if the count is still below the limit.
    if (superBatAdButton) superBatAdButton->setActive(false);
    const mq::AnalyticsParameters where{{"MainMenu", "3 Superbats"}};
    auto* ads = AdvertisingManager::instance();
    mq::Analytics::logEvent("RewardAdTapped", where);
    // Availability is asked again because the advert seen when the screen opened may be gone by
    // the time of the tap.
    if (!ads || !ads->IsRewardedVideoAdAvailable()) {
        if (popupNoAds && _UiScreeenHolder) {
            auto& popup = _UiScreeenHolder->openPopup<NoAdPopup>(*popupNoAds);
            popup_ = mq::Ref<Popup>(&popup);
            popup.SetResult([this](int) {
                if (popup_) popup_->ClosePopupAbstarct();
                popup_ = {};
            });
        }
        return;
    }
    mq::Ref<UIScreenMatchMaking> self(this);
    ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_3_SUPERBATS_ID, [self, where](int amount) {
        // An amount of 0 or less claims nothing. A positive one merely lets the claim go ahead; it
        // does not set the number of bats shown.
        if (!self || amount <= 0) return;
        model::Container* c = self->requests_.container();
        if (!c || !c->user) return;
        // Taken before the claim so that the message can show the real gain: 2 before and 5 after
        // reads as 3.
        const int before = c->user->superbat;
        // The bats are paid by the backend before any fee is deducted there.
        ClaimAdvertReward(*self, self->requests_, model::advert_reward::kMatchSuperbats, [self, where, before] {
            // The container and its user are fetched again, since the claim may have changed them
            // since the advert ended.
            model::Container* c = self ? self->requests_.container() : nullptr;
            if (!c || !c->user) return;
            // The new count is saved before the currency event is raised, so listeners run with
            // the stored player already up to date.
            SaveGameSystem::SaveGame(parser::JsonParser::convertModelToJson(*c->user), Constants::PLAYER);
            CurrencyController::OnCurrencyUpdateEvent().raise();
            mq::Analytics::logEvent("RewardAdWatched", where);
            if (!self->popupReward || !self->_UiScreeenHolder) return;
            auto& popup = self->_UiScreeenHolder->openPopup<PopupReward>(*self->popupReward);
            self->popup_ = mq::Ref<Popup>(&popup);
            std::string message = Constants::SUPER_BAT_REWARD_MESSAGE;
            // The message text must contain "{0}": without it find returns npos and replace throws
            // std::out_of_range.
            message.replace(message.find("{0}"), 3, std::to_string(c->user->superbat - before));
            popup.SetText(message);
            popup.SetResult([self](int) {
                if (self && self->popup_) self->popup_->ClosePopupAbstarct();
                if (self) self->popup_ = {};
            });
        });
    });
}
