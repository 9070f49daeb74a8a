/*
 * Sets up a score mode match, from the choice of sides to the choice of the opening pair. Opening
 * the screen restores the last mode and teams from Constants, shows them and at once runs the same
 * start as the button. That start loads the opponent into the shared container, adds the batting
 * cards and, for clubs, the bowling cards, sets the game mode and opens the player selection
 * popup. The popup's answer leads on to the stadium selection. The container must be filled before
 * the popup opens, since the popup is given that container to work from.
 */
#include "modes/online/screens/score_mode.h"

#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "modes/online/model/matchmaking_reply.h"
#include "modes/online/model/score_mode_data.h"
#include "platform/core/enum.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "teams/model/team_data.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/popup_select_player.h"

#include <array>

namespace {

// The selectors wrap at these counts, so the values of both enums have to run from 0 without gaps.
// kClubs is also the size of the sheet list in clubSheetOf.
constexpr int kCountries = 15;
constexpr int kClubs = 8;
constexpr int kScoreNotification = 3;
// Two days in seconds: 2 * 86400.
constexpr int kTwoDays = 172800;
constexpr const char* kHighScoreKey = "SCORE_MODE_HIGH_SCORE";

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// The remainder of a negative number is negative in C++, so count is added before a second
// remainder. Stepping back from 0 among 15 gives -1, then 14; stepping on from 14 gives 15, then
// 0.
int wrap(int value, int count) { return ((value % count) + count) % count; }

} // namespace

void UIScreenScoreMode::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, txtHighScore, txtHomeCountry, txtRivalCountry, txtHomeClub, txtRivalClub, headerBtns, bodyContents,
              selectedTextColor, deselectedTextColor, selectPlayerPopup);
    f.operation("SelectContnnt", [this](int i) { SelectContnnt(i); });
    f.operation("cbOnScoreModeButtonClicked", [this] { cbOnScoreModeButtonClicked(); });
    f.operation("CbOnBackButtonClicked", [this] { CbOnBackButtonClicked(); });
    f.operation("CbNextHomeCountry", [this](int s) { CbNextHomeCountry(s); });
    f.operation("CbNextRivalCountry", [this](int s) { CbNextRivalCountry(s); });
    f.operation("CbNextHomeClub", [this](int s) { CbNextHomeClub(s); });
    f.operation("CbNextRivalClub", [this](int s) { CbNextRivalClub(s); });
}

// The position in the list is the team number, so reordering the names would give the clubs other
// squads. Numbers outside 1..7 use entry 0, which keeps the index within the array.
std::string UIScreenScoreMode::clubSheetOf(int team) {
    static constexpr std::array<const char*, kClubs> sheets{"club_del", "club_pun", "club_kol", "club_hyd",
                                                            "club_raj", "club_mum", "club_blr", "club_chn"};
    return std::string("squads/") + sheets[team >= 1 && team < kClubs ? static_cast<std::size_t>(team) : 0];
}

void UIScreenScoreMode::OpenAbstart() {
    Open();
    utils::GameUtils::sendLocalNotification(kScoreNotification, kTwoDays, "Score some runs",
                                            "Play score mode with your favourite national teams!");
    mq::Analytics::logEvent("ScoreModeStart");
    setText(txtHighScore, std::to_string(PlayerPrefsPlus::GetInt(kHighScoreKey, 0)));
    // Reads back the mode that SelectContnnt stored, so the screen reopens on the tab last used.
    selectedMode = static_cast<int>(Constants::SCORE_SUB_MODE);
    // A side does not chase against itself: the rival starts on the next country.
    if (Constants::SELECTED_RIVAL_COUNTRY == Constants::SELECTED_HOME_COUNTRY)
        Constants::SELECTED_RIVAL_COUNTRY =
            static_cast<Countries>(wrap(static_cast<int>(Constants::SELECTED_HOME_COUNTRY) + 1, kCountries));
    // The club selectors start on the clubs that the match will field.
    premiumHomeTeam = static_cast<int>(Constants::SELECTED_SCORE_PC_HOME_TEAM);
    premiumOppTeam = static_cast<int>(Constants::SELECTED_SCORE_PC_RIVAL_TAEM);
    // The tab has to be applied before the start below, which branches on selectedMode.
    SelectContnnt(selectedMode);
    showSelectors();
    // The set-up starts on a real opening only: the menu's load enables every screen once.
    cbOnScoreModeButtonClicked();
}

// Keeps the member and the value in Constants equal, then brings tabs and bodies in line. The
// current tab is made non-interactable, so it can't be pressed again while it is shown.
void UIScreenScoreMode::SelectContnnt(int index) {
    selectedMode = index;
    Constants::SCORE_SUB_MODE = static_cast<ScoreSubModes>(index);
    for (int i = 0; i < static_cast<int>(headerBtns.size()); ++i) {
        mq::Button* tab = headerBtns[i].get();
        // An unset tab is skipped together with the body of the same index.
        if (!tab) continue;
        const bool current = i == index;
        tab->interactable = !current;
        if (auto* caption = tab->object().getComponentInChildren<mq::Text>())
            caption->color = current ? deselectedTextColor : selectedTextColor;
        // The tab's second child is its highlight.
        if (tab->object().childCount() > 1) tab->object().child(1)->setActive(current);
        // The list of bodies may be shorter than the list of tabs.
        if (i < static_cast<int>(bodyContents.size()) && bodyContents[i]) bodyContents[i]->setActive(current);
    }
}

// The countries are read from Constants but the clubs from the members, so a selector must store
// its new value before calling this.
void UIScreenScoreMode::showSelectors() {
    setText(txtHomeCountry,
            uiWords(Constants::GetScoreCountryName(static_cast<int>(Constants::SELECTED_HOME_COUNTRY))));
    setText(txtRivalCountry,
            uiWords(Constants::GetScoreCountryName(static_cast<int>(Constants::SELECTED_RIVAL_COUNTRY))));
    setText(txtHomeClub, Constants::GetScorePremiumLeagueName(premiumHomeTeam));
    setText(txtRivalClub, Constants::GetScorePremiumLeagueName(premiumOppTeam));
}

void UIScreenScoreMode::CbNextHomeCountry(int step) {
    Constants::SELECTED_HOME_COUNTRY =
        static_cast<Countries>(wrap(static_cast<int>(Constants::SELECTED_HOME_COUNTRY) + step, kCountries));
    showSelectors();
}

void UIScreenScoreMode::CbNextRivalCountry(int step) {
    Constants::SELECTED_RIVAL_COUNTRY =
        static_cast<Countries>(wrap(static_cast<int>(Constants::SELECTED_RIVAL_COUNTRY) + step, kCountries));
    showSelectors();
}

// The new number goes to two places: startPremierLeague picks the squad by the member, and the
// next opening of the screen reads the value in Constants.
void UIScreenScoreMode::CbNextHomeClub(int step) {
    premiumHomeTeam = wrap(premiumHomeTeam + step, kClubs);
    Constants::SELECTED_SCORE_PC_HOME_TEAM = static_cast<ScorePremiumClub>(premiumHomeTeam);
    showSelectors();
}

void UIScreenScoreMode::CbNextRivalClub(int step) {
    premiumOppTeam = wrap(premiumOppTeam + step, kClubs);
    Constants::SELECTED_SCORE_PC_RIVAL_TAEM = static_cast<ScorePremiumClub>(premiumOppTeam);
    showSelectors();
}

// Mode 0 is the national match; any other value starts the premier league.
void UIScreenScoreMode::cbOnScoreModeButtonClicked() {
    if (selectedMode == 0)
        startNational();
    else
        startPremierLeague();
}

// On a missing or unreadable table this logs an error and returns false, with the container's
// previous opponent left in place. On success the response is replaced as a whole.
bool UIScreenScoreMode::parseOpponent(model::Container& c) {
    parser::FileReader reader(mq::Assets::shared().root());
    auto text = reader.GetJsonFile("ScoreModeOpponent");
    auto record = text ? parser::JsonParser::parseJsonToModel<model::MatchMakingOpponentResponse>(*text) : std::nullopt;
    if (!record) {
        mq::log::error("tables/ScoreModeOpponent.json is missing or unreadable");
        return false;
    }
    // Must come before updateOpponentCards, which takes no argument and so depends on what the
    // container holds.
    c.opponentResponse = std::make_shared<model::MatchMakingOpponentResponse>(std::move(*record));
    // The bowling side as full cards of the catalogue.
    c.updateOpponentCards();
    return true;
}

// Bats with the user's deck against the side from the opponent table, so _BowlerCard is not filled
// here. The user is checked before parseOpponent, which means that a missing user leaves the
// container's opponent untouched.
void UIScreenScoreMode::startNational() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !c->user || !parseOpponent(*c)) return;
    auto data = std::make_shared<model::ScoreModeDataContainer>();
    if (c->user->deck)
        for (const auto& entry : *c->user->deck) {
            // An entry without an id or with an unknown one becomes a blank card, so the list
            // keeps the length and order of the deck. A user without a deck gets an empty list.
            auto card = entry.cid ? c->GetCardById(*entry.cid) : nullptr;
            data->_BatsmanCard.push_back(card ? card : std::make_shared<model::Card>());
        }
    c->_ScoreModeDataContainer = data;
    mq::Analytics::logEvent("ScoreModeStart",
                            {{"HomeTeamName", std::string(mq::enumName(Constants::SELECTED_HOME_COUNTRY))},
                             {"RivalTeamName", std::string(mq::enumName(Constants::SELECTED_RIVAL_COUNTRY))}});
    // Set after the checks have passed, so a failed start does not change the game mode.
    Constants::CURR_GAME_MODE = GameMode::Score;
    openSelection();
}

// Returns the squad in the order of its sheet. An unreadable sheet gives an empty list, and ids
// not found in the container are left out, so the result can be shorter than the sheet.
std::vector<std::shared_ptr<model::Card>> UIScreenScoreMode::clubCards(model::Container& c, int team) const {
    std::vector<std::shared_ptr<model::Card>> cards;
    auto text = model::readSheet(mq::Assets::shared().root(), clubSheetOf(team));
    auto ids = text ? model::sheetCardIds(*text) : std::nullopt;
    if (!ids) return cards;
    for (const auto& id : *ids)
        if (auto card = c.GetCardById(id)) cards.push_back(card);
    return cards;
}

// Needs no user, since both squads come from the club sheets.
void UIScreenScoreMode::startPremierLeague() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!c || !parseOpponent(*c)) return;
    auto data = std::make_shared<model::ScoreModeDataContainer>();
    data->_BatsmanCard = clubCards(*c, premiumHomeTeam);
    data->_BowlerCard = clubCards(*c, premiumOppTeam);
    // parseOpponent has just put the table's own side into the response; the chosen club's cards
    // replace that deck, so that the opponent and _BowlerCard hold the same squad. This would fail
    // on a null response if it ran before parseOpponent.
    if (c->opponentResponse->opponent) c->opponentResponse->opponent->opponentDeck = data->_BowlerCard;
    c->_ScoreModeDataContainer = data;
    Constants::CURR_GAME_MODE = GameMode::Score;
    openSelection();
}

// Without the popup template, the holder or the container this does nothing, and the player stays
// on the screen.
void UIScreenScoreMode::openSelection() {
    model::Container* c = containerOf(_UiScreeenHolder);
    if (!selectPlayerPopup || !_UiScreeenHolder || !c) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupSelectPlayer>(*selectPlayerPopup);
    // The reference is kept so that CbOnSelectPlayer can close the popup when its answer arrives.
    popup_ = mq::Ref<Popup>(&popup);
    popup.ShowScoreModePlayerSelection(*c, PlayerUIType::SCORE_MODE_SELECT_BATSMAN);
    popup.SetResult([this](int result) { CbOnSelectPlayer(result); });
}

// The number is not read: an answer of any value closes the popup and goes on to the ground. The
// reference is cleared so that a closed popup is not closed again later.
void UIScreenScoreMode::CbOnSelectPlayer(int) {
    if (popup_) popup_->ClosePopupAbstarct();
    popup_ = {};
    ChangeScreenWitoutLoading(UIScreenState::STADIUM_SELECTION);
}

// Serves both the button on the screen and onBackPressed, so the two ways back lead to the same
// screen.
void UIScreenScoreMode::CbOnBackButtonClicked() { ChangeScreenWitoutLoading(UIScreen::previousScreen); }
