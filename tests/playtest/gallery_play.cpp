// Gallery pages of the play tab, the match selection screen and the event banners, filled as
// the screens fill them (the banners from the live flags, the score tile from its count-down),
// and of the home tab's small popups: rate-us, news, the server's message and gift, the
// festive offer and the Christmas gift; and the home, offline, exhibition and stadium screens as
// they first show.

#include "modes/online/screens/exhibition_setup.h"
#include "online/model/account_models.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "ui/framework/ui_text.h"
#include "ui/menus/event_banners.h"
#include "ui/menus/game_setting.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/match_selection.h"
#include "ui/menus/menu_bar.h"
#include "ui/menus/menu_popups.h"
#include "ui/menus/play_screen.h"
#include "ui/menus/seasonal_popups.h"
#include "ui/menus/stadium_selection.h"

#include <map>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;

/// A screen of the menu scene, under its menu bar unless the screen shows alone.
template <class S, class F>
GalleryPage menuScreen(std::string name, std::string layout, F fill, bool underMenuBar = true) {
    return {"screens", std::move(name), [layout, fill, underMenuBar](GalleryShot& shot) {
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                S& screen = mq::Template::get(layout).instantiate<S>(&canvas);
                screen.setEnabled(false);
                // Shown as its enter transition leaves it.
                if (screen.mAnim) screen.mAnim->setEnabled(false);
                if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
                if (underMenuBar) mq::Template::get("menus/menu_bar").instantiate(&canvas);
                shot.wait(0.1);
                fill(screen);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
            }};
}

/// A popup of the home tab over a plain screen, as its opener fills it.
template <class P, class F>
GalleryPage homePopup(std::string name, std::string layout, F fill) {
    return {"popups", std::move(name), [layout, fill](GalleryShot& shot) {
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                mq::Template::get("framework/bare_screen").instantiate(&canvas, {{"title", "@home"}});
                P& popup = mq::Template::get(layout).instantiate<P>(&canvas);
                fill(popup);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
            }};
}

/// The play tab with the flags of the four banner modes (league, score, scenarios, wager).
GalleryPage playTab(std::string name, std::map<int, bool> flags) {
    return menuScreen<UIScreenMainMenuPlay>(
        std::move(name), "menus/play_screen", [flags](UIScreenMainMenuPlay& screen) {
            screen.dynamicEventActive = flags;
            if (auto* events = screen.object().getComponentInChildren<DisplayPlayActiveEvent>())
                events->InitEventPanels();
        });
}

const bool registered = [] {
    // Between two weekly windows: scenarios and wager, then the league and score banners.
    addGalleryPage(playTab("play_tab", {{0, false}, {1, false}, {2, true}, {3, true}}));
    addGalleryPage(playTab("play_tab_league_live", {{0, true}, {1, true}, {2, true}, {3, true}}));
    addGalleryPage({"screens", "play_tab_marathi", [](GalleryShot& shot) {
                        mq::Translations::shared().setLanguage("mr");
                        playTab("", {{0, true}, {1, false}, {2, true}, {3, true}}).build(shot);
                        mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
                    }});
    addGalleryPage({"screens", "play_tab_hindi", [](GalleryShot& shot) {
                        mq::Translations::shared().setLanguage("hi");
                        playTab("", {{0, false}, {1, true}, {2, true}, {3, true}}).build(shot);
                        mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
                    }});
    addGalleryPage(menuScreen<UIScreenMatchSelection>(
        "match_selection", "menus/match_selection", [](UIScreenMatchSelection& screen) {
            if (screen._ScoreTimerButtonText)
                screen._ScoreTimerButtonText->setText(uiFormat(UIScreenMatchSelection::kEndsIn, "3D 2H"));
        }));
    addGalleryPage(menuScreen<UIScreenMainMenu>("home", "menus/main_menu", [](UIScreenMainMenu&) {}));
    addGalleryPage(menuScreen<UIScreenOfflineMainMenu>(
        "offline_main_menu", "menus/offline_main_menu", [](UIScreenOfflineMainMenu&) {}, false));
    addGalleryPage(menuScreen<UIScreenExhibitionMatch>(
        "exhibition_setup", "menus/exhibition_setup", [](UIScreenExhibitionMatch&) {}, false));
    addGalleryPage(menuScreen<UIScreenStadiumSelection>(
        "stadium_selection", "menus/stadium_selection", [](UIScreenStadiumSelection&) {}, false));
    addGalleryPage(homePopup<PopupRateUs>("rate_us", "menus/rate_us_popup", [](PopupRateUs&) {}));
    addGalleryPage(homePopup<PopupNewsScript>("news", "menus/news_popup", [](PopupNewsScript&) {}));
    addGalleryPage(homePopup<MarketingPopup>("marketing_league", "menus/marketing_popup", [](MarketingPopup& p) {
        p.Setpopup(static_cast<int>(MarketingPopup::MarketTingAssestType::League),
                   "The new weekly league starts on Monday: enter with your best eleven.");
    }));
    addGalleryPage(homePopup<GiftingPopup>("gift", "menus/gifting_popup", [](GiftingPopup& p) {
        model::GiftUserResponse gift;
        gift.coins = 1500;
        gift.cash = 20;
        gift.message = "Thank you for playing through the monsoon!";
        p.SetPopup(gift);
    }));
    addGalleryPage(homePopup<PopupDiwali>("festive_offer", "menus/diwali_popup", [](PopupDiwali&) {}));
    addGalleryPage(homePopup<PopupChristmas>("christmas_gift", "menus/christmas_popup", [](PopupChristmas&) {}));
    addGalleryPage(homePopup<PopupGameSetting>("settings_credits", "menus/game_setting_popup", [](PopupGameSetting& p) {
        p.InitPopGameSetiing(false);
        p.CbExtra_Credit_Clicked();
        // A finger has let go of the list: it scrolls on by itself.
        if (auto* credits = p.object().getComponentInChildren<PopupCredit>()) credits->CbOnPointerUp();
    }));
    return true;
}();

} // namespace

} // namespace playtest
