/*
 * Drives a tabbed extras screen and a user profile. The profile requests the league, score and
 * global leaderboards one after another, stores them in the shared KWBleaderboardContainer, then
 * redraws by looking up the user's own row in each list. Scenario totals come from progression
 * data the model container already holds, so they do not wait for those requests. Two buttons
 * slide the profile's content panel page by page. The screen switches header, body and title
 * together, and wraps inherited setting handlers so that choices also reach analytics.
 */
#include "modes/extras/screens/extras_screen.h"

#include "foundation/api_response.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/user.h"
#include "modes/events/model/scenario_models.h"
#include "modes/online/screens/leaderboards.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "ui/framework/device_notices.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen_holder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kHomeTab = 0;
// Duration of one page slide. At zero the loop in slide would not run at all and the panel would
// stay where it is.
constexpr float kPageSeconds = 1;
/// The text keys of the tab names, in tab order.
constexpr const char* kTabKeys[] = {"extras_profile", "settings", "extras_update_log",
                                    "credits",        "feedback", "extras_rate_us"};

// Scans the rows in order and returns the chosen member of the first one whose username matches
// exactly. A missing list, a row without a username and an unlisted user are all tolerated; with
// no match the result is 0, which looks the same as a real score of 0.
template <class Row, class Value>
int firstOf(const std::shared_ptr<const std::vector<Row>>& rows, const std::string& username, Value Row::*value) {
    if (!rows) return 0;
    for (const Row& row : *rows)
        if (row.username && *row.username == username) return static_cast<int>(row.*value);
    return 0;
}

// An unassigned label is skipped, so a layout may leave out any of the figures.
void write(const mq::Ref<mq::Text>& label, int value) {
    if (label) label->setText(std::to_string(value));
}

// Reads a sprite asset field and unwraps its sprite. The pointer starts null, so a field that
// supplies no asset yields null and the caller can keep what it had.
std::shared_ptr<mq::Sprite> spriteField(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* asset = nullptr;
    f(name, asset);
    return asset ? asset->sprite : nullptr;
}

} // namespace

// The figures.

ProfileFigures ProfileFigures::of(const KWBleaderboardContainer& boards, const std::string& username) {
    ProfileFigures p;
    using League = model::LeagueLeaderboardTotalLeagueWonData;
    // Each figure is looked up on its own: a user absent from one board gets 0 there and still
    // gets the figures from the others.
    p.league_won = firstOf(boards.leagueWonList, username, &League::totalleaguewon);
    p.matches_won = firstOf(boards.leagueMatchWonList, username, &League::totalleaguematchwon);
    p.matches_played = firstOf(boards.leagueMatchPlayedList, username, &League::totalleaguematchplayed);
    p.league_runs_scored = firstOf(boards.leagueRunsList, username, &League::totalleagueruns);
    p.HighScore = firstOf(boards.scorehighscoreList, username, &model::ScoreLeaderboardScoreData::score);
    p.total_runs = firstOf(boards.scoreRunsList, username, &model::ScoreLeaderboardRunsData::runs);
    p.score_six_hit = firstOf(boards.scoreSixsList, username, &model::ScoreLeaderboardSixData::six);
    p.score_fours_hit = firstOf(boards.scoreFoursList, username, &model::ScoreLeaderboardFourData::four);
    p.overall_Runs_Scored = firstOf(boards.globalRunsList, username, &model::GlobalLeaderboardTotalrunsData::totalruns);
    p.Wickets_Taken =
        firstOf(boards.globalWicketsTakenList, username, &model::GlobalLeaderboardWicketstakenData::wicketstaken);
    return p;
}

// Totals stars, completed events and trophies over the user's event statuses. Without progress
// data or a status list all three keep their initial values.
ScenarioFigures ScenarioFigures::of(const model::ProgressionEventsBaseResponse* progress, int gold, int silver,
                                    int bronze) {
    ScenarioFigures s;
    if (!progress || !progress->EventStatus) return s;
    // The smallest threshold decides whether a trophy counts, whichever of the three it is. With
    // 90, 70 and 50, a status at 60 percent adds one trophy, and one at 95 also adds just one.
    const int lowest = std::min({gold, silver, bronze});
    for (const auto& status : *progress->EventStatus) {
        // Stars are added even when no event in the list matches the status.
        s.stars += status.starsgained;
        if (progress->Events)
            for (const auto& event : *progress->Events)
                if (event.eventid == status.eventid) {
                    // An event is complete once the stars gained reach its total: 12 of 12 counts,
                    // 11 of 12 does not. The break after the first match keeps a repeated event id
                    // from being counted twice for one status.
                    if (event.totalstars <= status.starsgained) ++s.events;
                    break;
                }
        if (status.progressionpercentage >= lowest) ++s.trophies;
    }
    return s;
}

// The profile.

void UIExtraUserProfile::describe(mq::Fields& f) {
    MQ_FIELDS(f, userImage, userHUDImage, userNametxt, TRPointstxt, SquadPointstxt, league_won, matches_won,
              matches_played, league_runs_scored, HighScore, total_runs, score_six_hit, score_fours_hit,
              Players_collected, overall_Runs_Scored, Wickets_Taken, stars_Earned, events_Completed, trophy_Collected,
              contentPanel, uiScreenHolder, _GoldTophyThreshold, _SilverTophyThreshold, _BronzeTophyThreshold);
    f.operation("onNextButtonClicked", [this] { onNextButtonClicked(); });
    f.operation("onPreviousButtonClicked", [this] { onPreviousButtonClicked(); });
}

model::Container* UIExtraUserProfile::container() const { return requests_.container(); }

// Falls back to the menu's own player icon when no HUD image was assigned, so that Redraw has a
// sprite to copy.
void UIExtraUserProfile::onStart() {
    if (!userHUDImage && uiScreenHolder && uiScreenHolder->MenuHUD)
        if (auto* icon = uiScreenHolder->MenuHUD->object().find("Top/Player/Icon"))
            userHUDImage = mq::Ref<mq::Image>(icon->getComponent<mq::Image>());
}

// Works out the paging limits from the panel's children, two to a page. It runs on every enable,
// so a changed number of children is picked up then.
void UIExtraUserProfile::measurePages() {
    if (!contentPanel) return;
    const int children = contentPanel->childCount();
    // This is the last page index, not a count. Seven children give ceil(3.5) - 1 = 3, so pages
    // run from 0 to 3; an empty panel gives -1, which blocks the next button at once.
    numberOfChilds = static_cast<int>(std::ceil(children * 0.5)) - 1;
    // The first child's height stands for all of them, so the slide distances are right only if
    // the children share one height.
    if (children > 0)
        if (auto* first = contentPanel->child(0)->getComponent<mq::RectTransform>()) panelSize = first->size().y;
}

void UIExtraUserProfile::onEnable() {
    if (!uiScreenHolder) uiScreenHolder = mq::Ref<UiScreenHolder>(object().getComponentInParent<UiScreenHolder>());
    measurePages();
    // Offline, neither the leaderboards nor the scenario totals are refreshed. Pages are measured
    // before this check, so the buttons still work.
    if (Constants::IS_OFFLINE_MODE_ACTIVATED) return;
    // Once the whole chain has succeeded, later enables redraw from the stored boards instead of
    // asking again.
    if (isDataUpdated)
        Redraw();
    else
        GetResponseLeague();
    RedrawScenario();
}

// Builds the answers shared by all three requests. A retry starts again from the league board,
// whichever request failed, so boards already received are fetched once more.
ConnectionRetry UIExtraUserProfile::onFailure() {
    ConnectionRetry answers{Constants::serverConnectionError, [this] { GetResponseLeague(); }, requests_.goOffline()};
    answers.retryNeedsNetwork = false;
    return answers;
}

// First link of the chain. Each reply handler starts the next request only on its own success
// code; any other code ends the chain there, with isDataUpdated still false, so the next online
// enable starts over.
void UIExtraUserProfile::GetResponseLeague() {
    requests_.send([](provider::UserProvider& p) { p.getLeagueLeaderboardData(); },
                   [this](provider::APIRESPONSE code) {
                       if (code != provider::APIRESPONSE::LEAGUERESPONSELEADERBOARDSUCCESS) return;
                       if (auto* c = container())
                           KWBleaderboardContainer::shared().copyLeague(c->leagueLeaderboardResponse);
                       GetResponseScore();
                   },
                   onFailure());
}

void UIExtraUserProfile::GetResponseScore() {
    requests_.send([](provider::UserProvider& p) { p.getScoreLeaderboardData(); },
                   [this](provider::APIRESPONSE code) {
                       if (code != provider::APIRESPONSE::SCORERESPONSELEADERBOARDSUCCESS) return;
                       if (auto* c = container())
                           KWBleaderboardContainer::shared().copyScore(c->scoreLeaderboardResponse);
                       GetResponseGlobal();
                   },
                   onFailure());
}

void UIExtraUserProfile::GetResponseGlobal() {
    requests_.send([](provider::UserProvider& p) { p.getGlobalLeaderboardData(); },
                   [this](provider::APIRESPONSE code) {
                       if (code != provider::APIRESPONSE::GLOBALRESPONSELEADERBOARDSUCCESS) return;
                       if (auto* c = container())
                           KWBleaderboardContainer::shared().copyGlobal(c->globalLeaderboardResponse);
                       // Set only after the third board arrives, since Redraw needs all three to
                       // show complete figures.
                       isDataUpdated = true;
                       Redraw();
                   },
                   onFailure());
}

void UIExtraUserProfile::Redraw() {
    // Replies replace the user: it is read afresh.
    const model::Container* c = container();
    const model::User* user = c && c->user ? c->user.get() : nullptr;
    if (!user) return;
    // The picture is taken from the HUD only when that already has a sprite; otherwise the current
    // one stays.
    if (userImage && userHUDImage && userHUDImage->sprite()) userImage->setSprite(userHUDImage->sprite());
    const std::string name = user->username.value_or("");
    if (userNametxt) userNametxt->setText(name);
    write(TRPointstxt, user->experience);
    // %g drops trailing zeros, so 82.5 prints as 82.5 and 82.0 as 82.
    if (SquadPointstxt) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(user->squadpoints));
        SquadPointstxt->setText(text);
    }
    // Adds the deck and the inventory count, treating a missing deck as empty: 11 in the deck and
    // 4 in the inventory show 15.
    write(Players_collected, (user->deck ? static_cast<int>(user->deck->size()) : 0) + user->inventorycount);
    const ProfileFigures p = ProfileFigures::of(KWBleaderboardContainer::shared(), name);
    write(league_won, p.league_won);
    write(matches_won, p.matches_won);
    write(matches_played, p.matches_played);
    write(league_runs_scored, p.league_runs_scored);
    write(HighScore, p.HighScore);
    write(total_runs, p.total_runs);
    write(score_six_hit, p.score_six_hit);
    write(score_fours_hit, p.score_fours_hit);
    write(overall_Runs_Scored, p.overall_Runs_Scored);
    write(Wickets_Taken, p.Wickets_Taken);
}

// Needs no leaderboard reply, so onEnable calls it directly. Without a container or progress data,
// ScenarioFigures::of receives null and its initial values are written.
void UIExtraUserProfile::RedrawScenario() {
    const model::Container* c = container();
    const ScenarioFigures s = ScenarioFigures::of(c ? c->progressionEventsBaseResponse.get() : nullptr,
                                                  _GoldTophyThreshold, _SilverTophyThreshold, _BronzeTophyThreshold);
    write(stars_Earned, s.stars);
    write(events_Completed, s.events);
    write(trophy_Collected, s.trophies);
}

// Stops at the last page index from measurePages. With seven children, presses move counter from 0
// to 3 and further ones do nothing.
void UIExtraUserProfile::onNextButtonClicked() {
    if (counter >= numberOfChilds) return;
    ++counter;
    moveToPage();
}

void UIExtraUserProfile::onPreviousButtonClicked() {
    if (counter <= 0) return;
    --counter;
    moveToPage();
}

// The target is computed from the page index, not added to the current position, so interrupted
// slides do not build up an offset. With a child height of 400, page 2 lies at 400 * 2 * 2 = 1600.
void UIExtraUserProfile::moveToPage() {
    auto* rect = contentPanel ? contentPanel->getComponent<mq::RectTransform>() : nullptr;
    if (!rect) return;
    // A press during a move starts a new one from where the panel is.
    slide_.stop();
    slide_ = run(slide(rect->anchoredPosition().y, panelSize * 2 * static_cast<float>(counter)));
}

// Moves the panel linearly over kPageSeconds, one step per frame, changing y and leaving x as it
// finds it.
mq::Task UIExtraUserProfile::slide(float from, float to) {
    float elapsed = 0;
    while (elapsed < kPageSeconds) {
        co_await mq::nextFrame();
        // Capping the time makes the last step use t = 1, so a long frame cannot carry the panel
        // past its target.
        elapsed = std::min(kPageSeconds, elapsed + world().clock().deltaTime());
        // Looked up again after each wait, because the panel may have gone while the coroutine was
        // suspended.
        auto* rect = contentPanel ? contentPanel->getComponent<mq::RectTransform>() : nullptr;
        if (!rect) co_return;
        const float t = elapsed / kPageSeconds;
        rect->setAnchoredPosition({rect->anchoredPosition().x, from + (to - from) * t});
    }
}

// The screen.

void UIScreenExtras::describe(mq::Fields& f) {
    UIScreen::describe(f);
    describeChoices(f);
    MQ_FIELDS(f, headerBtns, _headerText, bodyContents);
    // A field without a sprite leaves the present header sprite untouched.
    if (auto s = spriteField(f, "selectedHeader")) selectedHeader = s;
    if (auto s = spriteField(f, "deSelectedHeader")) deSelectedHeader = s;
    f.operation("CbOnTapClicked", [this](int i) { CbOnTapClicked(i); });
    f.operation("CbOnFollowUsClicked", [this] { CbOnFollowUsClicked(); });
    f.operation("CbOnFollowUsTwitterClicked", [this] { CbOnFollowUsTwitterClicked(); });
    f.operation("CbOnFollowUsWEBUrlClicked", [this] { CbOnFollowUsWEBUrlClicked(); });
    f.operation("CbExtra_Feedback_Clicked", [this] { CbExtra_Feedback_Clicked(); });
    f.operation("CbOnRateUsClicked", [this] { CbOnRateUsClicked(); });
}

void UIScreenExtras::onStart() {
    initPrefForRateUs();
    // The index is captured by value, so each header keeps its own tab number after the loop has
    // moved on.
    for (int i = 0; i < static_cast<int>(headerBtns.size()); ++i)
        if (headerBtns[i]) headerBtns[i]->onClick(*this, [this, i] { CbOnTapClicked(i); });
}

// Writes starting values only for keys that are absent, so answers saved in earlier sessions
// survive each start.
void UIScreenExtras::initPrefForRateUs() {
    if (!PlayerPrefsPlus::HasKey("laterButton")) PlayerPrefsPlus::StoreData("laterButton", 0);
    if (!PlayerPrefsPlus::HasKey("day")) PlayerPrefsPlus::StoreData("day", 1);
    if (!PlayerPrefsPlus::HasKey("PlayerPrefSureButtonRateUs"))
        PlayerPrefsPlus::StoreData("PlayerPrefSureButtonRateUs", 0);
}

void UIScreenExtras::OpenAbstart() {
    Open();
    // Only a real opening re-applies the choices, each with its analytics.
    onLanguageButtonClick(mq::Translations::shared().languageName());
    // Index 1 is the settings tab in kTabKeys.
    CbOnTapClicked(1);
    UpdateCommentaryLanguageSelection();
    // The handlers take mode names as strings, so the stored enum values are turned back into
    // names first.
    CbOnPlayerCameraModeButtonCliked(std::string(mq::enumName(Constants::GetCurrentControlModeType())));
    CbOnPlayerControlModeButtonCliked(std::string(mq::enumName(Constants::GetCurrentGamePlayControlModeType())));
}

void UIScreenExtras::onBackPressed() { UiScreenHolder::MainMenuTransitionEvent(kHomeTab); }

// Selects one tab across headers, bodies and title. For index 2, header 2 gets the selected look,
// only body 2 is active, and the title comes from extras_update_log. Unset entries are skipped but
// keep their index, so both lists must follow the order of kTabKeys.
void UIScreenExtras::CbOnTapClicked(int index) {
    selectedTab = index;
    for (int i = 0; i < static_cast<int>(headerBtns.size()); ++i) {
        if (!headerBtns[i]) continue;
        const bool on = i == index;
        if (auto* image = headerBtns[i]->object().getComponent<mq::Image>()) {
            image->setOverrideSprite(on ? selectedHeader : deSelectedHeader);
            image->color = on ? mq::Vec4(1) : mq::Vec4(0, 0, 0, 1);
        }
        for (auto* t : headerBtns[i]->object().getComponentsInChildren<mq::Text>())
            t->color = on ? selectedTextHeader : deSelectedTextHeader;
    }
    for (int i = 0; i < static_cast<int>(bodyContents.size()); ++i)
        if (bodyContents[i]) bodyContents[i]->setActive(i == index);
    // An index outside the tabs leaves the title as it was, though every header is then deselected
    // and every body hidden. The bound also protects the read from kTabKeys.
    if (_headerText && index >= 0 && index < kTabCount)
        _headerText->setText(mq::Translations::shared().get(kTabKeys[index]));
}

// Records a choice in the holder's dictionary and sends it as an event. The dictionary is cleared
// first, so it holds just the latest choice; without a holder the event is still sent.
void UIScreenExtras::logChoice(const std::string& event, const std::string& parameter, const std::string& value) {
    if (_UiScreeenHolder) {
        _UiScreeenHolder->analyticsDictionary.clear();
        _UiScreeenHolder->analyticsDictionary[parameter] = value;
    }
    mq::Analytics::logEvent(event, {{parameter, value}});
}

// Applies the choice through the base class, then logs it. The qualified call is needed, as an
// unqualified one would call this method again.
void UIScreenExtras::CbOnSetCommenrtryLanguage(const std::string& language) {
    SettingChoices::CbOnSetCommenrtryLanguage(language);
    logChoice("CommentaryLanguageSelected", "CommentaryLanguage", language);
}

// Logs only if chooseCameraMode accepts the mode, unlike the language and control handlers, which
// log after every call.
void UIScreenExtras::CbOnPlayerCameraModeButtonCliked(const std::string& mode) {
    if (!chooseCameraMode(mode)) return;
    logChoice("BattingCameraSelected", "BattingCamera", mode);
}

void UIScreenExtras::CbOnPlayerControlModeButtonCliked(const std::string& control) {
    SettingChoices::CbOnPlayerControlModeButtonCliked(control);
    logChoice("BattingControlsSelected", "BattingControls", control);
}

// The link handlers from here on share one pattern: log the press first, then pass the configured
// address to openLinkWithNotice.
void UIScreenExtras::CbOnFollowUsClicked() {
    mq::Analytics::logEvent("FacebookMQVClicked");
    openLinkWithNotice(Config::URL_FACEBOOK());
}

void UIScreenExtras::CbOnFollowUsTwitterClicked() {
    mq::Analytics::logEvent("TwitterMQVClicked");
    openLinkWithNotice(Config::URL_TWITTER());
}

void UIScreenExtras::CbOnFollowUsWEBUrlClicked() {
    mq::Analytics::logEvent("WebMQVClicked");
    openLinkWithNotice(Config::WEB_URL());
}

// Opens the same address as CbOnRateUsClicked; the event name is what tells the two presses apart
// in analytics.
void UIScreenExtras::CbExtra_Feedback_Clicked() {
    mq::Analytics::logEvent("FeedbackClicked");
    openLinkWithNotice(Config::URL_ANDROID());
}

void UIScreenExtras::CbOnRateUsClicked() {
    mq::Analytics::logEvent("RateUsClicked");
    openLinkWithNotice(Config::URL_ANDROID());
}
