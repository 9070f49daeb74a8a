#include "modes/online/screens/leaderboards.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr std::size_t kShownRows = 20;
constexpr int kHundred = 100;
constexpr float kLightShade = 0.22f, kDarkShade = 0.55f;
/// Seconds before the global list asks for its board.
constexpr float kGlobalFetchDelay = 0.2f;

std::shared_ptr<mq::Sprite> spriteField(mq::Fields& f, std::string_view name, std::shared_ptr<mq::Sprite>& sprite) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    if (asset) sprite = asset->sprite;
    return sprite;
}

void spriteList(mq::Fields& f, std::string_view name, std::vector<std::shared_ptr<mq::Sprite>>& sprites) {
    if (const std::string* names = f.text(name)) {
        sprites.clear();
        for (auto item : mq::Fields::splitList(*names)) {
            auto* asset = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, item));
            if (asset)
                sprites.push_back(asset->sprite);
            else
                f.error(name, "no sprite \"" + std::string(item) + "\"");
        }
    }
}

void setText(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text && text->source() != value) text->setText(value);
}

/// The list of a reply, shared with the reply itself; empty when the reply left it out.
template <class Owner, class T>
std::shared_ptr<const std::vector<T>> alias(const std::shared_ptr<Owner>& owner, const List<T>& list) {
    if (!owner || !list) return std::make_shared<const std::vector<T>>();
    return std::shared_ptr<const std::vector<T>>(owner, &*list);
}

/// A list's heading as shown: the tab tables name it in English, the translations in the
/// language in force.
std::string headingText(const std::string& heading) {
    static const std::map<std::string, std::string, std::less<>> keys{{"MATCHES PLAYED", "extras_matches_played"},
                                                                      {"MATCHES WON", "extras_matches_won"},
                                                                      {"LEAGUE WON", "lb_head_league_won"},
                                                                      {"WICKETS TAKEN", "extras_wickets_taken"},
                                                                      {"FOURS", "lb_tab_four"},
                                                                      {"SIXES", "lb_tab_six"},
                                                                      {"HIGH SCORE", "lb_tab_high_score"},
                                                                      {"RUNS", "lb_tab_runs"},
                                                                      {"TOTAL RUNS", "lb_tab_total_runs"},
                                                                      {"FOUR", "lb_head_four"},
                                                                      {"SIX", "lb_head_six"},
                                                                      {"WIN RATIO", "lb_head_win_ratio"},
                                                                      {"4'S", "lb_head_fours"},
                                                                      {"6'S", "lb_head_sixes"},
                                                                      {"WON/PLAYED", "lb_head_won_played"}};
    auto it = keys.find(heading);
    return it == keys.end() ? heading : "@" + it->second;
}

const char* tabHeading(LeaderBoardTabs tab) {
    switch (tab) {
    case LeaderBoardTabs::matchesPlayed_league:
        return "MATCHES PLAYED";
    case LeaderBoardTabs::matchesWon_league:
        return "WON/PLAYED";
    case LeaderBoardTabs::leagueWon_league:
        return "LEAGUE WON";
    case LeaderBoardTabs::wicketstaken_general:
        return "WICKETS TAKEN";
    case LeaderBoardTabs::four_general:
    case LeaderBoardTabs::four_score:
        return "FOURS";
    case LeaderBoardTabs::six_general:
    case LeaderBoardTabs::six_score:
        return "SIXES";
    case LeaderBoardTabs::high_score:
        return "HIGH SCORE";
    case LeaderBoardTabs::runs_league:
    case LeaderBoardTabs::runs_general:
    case LeaderBoardTabs::runs_score:
    case LeaderBoardTabs::runs:
        return "RUNS";
    case LeaderBoardTabs::TeamRating:
        return "TR";
    case LeaderBoardTabs::matchesPlayed:
        return "MATCHES PLAYED";
    case LeaderBoardTabs::matchesWon:
        return "MATCHES WON";
    case LeaderBoardTabs::four:
        return "4'S";
    case LeaderBoardTabs::six:
        return "6'S";
    default:
        return nullptr;
    }
}

} // namespace

// The shared lists.

KWBleaderboardContainer& KWBleaderboardContainer::shared() {
    static KWBleaderboardContainer lists;
    return lists;
}

void KWBleaderboardContainer::Clear() { scoreRunsList.reset(); }

void KWBleaderboardContainer::copyGlobal(const std::shared_ptr<model::GlobalLeaderboardResponse>& reply) {
    if (!reply) return;
    globalFourList = alias(reply, reply->GlobalLeaderboardFourData);
    globalRunsList = alias(reply, reply->GlobalLeaderboardTotalrunsData);
    globalSixList = alias(reply, reply->GlobalLeaderboardSixData);
    globalWicketsTakenList = alias(reply, reply->GlobalLeaderboardWicketsTakenData);
}

void KWBleaderboardContainer::copyLeague(const std::shared_ptr<model::LeagueLeaderboardResponse>& reply) {
    if (!reply) return;
    leagueWonList = alias(reply, reply->LeagueLeaderboardTotalLeagueWonData);
    leagueRunsList = alias(reply, reply->LeagueLeaderboardTotalLeagueRunsData);
    leagueMatchPlayedList = alias(reply, reply->LeagueLeaderboardTotalLeagueMatchPlayed);
    leagueMatchWonList = alias(reply, reply->LeagueLeaderboardTotalLeagueMatchWonData);
}

void KWBleaderboardContainer::copyScore(const std::shared_ptr<model::ScoreLeaderboardResponse>& reply,
                                        bool withHighScore) {
    if (!reply) return;
    scoreFoursList = alias(reply, reply->ScoreLeaderboardFourData);
    scoreSixsList = alias(reply, reply->ScoreLeaderboardSixData);
    scoreRunsList = alias(reply, reply->ScoreLeaderboardRunsData);
    if (withHighScore) scorehighscoreList = alias(reply, reply->ScoreLeaderboardScoreData);
}

void LeaderboardNoticePopup::describe(mq::Fields& f) {
    Popup::describe(f);
    f.operation("OnButtonClicked", [this](int button) { OnButtonClicked(button); });
}

// The row.

void LeaderBoradButtonPanel::describe(mq::Fields& f) {
    MQ_FIELDS(f, Trophy, HighlightImage, ToggleStripImg, Name, Rank, Runs, TRPoints, SquadPoints);
    spriteList(f, "TrophyImages", TrophyImages);
}

std::string LeaderBoradButtonPanel::decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void LeaderBoradButtonPanel::setTrophyandRank(int rank, bool isMyId) {
    if (isMyId && HighlightImage) HighlightImage->object().setActive(true);
    setText(Rank, rank >= kHundred ? "100+" : std::to_string(rank));
    const bool podium = rank >= 1 && rank <= 3 && static_cast<std::size_t>(rank) <= TrophyImages.size();
    if (Trophy) {
        Trophy->object().setActive(podium);
        if (podium) Trophy->setSprite(TrophyImages[static_cast<std::size_t>(rank - 1)]);
    }
}

void LeaderBoradButtonPanel::ToggleStrip(bool ColorToggle) {
    if (ToggleStripImg) ToggleStripImg->color = mq::Vec4(0, 0, 0, ColorToggle ? kLightShade : kDarkShade);
}

void LeaderBoradButtonPanel::SetMyIdDetails(const std::string& rank, const std::string& name, const std::string& data,
                                            float squadpoints, int teamrating) {
    setText(Rank, rank == "UNRANKED" ? "@lb_unranked" : rank);
    setText(Name, name);
    setText(Runs, data == "N/A" ? "@lb_not_available" : data);
    setText(TRPoints, std::to_string(teamrating));
    setText(SquadPoints, decimal(squadpoints));
    if ((rank == "100+" || rank == "UNRANKED") && Trophy) Trophy->object().setActive(false);
    if (HighlightImage) HighlightImage->object().setActive(true);
}

void LeaderBoradButtonPanel::SetData(const std::string& name, int rank, const std::string& value, bool isMyId,
                                     bool toggle) {
    setText(Name, name);
    setText(Runs, value);
    setTrophyandRank(rank, isMyId);
    ToggleStrip(toggle);
}

void LeaderBoradButtonPanel::SetData(const std::string& name, int rank, const std::string& value, bool isMyId,
                                     bool toggle, int trPoints, float squadPoints) {
    setText(Name, name);
    setText(Runs, value);
    setTrophyandRank(rank, isMyId);
    setText(TRPoints, std::to_string(trPoints));
    setText(SquadPoints, decimal(squadPoints));
    ToggleStrip(toggle);
}

// What the list screens share.

void LeaderboardListScreen::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, contentPanel, buttonPrefab, Tabs, TypeBasedText);
    spriteField(f, "ActiveTabButton", ActiveTabButton);
    spriteField(f, "InActiveTabButton", InActiveTabButton);
}

const model::User* LeaderboardListScreen::user() const {
    const model::Container* c = requests_.container();
    return c && c->user ? c->user.get() : nullptr;
}

void LeaderboardListScreen::RemoveButtonsList() {
    for (auto& row : buttonList)
        if (row) row->object().destroy();
    buttonList = {};
    ColorToggle = false;
}

LeaderBoradButtonPanel* LeaderboardListScreen::addRow() {
    if (!buttonPrefab || !contentPanel) return nullptr;
    auto& row = buttonPrefab->instantiate<LeaderBoradButtonPanel>(contentPanel.get());
    row.object().setLocalScale(mq::Vec3(1));
    buttonList.emplace_back(&row);
    return &row;
}

void LeaderboardListScreen::styleTabs(const std::string& name) {
    for (auto& tab : Tabs) {
        if (!tab) continue;
        if (auto* image = tab->object().getComponent<mq::Image>()) {
            image->setSprite(tab->object().name() == name ? ActiveTabButton : InActiveTabButton);
            image->color = mq::Vec4(1);
        }
    }
}

void LeaderboardListScreen::setHeading(const std::string& heading) { setText(TypeBasedText, headingText(heading)); }

void LeaderboardListScreen::scrollToTop() {
    if (!contentPanel) return;
    if (mq::Object* view = contentPanel->parent() ? contentPanel->parent()->parent() : nullptr)
        if (auto* scroll = view->getComponent<mq::ScrollView>()) scroll->stopMovement();
    if (auto* rect = contentPanel->getComponent<mq::RectTransform>()) {
        mq::Vec2 at = rect->anchoredPosition();
        at.y = 0;
        rect->setAnchoredPosition(at);
    }
}

void LeaderboardListScreen::showConnectionError(std::function<void()> retry, bool offline) {
    ConnectionRetry answers;
    answers.message = Constants::serverConnectionError;
    answers.retry = retry ? std::move(retry) : [] {};
    answers.offline = offline ? requests_.goOffline() : [] {};
    answers.back = [] {};
    requests_.showConnectionPopup(std::move(answers));
}

template <class Row, class Value>
void LeaderboardListScreen::buildRanked(const std::vector<Row>* list, Value value, bool withPoints, bool unrankedRow) {
    const model::User* me = user();
    const std::string myName = me ? textOr(me->username) : std::string();
    const std::size_t count = list ? list->size() : 0;
    bool found = false;
    std::size_t last = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (me && textOr((*list)[i].username) == myName) {
            found = true;
            last = i;
        }
    bool shown = false;
    for (std::size_t i = 0; i < std::min(count, kShownRows); ++i) {
        ColorToggle = !ColorToggle;
        LeaderBoradButtonPanel* row = addRow();
        if (!row) return;
        const Row& entry = (*list)[i];
        const int rank = static_cast<int>(i) + 1;
        const bool mine = me && textOr(entry.username) == myName;
        if (withPoints)
            row->SetData(textOr(entry.username), rank, value(entry), false, ColorToggle, entry.teamrating,
                         entry.squadpoints);
        else
            row->SetData(textOr(entry.username), rank, value(entry), false, ColorToggle);
        if (mine) {
            shown = true;
            if (withPoints)
                row->SetData(textOr(entry.username), rank, value(entry), true, ColorToggle, me->experience,
                             me->squadpoints);
            else
                row->SetData(textOr(entry.username), rank, value(entry), true, ColorToggle);
        }
    }
    scrollToTop();
    if (found && !shown) {
        if (LeaderBoradButtonPanel* row = addRow()) {
            const Row& entry = (*list)[last];
            if (withPoints)
                row->SetData(textOr(entry.username), static_cast<int>(last) + 1, value(entry), true, !ColorToggle,
                             entry.teamrating, entry.squadpoints);
            else
                row->SetData(textOr(entry.username), static_cast<int>(last) + 1, value(entry), true, !ColorToggle);
        }
    } else if (!found && unrankedRow && count > 0 && me) {
        if (LeaderBoradButtonPanel* row = addRow())
            row->SetMyIdDetails("UNRANKED", textOr(me->username), "N/A", me->squadpoints, me->experience);
    }
}

// The hub.

void UIScreenMainLeaderboard::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f.operation("ShowLeaderboardList", [this](const std::string& type) { ShowLeaderboardList(type); });
    f.operation("CbOnGlobalLeaderboardClick", [this](const std::string& tab) { CbOnGlobalLeaderboardClick(tab); });
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
}

void UIScreenMainLeaderboard::OpenAbstart() {
    Open();
    if (requested_) return;
    requested_ = true;
    // The spinner comes down after all three replies, in any order, or with the
    // connection popup of a failure.
    auto answer = [this](provider::APIRESPONSE code) { onReply(code); };
    ConnectionRetry onFailure = ConnectionRetry::dismissable(Constants::serverConnectionError);
    if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
    requests_.send([](provider::UserProvider& p) { p.getGlobalLeaderboardData(); }, answer, onFailure,
                   BackendRequests::Spinner::None);
    requests_.send([](provider::UserProvider& p) { p.getLeagueLeaderboardData(); }, answer, onFailure,
                   BackendRequests::Spinner::None);
    requests_.send([](provider::UserProvider& p) { p.getScoreLeaderboardData(); }, answer, onFailure,
                   BackendRequests::Spinner::None);
}

void UIScreenMainLeaderboard::onReply(provider::APIRESPONSE code) {
    using provider::APIRESPONSE;
    if (code == APIRESPONSE::GLOBALRESPONSELEADERBOARDSUCCESS) gotGlobalResponse = true;
    if (code == APIRESPONSE::LEAGUERESPONSELEADERBOARDSUCCESS) gotLeagueResponse = true;
    if (code == APIRESPONSE::SCORERESPONSELEADERBOARDSUCCESS) {
        gotScoreResponse = true;
        if (const model::Container* c = requests_.container())
            KWBleaderboardContainer::shared().copyScore(c->scoreLeaderboardResponse, false);
    }
    const bool all = gotGlobalResponse && gotLeagueResponse && gotScoreResponse;
    if ((all || code == APIRESPONSE::FAILURE) && _UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
}

void UIScreenMainLeaderboard::ShowLeaderboardList(const std::string& type) {
    if (type == "league")
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_LEAGUE);
    else if (type == "global")
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GLOBAL);
    else if (type == "score")
        ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_SCORE);
}

void UIScreenMainLeaderboard::CbOnGlobalLeaderboardClick(const std::string&) {
    ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_GLOBAL);
}

void UIScreenMainLeaderboard::CbOnBackButtonClick() { ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU); }

// The tabbed blank list.

void UIScreenLeaderBoard::describe(mq::Fields& f) {
    LeaderboardListScreen::describe(f);
    f.operation("CbOnTabClick", [this](const std::string& tab) { CbOnTabClick(tab); });
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
}

void UIScreenLeaderBoard::onStart() {
    LeaderboardListScreen::onStart();
    buildRows();
}

void UIScreenLeaderBoard::OpenAbstart() {
    Open();
    styleTabs(currTab);
}

void UIScreenLeaderBoard::CbOnTabClick(const std::string& tabName) {
    currTab = tabName;
    styleTabs(tabName);
    static const std::pair<const char*, const char*> kHeadings[] = {
        {"teamrating", "TR"},          {"runs", "RUNS"}, {"challengeplayed", "MATCHES PLAYED"},
        {"challengewon", "WIN RATIO"}, {"four", "4'S"},  {"six", "6'S"}};
    for (const auto& [name, heading] : kHeadings)
        if (tabName == name) {
            setHeading(heading);
            buildRows();
            return;
        }
}

void UIScreenLeaderBoard::buildRows() {
    RemoveButtonsList();
    const auto& runs = leaderboardContainer().scoreRunsList;
    const std::size_t count = runs ? runs->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        LeaderBoradButtonPanel* row = addRow();
        if (!row) return;
        row->ToggleStrip(ColorToggle);
        ColorToggle = !ColorToggle;
    }
}

void UIScreenLeaderBoard::CbOnBackButtonClick() { ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_MAIN); }

// The choosers.

bool UIScreenLeaderboardGlobal::tabNamed(const std::string& name, LeaderBoardTabs& tab) {
    static const std::pair<const char*, LeaderBoardTabs> kTabs[] = {{"TR", LeaderBoardTabs::TeamRating},
                                                                    {"MATCHES_PLAYED", LeaderBoardTabs::matchesPlayed},
                                                                    {"WINRATIO", LeaderBoardTabs::matchesWon},
                                                                    {"RUNS", LeaderBoardTabs::runs},
                                                                    {"4S", LeaderBoardTabs::four},
                                                                    {"6S", LeaderBoardTabs::six}};
    for (const auto& [tabName, value] : kTabs)
        if (name == tabName) {
            tab = value;
            return true;
        }
    return false;
}

void UIScreenLeaderboardGlobal::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f.operation("ShowGlobalListView", [this](const std::string& tab) { ShowGlobalListView(tab); });
    f.operation("ShowLeagueListView", [this](const std::string& tab) { ShowLeagueListView(tab); });
    f.operation("ShowScoreListView", [this](const std::string& tab) { ShowScoreListView(tab); });
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
}

void UIScreenLeaderboardGlobal::ShowGlobalListView(const std::string& tab) {
    tabNamed(tab, Constants::CURR_LEADERBOARD_TAB);
    ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_GLOBAL);
}

void UIScreenLeaderboardGlobal::ShowLeagueListView(const std::string& tab) {
    tabNamed(tab, Constants::CURR_LEADERBOARD_TAB);
    ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_LEAGUE);
}

void UIScreenLeaderboardGlobal::ShowScoreListView(const std::string& tab) {
    tabNamed(tab, Constants::CURR_LEADERBOARD_TAB);
    ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_SCORE);
}

void UIScreenLeaderboardGlobal::CbOnBackButtonClick() { ChangeScreenWitoutLoading(UIScreen::previousScreen); }

void UIScreenLeaderboardScore::describe(mq::Fields& f) {
    UIScreen::describe(f);
    f.operation("CbOnGlobalLeaderboardClick", [this](const std::string& tab) { CbOnGlobalLeaderboardClick(tab); });
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
}

void UIScreenLeaderboardScore::CbOnGlobalLeaderboardClick(const std::string& tab) {
    UIScreenLeaderBoard::currTab = tab;
    ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_SCORE);
}

void UIScreenLeaderboardScore::CbOnBackButtonClick() { ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_MAIN); }

// The score list.

void UIScreenScrollListViewScore::describe(mq::Fields& f) {
    LeaderboardListScreen::describe(f);
    f.operation("GetScoreRunsList", [this] { GetScoreRunsList(); });
    f.operation("GetScoreFourList", [this] { GetScoreFourList(); });
    f.operation("GetScoreSixList", [this] { GetScoreSixList(); });
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
}

void UIScreenScrollListViewScore::OpenAbstart() {
    Open();
    switch (Constants::CURR_LEADERBOARD_TAB) {
    case LeaderBoardTabs::runs:
        GetScoreRunsList();
        break;
    case LeaderBoardTabs::four:
        GetScoreFourList();
        break;
    case LeaderBoardTabs::six:
        GetScoreSixList();
        break;
    default:
        break;
    }
}

template <class Row, class Value>
void UIScreenScrollListViewScore::buildAll(LeaderBoardTabs tab, const char* name, const std::vector<Row>* list,
                                           Value value) {
    RemoveButtonsList();
    Constants::CURR_LEADERBOARD_TAB = tab;
    styleTabs(name);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ColorToggle = !ColorToggle;
        if (LeaderBoradButtonPanel* row = addRow())
            row->SetData(textOr((*list)[i].username), static_cast<int>(i) + 1, std::to_string(value((*list)[i])), false,
                         ColorToggle);
    }
}

void UIScreenScrollListViewScore::GetScoreRunsList() {
    buildAll(LeaderBoardTabs::runs, "RUNS", leaderboardContainer().scoreRunsList.get(),
             [](const model::ScoreLeaderboardRunsData& r) { return r.runs; });
}

void UIScreenScrollListViewScore::GetScoreFourList() {
    buildAll(LeaderBoardTabs::four, "4S", leaderboardContainer().scoreFoursList.get(),
             [](const model::ScoreLeaderboardFourData& r) { return r.four; });
}

void UIScreenScrollListViewScore::GetScoreSixList() {
    buildAll(LeaderBoardTabs::six, "6S", leaderboardContainer().scoreSixsList.get(),
             [](const model::ScoreLeaderboardSixData& r) { return r.six; });
}

void UIScreenScrollListViewScore::CbOnBackButtonClick() { ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU); }

// The global list.

void UIScreenScrollListViewGlobal::describe(mq::Fields& f) {
    LeaderboardListScreen::describe(f);
    MQ_FIELDS(f, _leaderboardPopUpPrefab);
    f.operation("GetTRList", [this] { GetTRList(); });
    f.operation("GetGlobalMatchesPlayedList", [this] { GetGlobalMatchesPlayedList(); });
    f.operation("GetGlobalMatchesWonList", [this] { GetGlobalMatchesWonList(); });
    f.operation("GetGlobalRunsList", [this] { GetGlobalRunsList(); });
    f.operation("GetGlobalFourList", [this] { GetGlobalFourList(); });
    f.operation("GetGlobalSixList", [this] { GetGlobalSixList(); });
    f.operation("ToggleMode", [this] { ToggleMode(); });
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
}

void UIScreenScrollListViewGlobal::OpenAbstart() {
    Open();
    if (!Constants::IS_LEADERBOARD_VISITED) {
        if (_UiScreeenHolder) _UiScreeenHolder->ActivateLoadingSpinner();
        run(fetchAfterPause());
    }
    mq::Analytics::logEvent("Leaderboard");
}

mq::Task UIScreenScrollListViewGlobal::fetchAfterPause() {
    co_await mq::seconds(kGlobalFetchDelay);
    if (_UiScreeenHolder) _UiScreeenHolder->DeActivateLoadingSpinner();
    // The global lists are what this screen shows: it asks for the global board.
    requests_.send([](provider::UserProvider& p) { p.getGlobalLeaderboardData(); },
                   [this](provider::APIRESPONSE code) { onReply(code); },
                   ConnectionRetry::dismissable(Constants::serverConnectionError));
}

void UIScreenScrollListViewGlobal::onReply(provider::APIRESPONSE code) {
    if (code != provider::APIRESPONSE::GLOBALRESPONSELEADERBOARDSUCCESS) return;
    gotGlobalResponse = true;
    if (const model::Container* c = requests_.container())
        leaderboardContainer().copyGlobal(c->globalLeaderboardResponse);
    LeaderBoardTabs tab = Constants::CURR_LEADERBOARD_TAB;
    if (static_cast<int>(tab) < static_cast<int>(LeaderBoardTabs::TeamRating) ||
        static_cast<int>(tab) > static_cast<int>(LeaderBoardTabs::six))
        tab = LeaderBoardTabs::runs;
    buildTab(tab);
    Constants::IS_LEADERBOARD_VISITED = true;
    if (PlayerPrefsPlus::GetInt(kPopupShownKey, 0) == 0) {
        if (_leaderboardPopUpPrefab && _UiScreeenHolder) {
            auto& popup = _UiScreeenHolder->openPopup<Popup>(*_leaderboardPopUpPrefab);
            mLeaderboardPopUp = mq::Ref<Popup>(&popup);
            popup.SetResult([this](int result) { CbLeaderBoardPopUpResul(result); });
        }
        PlayerPrefsPlus::StoreData(kPopupShownKey, 1);
    }
}

void UIScreenScrollListViewGlobal::CbLeaderBoardPopUpResul(int result) {
    if (result != 0 || !mLeaderboardPopUp) return;
    mLeaderboardPopUp->ClosePopupAbstarct();
    mLeaderboardPopUp = {};
}

void UIScreenScrollListViewGlobal::buildTab(LeaderBoardTabs tab) {
    switch (tab) {
    case LeaderBoardTabs::TeamRating:
        GetTRList();
        break;
    case LeaderBoardTabs::matchesPlayed:
        GetGlobalMatchesPlayedList();
        break;
    case LeaderBoardTabs::matchesWon:
        GetGlobalMatchesWonList();
        break;
    case LeaderBoardTabs::runs:
        GetGlobalRunsList();
        break;
    case LeaderBoardTabs::four:
        GetGlobalFourList();
        break;
    case LeaderBoardTabs::six:
        GetGlobalSixList();
        break;
    default:
        break;
    }
}

template <class Row, class Value>
void UIScreenScrollListViewGlobal::buildFigure(LeaderBoardTabs tab, const char* name, const std::vector<Row>* list,
                                               Value value, int own, bool rowBeyondFirst) {
    RemoveButtonsList();
    Constants::CURR_LEADERBOARD_TAB = tab;
    setHeading(tabHeading(tab));
    styleTabs(name);
    const model::User* me = user();
    const std::string myName = me ? textOr(me->username) : std::string();
    const std::size_t count = list ? list->size() : 0;
    bool found = false, shown = false;
    std::size_t last = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (me && textOr((*list)[i].username) == myName) {
            found = true;
            last = i;
        }
    for (std::size_t i = 0; i < std::min(count, kShownRows); ++i) {
        ColorToggle = !ColorToggle;
        LeaderBoradButtonPanel* row = addRow();
        if (!row) return;
        const bool mine = me && textOr((*list)[i].username) == myName;
        row->SetData(textOr((*list)[i].username), static_cast<int>(i) + 1, std::to_string(value((*list)[i])), mine,
                     ColorToggle);
        shown = shown || mine;
    }
    scrollToTop();
    if (found && !shown) {
        if (rowBeyondFirst)
            if (LeaderBoradButtonPanel* row = addRow())
                row->SetData(textOr((*list)[last].username), static_cast<int>(last) + 1,
                             std::to_string(value((*list)[last])), true, !ColorToggle);
    } else if (!found && me) {
        if (LeaderBoradButtonPanel* row = addRow()) {
            row->SetMyIdDetails("100+", textOr(me->username), std::to_string(own), me->squadpoints, me->experience);
            row->ToggleStrip(!ColorToggle);
        }
    }
}

void UIScreenScrollListViewGlobal::buildOwnOnly(LeaderBoardTabs tab, const char* name, int own) {
    RemoveButtonsList();
    Constants::CURR_LEADERBOARD_TAB = tab;
    setHeading(tabHeading(tab));
    styleTabs(name);
    scrollToTop();
    const model::User* me = user();
    if (!me) return;
    if (LeaderBoradButtonPanel* row = addRow()) {
        row->SetMyIdDetails("100+", textOr(me->username), std::to_string(own), me->squadpoints, me->experience);
        row->ToggleStrip(true);
    }
}

void UIScreenScrollListViewGlobal::GetTRList() {
    const model::User* me = user();
    buildOwnOnly(LeaderBoardTabs::TeamRating, "TR", me ? me->experience : 0);
}

void UIScreenScrollListViewGlobal::GetGlobalMatchesPlayedList() {
    const model::User* me = user();
    buildOwnOnly(LeaderBoardTabs::matchesPlayed, "MATCHES_PLAYED", me ? me->wins + me->loses : 0);
}

void UIScreenScrollListViewGlobal::GetGlobalMatchesWonList() {
    const model::User* me = user();
    buildOwnOnly(LeaderBoardTabs::matchesWon, "WINRATIO", me ? me->wins : 0);
}

void UIScreenScrollListViewGlobal::GetGlobalRunsList() {
    const model::User* me = user();
    buildFigure(
        LeaderBoardTabs::runs, "RUNS", leaderboardContainer().globalRunsList.get(),
        [](const model::GlobalLeaderboardTotalrunsData& r) { return r.totalruns; }, me ? me->runs : 0, false);
}

void UIScreenScrollListViewGlobal::GetGlobalFourList() {
    const model::User* me = user();
    buildFigure(
        LeaderBoardTabs::four, "4S", leaderboardContainer().globalFourList.get(),
        [](const model::GlobalLeaderboardFourData& r) { return r.four; }, me ? me->fours : 0, true);
}

void UIScreenScrollListViewGlobal::GetGlobalSixList() {
    const model::User* me = user();
    buildFigure(
        LeaderBoardTabs::six, "6S", leaderboardContainer().globalSixList.get(),
        [](const model::GlobalLeaderboardSixData& r) { return r.six; }, me ? me->sixes : 0, true);
}

void UIScreenScrollListViewGlobal::ToggleMode() {
    ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_LEAGUE);
}

void UIScreenScrollListViewGlobal::CbOnBackButtonClick() { ChangeScreenWitoutLoading(UIScreenState::MAIN_MENU); }

// The overall list.

void UIScreenScrollListViewLeague::describe(mq::Fields& f) {
    LeaderboardListScreen::describe(f);
    MQ_FIELDS(f, OverAllLeaderBoardTabs, nextButton, previousButton, _BackButton, _ContinueButton, NoDataFoundMessage,
              _OverAll_TabColor, selectedTextColor, deselectedTextColor, deselectedButtonColor);
    spriteField(f, "highlightedSprite", highlightedSprite);
    spriteField(f, "_OverAll_TabSprite", _OverAll_TabSprite);
    spriteField(f, "_OverAll_DeselectTabSprite", _OverAll_DeselectTabSprite);
    f.operation("GetLeagueMatchesPlayedList", [this] { GetLeagueMatchesPlayedList(); });
    f.operation("GetLeagueMatchesWonList", [this] { GetLeagueMatchesWonList(); });
    f.operation("GetLeagueWonList", [this] { GetLeagueWonList(); });
    f.operation("GetLeagueRunsList", [this] { GetLeagueRunsList(); });
    f.operation("GetWicketsTaken", [this] { GetWicketsTaken(); });
    f.operation("GetGlobalFours", [this] { GetGlobalFours(); });
    f.operation("GetGlobalSix", [this] { GetGlobalSix(); });
    f.operation("GetGlobalTotalRuns", [this] { GetGlobalTotalRuns(); });
    f.operation("GetHighScore", [this] { GetHighScore(); });
    f.operation("GetScoreFourList", [this] { GetScoreFourList(); });
    f.operation("GetScoreSixList", [this] { GetScoreSixList(); });
    f.operation("GetScoreRunsList", [this] { GetScoreRunsList(); });
    f.operation("CbOnNextButtonClicked", [this] { CbOnNextButtonClicked(); });
    f.operation("CbOnPreviousButtonClicked", [this] { CbOnPreviousButtonClicked(); });
    f.operation("ToggleMode", [this] { ToggleMode(); });
    f.operation("CbOnBackButtonClick", [this] { CbOnBackButtonClick(); });
    f.operation("CbOnContinueButtonClick", [this] { CbOnContinueButtonClick(); });
}

void UIScreenScrollListViewLeague::onStart() {
    LeaderboardListScreen::onStart();
    if (previousButton) previousButton->setActive(false);
    if (nextButton) nextButton->setActive(true);
    styleOverallTabs("TOTAL RUNS", LeaderboardOverallTabs::GENERAL);
    NumberOfLBTabs = static_cast<int>(OverAllLeaderBoardTabs.size());
    currentOverAllTab = OverAllLeaderBoardTabsState::GLOBAL;
    showGroup(static_cast<int>(currentOverAllTab));
}

void UIScreenScrollListViewLeague::showGroup(int group) {
    for (std::size_t i = 0; i < OverAllLeaderBoardTabs.size(); ++i)
        if (OverAllLeaderBoardTabs[i]) OverAllLeaderBoardTabs[i]->setActive(static_cast<int>(i) == group);
}

void UIScreenScrollListViewLeague::OpenAbstart() {
    Open();
    const bool fromLeague = UIScreen::previousScreen == UIScreenState::LEAGUE_SCREEN;
    if (_ContinueButton) _ContinueButton->setActive(fromLeague);
    if (_BackButton) _BackButton->setActive(!fromLeague);
    requestBoard(OverAllLeaderBoardTabsState::GLOBAL);
}

void UIScreenScrollListViewLeague::requestBoard(OverAllLeaderBoardTabsState group) {
    auto answer = [this](provider::APIRESPONSE code) { onReply(code); };
    ConnectionRetry onFailure;
    onFailure.message = Constants::serverConnectionError;
    onFailure.retry = [this] { requestBoard(currentOverAllTab); };
    onFailure.offline = requests_.goOffline();
    switch (group) {
    case OverAllLeaderBoardTabsState::LEAGUE:
        requests_.send([](provider::UserProvider& p) { p.getLeagueLeaderboardData(); }, answer, onFailure);
        break;
    case OverAllLeaderBoardTabsState::SCORE:
        requests_.send([](provider::UserProvider& p) { p.getScoreLeaderboardData(); }, answer, onFailure);
        break;
    default:
        requests_.send([](provider::UserProvider& p) { p.getGlobalLeaderboardData(); }, answer, onFailure);
        break;
    }
}

void UIScreenScrollListViewLeague::onReply(provider::APIRESPONSE code) {
    using provider::APIRESPONSE;
    const model::Container* c = requests_.container();
    if (!c) return;
    if (code == APIRESPONSE::GLOBALRESPONSELEADERBOARDSUCCESS) {
        leaderboardContainer().copyGlobal(c->globalLeaderboardResponse);
        GetGlobalTotalRuns();
    } else if (code == APIRESPONSE::LEAGUERESPONSELEADERBOARDSUCCESS) {
        gotLeagueResponse = true;
        leaderboardContainer().copyLeague(c->leagueLeaderboardResponse);
        GetLeagueWonList();
    } else if (code == APIRESPONSE::SCORERESPONSELEADERBOARDSUCCESS) {
        leaderboardContainer().copyScore(c->scoreLeaderboardResponse);
        GetHighScore();
    } else {
        return;
    }
    Constants::IS_LEADERBOARD_VISITED = true;
}

void UIScreenScrollListViewLeague::CbOnNextButtonClicked() {
    RemoveButtonsList();
    if (static_cast<int>(currentOverAllTab) >= NumberOfLBTabs - 1) return;
    if (currentOverAllTab == OverAllLeaderBoardTabsState::LEAGUE) {
        requestBoard(OverAllLeaderBoardTabsState::SCORE);
        if (nextButton) nextButton->setActive(false);
    } else if (currentOverAllTab == OverAllLeaderBoardTabsState::GLOBAL) {
        requestBoard(OverAllLeaderBoardTabsState::LEAGUE);
        if (previousButton) previousButton->setActive(true);
        if (nextButton) nextButton->setActive(true);
    }
    currentOverAllTab = static_cast<OverAllLeaderBoardTabsState>(static_cast<int>(currentOverAllTab) + 1);
    showGroup(static_cast<int>(currentOverAllTab));
}

void UIScreenScrollListViewLeague::CbOnPreviousButtonClicked() {
    RemoveButtonsList();
    if (static_cast<int>(currentOverAllTab) <= 0) return;
    if (currentOverAllTab == OverAllLeaderBoardTabsState::SCORE) {
        requestBoard(OverAllLeaderBoardTabsState::LEAGUE);
        if (previousButton) previousButton->setActive(true);
        if (nextButton) nextButton->setActive(true);
    } else if (currentOverAllTab == OverAllLeaderBoardTabsState::LEAGUE) {
        requestBoard(OverAllLeaderBoardTabsState::GLOBAL);
        if (previousButton) previousButton->setActive(false);
    }
    currentOverAllTab = static_cast<OverAllLeaderBoardTabsState>(static_cast<int>(currentOverAllTab) - 1);
    showGroup(static_cast<int>(currentOverAllTab));
}

void UIScreenScrollListViewLeague::styleOverallTabs(const std::string& name, LeaderboardOverallTabs group) {
    const char* reference = group == LeaderboardOverallTabs::GENERAL  ? "TOTAL RUNS"
                            : group == LeaderboardOverallTabs::LEAGUE ? "LEAGUE WON"
                                                                      : "HIGH SCORE";
    for (auto& tab : Tabs) {
        if (!tab) continue;
        auto* image = tab->object().getComponent<mq::Image>();
        mq::Text* label = nullptr;
        for (mq::Object* child : tab->object().children())
            if ((label = child->getComponent<mq::Text>())) break;
        const std::string& tabName = tab->object().name();
        std::shared_ptr<mq::Sprite> sprite;
        mq::Vec4 colour(1), text = deselectedTextColor;
        if (tabName == name && name != reference) {
            sprite = highlightedSprite;
            text = selectedTextColor;
        } else if (tabName == name) {
            sprite = _OverAll_TabSprite;
            text = _OverAll_TabColor;
        } else if (tabName == reference) {
            sprite = _OverAll_DeselectTabSprite;
            text = _OverAll_TabColor;
        } else {
            colour = deselectedButtonColor;
        }
        if (image) {
            image->setOverrideSprite(sprite);
            image->color = colour;
        }
        if (label) label->color = text;
    }
}

template <class Row, class Value>
void UIScreenScrollListViewLeague::build(LeaderBoardTabs tab, const char* name, LeaderboardOverallTabs group,
                                         const std::vector<Row>* list, Value value) {
    RemoveButtonsList();
    Constants::CURR_LEADERBOARD_TAB = tab;
    setHeading(tabHeading(tab));
    styleOverallTabs(name, group);
    if (NoDataFoundMessage) NoDataFoundMessage->setActive(!list || list->empty());
    buildRanked(list, value, true, true);
}

namespace {
template <class Row, class Member>
auto figure(Member member) {
    return [member](const Row& r) { return std::to_string(r.*member); };
}
using LeagueRow = model::LeagueLeaderboardTotalLeagueWonData;
using GlobalRow = model::GlobalLeaderboardSixData;
using ScoreRow = model::ScoreLeaderboardSixData;
} // namespace

void UIScreenScrollListViewLeague::GetLeagueMatchesPlayedList() {
    build(LeaderBoardTabs::matchesPlayed_league, "MATCHES PLAYED", LeaderboardOverallTabs::LEAGUE,
          leaderboardContainer().leagueMatchPlayedList.get(), figure<LeagueRow>(&LeagueRow::totalleaguematchplayed));
}

void UIScreenScrollListViewLeague::GetLeagueMatchesWonList() {
    // Among equal wins, fewer matches played ranks higher.
    std::vector<LeagueRow> sorted;
    if (const auto& list = leaderboardContainer().leagueMatchWonList) sorted = *list;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size(); ++j)
            if (sorted[i].totalleaguematchwon == sorted[j].totalleaguematchwon &&
                sorted[j].totalleaguematchplayed < sorted[i].totalleaguematchplayed)
                std::swap(sorted[i], sorted[j]);
    build(LeaderBoardTabs::matchesWon_league, "MATCHES WON", LeaderboardOverallTabs::LEAGUE, &sorted,
          [](const LeagueRow& r) {
              return std::to_string(r.totalleaguematchwon) + "/" + std::to_string(r.totalleaguematchplayed);
          });
}

void UIScreenScrollListViewLeague::GetLeagueWonList() {
    build(LeaderBoardTabs::leagueWon_league, "LEAGUE WON", LeaderboardOverallTabs::LEAGUE,
          leaderboardContainer().leagueWonList.get(), figure<LeagueRow>(&LeagueRow::totalleaguewon));
}

void UIScreenScrollListViewLeague::GetLeagueRunsList() {
    build(LeaderBoardTabs::runs_league, "RUNS", LeaderboardOverallTabs::LEAGUE,
          leaderboardContainer().leagueRunsList.get(), figure<LeagueRow>(&LeagueRow::totalleagueruns));
}

void UIScreenScrollListViewLeague::GetWicketsTaken() {
    build(LeaderBoardTabs::wicketstaken_general, "WICKETS TAKEN", LeaderboardOverallTabs::GENERAL,
          leaderboardContainer().globalWicketsTakenList.get(), figure<GlobalRow>(&GlobalRow::wicketstaken));
}

void UIScreenScrollListViewLeague::GetGlobalFours() {
    build(LeaderBoardTabs::four_general, "FOUR", LeaderboardOverallTabs::GENERAL,
          leaderboardContainer().globalFourList.get(), figure<GlobalRow>(&GlobalRow::four));
}

void UIScreenScrollListViewLeague::GetGlobalSix() {
    build(LeaderBoardTabs::six_general, "SIX", LeaderboardOverallTabs::GENERAL,
          leaderboardContainer().globalSixList.get(), figure<GlobalRow>(&GlobalRow::six));
}

void UIScreenScrollListViewLeague::GetGlobalTotalRuns() {
    using Row = model::GlobalLeaderboardTotalrunsData;
    build(LeaderBoardTabs::runs_general, "TOTAL RUNS", LeaderboardOverallTabs::GENERAL,
          leaderboardContainer().globalRunsList.get(), figure<Row>(&Row::totalruns));
}

void UIScreenScrollListViewLeague::GetHighScore() {
    build(LeaderBoardTabs::high_score, "HIGH SCORE", LeaderboardOverallTabs::SCORE,
          leaderboardContainer().scorehighscoreList.get(), figure<ScoreRow>(&ScoreRow::score));
}

void UIScreenScrollListViewLeague::GetScoreFourList() {
    build(LeaderBoardTabs::four_score, "FOUR", LeaderboardOverallTabs::SCORE,
          leaderboardContainer().scoreFoursList.get(), figure<ScoreRow>(&ScoreRow::four));
}

void UIScreenScrollListViewLeague::GetScoreSixList() {
    build(LeaderBoardTabs::six_score, "SIX", LeaderboardOverallTabs::SCORE, leaderboardContainer().scoreSixsList.get(),
          figure<ScoreRow>(&ScoreRow::six));
}

void UIScreenScrollListViewLeague::GetScoreRunsList() {
    build(LeaderBoardTabs::runs_score, "RUNS", LeaderboardOverallTabs::SCORE,
          leaderboardContainer().scoreRunsList.get(), figure<ScoreRow>(&ScoreRow::runs));
}

void UIScreenScrollListViewLeague::ToggleMode() {
    ChangeScreenWitoutLoading(UIScreenState::LEADERBOARD_GRIDVIEWLIST_GLOBAL);
}

void UIScreenScrollListViewLeague::onBackPressed() { ChangeScreenWitoutLoading(UIScreen::previousScreen); }

void UIScreenScrollListViewLeague::CbOnBackButtonClick() {
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->CanShowForcedAd()) {
        ChangeScreenWitoutLoading(UIScreen::previousScreen);
        return;
    }
    Miscellaneous location;
    switch (currentOverAllTab) {
    case OverAllLeaderBoardTabsState::GLOBAL:
        location = Miscellaneous::GENEREL_LEADERBOARD;
        break;
    case OverAllLeaderBoardTabsState::LEAGUE:
        location = Miscellaneous::LEAGUE_LEADERBOARD;
        break;
    case OverAllLeaderBoardTabsState::SCORE:
        location = Miscellaneous::SCORE_LEADERBOARD;
        break;
    default:
        ChangeScreenWitoutLoading(UIScreen::previousScreen);
        return;
    }
    mq::Ref<UIScreenScrollListViewLeague> self(this);
    ads->ShowMiscellaneousForcedAds(
        [self](int) {
            if (self) self->HandleOnAdComplete();
        },
        location);
}

void UIScreenScrollListViewLeague::HandleOnAdComplete() { ChangeScreenWitoutLoading(UIScreen::previousScreen); }

void UIScreenScrollListViewLeague::CbOnContinueButtonClick() {
    ChangeScreenWitoutLoading(UIScreenState::LEAGUE_SCREEN);
}
