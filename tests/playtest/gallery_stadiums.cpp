// Gallery pages of the grounds: every venue by day, by night and in the rain, from the
// broadcast camera behind the bowler's arm and from high and wide; and the nets.

#include "../match/presentation/stadium/players_on_the_field.h"
#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/engine/state_controller.h"
#include "match/presentation/effects/result_effects.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/crowd.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/match_effects.h"
#include "match/presentation/stadium/rain_covers.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/stadium_dressing.h"
#include "match/presentation/stadium/venue.h"
#include "platform/animation/clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/depth_of_field.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "playtest/gallery.h"

#include <string>
#include <vector>

namespace playtest {

namespace {

/// Above every camera of the screens behind the page.
constexpr float kGalleryCameraDepth = 100;

/// Hides the screens of the other scenes while a ground is pictured, and shows them again after.
class OtherScenesHidden {
public:
    // Only roots that are switched on themselves are recorded, so a root that was already off
    // before the page is still off after it. The active scene is left out, which keeps the ground
    // and camera that the page builds there visible.
    explicit OtherScenesHidden(mq::World& world) {
        for (auto* scene : world.scenes())
            if (scene != world.activeScene())
                for (auto* root : scene->roots())
                    if (root->activeSelf()) {
                        // Switched off and recorded in the same step, so that the destructor
                        // undoes exactly what was done here and nothing more.
                        root->setActive(false);
                        hidden_.emplace_back(root);
                    }
    }
    // Each reference is tested before use, so a root that no longer exists by the end of the page
    // is skipped. This runs on every way out of a page, early returns included.
    ~OtherScenesHidden() {
        for (auto& root : hidden_)
            if (root) root->setActive(true);
    }
    // Two copies would hold the same list of roots, and the first to be destroyed would show them
    // while the other still relied on their being hidden.
    OtherScenesHidden(const OtherScenesHidden&) = delete;
    OtherScenesHidden& operator=(const OtherScenesHidden&) = delete;

private:
    // The roots that this object switched off itself. References rather than plain pointers,
    // because a root may go away while the page runs.
    std::vector<mq::Ref<mq::Object>> hidden_;
};

/// The high graphics level, which the floodlit pages name: the renderer's quality and the
/// stored level that the stands read, and back after the page.
constexpr int kHighLevel = 2;
class HighQuality {
public:
    // The stored level is read in the initialiser list, before the body overwrites it. In the
    // other order the destructor would put back 2 in place of, say, the 0 that was stored before
    // the page.
    HighQuality() : level_(DeviceInfo::GetQuality()) {
        PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, kHighLevel);
        if (auto* renderer = mq::RenderSystem::current()) {
            // The old quality has to be read before the new one is set, for the same reason as the
            // level. With no renderer this step is skipped and only the stored level changes.
            quality_ = renderer->quality();
            renderer->setQuality(mq::Quality::High);
        }
    }
    // Writes back both halves that the constructor changed. The renderer is looked up again here
    // instead of being kept as a pointer, so nothing depends on its living as long as the page.
    ~HighQuality() {
        PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, level_);
        if (auto* renderer = mq::RenderSystem::current()) renderer->setQuality(quality_);
    }
    // A copy would restore the settings twice, the first time while the page still needs the high
    // level.
    HighQuality(const HighQuality&) = delete;
    HighQuality& operator=(const HighQuality&) = delete;

private:
    // The stored graphics level from before the page.
    int level_;
    // The renderer's quality from before the page. It keeps this default when there was no
    // renderer to ask at construction.
    mq::Quality quality_ = mq::Quality::Medium;
};

// Sets the depth and nothing else, so a caller has to place the camera before its first shot. A
// page makes one camera and moves it between its views; a page that needs an effect on the camera
// adds it through the camera's object.
mq::Camera& galleryCamera(mq::World& world) {
    auto& camera = world.create("Gallery Camera").addComponent<mq::Camera>();
    camera.depth = kGalleryCameraDepth;
    return camera;
}

// Takes two to four pictures of one ground: the broadcast view, the wide view, the covers if the
// ground has any, and the landmark if the venue names one. The same camera is moved for each, with
// a wait after every move so that the picture shows the new view.
void stadiumPage(GalleryShot& shot, StadiumType type, StadiumTime time) {
    OtherScenesHidden hidden(shot.world);
    const auto& geometry = match::GroundGeometry::shared();
    match::StadiumDress dress;
    dress.time = time;
    // The pitch follows the light, so the three pages of a venue also show three pitches: dusty by
    // night, green in the rain and dead by day. Any other time would fall through to the dead one.
    dress.pitch = time == StadiumTime::NIGHT   ? PitchType::DUSTY
                  : time == StadiumTime::RAINY ? PitchType::GREEN
                                               : PitchType::DEAD;
    dress.graphicsLevel = 2;
    // The result of find is used without a test, so the type has to be one that the table holds.
    // registerPages keeps to this by taking the types from the table's own venues.
    mq::Object& stadium = match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(type), dress);
    auto& camera = galleryCamera(shot.world);
    match::placeCamera(camera, geometry.cameras.behindBowlersArm);
    // The longest wait of the page, as it follows the building of the whole ground. The later
    // waits of 0.05 come after no more than a new view or the covers.
    shot.wait(0.3);
    shot.shoot("");
    match::placeCamera(camera, geometry.cameras.highWide);
    shot.wait(0.05);
    shot.shoot("_wide");
    // In the rain, the covers on the square while play is stopped, from square of the pitch.
    if (auto* covers = stadium.getComponentInChildren<match::RainCovers>(true)) {
        // Asked for before the wait below, so that the covers are out by the time the picture is
        // taken.
        covers->Cover(true);
        match::CameraPlacement square;
        // 24 to the side of the pitch line and 7 up, looking back at the line. The x values are
        // offsets from pitchLineX, so the view follows the pitch if the geometry moves it.
        square.position = {geometry.pitchLineX + 24, 7, 10};
        square.target = {geometry.pitchLineX, 0, -1};
        square.fieldOfView = 40;
        match::placeCamera(camera, square);
        shot.wait(0.05);
        shot.shoot("_covers");
        // The landmark view below is shot on this same ground, so the covers are called off first.
        covers->Cover(false);
    }
    // Across the ground from the far side, towards what stands beyond the stands there.
    const match::Venue& venue = *match::VenueTable::shared().find(type);
    // A venue without a landmark carries the word NONE and its page ends here, with no landmark
    // picture. The hidden scenes still come back, as the destructor runs on this return too.
    if (venue.landmark == "NONE") return;
    float a = venue.landmarkAngle * mq::kDeg2Rad;
    // Angle 0 points along +z and 90 degrees along +x. Only z is scaled by the venue's stretch, so
    // the vector is not of unit length in general: angle 0 with a stretch of 1.2 gives (0, 0,
    // 1.2).
    mq::Vec3 towards(std::sin(a), 0, std::cos(a) * venue.stretch);
    match::CameraPlacement across;
    // The camera stands on the opposite side of the origin from the landmark and looks through the
    // middle. For angle 90 it is at x = -60, 26 up, and aims at x = 200, 30 up, so the view rises
    // by 4 over 260 and is nearly level.
    across.position = {-towards.x * 60, 26, -towards.z * 60};
    across.target = {towards.x * 200, 30, towards.z * 200};
    across.fieldOfView = 52;
    match::placeCamera(camera, across);
    shot.wait(0.05);
    shot.shoot("_landmark");
}

/// The players under a ground's lights, from behind the bowler's arm and close to the striker.
void floodlitPlayersPage(GalleryShot& shot, StadiumType type) {
    OtherScenesHidden hidden(shot.world);
    // Has to come before the ground is built, because the stands read the stored level. Locals are
    // destroyed in reverse order, so the quality is put back before the other scenes are shown
    // again.
    HighQuality high;
    const auto& geometry = match::GroundGeometry::shared();
    match::StadiumDress dress;
    dress.time = StadiumTime::NIGHT;
    dress.graphicsLevel = kHighLevel;
    match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(type), dress);
    mq::scenes::playersOnTheField(shot.world, geometry);
    auto& camera = galleryCamera(shot.world);
    match::placeCamera(camera, geometry.cameras.behindBowlersArm);
    shot.wait(0.3);
    shot.shoot("");
    match::CameraPlacement close;
    // 5 to the side of the pitch line and 2.2 up, looking 7 further down the pitch at a point 0.6
    // above the ground. That puts the camera a little under 9 units from its target.
    close.position = {geometry.pitchLineX + 5, 2.2f, -1};
    close.target = {geometry.pitchLineX, 0.6f, -8};
    close.fieldOfView = 34;
    match::placeCamera(camera, close);
    shot.wait(0.05);
    shot.shoot("_close");
}

/// A ground with the players in their places, seen from behind the bowler's arm.
mq::Object& matchView(GalleryShot& shot, StadiumType type) {
    const auto& geometry = match::GroundGeometry::shared();
    match::StadiumDress dress;
    // Only the level is set, so the time and the pitch are whatever StadiumDress has by default.
    // The stored level is not touched here, unlike on the floodlit pages.
    dress.graphicsLevel = 2;
    mq::Object& stadium = match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(type), dress);
    mq::scenes::playersOnTheField(shot.world, geometry);
    // The camera is not handed back, so pages built on this view keep the one placement. They get
    // the stadium instead, to reach the effects on it.
    match::placeCamera(galleryCamera(shot.world), geometry.cameras.behindBowlersArm);
    return stadium;
}

// Looks the shipped container up by its path at each call and returns a reference to the shared
// asset, so the pages keep no effects of their own.
const match::VFXContainer& resultEffects() {
    return mq::Assets::shared().get<match::VFXContainer>(match::VFXContainer::kShipped);
}

// Only hands the pages over; the lambdas build their grounds later, when the gallery runs them.
// The venue table is an exception and is read right here, because the names of the venue pages
// come from it. The result exists so that a constant can be initialised with the call.
bool registerPages() {
    // The card of every result that has one, over the broadcast view.
    for (GameEvents event : {GameEvents::FOUR, GameEvents::SIX, GameEvents::OUT, GameEvents::OUT_DUCK,
                             GameEvents::OUT_BOWLED, GameEvents::OUT_CAUGHT, GameEvents::OUT_RUNOUT})
        addGalleryPage({"stadiums", "result_card_" + std::string(mq::enumName(event)), [event](GalleryShot& shot) {
                            OtherScenesHidden hidden(shot.world);
                            matchView(shot, StadiumType::EDEN_GARDEN);
                            shot.wait(0.2);
                            // The event was captured by value, since the loop that registered the
                            // page is over when this runs. Capturing it by reference would leave
                            // the lambda with a dead variable.
                            resultEffects().PlayDynamicVFX(event, 0, 2);
                            shot.wait(0.5);
                            shot.shoot("");
                        }});
    // A strip of the two seconds after a six: the card rises, the stands get to their feet,
    // the confetti flies and the cameras flash.
    addGalleryPage({"stadiums", "six_strip", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        mq::Object& stadium = matchView(shot, StadiumType::WANKHEDE);
                        shot.wait(0.2);
                        // The three effects are taken from the stadium object itself and used
                        // without a test, so buildStadium has to put them on that object and not
                        // on a child. All are started with no wait between them, so that the strip
                        // shows them in step with the card.
                        stadium.getComponent<match::CrowdAnimation>()->onFourSix();
                        stadium.getComponent<match::StadiumConfettiVFX>()->onFourSix(6);
                        stadium.getComponent<match::OptimizeCrowd>()->onFourSix();
                        resultEffects().PlayDynamicVFX(GameEvents::SIX, 92, 2);
                        // Eight pictures a quarter of a second apart: _0 is taken 0.25 s after the
                        // six and _7 at 2 s, which covers the whole span.
                        for (int i = 0; i < 8; ++i) {
                            shot.wait(0.25);
                            shot.shoot("_" + std::to_string(i));
                        }
                    }});
    // A result without a card: its name bounces up over the pitch.
    addGalleryPage({"stadiums", "result_word_strip", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        matchView(shot, StadiumType::LORDS);
                        shot.wait(0.2);
                        auto& word =
                            mq::Template::get("effects/result_word").instantiate<match::ParticleCricket>(nullptr);
                        // The word is made without a parent, so this is its place in the world:
                        // over the origin, one unit up. It is set before the word is shown, so the
                        // bounce starts from there.
                        word.object().setPosition({0, 1, 0});
                        word.ShowParticle(StateController::ResultWord(GameEvents::TWO), 2);
                        // Four pictures at 0.2, 0.4, 0.6 and 0.8 s after the word is shown, close
                        // together to catch the bounce.
                        for (int i = 0; i < 4; ++i) {
                            shot.wait(0.2);
                            shot.shoot("_" + std::to_string(i));
                        }
                    }});
    // The flags round the ground, all in the home country's flag.
    addGalleryPage({"stadiums", "flags_country", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        const auto& geometry = match::GroundGeometry::shared();
                        mq::Object& stadium = match::buildStadium(
                            shot.world, geometry, *match::VenueTable::shared().find(StadiumType::WANKHEDE), {});
                        auto& flags = *stadium.getComponent<match::StadiumFlag>();
                        // Changes the flags before the camera is placed and before the wait, so
                        // that the picture shows the new ones.
                        flags.UpdateCountryFlag(Countries::INDIA);
                        auto& camera = galleryCamera(shot.world);
                        match::CameraPlacement view;
                        // The view is built from the first flag, so the ground must have at least
                        // one: front() on an empty list is undefined.
                        mq::Vec3 flag = flags.flagRenderers.front()->object().position();
                        // Puts the camera on the line from the origin to the flag, 88% of the way
                        // out and at 80% of its height, so it looks outwards and slightly up. A
                        // flag at (100, 10, 0) is seen from (88, 8, 0), 12 units short of it.
                        view.position = {flag.x * 0.88f, flag.y * 0.8f, flag.z * 0.88f};
                        view.target = {flag.x, flag.y, flag.z};
                        view.fieldOfView = 40;
                        match::placeCamera(camera, view);
                        shot.wait(0.1);
                        shot.shoot("");
                    }});
    addGalleryPage({"stadiums", "challenge_complete", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        matchView(shot, StadiumType::MELBOURNE);
                        shot.wait(0.2);
                        // This effect belongs to no ball event, so it is chosen from the
                        // container's own enumeration instead of going through PlayDynamicVFX.
                        resultEffects().PlayEXTRAVFX(match::VFXContainer::EXTRAVFX::CHALLENGE_COMPLETE, 5);
                        shot.wait(0.3);
                        shot.shoot("");
                    }});
    // Pairs each light with the ending of its page's name.
    const std::pair<StadiumTime, const char*> lights[] = {
        {StadiumTime::DAY, "day"}, {StadiumTime::NIGHT, "night"}, {StadiumTime::RAINY, "rain"}};
    // One page for each venue in each of the three lights, so a venue added to the table gets its
    // pages with no change here. A venue with the key abc gives abc_day, abc_night and abc_rain,
    // so the keys have to differ.
    for (const auto& venue : match::VenueTable::shared().venues)
        for (const auto& [time, light] : lights) {
            StadiumType type = venue.stadiumType();
            // A structured binding can be captured by a lambda only from C++20 on, so the time
            // goes into a plain variable first. Both captures are copies, and the page holds no
            // reference into the table.
            StadiumTime t = time;
            addGalleryPage(
                {"stadiums", venue.key() + "_" + light, [type, t](GalleryShot& shot) { stadiumPage(shot, type, t); }});
        }
    addGalleryPage({"stadiums", "nets", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        const auto& geometry = match::GroundGeometry::shared();
                        match::buildNets(shot.world, geometry);
                        auto& camera = galleryCamera(shot.world);
                        // Starts as a copy of the bowler's arm view and keeps its target. Only the
                        // position and the field of view are changed, which leaves the shared
                        // geometry as it is.
                        match::CameraPlacement view = geometry.cameras.behindBowlersArm;
                        view.position = {geometry.pitchLineX, 2.6f, 15};
                        view.fieldOfView = 36;
                        match::placeCamera(camera, view);
                        shot.wait(0.2);
                        shot.shoot("");
                    }});
    // Under the lights at the high level: a faint shadow of every player away from each tower
    // that the shadows take (four of a ground's six).
    addGalleryPage(
        {"stadiums", "floodlit_players", [](GalleryShot& shot) { floodlitPlayersPage(shot, StadiumType::WANKHEDE); }});
    // The same page function on a second ground, so that a change to the floodlit shadows can be
    // compared between the two.
    addGalleryPage({"stadiums", "floodlit_players_six_towers",
                    [](GalleryShot& shot) { floodlitPlayersPage(shot, StadiumType::MELBOURNE); }});
    // A close view of the striker with the ground behind him out of focus.
    addGalleryPage({"stadiums", "depth_of_field", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        const auto& geometry = match::GroundGeometry::shared();
                        match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(StadiumType::LORDS),
                                            {});
                        mq::scenes::playersOnTheField(shot.world, geometry);
                        auto& camera = galleryCamera(shot.world);
                        match::CameraPlacement close;
                        close.position = {geometry.pitchLineX + 2.6f, 1.5f, -4.2f};
                        // Aims at the right-hander's stance as the geometry gives it, so the view
                        // stays on the striker if the stances are moved.
                        close.target = {geometry.stances.rightHanded, 1.1f, geometry.stances.strikerZ};
                        close.fieldOfView = 30;
                        match::placeCamera(camera, close);
                        // The effect is added to the gallery camera's own object, so it applies to
                        // this page's view and goes with that camera.
                        auto& dof = camera.object().addComponent<mq::DepthOfFieldEffect>();
                        // Worked out from the placement and not typed in, so the point in focus is
                        // exactly the camera's target. If the camera or the target is moved, the
                        // focus follows.
                        dof.focusDistance = mq::distance(close.positionVec(), close.targetVec());
                        dof.focusRange = 3;
                        shot.wait(0.3);
                        shot.shoot("");
                    }});
    addGalleryPage({"stadiums", "celebration", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        const auto& geometry = match::GroundGeometry::shared();
                        mq::Object& stadium = match::buildStadium(
                            shot.world, geometry, *match::VenueTable::shared().find(StadiumType::WANKHEDE), {});
                        auto& camera = galleryCamera(shot.world);
                        match::CameraPlacement view;
                        // Fixed places in the world, not offsets from the geometry: a change to
                        // the shape of the ground or its stands may need these numbers changed by
                        // hand.
                        view.position = {10, 14, 10};
                        view.target = {-43, 8, -74};
                        view.fieldOfView = 38;
                        match::placeCamera(camera, view);
                        shot.wait(0.1);
                        // A six: the crowd on its feet and the confetti over the stands.
                        stadium.getComponent<match::CrowdAnimation>()->onFourSix();
                        stadium.getComponent<match::StadiumConfettiVFX>()->onFourSix(6);
                        // Long enough for the crowd to rise and the confetti to spread before the
                        // single picture.
                        shot.wait(0.9);
                        shot.shoot("");
                    }});
    addGalleryPage({"stadiums", "logo_wipe", [](GalleryShot& shot) {
                        OtherScenesHidden hidden(shot.world);
                        const auto& geometry = match::GroundGeometry::shared();
                        match::buildStadium(shot.world, geometry,
                                            *match::VenueTable::shared().find(StadiumType::GENERIC), {});
                        auto& camera = galleryCamera(shot.world);
                        match::placeCamera(camera, geometry.cameras.behindBowlersArm);
                        // The shipped branded effect, as the match plays it before a delivery.
                        resultEffects().PlayKWBVfx(match::LogoWipe::kSeconds);
                        // The waits are shares of the effect's length and add up, so the pictures
                        // fall at 30%, 50% and 80% of it. With a length of 2 s that is 0.6, 1.0
                        // and 1.6 s. If the length changes, the pictures keep their places in the
                        // wipe.
                        shot.wait(match::LogoWipe::kSeconds * 0.3);
                        shot.shoot("_1");
                        shot.wait(match::LogoWipe::kSeconds * 0.2);
                        shot.shoot("_2");
                        shot.wait(match::LogoWipe::kSeconds * 0.3);
                        shot.shoot("_3");
                    }});
    return true;
}

// Initialising this constant is what registers the pages, before main or at the latest before this
// file's code is first used.
const bool registered = registerPages();

} // namespace

} // namespace playtest
