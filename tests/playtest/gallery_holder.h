#pragma once
// The canvas and the screen holder under which a gallery page builds its screen: the holder
// inactive, so that the running game's menus do not hear it, with a data holder of its own.
#include "economy/model/currency_controller.h"
#include "foundation/card_catalogue.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "platform/animation/animator.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "ui/framework/card_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_screen_holder.h"

#include <memory>
#include <string>

namespace playtest {

struct GalleryHolder {
    mq::Object& canvas;
    mq::Object& holderObject;
    UiScreenHolder& holder;
    model::Container& container;
};

/// `withCards`: the holder also draws cards from the catalogue and keeps a purse.
inline GalleryHolder galleryHolder(GalleryShot& shot, bool withCards) {
    mq::Object& canvas = shot.world.create("GalleryCanvas");
    canvas.addComponent<mq::Canvas>();
    mq::Object& holderObject = shot.world.create("GalleryHolder", &canvas);
    auto& container = holderObject.addComponent<model::Container>();
    auto& holder = holderObject.addComponent<UiScreenHolder>();
    if (withCards) holderObject.addComponent<CurrencyController>();
    holderObject.setActive(false);
    holder.mContainer = mq::Ref<model::Container>(&container);
    if (withCards) {
        holder._TierSpriteContainerScriprableObjectContainer = CardContainer::cardArt();
        container.installCatalogue(model::loadCardCatalogue(mq::Assets::shared().root()));
    }
    return {canvas, holderObject, holder, container};
}

/// A holder that draws cards, with a player of a few weeks: his coins, gems, bats and rating.
inline GalleryHolder galleryPlayerHolder(GalleryShot& shot) {
    GalleryHolder g = galleryHolder(shot, true);
    auto user = std::make_shared<model::User>();
    user->id = "gallery-player";
    user->username = "Rohan Dalvi";
    user->coins = 18250;
    user->cash = 45;
    user->superbat = 12;
    user->level = 6;
    user->experience = 1320;
    user->squadpoints = 612.5f;
    g.container.setUser(user);
    return g;
}

/// The scene's menu bar over the page, known to the holder so that a screen's opening names
/// itself on it.
inline void galleryMenuBar(GalleryHolder& g) {
    mq::Object& bar = mq::Template::get("menus/menu_bar").instantiate(&g.canvas);
    g.holder.MenuHUD = mq::Ref<MenuBar>(bar.getComponent<MenuBar>());
}

/// A screen made beside the sleeping holder and opened as the scene opens it, shown as its
/// enter transition leaves it.
template <class S>
S& galleryOpenScreen(GalleryHolder& g, GalleryShot& shot, const std::string& layout) {
    S& screen = mq::Template::get(layout).instantiate<S>(&g.canvas);
    screen._UiScreeenHolder = mq::Ref<UiScreenHolder>(&g.holder);
    screen.InitScreen();
    screen._TransitionAnimationType = UIScreen::AnimationType::DIRECT;
    screen.OpenAbstart();
    if (screen.mAnim) screen.mAnim->setEnabled(false);
    if (screen.canvasGroup) screen.canvasGroup->alpha = 1;
    shot.wait(0.1);
    return screen;
}

/// A popup over the page's screens, answering to the holder as the holder's own popups do.
template <class P>
P& galleryPopup(GalleryHolder& g, const std::string& layout) {
    P& p = mq::Template::get(layout).instantiate<P>(&g.canvas);
    p._UiScreenHolderRef = mq::Ref<UiScreenHolder>(&g.holder);
    return p;
}

} // namespace playtest
