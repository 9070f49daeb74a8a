// Gallery pages of the scenario mode, filled from the events that the backend publishes: the
// list of the events, the stage map with its first challenge cleared, the challenge screen of the next, and the result
// of a won match with two of its three objectives.

#include "economy/model/currency_controller.h"
#include "foundation/card_catalogue.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/events/scenarios/screens/scenario_result.h"
#include "modes/events/scenarios/screens/scenario_screens.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "playtest/gallery.h"
#include "playtest/gallery_holder.h"
#include "server/progression_content.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <functional>
#include <memory>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;

/// A canvas with a holder whose data holder is at the first event's stage map: its first
/// challenge cleared with two stars, the second in play.
struct Scenario {
    mq::Object& canvas;
    UiScreenHolder& holder;
    model::Container& container;
};

Scenario scenario(GalleryShot& shot) {
    auto [canvas, holderObject, holder, container] = galleryHolder(shot, true);
    auto user = std::make_shared<model::User>();
    user->coins = 2500;
    user->cash = 25;
    user->energy = 3;
    container.setUser(user);

    const auto content = server::loadScenarioContent(mq::Assets::shared().root().string(), *container.rootCard);
    const model::ProgressionEvent& event = content->events.front();
    auto progress = std::make_shared<model::UserProgressionStageResponse>(content->templates.at(*event.eventid));
    auto& challenges = *(*progress->stages)[0].challenges;
    challenges[0].isprimaryobjectivecleared = challenges[0].issecondaryonecleared = true;
    challenges[0].star = 2;
    auto status = std::make_shared<model::ProgressionEventStatus>();
    status->eventid = event.eventid;
    status->eventname = event.eventname;
    status->starsgained = 2;
    status->progressionpercentage = event.totalstars > 0 ? (100 * 2 + event.totalstars - 1) / event.totalstars : 0;
    container._CurrScenarionEventData = std::make_shared<model::ProgressionEvent>(event);
    container._CurrScenarionEventStatusData = status;
    container.userProgressionStageResponse = progress;
    container._Curr_ScenarioChange_StageIndex = 0;
    container._CurrUserProgressionStageResponse_Challenge =
        std::make_shared<model::UserProgressionChallenge>(challenges[1]);
    container.progressionChallenge =
        std::make_shared<model::ProgressionChallenge>(content->challenges.at(*challenges[1].challengeid));
    // The list of the events, the first one begun.
    auto list = std::make_shared<model::ProgressionEventsBaseResponse>();
    list->Events = content->events;
    list->EventStatus = std::vector<model::ProgressionEventStatus>{*status};
    container.progressionEventsBaseResponse = list;
    return {canvas, holder, container};
}

/// A screen made beside the sleeping holder, set up and opened as the scene does, shown as its
/// enter transition leaves it; a menu screen under the menu bar, a screen of the match (not
/// opened: the page fills it) alone.
template <class S>
S& openScreen(Scenario& s, GalleryShot& shot, const std::string& layout, bool menu = true) {
    S& screen = mq::Template::get(layout).instantiate<S>(&s.canvas);
    screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(&s.holder);
    screen.InitScreen();
    if (menu) {
        // The scenario screens keep the bar's top and hide its tabs and its news.
        mq::Object& bar = mq::Template::get("menus/menu_bar").instantiate(&s.canvas);
        for (const char* part : {"Tabs", "News"})
            if (mq::Object* o = bar.find(part)) o->setActive(false);
    }
    screen._TransitionAnimationType = UIScreen::AnimationType::DIRECT;
    if (menu) screen.OpenAbstart();
    if (screen.mAnim) screen.mAnim->setEnabled(false);
    if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
    shot.wait(0.1);
    return screen;
}

GalleryPage scenarioPage(std::string name, std::function<void(Scenario&, GalleryShot&)> build) {
    return {"screens", std::move(name), [build](GalleryShot& shot) {
                Scenario s = scenario(shot);
                build(s, shot);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                s.canvas.destroy();
            }};
}

void set(const mq::Ref<mq::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

const bool registered = [] {
    addGalleryPage(scenarioPage("scenario_events", [](Scenario& s, GalleryShot& shot) {
        openScreen<UiScreenScenario>(s, shot, "modes/events/scenarios/scenario_events");
    }));
    addGalleryPage(scenarioPage("scenario_stage_map", [](Scenario& s, GalleryShot& shot) {
        openScreen<UiScreenScenario_Stages>(s, shot, "modes/events/scenarios/scenario_stages");
    }));
    // The first stage's reward, from the stage map's button.
    addGalleryPage({"popups", "scenario_stage_reward", [](GalleryShot& shot) {
                        Scenario s = scenario(shot);
                        auto& stages =
                            openScreen<UiScreenScenario_Stages>(s, shot, "modes/events/scenarios/scenario_stages");
                        auto& popup = mq::Template::get("modes/events/scenarios/scenario_stage_reward_popup")
                                          .instantiate<PopupScenarioStageReward>(&s.canvas);
                        popup._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&s.holder);
                        const auto& stage = (*s.container.userProgressionStageResponse->stages)[0];
                        popup.Updaepopup(*stage.stagerewards, false, stages);
                        shot.wait(kSettleSeconds);
                        shot.shoot("");
                        s.canvas.destroy();
                    }});
    addGalleryPage(scenarioPage("scenario_challenge", [](Scenario& s, GalleryShot& shot) {
        openScreen<UiScreenScenarioChallenge>(s, shot, "modes/events/scenarios/scenario_challenge");
    }));
    // The first challenge opened again, its main objective and its second secondary one met
    // before: two stars won, the second objective's tick.
    addGalleryPage(scenarioPage("scenario_challenge_replayed", [](Scenario& s, GalleryShot& shot) {
        auto& slot = (*(*s.container.userProgressionStageResponse->stages)[0].challenges)[0];
        slot.issecondaryonecleared = false;
        slot.issecondarytwocleared = true;
        s.container._CurrUserProgressionStageResponse_Challenge =
            std::make_shared<model::UserProgressionChallenge>(slot);
        const auto content = server::loadScenarioContent(mq::Assets::shared().root().string(), *s.container.rootCard);
        s.container.progressionChallenge =
            std::make_shared<model::ProgressionChallenge>(content->challenges.at(*slot.challengeid));
        openScreen<UiScreenScenarioChallenge>(s, shot, "modes/events/scenarios/scenario_challenge");
    }));
    // The result as its posts leave it: the match won with the main objective and the first
    // secondary one, the batting coins and no bonus.
    addGalleryPage(scenarioPage("scenario_result", [](Scenario& s, GalleryShot& shot) {
        auto& result = openScreen<UIScreenProgressionResult>(s, shot, "modes/events/scenarios/scenario_result", false);
        const model::ProgressionChallenge& challenge = *s.container.progressionChallenge;
        if (result._PostingText) result._PostingText->setActive(false);
        if (result._Parent_Game_Lose) result._Parent_Game_Lose->setActive(false);
        if (result._Parent_Game_Win) result._Parent_Game_Win->setActive(true);
        // The texts as the screen writes them: the backend's English, read in the language in force.
        set(result._Text_Win_Title, uiWords(textOr(challenge.challengetitle)));
        for (auto& t : result._List_Text_PrimaryObjective_Text) set(t, uiWords("Score 30 runs in 24 balls"));
        for (auto& t : result._List_First_Secondary_Objective_Text) set(t, uiWords("Hit 2 fours"));
        for (auto& t : result._List_Second_Secondary_Objective_Text) set(t, uiWords("Hit a six"));
        for (auto& t : result._List_BattingPerformance_Text) set(t, "62");
        set(result._Text_PerfectBonus, "0");
        auto star = [&](std::vector<mq::Ref<mq::Image>>& images, bool on) {
            for (auto& i : images)
                if (const mq::SpriteAsset* a = on ? result._ActiveStar : result._DeActiveStar; i && a)
                    i->setSprite(a->sprite);
        };
        star(result._Image_Primary_Star, true);
        star(result._Image_First_Secondary_Star, true);
        star(result._Image_Second_Secondary_Star, false);
    }));
    return true;
}();

} // namespace

} // namespace playtest
