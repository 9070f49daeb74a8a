// Gallery pages of the grounds: every venue by day, by night and in the rain, from the
// broadcast camera behind the bowler's arm and from high and wide; and the nets.

#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/venue.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "playtest/gallery.h"

namespace playtest {

namespace {

/// Above every camera of the screens behind the page.
constexpr float kGalleryCameraDepth = 100;

mq::Camera& galleryCamera(mq::World& world) {
    auto& camera = world.create("Gallery Camera").addComponent<mq::Camera>();
    camera.depth = kGalleryCameraDepth;
    return camera;
}

void stadiumPage(GalleryShot& shot, StadiumType type, StadiumTime time) {
    const auto& geometry = match::GroundGeometry::shared();
    match::StadiumDress dress;
    dress.time = time;
    dress.pitch = time == StadiumTime::NIGHT   ? PitchType::DUSTY
                  : time == StadiumTime::RAINY ? PitchType::GREEN
                                               : PitchType::DEAD;
    dress.graphicsLevel = 2;
    match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(type), dress);
    auto& camera = galleryCamera(shot.world);
    match::placeCamera(camera, geometry.cameras.behindBowlersArm);
    shot.wait(0.3);
    shot.shoot("");
    match::placeCamera(camera, geometry.cameras.highWide);
    shot.wait(0.05);
    shot.shoot("_wide");
}

bool registerPages() {
    const std::pair<StadiumTime, const char*> lights[] = {
        {StadiumTime::DAY, "day"}, {StadiumTime::NIGHT, "night"}, {StadiumTime::RAINY, "rain"}};
    for (const auto& venue : match::VenueTable::shared().venues)
        for (const auto& [time, light] : lights) {
            StadiumType type = venue.stadiumType();
            StadiumTime t = time;
            addGalleryPage(
                {"stadiums", venue.key() + "_" + light, [type, t](GalleryShot& shot) { stadiumPage(shot, type, t); }});
        }
    addGalleryPage({"stadiums", "nets", [](GalleryShot& shot) {
                        const auto& geometry = match::GroundGeometry::shared();
                        match::buildNets(shot.world, geometry);
                        auto& camera = galleryCamera(shot.world);
                        match::CameraPlacement view = geometry.cameras.behindBowlersArm;
                        view.position = {geometry.pitchLineX + 3.5f, 3.2f, 16};
                        view.fieldOfView = 40;
                        match::placeCamera(camera, view);
                        shot.wait(0.2);
                        shot.shoot("");
                    }});
    return true;
}

const bool registered = registerPages();

} // namespace

} // namespace playtest
