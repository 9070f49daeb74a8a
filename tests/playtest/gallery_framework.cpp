// Gallery pages of the screen framework: the start-up screen, the loading overlay, the
// bare menu screens and every shared popup, with sample texts.

#include "economy/screens/daily_reward.h"
#include "foundation/constants.h"
#include "modes/events/scenarios/screens/scenario_screens.h"
#include "online/provider/user_provider.h"
#include "platform/core/world.h"
#include "platform/device/adverts.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/card_container.h"
#include "ui/framework/help_popup.h"
#include "ui/framework/house_advert.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/scene_loading.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/start_up_loading.h"
#include "ui/menus/main_menu.h"

namespace playtest {

namespace {

/// Long enough for the splash to reach its loop and a popup to scale in, in seconds.
constexpr double kSettleSeconds = 2;

// Gives a page a canvas of its own to hang its templates on.
mq::Object& galleryCanvas(GalleryShot& shot) {
    mq::Object& canvas = shot.world.create("GalleryCanvas");
    canvas.addComponent<mq::Canvas>();
    return canvas;
}

/// A popup over the start-up screen, as its opener would fill it.
template <class P, class F>
GalleryPage popupPage(std::string name, std::string layout, F fill) {
    // P is the component that the layout carries and fill is what its opener would do to it. Both
    // layout and fill are copied into the builder, which runs long after registration.
    return {"popups", std::move(name), [layout, fill](GalleryShot& shot) {
                mq::Object& canvas = galleryCanvas(shot);
                auto& screen =
                    mq::Template::get("framework/start_up_screen").instantiate<UIScreeServerLoading>(&canvas);
                // Disabled before the first wait, so the start-up screen serves as a still
                // backdrop and its component does not go on with its own updates behind the popup.
                screen.setEnabled(false);
                P& popup = mq::Template::get(layout).instantiate<P>(&canvas);
                // Filled before the wait, so that the texts and buttons are in place while the
                // popup scales in.
                fill(popup);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                popup.object().destroy();
            }};
}

// The start-up screen with its component disabled, so that a page can put it into a chosen state
// and nothing moves it on. The version label is filled by a direct call, which works on a disabled
// component.
UIScreeServerLoading& startUpScreen(GalleryShot& shot) {
    mq::Object& canvas = galleryCanvas(shot);
    auto& screen = mq::Template::get("framework/start_up_screen").instantiate<UIScreeServerLoading>(&canvas);
    screen.setEnabled(false);
    screen.UpdateVersionNumber();
    return screen;
}

// Registers the pages while the program's static objects are being set up. The screens and popups
// themselves are made later, when a builder is run with a shot.
const bool registered = [] {
    addGalleryPage({"screens", "start_up_loading", [](GalleryShot& shot) {
                        UIScreeServerLoading& screen = startUpScreen(shot);
                        screen.ToggleUI(true);
                        screen.slider->setValue(0.62f, false);
                        // The bar and its label are set separately, so the sample values have to
                        // agree: 0.62 and 62%.
                        screen.mloadingText->setText("62%");
                        shot.wait(kSettleSeconds);
                        shot.shoot("");
                    }});
    addGalleryPage({"screens", "start_up_tap_to_continue", [](GalleryShot& shot) {
                        UIScreeServerLoading& screen = startUpScreen(shot);
                        // Shows the state after loading by turning on the button alone; the bar is
                        // not touched here.
                        screen.tapToContinueButton->setActive(true);
                        shot.wait(kSettleSeconds);
                        shot.shoot("");
                    }});
    addGalleryPage(
        {"screens", "scene_loading", [](GalleryShot& shot) {
             mq::Object& canvas = galleryCanvas(shot);
             auto& overlay =
                 mq::Template::get(UIScreenSceneLoading::kTemplate).instantiate<UIScreenSceneLoading>(&canvas);
             // The overlay's visible part is a child object that is turned on by hand, as no scene
             // is really being loaded.
             overlay.loadingGameobject->setActive(true);
             overlay._loadingSlider->setValue(0.4f, false);
             overlay._loadingDialog->setText("@preparing_menu");
             shot.wait(0.5);
             shot.shoot("");
         }});
    addGalleryPage({"screens", "language", [](GalleryShot& shot) {
                        mq::Object& canvas = galleryCanvas(shot);
                        mq::Object& screen = mq::Template::get("menus/language_screen").instantiate(&canvas);
                        // The alpha is set directly since this page runs no entrance for the
                        // screen. The template has to carry a CanvasGroup on its root.
                        screen.getComponent<mq::CanvasGroup>()->alpha = 1;
                        shot.wait(0.5);
                        shot.shoot("");
                    }});
    // With nothing to fill in, the base Popup is type enough: the page needs the component just to
    // find the object it destroys at the end.
    addGalleryPage(popupPage<Popup>("permission", "menus/permission_popup", [](auto&) {}));
    addGalleryPage(popupPage<Popup>("language", "menus/language_popup", [](auto&) {}));
    addGalleryPage(
        popupPage<ConnectionPopupScript>("connection", "framework/connection_popup", [](ConnectionPopupScript& p) {
            p.SetText(Constants::internetConnectionError);
        }));
    // The notices of grants that the backend refuses.
    for (auto [name, message] :
         {std::pair{"notice_daily_reward_claimed", PopupDailyReward::kClaimedAlready},
          std::pair{"notice_christmas_gift_claimed", UIScreenMainMenu::kChristmasGiftClaimedAlready},
          std::pair{"notice_advert_reward_refused", kAdvertRewardRefused}})
        addGalleryPage(
            popupPage<ConnectionPopupScript>(name, "framework/connection_popup", [message](ConnectionPopupScript& p) {
                // The message is a structured binding caught by value, which takes C++20. Each
                // page keeps its own copy, as the loop variable is gone by the time the popup is
                // filled.
                p.SetText(message);
                // Comes after the text and stands in for setting the buttons one by one, as the
                // connection pages with choices do.
                p.ShowAsNotice();
            }));
    addGalleryPage(popupPage<ConnectionPopupScript>("connection_one_button", "framework/connection_popup",
                                                    [](ConnectionPopupScript& p) {
                                                        // The message is plain text and shows the same in
                                                        // any language, while the button's caption is a key,
                                                        // marked by its @, that is looked up in the
                                                        // translations.
                                                        p.SetText("Error While Downloading");
                                                        p.SetButton1Text("@menu");
                                                        // Both buttons are stated outright, the first on and
                                                        // the second off, so the page does not lean on how
                                                        // the layout starts.
                                                        p.EnbaleButton(1, true, true);
                                                        p.EnbaleButton(2, false, false);
                                                    }));
    addGalleryPage({"screens", "house_advert", [](GalleryShot& shot) {
                        mq::Object& canvas = galleryCanvas(shot);
                        auto& advert =
                            mq::Template::get("framework/house_advert").instantiate<HouseAdvertOverlay>(&canvas);
                        // The overlay exists before the advert is asked for, so there is something
                        // to show the card on. The name is that of a placement for coins.
                        mq::Adverts::showRewardedVideo("KWB_CoinsRewardedAd");
                        shot.wait(1.2);
                        // The overlay is brought up to date just before the shot, so that the
                        // picture shows the card as it stands after the wait.
                        advert.Refresh();
                        shot.shoot("");
                        // The card belongs to the adverts service and not to this canvas, so it is
                        // closed by hand or it would still be open for the next page.
                        mq::Adverts::closeHouseCard();
                    }});
    addGalleryPage(popupPage<NoAdPopup>("no_advert", "framework/no_advert_popup", [](NoAdPopup&) {}));
    addGalleryPage(popupPage<PopupReward>("reward", "framework/reward_popup", [](PopupReward& p) {
        // The amount is given twice, once inside the sentence and once as the label by the icon,
        // and the two have to agree.
        p.SetText("Congrats!! You have received 500 coins", CardContainer::spriteNamed("ui/coin"), "500",
                  ShareMessageContainer::ShareLocation::DAILY_REWARD_INGMAE_CURRENCY);
    }));
    addGalleryPage(popupPage<PopupReward>("reward_special_offer", "framework/reward_popup", [](PopupReward& p) {
        p.SetTextSpecialOffer("The weekend offer is yours: gems and coins for your squad.",
                              CardContainer::spriteNamed("ui/gem"), {250, 20000},
                              ShareMessageContainer::ShareLocation::SHOP_SPECIAL_OFFER);
        // Set after the offer's text, so the caption chosen here is the one that stays.
        p.SetButtonText("GREAT");
    }));
    addGalleryPage(popupPage<GenericPopup>("generic", "framework/generic_popup", [](GenericPopup& p) {
        p.Settext("Your squad is saved. Pick your eleven before the next match.");
    }));
    // An account that cannot be opened, and a database restored from its copy, in each language.
    for (const char* code : {"en", "hi", "mr"}) {
        // Wraps a finished page so that it is built in a given language. Of the inner page just
        // its build is used; its group and name are dropped, which is why the popups below are
        // made with an empty name and named again outside. The code is a string literal, so the
        // pointer stays valid for as long as the builder does.
        auto inLanguage = [code](GalleryPage page) {
            return [code, page](GalleryShot& shot) {
                mq::Translations::shared().setLanguage(code);
                // The inner builder instantiates, fills and shoots between the two language
                // changes. A message made inside fill is therefore already in the page's language;
                // made at registration, it would be in whatever language was set then.
                page.build(shot);
                mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
            };
        };
        using provider::UserProvider;
        // Two reasons in three languages give six pages, with names such as account_key_lost_en
        // and account_not_found_hi. The restored notice adds one more for each language, which
        // makes nine from this loop.
        for (auto why : {UserProvider::Unreachable::PasswordLost, UserProvider::Unreachable::NotFound})
            addGalleryPage({"popups",
                            std::string(why == UserProvider::Unreachable::PasswordLost ? "account_key_lost_"
                                                                                       : "account_not_found_") +
                                code,
                            inLanguage(popupPage<ConnectionPopupScript>(
                                "", "framework/connection_popup", [why](ConnectionPopupScript& p) {
                                    // Asked for inside fill and not outside it, so that the text
                                    // is made after the language has been switched. The two
                                    // captions are the same for both reasons.
                                    p.SetText(UserProvider::UnreachableMessage(why));
                                    p.SetButton1Text("@start_afresh");
                                    p.SetButton2Text("@play_offline");
                                }))});
        addGalleryPage({"popups", std::string("data_restored_") + code,
                        inLanguage(popupPage<GenericPopup>("", "framework/generic_popup", [](GenericPopup& p) {
                            // A fixed argument keeps the message the same from run to run, so that
                            // pictures can be compared.
                            p.Settext(UIScreeServerLoading::RestoredMessage(1767225600));
                        }))});
    }
    addGalleryPage(popupPage<quitPopUp>("quit", "framework/quit_popup",
                                        [](quitPopUp& p) { p.UpdateText("@quit", "@quit_question", "@yes", "@no"); }));
    addGalleryPage(
        popupPage<PopupLevelUpgrade>("level_upgrade", "framework/level_upgrade_popup", [](PopupLevelUpgrade& p) {
            // The text is written straight into the label, so no card has to be made and upgraded
            // for the page.
            p.someText->setText("R. Dalvi reached level 4: batting 71, bowling 38.");
        }));
    addGalleryPage(popupPage<PopupHelp2019>("help", "framework/help_popup", [](auto&) {}));
    // The timer's label gets a fixed text, so the picture does not depend on a running countdown.
    addGalleryPage(popupPage<PopupScenarioEnergy>("scenario_energy", "modes/events/scenarios/scenario_energy_popup",
                                                  [](PopupScenarioEnergy& p) { p._TimerText->setText("00:42"); }));
    addGalleryPage(popupPage<TournamentSlotPopup>("notice", "framework/notice_popup", [](TournamentSlotPopup& p) {
        // Both arguments are keys; this page has no language wrapper and comes out in whatever
        // language is set when it is built.
        p.Setpopup("@menu_squad_points_title", "@menu_squad_points_info");
    }));
    addGalleryPage(popupPage<PopupWagerRequirement>("requirement_coins", "framework/requirement_popup",
                                                    [](PopupWagerRequirement& p) {
                                                        // This page and the next one show two uses of the
                                                        // same layout. Here the player is short of coins, so
                                                        // the advert button is turned on with a sample
                                                        // amount of 250.
                                                        p.SetTitleText("You need 500 more coins to place this bet.");
                                                        p.EnableButton(1, "@ok", false, true);
                                                        p.EnableButton(2, "@shop", true, false);
                                                        p.EnableAdButton(true, false, 250);
                                                        // Called last, once the text and the buttons are in
                                                        // place, and not used by the points page below,
                                                        // where no currency is missing.
                                                        p.UpdateNotEnoughCurrencyTitle();
                                                    }));
    addGalleryPage(popupPage<PopupWagerRequirement>("requirement_points", "framework/requirement_popup",
                                                    [](PopupWagerRequirement& p) {
                                                        p.SetTitleText("Your team needs 1,200 TR points to enter.");
                                                        p.EnableButton(1, "@tab_squad", true, true);
                                                        p.EnableButton(2, "", false, false);
                                                        // Points are not to be had from an advert in this
                                                        // sample, so the button is turned off outright and
                                                        // needs no amount.
                                                        p.EnableAdButton(false);
                                                    }));
    // The last two popups are shot as their layouts make them, so their fill is empty.
    addGalleryPage(popupPage<PopupForceUpdate>("force_update", "framework/force_update_popup", [](auto&) {}));
    addGalleryPage(popupPage<PopupMaintenanceMode>("maintenance", "framework/maintenance_popup", [](auto&) {}));
    return true;
}();

} // namespace

} // namespace playtest
