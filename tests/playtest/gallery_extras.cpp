// Gallery pages of the EXTRAS tab: its settings as it opens, and the profile with figures from
// the boards and a page of scenario progress.

#include "foundation/container.h"
#include "foundation/user.h"
#include "modes/extras/screens/extras_screen.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"

#include <functional>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;

GalleryPage extrasPage(std::string name, std::string language, std::function<void(UIScreenExtras&)> fill) {
    return {"screens", std::move(name), [language, fill](GalleryShot& shot) {
                mq::Translations::shared().setLanguage(language);
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                auto& screen = mq::Template::get("extras/extras_screen").instantiate<UIScreenExtras>(&canvas);
                if (screen.mAnim) screen.mAnim->setEnabled(false);
                if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
                mq::Template::get("menus/menu_bar").instantiate(&canvas);
                shot.wait(0.1);
                screen.CbOnTapClicked(1);
                fill(screen);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
                mq::Translations::shared().setLanguage("en");
            }};
}

/// The profile as a reply would fill it, on the page asked for.
void showProfile(UIScreenExtras& screen, int page) {
    screen.CbOnTapClicked(0);
    auto* profile = screen.object().getComponentInChildren<UIExtraUserProfile>(true);
    if (!profile) return;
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
    for (int i = 0; i < page; ++i) profile->onNextButtonClicked();
}

const bool registered = [] {
    addGalleryPage(extrasPage("extras_settings", "en", [](UIScreenExtras&) {}));
    addGalleryPage(extrasPage("extras_settings_hindi", "hi", [](UIScreenExtras&) {}));
    addGalleryPage(extrasPage("extras_profile", "en", [](UIScreenExtras& s) { showProfile(s, 0); }));
    addGalleryPage(extrasPage("extras_profile_page2_marathi", "mr", [](UIScreenExtras& s) { showProfile(s, 1); }));
    addGalleryPage(extrasPage("extras_update_log", "en", [](UIScreenExtras& s) { s.CbOnTapClicked(2); }));
    addGalleryPage(extrasPage("extras_credits_hindi", "hi", [](UIScreenExtras& s) { s.CbOnTapClicked(3); }));
    addGalleryPage(extrasPage("extras_feedback_marathi", "mr", [](UIScreenExtras& s) { s.CbOnTapClicked(4); }));
    addGalleryPage(extrasPage("extras_rate_us", "en", [](UIScreenExtras& s) { s.CbOnTapClicked(5); }));
    return true;
}();

} // namespace

} // namespace playtest
