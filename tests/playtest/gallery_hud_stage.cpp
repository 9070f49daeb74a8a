/*
 * Stages a match-screen gallery page in two steps: construction hides the game's screens, builds
 * the ground, places the players and starts the exhibition, and showScreen then lays the match
 * screen on top. Both steps work on the one world of the shot, and the match made in the first
 * supplies the controller that the second gives to the screen.
 */
#include "playtest/gallery_hud_stage.h"

#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery_delivery_players.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/match/ui_screen_hud.h"

namespace playtest {

namespace {
/// Above every camera of the ground, so that the page's own shows.
constexpr float kGalleryCameraDepth = 100;
} // namespace

HudStage::HudStage(GalleryShot& s, GalleryGround ground, int overs) : shot(s) {
    hidden = std::make_unique<ScreensHidden>(shot.world);
    const auto& geometry = match::GroundGeometry::shared();
    match::StadiumDress dress;
    dress.time = ground.time;
    dress.pitch = ground.pitch;
    dress.graphicsLevel = 2;
    match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(ground.venue), dress);
    auto& camera = shot.world.create("Gallery Camera").addComponent<mq::Camera>();
    camera.depth = kGalleryCameraDepth;
    match::placeCamera(camera, geometry.cameras.behindBowlersArm);
    // The players in their places, as the screen shows them between deliveries.
    placeDeliveryPlayers(shot.world, false, false, false);

    match = std::make_unique<hud_sample::Match>(shot.world);
    match->exhibition(overs);
}

UIScreenHUD& HudStage::showScreen() {
    mq::Object& canvas = shot.world.createInactive("HudCanvas");
    canvas.addComponent<mq::Canvas>();
    holder = &canvas.addComponent<UiScreenHolder>();
    hud = &mq::Template::get("hud/screen").instantiate<UIScreenHUD>(&canvas);
    hud->_StateController = match->controller;
    // The canvas was created inactive so that nothing on it starts before the controller is set;
    // activating it earlier would start the screen without one.
    canvas.setActive(true);
    shot.wait(0.05);
    return *hud;
}

} // namespace playtest
