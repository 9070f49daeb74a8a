#pragma once
// The canvas and the screen holder under which a gallery page builds its screen: the holder
// inactive, so that the running game's menus do not hear it, with a data holder of its own.
#include "economy/model/currency_controller.h"
#include "foundation/card_catalogue.h"
#include "foundation/container.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"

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

} // namespace playtest
