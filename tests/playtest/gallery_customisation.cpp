// Gallery pages of the customisation screen: each tab on the player who wears the worn kit,
// a buy panel up, a special item's panel, the description popup, the shortfall popups and
// the purchase notice, in English, Hindi and Marathi.

#include "foundation/container.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/translations.h"
#include "playtest/gallery.h"
#include "teams/screens/customisation_screen.h"
#include "teams/screens/item_card.h"
#include "teams/screens/item_selection.h"
#include "teams/screens/preview_player.h"
#include "ui/framework/popup.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <functional>

namespace playtest {

namespace {

constexpr double kSettleSeconds = 1.5;

using Screen = UIScreenCharacterCustomization;

/// A user of a few matches: a little TR, the coins of a first daily reward and some cash.
std::shared_ptr<model::User> sampleUser() {
    auto user = std::make_shared<model::User>();
    user->username = "Meera";
    user->experience = 20;
    user->coins = 2500;
    user->cash = 25;
    user->jersey_pattern = 0;
    user->bat_pattern = 1;
    user->ball_pattern = 0;
    user->boughtballpattern = std::vector<model::CustomAppearancePattern>{{0, 2}};
    return user;
}

/// The screen in a scene of its own, with its holder, data and player.
GalleryPage customisation(std::string name, std::string language, std::function<void(Screen&, GalleryShot&)> fill) {
    return {"screens", std::move(name), [language, fill](GalleryShot& shot) {
                if (!language.empty()) mq::Translations::shared().setLanguage(language);
                mq::Object& canvas = shot.world.create("GalleryCanvas");
                canvas.addComponent<mq::Canvas>();
                mq::Object& holderObject = shot.world.create("GalleryHolder", &canvas);
                auto& container = holderObject.addComponent<model::Container>();
                auto& holder = holderObject.addComponent<UiScreenHolder>();
                holderObject.setActive(false);
                holder.mContainer = mq::Ref<model::Container>(&container);
                holder.mConnectionErrorGenericPopup = &mq::Template::get("framework/connection_popup");
                holder._rewardPopup = &mq::Template::get("framework/reward_popup");
                container.user = sampleUser();
                auto& preview = shot.world.create("Preview").addComponent<PlayerCustomizationHandler>();
                auto& screen = mq::Template::get("customisation/customisation_screen").instantiate<Screen>(&canvas);
                screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(&holder);
                screen.playerCustomizationHandler = mq::Ref<PlayerCustomizationHandler>(&preview);
                if (screen.mAnim) screen.mAnim->setEnabled(false);
                if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
                screen.InitScreen();
                screen.setEnabled(false);
                screen.setEnabled(true);
                screen.CbOnTapClicked(0);
                shot.wait(0.2);
                fill(screen, shot);
                // The holder stays asleep here: what it opened goes over the screen.
                for (auto* child : std::vector<mq::Object*>(holderObject.children()))
                    if (child->getComponent<Popup>()) child->setParent(&canvas, false);
                shot.wait(kSettleSeconds);
                shot.shoot("");
                canvas.destroy();
                preview.object().destroy();
                mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
            }};
}

/// Opens a tab on a class.
std::function<void(Screen&, GalleryShot&)> tab(CustomizationType kind, ItemClass itemClass) {
    return [kind, itemClass](Screen& s, GalleryShot& shot) {
        s.CbOnTapClicked(static_cast<int>(kind));
        // The tab's list builds its cards when it first runs.
        shot.wait(0.1);
        s.CbOnClassTapClicked(static_cast<int>(itemClass));
    };
}

/// The card of an item in its list.
CustomInfoPanel* card(Screen& s, CustomizationType kind, ItemClass itemClass, int index) {
    auto* list = s.selection(static_cast<int>(kind));
    if (!list) return nullptr;
    for (auto& c : itemClass == ItemClass::PREMMIUM ? list->PremiumList : list->StandardList)
        if (c && c->value_index == index) return c.get();
    return nullptr;
}

/// A tab with one card's buy panel up.
std::function<void(Screen&, GalleryShot&)> buyPanel(CustomizationType kind, ItemClass itemClass, int index) {
    return [=](Screen& s, GalleryShot& shot) {
        tab(kind, itemClass)(s, shot);
        if (auto* c = card(s, kind, itemClass, index)) c->onUnlockButtonClicked();
    };
}

/// A tab with a card's buy button pressed.
std::function<void(Screen&, GalleryShot&)> buy(CustomizationType kind, ItemClass itemClass, int index) {
    return [=](Screen& s, GalleryShot& shot) {
        buyPanel(kind, itemClass, index)(s, shot);
        if (auto* c = card(s, kind, itemClass, index)) c->onBuyBtnClicked();
    };
}

const bool registered = [] {
    using K = CustomizationType;
    const ItemClass standard = ItemClass::STANDARD, premium = ItemClass::PREMMIUM;
    for (auto [suffix, language] : {std::pair{"", ""}, std::pair{"_hindi", "hi"}, std::pair{"_marathi", "mr"}}) {
        const std::string s = suffix;
        addGalleryPage(customisation("customise_jersey" + s, language, tab(K::JERSEY, standard)));
        addGalleryPage(customisation("customise_bat_premium_buy" + s, language, buyPanel(K::BAT, premium, 0)));
        addGalleryPage(customisation("customise_kit_bags" + s, language, tab(K::KITBAG, premium)));
    }
    addGalleryPage(customisation("customise_logo", "", tab(K::LOGO, standard)));
    addGalleryPage(customisation("customise_ball", "", tab(K::BALL, standard)));
    addGalleryPage(customisation("customise_flag_premium", "", tab(K::FLAG, premium)));
    addGalleryPage(customisation("customise_banner", "", tab(K::BANNER, standard)));
    addGalleryPage(customisation("customise_special", "", tab(K::JERSEY, ItemClass::SPECIAL)));
    addGalleryPage(customisation("customise_kit_bag_special_bat", "", buyPanel(K::BAT, premium, 5)));
    addGalleryPage(customisation("customise_kit_bag_standard", "", buyPanel(K::KITBAG, standard, 0)));
    for (auto [suffix, language] : {std::pair{"", ""}, std::pair{"_hindi", "hi"}, std::pair{"_marathi", "mr"}}) {
        const std::string s = suffix;
        // The notice of a bought item, as the purchase's save has come back.
        addGalleryPage(customisation("customise_purchase_added" + s, language, [](Screen& screen, GalleryShot& shot) {
            tab(K::BAT, ItemClass::PREMMIUM)(screen, shot);
            auto* holder = screen._UiScreeenHolder.get();
            auto& popup = holder->openPopup<PopupReward>(*holder->_rewardPopup);
            popup.SetText(uiText("purchase_added"), screen.selection(static_cast<int>(K::BAT))->getSprite(0, 1));
        }));
        addGalleryPage(customisation("customise_description" + s, language, [](Screen& screen, GalleryShot& shot) {
            tab(K::KITBAG, ItemClass::PREMMIUM)(screen, shot);
            if (auto* c = card(screen, K::KITBAG, ItemClass::PREMMIUM, 1)) c->onInfoBtnClick();
        }));
        addGalleryPage(customisation("customise_short_of_tr" + s, language, buy(K::BAT, premium, 2)));
        addGalleryPage(customisation("customise_short_of_coins" + s, language, buy(K::KITBAG, standard, 0)));
        addGalleryPage(customisation("customise_short_of_cash" + s, language, buy(K::JERSEY, premium, 2)));
    }
    return true;
}();

} // namespace

} // namespace playtest
