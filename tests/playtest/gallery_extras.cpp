// Gallery pages of the EXTRAS tab: its settings as it opens, and the profile with figures from
// the boards and a page of scenario progress; of the match history, with rows and with its hints;
// of the statistics with the games service's views; and of the guided tour's welcome.

#include "foundation/card.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/extras/screens/extras_screen.h"
#include "modes/extras/screens/match_history.h"
#include "modes/extras/screens/player_stats.h"
#include "online/model/matchmaking_models.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/games_service.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/menu_tutorial.h"

#include <functional>

namespace playtest {

namespace {

// Time each page here gets between its last change and its shot, in seconds, so that movement
// started by the filling has run out.
constexpr double kSettleSeconds = 1.5;

// Makes a page of the EXTRAS screen in one language. The screen is opened on its settings, then
// fill may switch the tab or write sample values, and the shot follows. The builder runs after
// this function has returned, so it holds its own copies of language and fill.
GalleryPage extrasPage(std::string name, std::string language, std::function<void(UIScreenExtras&)> fill) {
    return {"screens", std::move(name), [language, fill](GalleryShot& shot) {
                // Set before anything is instantiated, so that the labels are made in the page's
                // language.
                mq::Translations::shared().setLanguage(language);
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                auto& screen = mq::Template::get("extras/extras_screen").instantiate<UIScreenExtras>(&canvas);
                // With the animator off nothing drives the fade any more, so the alpha is set by
                // hand; otherwise the screen could stay at whatever transparency the template
                // starts with.
                if (screen.mAnim) screen.mAnim->setEnabled(false);
                if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
                mq::Template::get("menus/menu_bar").instantiate(&canvas);
                shot.wait(0.1);
                // Tab 1 is the settings. The settings pages pass an empty fill and are shot just
                // as this call leaves them.
                screen.CbOnTapClicked(1);
                fill(screen);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
                // The translations are shared by the whole process, so a page that kept its
                // language would pass it on to the next one built.
                mq::Translations::shared().setLanguage("en");
            }};
}

/// The profile as a reply would fill it, on the page asked for.
void showProfile(UIScreenExtras& screen, int page) {
    // The tab is opened first and the labels are written afterwards, so the sample figures replace
    // whatever opening the tab put there.
    screen.CbOnTapClicked(0);
    auto* profile = screen.object().getComponentInChildren<UIExtraUserProfile>(true);
    if (!profile) return;
    // Labels that the layout leaves unbound are skipped, so one missing label does not stop the
    // rest from being filled.
    auto set = [](const mq::Ref<mq::Text>& label, const char* text) {
        if (label) label->setText(text);
    };
    set(profile->userNametxt, "Asha Vartak");
    set(profile->TRPointstxt, "1240");
    set(profile->SquadPointstxt, "81.5");
    set(profile->league_won, "2");
    set(profile->matches_won, "14");
    set(profile->matches_played, "23");
    set(profile->league_runs_scored, "612");
    set(profile->HighScore, "88");
    set(profile->total_runs, "1045");
    set(profile->score_six_hit, "31");
    set(profile->score_fours_hit, "97");
    set(profile->Players_collected, "26");
    set(profile->overall_Runs_Scored, "2210");
    set(profile->Wickets_Taken, "0");
    set(profile->stars_Earned, "17");
    set(profile->events_Completed, "1");
    set(profile->trophy_Collected, "2");
    // Pages are reached through the profile's own next button, one press for each step: page 0
    // presses nothing, page 1 presses once.
    for (int i = 0; i < page; ++i) profile->onNextButtonClicked();
}

/// The match history with rows of both results, or its hints over an empty list.
GalleryPage historyPage(std::string name, std::string language, bool hints) {
    // The result rows are filled directly from a made-up reply, so the page needs no answer from a
    // server. With hints the reply is still built but is not handed to any row; the error text and
    // the hint panel are turned on instead.
    return {"screens", std::move(name), [language, hints](GalleryShot& shot) {
                mq::Translations::shared().setLanguage(language);
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                auto& screen = mq::Template::get("extras/match_history").instantiate<UIScreenMatchHistory>(&canvas);
                if (screen.mAnim) screen.mAnim->setEnabled(false);
                if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
                mq::Template::get("menus/menu_bar").instantiate(&canvas);
                // Called before the wait and before any row is touched, as the code below indexes
                // the screen's list of row containers.
                screen.InitScreen();
                shot.wait(0.1);
                model::MatchHistory history;
                // The list is optional in the model and has to be created before rows can be
                // pushed into it.
                history.playedbyme.emplace();
                // The second opponent has no name on purpose of the sample: his defendername stays
                // at its default, which shows how a row copes with a nameless opponent.
                const char* names[] = {"Kabir Rane", nullptr, "Tara Joshi", "Dev Malhotra"};
                for (int i = 0; i < 4; ++i) {
                    model::MatchHistory::PlayedByMe row;
                    if (names[i]) row.defendername = names[i];
                    // Even rows are wins and odd rows are losses. Row 0 is won with 324 coins, 30
                    // experience and an opponent on 400; row 1 is lost with 74, 10 and 490.
                    row.winstatus = i % 2 == 0;
                    row.coins = row.winstatus ? 324 : 74;
                    row.experience = row.winstatus ? 30 : 10;
                    row.defendertotalexperience = 400 + 90 * i;
                    history.playedbyme->push_back(row);
                }
                // The flag and the tab are set before the rows are filled, so that switching the
                // tab cannot undo what is written into them.
                screen.onFetchSuccess = true;
                screen.OnMatchHistoryTabButtonClick(UIScreenMatchHistory::kPlayedByMe);
                if (hints) {
                    if (screen._ErrorText) screen._ErrorText->setActive(true);
                    if (screen._FtueParent) screen._FtueParent->setActive(true);
                } else {
                    for (std::size_t i = 0; i < 4; ++i) {
                        // The bounds-checked access expects at least four containers in the list
                        // and throws if there are fewer.
                        auto& row = screen.mMatchHistoryButtonContainerList.at(i);
                        row->object().setActive(true);
                        // The index picks the entry of the reply, and the sprite follows the same
                        // even and odd rule as winstatus above; change both together. The reply
                        // outlives the shot and the canvas, since it is a local of this builder.
                        row->SetPlaybyMe(history, i, i % 2 == 0 ? screen._ButtonWonSprite : screen._ButtonLoseSprite,
                                         nullptr);
                        row->PlayEntryAnimation();
                    }
                }
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
                mq::Translations::shared().setLanguage("en");
            }};
}

/// The statistics popup over the menu bar for a player with six cards, on its sheet or its squad.
GalleryPage statsPage(std::string name, std::string language, bool squad) {
    // Fills the popup by hand with a user and his deck, in the order holder, user, cards, panels.
    // The drawing methods take no arguments, so what they show has to be in the popup's members
    // before they are called.
    return {"popups", std::move(name), [language, squad](GalleryShot& shot) {
                mq::Translations::shared().setLanguage(language);
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                mq::Template::get("framework/bare_screen").instantiate(&canvas, {{"title", "@home"}});
                // The popup needs a holder to refer to, but the page has no use for its look. It
                // therefore sits outside the canvas and is inactive, and has to be destroyed
                // separately at the end.
                mq::Object& holderObject = shot.world.create("CardHolder");
                auto& holder = holderObject.addComponent<UiScreenHolder>();
                holderObject.setActive(false);
                auto& popup = mq::Template::get("extras/player_stats_popup").instantiate<PopUpPlayerStats>(&canvas);
                shot.wait(0.1);
                auto user = std::make_shared<model::User>();
                user->username = "Asha Vartak";
                user->experience = 1240;
                // Experience and squad points match the figures on the sample profile, 1240 and
                // 81.5, so the two screens tell of the same player.
                user->squadpoints = 81.5f;
                const char* names[] = {"R. Kulkarni", "T. Brennan",  "S. Okafor",
                                       "A. Deshmukh", "M. Whitlock", "J. Pereira"};
                for (int i = 0; i < 6; ++i) {
                    auto card = std::make_shared<model::Card>();
                    card->name = names[i];
                    // The remainders spread the six cards over the variants: tiers run 0, 1, 2, 3,
                    // 4, 0 and card types 0, 1, 2, 3, 0, 1.
                    card->tier = i % 5;
                    card->cardtype = i % 4;
                    // Batting climbs from 40 to 85 while bowling falls from 80 to 40, so the deck
                    // goes from bowlers to batsmen. Levels run from 1 to 6, below the limit of 10.
                    card->batting = 40 + 9 * i;
                    card->bowling = 80 - 8 * i;
                    card->level = 1 + i;
                    card->maxupgradelevel = 10;
                    user->userDeck.push_back(card);
                }
                popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&holder);
                popup.mUser = user;
                popup.SpawnCards();
                popup.UpdateMainPanel();
                popup.UpdateStatPanel();
                // The squad is reached through the popup's own button handler, after both panels
                // have been filled.
                if (squad) popup.CbOnSCrollMainButtonClicked();
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
                holderObject.destroy();
                mq::Translations::shared().setLanguage("en");
            }};
}

/// The games service's view over the statistics, for a signed-in player with a few scores.
GalleryPage gamesServicePage(std::string name, std::string language, bool achievements) {
    return {"popups", std::move(name), [language, achievements](GalleryShot& shot) {
                mq::Translations::shared().setLanguage(language);
                // Signing in comes first and is given a moment to take effect, as the scores and
                // achievements below belong to a signed-in player.
                mq::GamesService::signIn({});
                shot.wait(0.1);
                // The three scores repeat the sample profile: 23 matches played, 14 won and 31
                // sixes.
                mq::GamesService::reportScore("leaderboard_matches_played", 23);
                mq::GamesService::reportScore("leaderboard_matches_won", 14);
                mq::GamesService::reportScore("leaderboard_sixes", 31);
                // The achievements cover two states: the first two are reported at 100 per cent,
                // the next two are moved on by a number of steps.
                mq::GamesService::reportAchievement("achievement_first_six_of_the_innings", 100);
                mq::GamesService::reportAchievement("achievement_first_card_sold", 100);
                mq::GamesService::incrementAchievement("achievement_ten_cards_sold", 4);
                mq::GamesService::incrementAchievement("achievement_superbats_used", 12);
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                mq::Template::get("framework/bare_screen").instantiate(&canvas, {{"title", "@home"}});
                auto& stats = mq::Template::get("extras/player_stats_popup").instantiate<PopUpPlayerStats>(&canvas);
                shot.wait(0.1);
                // The view is opened through the statistics popup, as a player would reach it, and
                // not by calling the service from here.
                if (achievements)
                    stats.showAchievementUI();
                else
                    stats.showLeaderboardUI();
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
                mq::Translations::shared().setLanguage("en");
            }};
}

/// The guided tour's welcome panel over the home screen's bar.
GalleryPage tourPage(std::string name, std::string language) {
    return {"popups", std::move(name), [language](GalleryShot& shot) {
                mq::Translations::shared().setLanguage(language);
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                mq::Template::get("framework/bare_screen").instantiate(&canvas, {{"title", "@home"}});
                mq::Template::get("menus/menu_bar").instantiate(&canvas);
                mq::Object& tour = mq::Template::get("menus/menu_tutorial").instantiate(&canvas);
                tour.setActive(true);
                // The background and the welcome panel are turned on directly, without running the
                // tour's own steps. Where the component or a panel is absent, the page is still
                // shot as the template made it.
                if (auto* ftue = tour.getComponent<MenuFTUE>()) {
                    if (ftue->_FakeParentBG) ftue->_FakeParentBG->setActive(true);
                    if (ftue->_CongrationParent) ftue->_CongrationParent->setActive(true);
                }
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
                mq::Translations::shared().setLanguage("en");
            }};
}

// Runs during static initialisation, and the bool exists just to give that code a place to run.
// The order of such code between source files is not fixed, so it registers builders and leaves
// the making of screens to them. When linked from a static library, an object file that nothing
// refers to can be dropped, and its pages with it.
const bool registered = [] {
    addGalleryPage(gamesServicePage("games_service_leaderboards", "en", false));
    addGalleryPage(gamesServicePage("games_service_achievements", "en", true));
    addGalleryPage(gamesServicePage("games_service_leaderboards_hindi", "hi", false));
    addGalleryPage(gamesServicePage("games_service_achievements_marathi", "mr", true));
    addGalleryPage(tourPage("menu_tour", "en"));
    addGalleryPage(tourPage("menu_tour_hindi", "hi"));
    addGalleryPage(tourPage("menu_tour_marathi", "mr"));
    addGalleryPage(statsPage("player_stats", "en", false));
    addGalleryPage(statsPage("player_stats_squad_hindi", "hi", true));
    addGalleryPage(statsPage("player_stats_marathi", "mr", false));
    addGalleryPage(historyPage("match_history", "en", false));
    addGalleryPage(historyPage("match_history_hindi", "hi", false));
    addGalleryPage(historyPage("match_history_hints_marathi", "mr", true));
    addGalleryPage(extrasPage("extras_settings", "en", [](UIScreenExtras&) {}));
    addGalleryPage(extrasPage("extras_settings_hindi", "hi", [](UIScreenExtras&) {}));
    addGalleryPage(extrasPage("extras_profile", "en", [](UIScreenExtras& s) { showProfile(s, 0); }));
    addGalleryPage(extrasPage("extras_profile_page2_marathi", "mr", [](UIScreenExtras& s) { showProfile(s, 1); }));
    // Tabs 2 to 5 need no sample values, so their fill is the click alone: 2 is the update log, 3
    // the credits, 4 the feedback and 5 the rating.
    addGalleryPage(extrasPage("extras_update_log", "en", [](UIScreenExtras& s) { s.CbOnTapClicked(2); }));
    addGalleryPage(extrasPage("extras_credits_hindi", "hi", [](UIScreenExtras& s) { s.CbOnTapClicked(3); }));
    addGalleryPage(extrasPage("extras_feedback_marathi", "mr", [](UIScreenExtras& s) { s.CbOnTapClicked(4); }));
    addGalleryPage(extrasPage("extras_rate_us", "en", [](UIScreenExtras& s) { s.CbOnTapClicked(5); }));
    return true;
}();

} // namespace

} // namespace playtest
