/*
 * Runs the cup's menu: the match list, the challenge panel and the quick match's team choice, one
 * panel at a time, plus the live events' entry screen. A started challenge passes its squad,
 * opponent and target to the match through the shared container, the match handler and the
 * Constants globals, then moves on to the stadium choice; a quick match does the same with
 * exhibition data. Squads are read from sheets into memory, where a saved line-up may replace the
 * ids. On opening, a won match that still waits in the stored preferences is offered for claiming
 * and settled once the backend has answered.
 */
#include "modes/events/cup/screens/cup_screen.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/save_game_system.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "modes/events/model/cup_reward_models.h"
#include "modes/online/model/exhibition_challenge_data.h"
#include "online/provider/user_provider.h"
#include "platform/core/enum.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "ui/framework/card_container.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/match_teams.h"

#include <algorithm>

namespace {

constexpr const char* kTeamTable = "tables/VazTeams.json";
constexpr int kQuickMatchOvers = 5;
/// Of a squad of eleven sorted by bowling, the weakest seven leave the attack.
constexpr std::size_t kNonBowlers = 7;
constexpr int kHomeTab = 0, kPlayTab = 1;

// Never returns null. An unreadable file is logged and gives whatever the table holds by default,
// so OpenAbstart does not try to load it again.
std::shared_ptr<const model::VAZTeamDataContainer> loadTeamTable() {
    auto table = std::make_shared<model::VAZTeamDataContainer>();
    auto text = parser::readTextFile(mq::Assets::shared().root() / kTeamTable);
    if (!text || !mq::fromJsonText(*text, *table)) mq::log::error("{}: cannot be read", kTeamTable);
    return table;
}

// Match indexes count from 0; any index other than 0 gets the second match's key.
const char* lineupKey(int matchIndex) {
    return matchIndex == 0 ? Constants::PLAYER_PREF_VAZ_MATCH_1_TEAMS_LINEUP
                           : Constants::PLAYER_PREF_VAZ_MATCH_2_TEAMS_LINEUP;
}

} // namespace

void UIScreenVAZMode::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, matchSelect, challengePanel, teamSelectPanel, uiVazChallenge, vazMatchSelection, vazTeamSelection,
              popupVAZIntro, popupAsiaCupReward, popupChangeLineup);
    f.operation("CbOnBackBtnClicked", [this] { CbOnBackBtnClicked(); });
    f.operation("CbOnQuickMatchClicked", [this] { CbOnQuickMatchClicked(); });
}

// The table has to come first, because ParsePlayers walks its rows to find the squad sheets.
void UIScreenVAZMode::InitScreen() {
    mVazDataContainer = loadTeamTable();
    ParsePlayers();
}

// The subscriptions are kept in members so that onDisable can end them. Both methods belong
// together: without the resets a disabled screen would go on holding its handlers.
void UIScreenVAZMode::onEnable() {
    UIScreen::onEnable();
    if (vazMatchSelection)
        matchStart_ =
            vazMatchSelection->OnMatchStartClicked.subscribe(*this, [this](int match) { OnMatchStartClicked(match); });
    if (vazTeamSelection)
        quickStart_ = vazTeamSelection->OnStartBtnClicked.subscribe(
            *this, [this](ExhibitionCountry user, ExhibitionCountry rival) { OnStartBtnClicked(user, rival); });
}

void UIScreenVAZMode::onDisable() {
    matchStart_.reset();
    quickStart_.reset();
    UIScreen::onDisable();
}

void UIScreenVAZMode::OpenAbstart() {
    Open();
    // Covers an opening that comes before InitScreen has run.
    if (!mVazDataContainer) InitScreen();
    showPanel(matchSelect.get());
    vazMatchHandler = mq::Ref<model::VAZMatchHandler>(world().findComponent<model::VAZMatchHandler>(true));
    if (uiVazChallenge) uiVazChallenge->uiScreenVAZMode = mq::Ref<UIScreenVAZMode>(this);
    if (vazMatchSelection) {
        // The panel gets its way back to this screen before Initlize runs, so the reference is
        // already there when it does.
        vazMatchSelection->uiScreenVAZMode = mq::Ref<UIScreenVAZMode>(this);
        vazMatchSelection->Initlize();
    }
    // The claim popup is opened before the intro, so on a first visit with a reward waiting both
    // are asked for in that order.
    ClaimReward();
    ShowVAZIntro();
}

// Compares by identity, so at most the given panel is active afterwards; a null argument hides all
// three.
void UIScreenVAZMode::showPanel(mq::Object* panel) {
    for (const auto& p : {matchSelect, challengePanel, teamSelectPanel})
        if (p) p->setActive(p.get() == panel);
}

// Goes back one level: the challenge and team panels return to the match list, and the list leaves
// for the live events.
void UIScreenVAZMode::CbOnBackBtnClicked() {
    if (challengePanel && challengePanel->activeSelf()) {
        showPanel(matchSelect.get());
    } else if (teamSelectPanel && teamSelectPanel->activeSelf()) {
        showPanel(matchSelect.get());
    } else if (matchSelect && matchSelect->activeSelf()) {
        ChangeScreenWitoutLoading(UIScreenState::LIVE_EVENT_SELECTION);
    }
}

void UIScreenVAZMode::CbOnQuickMatchClicked() { showPanel(teamSelectPanel.get()); }

void UIScreenVAZMode::OnMatchStartClicked(int matchIndex) {
    if (!vazMatchHandler) return;
    // Stored before anything else, since the keys for the saved line-up and the selected side are
    // chosen by this index.
    vazMatchHandler->matchIndex = matchIndex;
    UpdateVAZTimer();
    showPanel(challengePanel.get());
    if (uiVazChallenge) uiVazChallenge->Initilize();
}

// Points the shared cup timer at the next change of the current match day. With start 100 and end
// 200, a time of 40 counts 60 down to the start, 150 counts 50 down to the end, and 250 starts no
// countdown. Without a clock, timer, handler or valid day index it stops early and leaves
// mIsVAZLive as it was.
void UIScreenVAZMode::UpdateVAZTimer() {
    TimeSynchronizer* clock = TimeSynchronizer::Instance();
    if (clock) mVazTimer = mq::Ref<Timer>(clock->GetTimer(TimeSynchronizer::TIMER_VAZ));
    if (!mVazTimer || !vazMatchHandler || !clock) return;
    const auto& days = vazMatchHandler->t20DataContainer;
    const int day = vazMatchHandler->t20MatchDayIndex;
    if (day < 0 || day >= static_cast<int>(days.size())) return;
    const double start = days[day].starttime, end = days[day].endtime, now = clock->RealTimeStamp();
    Timer& timer = *mVazTimer;
    // The remaining time is cut to a whole number, so 59.8 is set as 59. The lambda captures
    // locals by reference and must not outlive this call.
    auto countDownTo = [&](double until) {
        timer.SetTimerStateTimerToIdle();
        timer.SetTotalDuration(static_cast<int>(until - now));
        timer.SetTimerCountDownState(ETimerType::COUNT_DOWN);
        timer.InitTimer();
        timer.StartTimer();
    };
    mIsVAZLive = start < now && now < end;
    // A running countdown is not restarted, but this check comes after mIsVAZLive is set, so the
    // live flag is fresh either way.
    if (timer.State() == ETimerState::RUNNING) return;
    if (mIsVAZLive) {
        mq::log::info("VAZ Is Live");
        countDownTo(end);
    } else {
        mq::log::info("VAZ Is  Not Live Set Next Timer");
        if (now < end) countDownTo(start);
    }
}

void UIScreenVAZMode::ShowVAZIntro() {
    // The preference is written only when the popup reports a result. If the screen goes away
    // before that, the intro comes up again on a later visit.
    if (PlayerPrefsPlus::GetInt(Constants::IS_VAZ_INTRO_POPUP_SHOWN, 0) == 1) return;
    // A held reference means the popup is still up, and a second one is not opened over it.
    if (!popupVAZIntro || !_UiScreeenHolder || refPopupVAZIntro) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupVAZIntro>(*popupVAZIntro);
    refPopupVAZIntro = mq::Ref<Popup>(&popup);
    popup.SetResult([this](int) {
        PlayerPrefsPlus::StoreData(Constants::IS_VAZ_INTRO_POPUP_SHOWN, 1);
        if (refPopupVAZIntro) refPopupVAZIntro->ClosePopupAbstarct();
        refPopupVAZIntro = {};
    });
}

// Squads.

std::shared_ptr<mq::Sprite> UIScreenVAZMode::badge(int team) const {
    // Null while no team table is loaded, so callers must expect to have no badge.
    if (!mVazDataContainer) return nullptr;
    return CardContainer::spriteNamed(textOr(mVazDataContainer->GetSpriteFromTeam(static_cast<VAZTeams>(team))));
}

// Never returns null: an unknown id, or a missing container, yields a new blank card. Squads rely
// on this, because Setplayers reads the bowling value of each card without a check.
model::CardRef UIScreenVAZMode::FindCardById(const std::string& cardId) const {
    const model::Container* c = containerOf(_UiScreeenHolder);
    model::CardRef card = c ? c->GetCardById(cardId) : nullptr;
    return card ? card : std::make_shared<model::Card>();
}

// The result has the same length and order as the ids, duplicates included, so a position in one
// is the same position in the other.
std::vector<model::CardRef> UIScreenVAZMode::GetCards(const std::vector<std::string>& ids) const {
    std::vector<model::CardRef> cards;
    for (const auto& id : ids) cards.push_back(FindCardById(id));
    return cards;
}

// Reads the sheet anew instead of using mModelVAZTeamJsonList, whose ids a saved line-up may have
// replaced. Setoppoenent uses it for the rival's deck, which therefore never picks up the player's
// own changes. Any failed step gives an empty list.
std::vector<model::CardRef> UIScreenVAZMode::GetCountryCardListFromJson(int team) const {
    if (!mVazDataContainer) return {};
    const Text sheet = mVazDataContainer->GetTeamJson(static_cast<VAZTeams>(team));
    if (!sheet) return {};
    auto text = model::readSheet(mq::Assets::shared().root(), *sheet);
    model::ModelIPLJSON record;
    if (!text || !mq::fromJsonText(*text, record) || !record.cardid) return {};
    return GetCards(*record.cardid);
}

// Works in two stages. The sheets are parsed only while the list is empty, and the card holders
// are rebuilt from them on each call. UpdatePlayerFromLocal depends on this: it changes the ids in
// a parsed sheet and calls here again to turn them into cards.
void UIScreenVAZMode::ParsePlayers() {
    if (!mVazDataContainer) return;
    if (mModelVAZTeamJsonList.empty() && mVazDataContainer->vazDataContianer)
        for (const auto& row : *mVazDataContainer->vazDataContianer) {
            model::ModelIPLJSON sheet;
            auto text =
                row.teamjsonfile ? model::readSheet(mq::Assets::shared().root(), *row.teamjsonfile) : std::nullopt;
            if (!text || !mq::fromJsonText(*text, sheet))
                mq::log::error("cup squad of side {} does not read", static_cast<int>(row.vazTeam));
            mModelVAZTeamJsonList.push_back(std::move(sheet));
        }
    mListCountryCardHolder.clear();
    for (const auto& sheet : mModelVAZTeamJsonList) {
        model::VAZCardHolder holder;
        // The side is taken from the sheet itself, not from the table row that named the file.
        holder.vazTeam = sheet.vazTeam;
        if (sheet.cardid) holder._Player_Card = GetCards(*sheet.cardid);
        mListCountryCardHolder.push_back(std::move(holder));
    }
}

// Appends to the list without clearing it, so a caller who wants only this squad must pass an
// empty one. Without a sheet that has ids nothing is added, even if a line-up was saved.
void UIScreenVAZMode::UpdateCardList(std::vector<model::CardRef>& list, int team) const {
    const model::ModelIPLJSON* sheet = nullptr;
    for (const auto& s : mModelVAZTeamJsonList)
        if (static_cast<int>(s.vazTeam) == team) sheet = &s;
    if (!sheet || !sheet->cardid || sheet->cardid->empty()) return;
    std::vector<std::string> ids = *sheet->cardid;
    // The saved line-up replaces the sheet's ids only for the side picked for the current match;
    // other sides, or an empty saved line-up, keep the sheet.
    if (vazMatchHandler && vazMatchHandler->currentMatch && vazMatchHandler->GetSelectedTeamFromPlayerPref() == team) {
        auto saved = vazMatchHandler->GetSavedDeckid();
        if (!saved.empty()) ids = std::move(saved);
    }
    for (const auto& id : ids) list.push_back(FindCardById(id));
}

// Carries over only what the chase needs: balls, runs and the wickets left. The reward fields stay
// in the handler's challenge, where the result screen reads them.
model::MatchMakingOpponentResponse::Challenge
UIScreenVAZMode::ConvertToChallenge(const model::VAZChallenge& challenge) {
    model::MatchMakingOpponentResponse::Challenge c;
    c._id = std::string();
    c.balls = challenge.balls;
    c.runs = challenge.runs;
    c.wickets = challenge.wicketsleft;
    return c;
}

// The hand-over of a challenge.

void UIScreenVAZMode::OnChallengeMatchStart() {
    if (vazMatchHandler && vazMatchHandler->challenge) OnChallengeStartClicked(*vazMatchHandler->challenge);
}

// The order of the steps matters. The home side and its saved line-up come before Setplayers,
// which builds the deck from them, and the opponent's reply is put in place before the challenge
// is written into it. The openers are moved last, once the deck exists.
void UIScreenVAZMode::OnChallengeStartClicked(const model::VAZChallenge& challenge) {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !vazMatchHandler) return;
    Constants::CURR_GAME_MODE = GameMode::VAZ;
    Constants::CURR_VAZ_SUB_MODE = VazSubGameMode::T20_CHALLENGE;
    Constants::SELECTED_VAZ_HOME_TEAM = static_cast<VAZTeams>(selectedTeam);
    UpdatePlayerFromLocal();
    Setplayers();
    Constants::SELECTED_VAZ_RIVAL_TAEM = static_cast<VAZTeams>(rivalTeam);
    Setoppoenent();
    if (c->opponentResponse) c->opponentResponse->challenge = ConvertToChallenge(challenge);
    // The openers chosen in the line-up go to the front, in the order chosen.
    auto& batsmen = c->_VazDataContainer->_BatsmanCard;
    // Goes through the deck by position and swaps each chosen card into the next front place. With
    // positions 3 and 5 chosen, 3 changes places with 0 and then 5 with 1. As i is never behind
    // front, an opener already placed is not moved again.
    std::size_t front = 0;
    for (std::size_t i = 0; i < batsmen.size() && front < 2; ++i)
        if (std::find(_SelectedBatsmanList.begin(), _SelectedBatsmanList.end(), static_cast<int>(i)) !=
            _SelectedBatsmanList.end())
            std::swap(batsmen[i], batsmen[front++]);
    // Copied after the swaps, so the handler's deck also starts with the chosen openers.
    vazMatchHandler->teamDeck = batsmen;
    // Coming from OnChallengeMatchStart the argument is this same object, and the assignment
    // changes nothing; for any other caller it makes the challenge available to the result screen.
    vazMatchHandler->challenge = challenge;
    SetTeamInPlayerPref();
    // Saves a deck only when the match has none stored; an existing line-up is not overwritten
    // here.
    if (!PlayerPrefsPlus::HasKey(lineupKey(vazMatchHandler->matchIndex)))
        vazMatchHandler->SaveCurrentDeckInPlayerPref();
    ShowStadiumSelectPopup();
}

// Puts the saved ids into the parsed sheet of the selected side and rebuilds the cards. It uses
// the handler without a check, so callers must have made sure that there is one, as
// OnChallengeStartClicked does.
void UIScreenVAZMode::UpdatePlayerFromLocal() {
    const char* key = lineupKey(vazMatchHandler->matchIndex);
    if (!PlayerPrefsPlus::HasKey(key)) return;
    auto ids = vazMatchHandler->GetSavedDeckid();
    // A key that yields no ids is deleted, which lets the HasKey test in OnChallengeStartClicked
    // store a proper deck again.
    if (ids.empty()) {
        PlayerPrefsPlus::DeleteKey(key);
        return;
    }
    for (auto& sheet : mModelVAZTeamJsonList)
        if (static_cast<int>(sheet.vazTeam) == selectedTeam) {
            sheet.cardid = ids;
            break;
        }
    ParsePlayers();
}

void UIScreenVAZMode::Setplayers() {
    model::Container* c = containerOf(_UiScreeenHolder);
    auto data = std::make_shared<model::VAZModeDataContainer>();
    for (const auto& holder : mListCountryCardHolder)
        if (static_cast<int>(holder.vazTeam) == selectedTeam) {
            data->_BatsmanCard = holder._Player_Card;
            break;
        }
    // The attack: the four best bowlers of the eleven, in a random order.
    auto bowlers = data->_BatsmanCard;
    // Sorts a copy, so the batting order stays as it was. The order is ascending and stable: the
    // weakest come first, and of equal bowlers the one later in the squad is more likely to be
    // kept.
    std::stable_sort(bowlers.begin(), bowlers.end(),
                     [](const model::CardRef& a, const model::CardRef& b) { return a->bowling < b->bowling; });
    // Eleven cards less seven leave four bowlers. The minimum keeps the range inside the list: a
    // squad of five loses all five and has no attack, where erasing seven would run past the end.
    bowlers.erase(bowlers.begin(), bowlers.begin() + static_cast<long>(std::min(kNonBowlers, bowlers.size())));
    // Each place is swapped with a randomly drawn one; cards with the same id are left alone, as
    // changing them round would make no difference.
    for (std::size_t i = 0; i < bowlers.size(); ++i) {
        const auto j = static_cast<std::size_t>(world().random().range(0, static_cast<int>(bowlers.size())));
        if (bowlers[i]->id != bowlers[j]->id) std::swap(bowlers[i], bowlers[j]);
    }
    data->_BowlerCard = std::move(bowlers);
    // Replaces the whole container, so references into the old card lists must not be kept across
    // this call; OnChallengeStartClicked takes its own afterwards.
    if (c) c->_VazDataContainer = std::move(data);
}

// Joins two sources: the reply with the opponent comes from one sheet, the opponent's deck from
// the side's squad sheet. The reply is built locally and handed to the container only when its
// deck has been filled in.
void UIScreenVAZMode::Setoppoenent() {
    model::Container* c = containerOf(_UiScreeenHolder);
    const auto rival = static_cast<VAZTeams>(rivalTeam);
    const Text sheet = mVazDataContainer ? mVazDataContainer->GetJson(rival) : Text{};
    auto text = sheet ? model::readSheet(mq::Assets::shared().root(), *sheet) : std::nullopt;
    model::MatchMakingOpponentResponse reply;
    if (!c || !text || !mq::fromJsonText(*text, reply)) {
        mq::log::error(" + {} JSON NOT FOUND", std::string(mq::enumName(rival)));
        return;
    }
    if (reply.opponent) reply.opponent->opponentDeck = GetCountryCardListFromJson(rivalTeam);
    c->opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>(std::move(reply));
}

void UIScreenVAZMode::SetTeamInPlayerPref() {
    if (vazMatchHandler->matchIndex == 1) {
        PlayerPrefsPlus::StoreData(Constants::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM, vazMatchHandler->match2SelTeamIndex);
        mq::log::error("-----------PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM :{}",
                       PlayerPrefsPlus::GetInt(Constants::PLAYER_PREF_VAZ_MATCH_2_SEL_TEAM, 0));
    } else {
        PlayerPrefsPlus::StoreData(Constants::PLAYER_PREF_VAZ_MATCH_1_SEL_TEAM, vazMatchHandler->match1SelTeamIndex);
    }
}

void UIScreenVAZMode::ShowStadiumSelectPopup() {
    // A challenge is a chase for no stake: clear the bets an earlier match left.
    Constants::CURR_INGAME_BET_AMOUNT = Constants::CURR_PREMIUM_BET_AMOUNT = 0;
    // Replaces the VAZ mode that OnChallengeStartClicked set, so this is the mode the stadium
    // choice sees. The sub mode T20_CHALLENGE stays and still marks the match as a cup challenge.
    Constants::CURR_GAME_MODE = GameMode::ASIA_CUP_2018;
    Constants::IS_BOWLING_MODE = false;
    // Tells a challenge from a quick match, which sets the same flag to true; each path writes it
    // so that the other's value does not linger.
    Constants::IS_ASIA_2018_EVENT = false;
    ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
}

// The quick match.

void UIScreenVAZMode::OnStartBtnClicked(ExhibitionCountry selectedCountry, ExhibitionCountry rivalCountry) {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c) return;
    // An existing setup is reused, so values from an earlier exhibition match survive unless they
    // are overwritten here.
    if (!c->exhibitionData) c->exhibitionData = std::make_shared<model::ExhibitionChallengeData>();
    auto& setup = *c->exhibitionData;
    setup.ourCountryType = selectedCountry;
    setup.oppCountryType = rivalCountry;
    setup.isPvPMatch = false;
    setup.isCountryTypeMatch = true;
    // A quick match is nobody's tournament fixture.
    setup._ExhibitionType = ExhibitionType::NORMAL;
    mq::Analytics::logEvent(std::string(mq::enumName(selectedCountry)) + "CountrySelected");
    mq::Analytics::logEvent(std::string(mq::enumName(rivalCountry)) + "OpponentCountrySelected");
    const model::TeamTables* tables = MatchTeams::Tables();
    // Gives an empty deck if the tables, the country's sheet or its ids cannot be read; a single
    // unknown id becomes a blank card instead.
    auto squad = [&](ExhibitionCountry country) {
        std::vector<model::CardRef> cards;
        auto text = tables ? tables->countries.GetJsonData(country, mq::Assets::shared().root()) : std::nullopt;
        auto ids = text ? model::sheetCardIds(*text) : std::nullopt;
        if (ids) cards = GetCards(*ids);
        return cards;
    };
    setup.myDeck = squad(selectedCountry);
    setup.oppDeck = squad(rivalCountry);
    setup.totalOvers = kQuickMatchOvers;
    Constants::IS_ASIA_2018_EVENT = true;
    Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
    Constants::CURR_VAZ_SUB_MODE = VazSubGameMode::QUICK_MATCH;
    Constants::IS_EXHIBITION_PLAYER_VS_COMPUTER = true;
    Constants::IS_EXHIBITION_COUNTRY = true;
    // Drops any game stored under this file, so that none from before is left when the new quick
    // match begins.
    if (SaveGameSystem::DoesSaveGameExist(Constants::ASIA_2018_FILE))
        SaveGameSystem::DeleteSaveGame(Constants::ASIA_2018_FILE);
    ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
}

// The reward of a won match.

void UIScreenVAZMode::ClaimReward() {
    using C = Constants;
    // The claim belongs to the day that the stored progress is of, whichever day it is now.
    currClaimEventId = PlayerPrefsPlus::GetString(C::PLAYER_PREF_VAZ_CURRENT_EVENT_ID, "");
    // A stored 1 means won and waiting, and SettleClaim turns it into 2. Only one match is offered
    // per opening: if both are at 1, the first comes now and the second on a later opening, after
    // the first has been settled.
    if (PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON, 0) == 1) {
        // The three keys are remembered in members because SettleClaim needs them after the
        // backend's reply, long after this call has ended.
        currRewardString = C::PLAYER_PREF_VAZ_MATCH_1_CHALLENGE_WON;
        currCoinRewardString = C::PLAYER_PREF_VAZ_MATCH_1_COIN_REWARD_CLAIM;
        currCashRewardString = C::PLAYER_PREF_VAZ_MATCH_1_CASH_REWARD_CLAIM;
        ShowRewardPopup(currCoinRewardString, currCashRewardString, 1);
    } else if (PlayerPrefsPlus::GetInt(C::PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON, 0) == 1) {
        currRewardString = C::PLAYER_PREF_VAZ_MATCH_2_CHALLENGE_WON;
        currCoinRewardString = C::PLAYER_PREF_VAZ_MATCH_2_COIN_REWARD_CLAIM;
        currCashRewardString = C::PLAYER_PREF_VAZ_MATCH_2_CASH_REWARD_CLAIM;
        ShowRewardPopup(currCoinRewardString, currCashRewardString, 2);
    }
}

void UIScreenVAZMode::ShowRewardPopup(const std::string& coinKey, const std::string& cashKey, int matchIndex) {
    // What the result stored, shown; the backend pays what its own record of the match holds.
    const int coins = PlayerPrefsPlus::GetInt(coinKey, 0), cash = PlayerPrefsPlus::GetInt(cashKey, 0);
    // The popup counts matches from 1 but the claim from 0, so match 2 is claimed with index 1.
    currClaimMatch = matchIndex - 1;
    if (!popupAsiaCupReward || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupAsiaCupReward>(*popupAsiaCupReward);
    refPopupAsiaReward = mq::Ref<Popup>(&popup);
    popup.SetResult([this](int result) { CbOnRewardClaim(result); });
    popup.Init(coins, cash, matchIndex);
}

// Whatever result the popup reports, the claim is sent. The stored state is still 1 at this point,
// so a claim that does not get through is offered again at the next opening.
void UIScreenVAZMode::CbOnRewardClaim(int) {
    if (refPopupAsiaReward) refPopupAsiaReward->ClosePopupAbstarct();
    refPopupAsiaReward = {};
    PostUserData();
}

void UIScreenVAZMode::PostUserData() {
    const model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user) return;
    // Filled from the members that ClaimReward and ShowRewardPopup set, so a retry through
    // PostUserData builds the same claim while those are unchanged.
    model::CupClaimRequest claim;
    claim.userId = c->user->id;
    claim.eventid = currClaimEventId;
    claim.matchindex = currClaimMatch;
    requests_.send([claim](provider::UserProvider& p) { p.claimCupReward(claim); },
                   [this](provider::APIRESPONSE code) {
                       if (code == provider::APIRESPONSE::SUCCESS) {
                           SettleClaim();
                           return;
                       }
                       // A refusal (the backend holds no won match to pay) is final: the claim is
                       // settled with nothing paid. Anything else is tried again or left for later.
                       const auto* sent = requests_.provider();
                       // Only a final refusal settles the claim without a payment. A lost
                       // connection must not end here, since settling removes the stored reward
                       // and it would not be offered again.
                       if (sent && provider::UserProvider::refusedForGood(sent->failedStatus())) {
                           mq::log::info("the cup claim was refused ({})", sent->failedStatus());
                           SettleClaim();
                           return;
                       }
                       // Nothing has been settled on this path: trying again sends the claim once
                       // more, and going offline leaves the stored keys for another visit.
                       requests_.showConnectionPopup(
                           {Constants::internetConnectionError, [this] { PostUserData(); }, requests_.goOffline()});
                   });
}

void UIScreenVAZMode::SettleClaim() {
    // Claimed only while the match still waits: a new day may have reset it meanwhile.
    if (!currRewardString.empty() && PlayerPrefsPlus::GetInt(currRewardString, 0) == 1)
        PlayerPrefsPlus::StoreData(currRewardString, 2);
    // The amounts go even when the match state was not at 1. A repeated call does no harm: the
    // state is already 2 and the keys are gone.
    if (!currCoinRewardString.empty()) PlayerPrefsPlus::DeleteKey(currCoinRewardString);
    if (!currCashRewardString.empty()) PlayerPrefsPlus::DeleteKey(currCashRewardString);
}

// The live events' entry.

void UiScreenLiveEventSelection::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, newImg);
    f.operation("CbOnAsiaCupClicked", [this] { CbOnAsiaCupClicked(); });
    f.operation("CbOnBackClicked", [this] { CbOnBackClicked(); });
}

void UiScreenLiveEventSelection::OpenAbstart() {
    Open();
    // The mark stays visible until the cup entry has been clicked, which stores a 1; a missing
    // value reads as 0 and shows it.
    if (newImg) newImg->setActive(PlayerPrefsPlus::GetInt(Constants::LIVE_EVENT_CLICKED_BEFORE, 0) != 1);
}

void UiScreenLiveEventSelection::CbOnAsiaCupClicked() {
    mq::Analytics::logEvent("Best of Asia Cup");
    if (!PlayerPrefsPlus::HasKey(Constants::LIVE_EVENT_CLICKED_BEFORE))
        PlayerPrefsPlus::StoreData(Constants::LIVE_EVENT_CLICKED_BEFORE, 1);
    ChangeScreenWitoutLoading(UIScreenState::VAZ_MODE);
}

void UiScreenLiveEventSelection::CbOnBackClicked() {
    // Coming back from the cup, back leaves for home; going to the cup again would loop.
    if (UIScreen::previousScreen == UIScreenState::VAZ_MODE || UIScreen::previousScreen == UIScreenState::NONE) {
        // The tab depends on which main menu the holder uses: 0 for MAIN_MENU, 1 for any other,
        // and also 1 when there is no holder or menu bar.
        const bool home = _UiScreeenHolder && _UiScreeenHolder->MenuHUD &&
                          _UiScreeenHolder->MenuHUD->MainMenuScreenName == UIScreenState::MAIN_MENU;
        UiScreenHolder::MainMenuTransitionEvent(home ? kHomeTab : kPlayTab);
        return;
    }
    // Reached only from screens other than the cup, so going back to the previous one cannot
    // bounce between the two.
    ChangeScreenWitoutLoading(UIScreen::previousScreen);
}
