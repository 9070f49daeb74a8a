// Gallery pages of the menus' popups, filled as their openers fill them: the daily reward, the
// saved match, the exhibition chooser and the match fee.

#include "economy/screens/daily_reward.h"
#include "foundation/constants.h"
#include "modes/online/screens/saved_match.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/confirm_bet_popup.h"
#include "ui/menus/main_menu.h"

namespace playtest {

namespace {

// Long enough for a popup's opening movement to end before the picture.
constexpr double kSettleSeconds = 1.5;

// P is the popup's component and is named by the caller, while F is deduced from the lambda. The
// layout and the fill are kept by value, because the page runs after this call has returned.
template <class P, class F>
GalleryPage menuPopup(std::string name, std::string layout, F fill) {
    return {"popups", std::move(name), [layout, fill](GalleryShot& shot) {
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                // The bare screen is put on the canvas before the popup, so that the popup lies
                // over it.
                mq::Template::get("framework/bare_screen").instantiate(&canvas, {{"title", "@home"}});
                P& popup = mq::Template::get(layout).instantiate<P>(&canvas);
                fill(popup);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                // Takes the screen and the popup with it, leaving the world clear for the next
                // page.
                canvas.destroy();
            }};
}

// A saved match that stops partway through the chase: 40 for 2 after 48 of 120 balls, chasing 150,
// so 111 more are needed from 72 balls.
model::ExhibitionMatchData secondInnings() {
    model::ExhibitionMatchData s;
    s.totalOverMatch = 20;
    // Counts from zero, so 1 picks the chase out of the list filled at the end.
    s.inningIndex = 1;
    s.isCountryType = true;
    s._MatchstadiumName = SceneName::Wankhede_Night;
    s._Match_STADIUM_TIME = StadiumTime::NIGHT;
    s._MatchPitchType = PitchType::DUSTY;
    s.exhibitionChallangeData.ourCountryType = ExhibitionCountry::India;
    s.exhibitionChallangeData.oppCountryType = ExhibitionCountry::Australia;
    s.exhibitionChallangeData.challangeDifficulty = ChallengeDifficulty::Medium;
    InningData first, chase;
    first.TeamRuns = 150;
    first.TeamWickets = 6;
    // No balls left: the first innings is over, as it has to be for a second to be under way.
    first.RemainingBalls = 0;
    first.isBowlingMode = true;
    chase.TeamRuns = 40;
    chase.TeamWickets = 2;
    chase.RemainingBalls = 72;
    // Repeats the first side's runs; the two must stay equal for the match to make sense.
    chase.TotalChallengeRuns = 150;
    // The order matters, as inningIndex refers to the position in this list.
    s.innings = {first, chase};
    return s;
}

const bool registered = [] {
    addGalleryPage(menuPopup<PopupDailyReward>("daily_reward", "economy/daily_reward_popup",
                                               [](PopupDailyReward& p) { p.UpdateRewardPanel(3, nullptr); }));
    addGalleryPage(menuPopup<PopupExhibitionMatchConflict>(
        "saved_match", "menus/saved_match_popup",
        [](PopupExhibitionMatchConflict& p) { p.UpdateExhibitionData(secondInnings()); }));
    // NEW MATCH on the saved-match popup asks first, in each language.
    for (const char* code : {"en", "hi", "mr"})
        addGalleryPage({"popups", std::string("saved_match_confirm_") + code, [code](GalleryShot& shot) {
                            // The language is switched before anything is created, so that every
                            // text on the page is made in it.
                            mq::Translations::shared().setLanguage(code);
                            mq::Object& canvas = shot.world.create("GalleryCanvas");
                            canvas.addComponent<mq::Canvas>();
                            mq::Template::get("framework/bare_screen").instantiate(&canvas, {{"title", "@home"}});
                            mq::Object& holderObject = shot.world.create("GalleryHolder", &canvas);
                            holderObject.addComponent<mq::RectTransform>().stretch();
                            // Unlike the pages made by menuPopup, this one needs a real holder,
                            // since the press below opens a second popup through it.
                            auto& holder = holderObject.addComponent<UiScreenHolder>();
                            auto& popup = holder.openPopup<PopupExhibitionMatchConflict>(
                                mq::Template::get("menus/saved_match_popup"));
                            popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&holder);
                            popup.UpdateExhibitionData(secondInnings());
                            // The press comes after the match data is in, as a player would find
                            // the popup, and brings up the question that the page shows.
                            popup.CbOnBtnclicked(1);
                            shot.wait(kSettleSeconds);
                            shot.shoot("");
                            canvas.destroy();
                            // The translations are shared, so without this the pages that follow
                            // would come out in the last language used.
                            mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
                        }});
    addGalleryPage(menuPopup<PopupMatchChoose>("match_chooser", "menus/match_choose_popup", [](PopupMatchChoose&) {}));
    addGalleryPage(menuPopup<PopupConfirmBet>("match_fee", "menus/confirm_bet_popup", [](PopupConfirmBet& p) {
        // The popup takes its mode and amounts from shared constants, so all of them are set
        // before the update that shows them.
        Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
        Constants::SELECTED_STADIUM_NORMAL_COST = 150;
        Constants::CURR_INGAME_BET_AMOUNT = 300;
        p.UpdateOnExhibitionMatch();
    }));
    addGalleryPage(
        menuPopup<PopupConfirmBet>("match_fee_owned_ground", "menus/confirm_bet_popup", [](PopupConfirmBet& p) {
            Constants::CURR_GAME_MODE = GameMode::EXHIBITION_MATCH;
            // Both prices are zero and the entry by video is off, so only the 300 bet remains to
            // pay. They are set outright because the constants keep what an earlier page left,
            // such as the ground price of 150.
            Constants::SELECTED_STADIUM_NORMAL_COST = Constants::SELECTED_STADIUM_PREMIUM_COST = 0;
            Constants::SELECTED_STADIUM_ENTRY_BY_VIDEO = false;
            Constants::CURR_INGAME_BET_AMOUNT = 300;
            p.UpdateOnExhibitionMatch();
        }));
    return true;
}();

} // namespace

} // namespace playtest
