// Gallery pages of net practice (its pages on the menu screen and in the popup of a running
// practice), the saved-match cards of the home screen, the innings summary of the result
// screen and the squad update's progress.

#include "foundation/card_catalogue.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/json_parser.h"
#include "foundation/save_game_system.h"
#include "modes/events/model/cup_event_models.h"
#include "modes/online/screens/saved_match_panel.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "teams/sheets/team_sheet_downloader.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"
#include "ui/match/innings_summary.h"
#include "ui/menus/net_practice.h"

namespace playtest {

namespace {

// Fills a gallery with pages that are built from templates and made-up data, then photographed. A
// static initialiser at the end hands named callables to the gallery, and nothing is built until
// one of them is run. A page then takes a canvas, holder and container from one helper,
// instantiates its screen or popup on that canvas, fills it through button handlers, the container
// or direct writes, waits for it to settle and shoots. Small builders above the registrations
// supply innings and saved matches. The saved-match page also works through the save system, so it
// has state outside its canvas to clear.
constexpr double kSettleSeconds = 1.5;

/// A canvas over the running game, with a screen holder that draws cards and holds the data.
struct Stage {
    // References only: the struct owns nothing, and they must not be used once the page has
    // destroyed the canvas.
    mq::Object& canvas;
    UiScreenHolder& holder;
    model::Container& container;
};

Stage stage(GalleryShot& shot) {
    // The holder's own object is left out of the result, since the pages here reach only the
    // canvas, the holder and the container.
    auto [canvas, holderObject, holder, container] = galleryHolder(shot, false);
    return {canvas, holder, container};
}

/// The menu screen of net practice, on a page the player reaches by the buttons.
template <class F>
GalleryPage netPracticePage(std::string name, F choose) {
    // The callback is captured by value because the page runs long after this function has
    // returned.
    return {"screens", std::move(name), [choose](GalleryShot& shot) {
                Stage s = stage(shot);
                auto& screen = mq::Template::get("menus/net_practice").instantiate<UiScreenNetPracticeMenu>(&s.canvas);
                // The screen is instantiated straight onto the canvas and not opened through the
                // holder, so it has to be told which holder it belongs to, and before InitScreen
                // runs.
                screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(&s.holder);
                // Shown as its enter transition leaves it.
                if (screen.mAnim) screen.mAnim->setEnabled(false);
                // With the animator switched off just above, no entrance animation is left to fade
                // the group in, so full opacity is set by hand.
                if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
                screen.InitScreen();
                // The panel is opened before the callback runs, so the callback's clicks start
                // from the same page a player would start from.
                screen.chooser.OpenNetPracticePanel();
                choose(screen.chooser);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                s.canvas.destroy();
            }};
}

// Wickets must not be negative: the field is unsigned, and -1 would turn into 4294967295. Fields
// not set here keep their defaults, and the score lists are added later by the helpers below.
InningData innings(int runs, int wickets, int remainingBalls, bool userBowled) {
    InningData in;
    in.TeamRuns = runs;
    in.TeamWickets = static_cast<std::uint32_t>(wickets);
    in.RemainingBalls = remainingBalls;
    in.isBowlingMode = userBowled;
    return in;
}

// A chase under way: index 1 is the second entry of the innings list. The user bowled first and
// now bats at 40 for 2 with 72 of the 120 balls left, so 8 overs have gone.
model::ExhibitionMatchData savedChase() {
    model::ExhibitionMatchData s;
    s.totalOverMatch = 20;
    s.inningIndex = 1;
    s.isCountryType = true;
    s._MatchstadiumName = SceneName::Wankhede_Night;
    s.exhibitionChallangeData.ourCountryType = ExhibitionCountry::India;
    s.exhibitionChallangeData.oppCountryType = ExhibitionCountry::Australia;
    s.innings = {innings(150, 6, 0, true), innings(40, 2, 72, false)};
    // Repeats the 150 runs of the first innings by hand; nothing links the two numbers, so change
    // them together.
    s.innings[1].TotalChallengeRuns = 150;
    return s;
}

// A first innings against another player: of 30 balls 12 remain, so 37 for 1 came in 3 overs. The
// bowling flag is set on the match as well as in its innings, and the two have to agree. The rival
// is given by a team name, where the chase above uses countries.
model::ExhibitionMatchData savedPlayerMatch() {
    model::ExhibitionMatchData s;
    s.totalOverMatch = 5;
    s.inningIndex = 0;
    s.isBowlingMode = true;
    s._MatchstadiumName = SceneName::DHARAMSHALA_DAY;
    s.exhibitionChallangeData.isPvPMatch = true;
    s.exhibitionChallangeData.oppTeamName = "Thunderbolts";
    s.innings = {innings(37, 1, 12, true)};
    return s;
}

// Appends, so the order of the calls is the order of the list. The card is an index, not a card
// id; the innings summary page uses 0 to 10, to fit elevens of 11 cards.
void batsman(InningData& in, int card, int runs, int balls) {
    BatsmanScoreContainer b;
    b.cardIndex = card;
    b.run = runs;
    b.ball = balls;
    in.batsmanContainerList.push_back(b);
}

void bowler(InningData& in, int card, int wickets, int runs, int balls) {
    BowlerContainer b;
    b.cardIndex = card;
    b.wickets = wickets;
    b.runs = runs;
    b.balls = balls;
    in.bowlerContainerList.push_back(b);
}

// The constant exists for its initialiser, which runs once during static initialisation. The page
// bodies are only stored here, so they may rely on assets and a world that do not exist yet.
const bool registered = [] {
    // An empty callback leaves the chooser on the panel that was just opened.
    addGalleryPage(netPracticePage("net_practice_kind", [](NetPracticeChooser&) {}));
    addGalleryPage(netPracticePage("net_practice_batsman", [](NetPracticeChooser& c) {
        // Choice 0 is the batsman's side and 1, on the next page, the bowler's. It comes before
        // the tier and the hand, which refine it.
        c.CbOnMainChoosepracticeButtonClicked(0);
        c.CbOnTierButtonCliked(3);
        c.CbOnPlayerHandButtonCliked(1);
    }));
    addGalleryPage(netPracticePage("net_practice_bowler", [](NetPracticeChooser& c) {
        c.CbOnMainChoosepracticeButtonClicked(1);
        c.CbOnTierButtonCliked(4);
        c.CbOnBowlerTypeButtonCliked(static_cast<int>(BowlerType::OFF_SPIN));
    }));

    addGalleryPage({"popups", "net_practice", [](GalleryShot& shot) {
                        Stage s = stage(shot);
                        // The running practice: a rare batsman against a legendary leg-spinner.
                        NetPracticeChooser cards;
                        // This local chooser serves only to read the card lists and pick from
                        // them; the popup has a chooser of its own.
                        parser::FileReader reader(mq::Assets::shared().root());
                        if (auto text = reader.GetJsonFile("NetPracticeCards")) cards.ReadCards(*text);
                        auto running = std::make_shared<model::NetPracticeDataContainer>();
                        running->_BatsmnaCard = cards.CardOfTier(cards.mBatsmanCardList, 2);
                        running->_BowlerCard = cards.CardOfTier(cards.mBowlerCardList, 4);
                        running->_BowlerType = static_cast<int>(BowlerType::LEG_SPIN);
                        running->_BatsmanHand = 1;
                        // The practice is in the container before the popup is made and opened, so
                        // it is already there for whatever the popup reads at that point.
                        s.container._NetPracticeDataContainer = running;
                        auto& popup =
                            mq::Template::get("menus/net_practice_popup").instantiate<PopupNetPractice>(&s.canvas);
                        popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&s.holder);
                        popup.OpenAbstart();
                        popup.chooser.CbOnMainChoosepracticeButtonClicked(0);
                        popup.chooser.CbOnNextButtonCliked();
                        shot.wait(kSettleSeconds);
                        shot.shoot("");
                        s.canvas.destroy();
                    }});

    addGalleryPage(
        {"screens", "home_saved_matches", [](GalleryShot& shot) {
             Stage s = stage(shot);
             // Both saves are written before the panel is created and updated, so that updatePanel
             // has the two matches to find.
             SaveGameSystem::SaveGame(savedChase(), Constants::EXHIBITION_MATCH_DATA_FILE);
             SaveGameSystem::SaveGame(savedPlayerMatch(), Constants::EXHIBITION_MATCH_PvP_DATA_FILE);
             auto user = std::make_shared<model::User>();
             user->username = "Meera";
             s.container.user = user;
             mq::Object& backdrop = shot.world.create("Backdrop", &s.canvas);
             backdrop.addComponent<mq::RectTransform>().stretch();
             backdrop.addComponent<mq::Image>().setSprite(CardContainer::spriteNamed("stadiums/wankhede_day"));
             // Despite its name this is a plain parent for the panel's layout; the screen holder
             // is the one in the stage, assigned below.
             mq::Object& holder = shot.world.create("Cards", &s.canvas);
             holder.addComponent<mq::RectTransform>();
             auto& left = mq::Template::get("menus/saved_match_panel").instantiate<MainMenuExhibitionHandler>(&holder);
             left._UiScreeenHolder = mq::Ref<UiScreenHolder>(&s.holder);
             left.updatePanel();
             mq::rectOf(left.object()).setAnchoredPosition({-320, 0});
             shot.wait(kSettleSeconds);
             shot.shoot("");
             // Both cards take turns: the match against a player slides in.
             shot.wait(8);
             // Taken about 9.5 seconds after the panel is filled, under a name of its own to tell
             // it from the first shot.
             shot.shoot("turn");
             // The saves live outside the canvas, so destroying it would not remove them, and a
             // later reader of these names would find the sample matches. No save is left under
             // either name after this page.
             SaveGameSystem::DeleteSaveGame(Constants::EXHIBITION_MATCH_DATA_FILE);
             SaveGameSystem::DeleteSaveGame(Constants::EXHIBITION_MATCH_PvP_DATA_FILE);
             s.canvas.destroy();
         }});

    // The result of an exhibition won and lost online: the coins for the batting, the bowling
    // and the win, their total and the offer to double it.
    for (bool won : {true, false})
        addGalleryPage({"screens", won ? "exhibition_result_won" : "exhibition_result_lost", [won](GalleryShot& shot) {
                            Stage s = stage(shot);
                            auto& screen = mq::Template::get("modes/online/exhibition_result").instantiate(&s.canvas);
                            if (auto* animator = screen.getComponent<mq::Animator>()) animator->setEnabled(false);
                            if (auto* group = screen.getComponent<mq::CanvasGroup>()) group->alpha = 1;
                            // The chosen panel's path is also the prefix for the writes below, so
                            // only the panel that is switched on gets texts.
                            const std::string panel = won ? "Page/Win" : "Page/Lose";
                            if (auto* page = screen.find(panel)) page->setActive(true);
                            // A path that is not in the template, or an object without a text, is
                            // skipped silently. After renaming a node in the template, check the
                            // picture: the old text simply stays.
                            auto write = [&](const std::string& path, const std::string& text) {
                                if (auto* o = screen.find(panel + "/" + path))
                                    if (auto* t = o->getComponent<mq::Text>()) t->setText(text);
                            };
                            write("Line", won ? uiFormat("result_won_by_runs", uiWords("India"), 23)
                                              : uiFormat("result_won_by_wickets", uiWords("Australia"), 4));
                            write("Rewards/Batting/Value", "1240");
                            write("Rewards/Bowling/Value", "860");
                            if (won) write("Rewards/Bonus/Value", "1500");
                            // The totals are typed in, not added up: 1240 + 860 + 1500 = 3600 for
                            // a win, and 1240 + 860 = 2100 for a loss, which has no bonus. Change
                            // them with the values above.
                            write("Rewards/Total", uiFormat("result_total_reward", won ? 3600 : 2100));
                            shot.wait(kSettleSeconds);
                            shot.shoot("");
                            s.canvas.destroy();
                        }});

    addGalleryPage(
        {"screens", "innings_summary", [](GalleryShot& shot) {
             Stage s = stage(shot);
             mq::Object& backdrop = shot.world.create("Backdrop", &s.canvas);
             backdrop.addComponent<mq::RectTransform>().stretch();
             backdrop.addComponent<mq::Image>().setSprite(CardContainer::spriteNamed("ui/backdrop"));
             auto& screen = mq::Template::get("modes/online/exhibition_result").instantiate(&s.canvas);
             // The summary is part of the exhibition result template, so the whole screen is built
             // and the summary picked out of it.
             auto* summary = screen.getComponentInChildren<UIExhibitionMatchSummery>(true);
             if (!summary) return;
             // Shown as it stands, without the screen's entrance.
             if (auto* animator = screen.getComponent<mq::Animator>()) animator->setEnabled(false);
             if (auto* group = screen.getComponent<mq::CanvasGroup>()) group->alpha = 1;
             if (auto* page = screen.find("Page/Actions")) page->setActive(false);
             if (summary->summaryPanel) summary->summaryPanel->setActive(true);
             auto catalogue = model::loadCardCatalogue(mq::Assets::shared().root());
             // Two elevens need 22 cards: entries 0 to 10 go to the user and 11 to 21 to the
             // opponent, with none shared. With a shorter catalogue both elevens stay as they
             // were.
             if (catalogue && catalogue->cards && catalogue->cards->size() >= 22) {
                 const auto& all = *catalogue->cards;
                 summary->userEleven.assign(all.begin(), all.begin() + 11);
                 summary->opponentEleven.assign(all.begin() + 11, all.begin() + 22);
             }
             // Innings totals stand on their own and are not summed from the lists below. In the
             // first, the listed batsmen make 157 of the 167 runs, while the bowlers' wickets come
             // to all 6 and their balls to the full 120.
             InningData first = innings(167, 6, 0, false), second = innings(142, 9, 0, true);
             // Only the first entry names std::tuple; it fixes the element type as three ints, and
             // the bare braces after it convert to that.
             for (auto [card, runs, balls] : {std::tuple{0, 64, 41}, {1, 12, 9}, {2, 45, 32}, {3, 30, 22}, {4, 6, 8}})
                 batsman(first, card, runs, balls);
             for (auto [card, wickets, runs, balls] :
                  {std::tuple{10, 2, 31, 24}, {9, 3, 27, 24}, {8, 0, 40, 24}, {7, 1, 35, 24}, {6, 0, 30, 24}})
                 bowler(first, card, wickets, runs, balls);
             for (auto [card, runs, balls] : {std::tuple{0, 51, 38}, {1, 27, 20}, {2, 8, 11}, {3, 33, 25}})
                 batsman(second, card, runs, balls);
             // A partial list: these three bowlers account for 7 of the 9 wickets and 72 of the
             // 120 balls.
             for (auto [card, wickets, runs, balls] : {std::tuple{10, 4, 22, 24}, {9, 2, 35, 24}, {8, 1, 41, 24}})
                 bowler(second, card, wickets, runs, balls);
             // Called last, once the elevens and both score lists are filled, because the lists
             // refer to players only by index.
             summary->UpdateFirstInningData(first);
             summary->UpdateSecondInningData(second);
             shot.wait(kSettleSeconds);
             shot.shoot("");
             s.canvas.destroy();
         }});

    addGalleryPage({"popups", "updating_squads", [](GalleryShot& shot) {
                        Stage s = stage(shot);
                        auto& popup =
                            mq::Template::get("menus/asset_update_popup").instantiate<UIScreenAssetUpdate>(&s.canvas);
                        // The total goes in before the progress: 9 of 25 is 36 per cent, which
                        // catches the update part of the way through.
                        popup.SetValues(25);
                        popup.UpdateSlider(9);
                        shot.wait(kSettleSeconds);
                        shot.shoot("");
                        s.canvas.destroy();
                    }});
    return true;
}();

} // namespace

} // namespace playtest
