// Gallery pages of the match's cut-scenes: every piece of the catalogue (each variant),
// played in a ground with the cut-scenes' own cast, pictured at eight moments through it.

#include "foundation/game_utils.h"
#include "foundation/player_prefs_plus.h"
#include "match/cutscenes/cutscene_focus.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/cutscenes/cutscene_object.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "match/presentation/stadium/stadium_builder.h"
#include "match/presentation/stadium/stadium_dressing.h"
#include "match/presentation/stadium/venue.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/timeline.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/depth_of_field.h"
#include "platform/scene/assets.h"
#include "playtest/gallery.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

namespace {

constexpr int kFrames = 8;
/// Above every camera of the screens behind the page.
constexpr float kGalleryCameraDepth = 100;

/// Hides the other scenes' objects while a piece is pictured, and shows them again after.
class OtherScenesHidden {
public:
    explicit OtherScenesHidden(mq::World& world) {
        for (auto* scene : world.scenes())
            if (scene != world.activeScene())
                for (auto* root : scene->roots())
                    if (root->activeSelf()) {
                        root->setActive(false);
                        hidden_.emplace_back(root);
                    }
    }
    ~OtherScenesHidden() {
        for (auto& root : hidden_)
            if (root) root->setActive(true);
    }
    OtherScenesHidden(const OtherScenesHidden&) = delete;
    OtherScenesHidden& operator=(const OtherScenesHidden&) = delete;

private:
    std::vector<mq::Ref<mq::Object>> hidden_;
};

/// The device's graphics level for a page, and back after it.
class GraphicsLevel {
public:
    explicit GraphicsLevel(int level) : was_(DeviceInfo::GetQuality()) {
        PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, level);
    }
    ~GraphicsLevel() { PlayerPrefsPlus::StoreData(DeviceInfo::PLAYER_PREF_KEY_GRAPHICSETTING, was_); }
    GraphicsLevel(const GraphicsLevel&) = delete;
    GraphicsLevel& operator=(const GraphicsLevel&) = delete;

private:
    int was_;
};

/// The medium graphics level, at which the pieces are pictured.
constexpr int kMediumLevel = 1;

void piecePage(GalleryShot& shot, const std::string& timeline) {
    OtherScenesHidden hidden(shot.world);
    GraphicsLevel level(kMediumLevel);
    const auto& geometry = match::GroundGeometry::shared();
    match::StadiumDress dress;
    dress.graphicsLevel = 2;
    match::buildStadium(shot.world, geometry, *match::VenueTable::shared().find(StadiumType::GENERIC), dress);
    mq::Object& root = shot.world.create("Cutscenes");
    mq::Object& eye = shot.world.create("Render Camera", &root);
    auto& camera = eye.addComponent<mq::Camera>();
    camera.depth = kGalleryCameraDepth;
    camera.farClip = 900;
    // As the match's cut-scene camera: the ground goes soft behind a player close up.
    eye.addComponent<mq::DepthOfFieldEffect>();
    eye.addComponent<match::CutsceneFocus>();
    eye.setActive(false);
    auto& director = root.addComponent<CutsceneManager>();
    director.cutsceneCamera = &eye;
    shot.wait(0.02);
    CutsceneObject* piece = nullptr;
    for (auto& prefab : director.allCutscenes)
        for (auto& o : prefab.objects)
            if (o && o->name == timeline) piece = o.get();
    if (!piece || !piece->Cutscene()) return;
    piece->object().setActive(true);
    piece->InitPlayers(director.actorData, nullptr);
    for (auto& group : piece->Cutscene()->groups())
        if (group.actor) CutsceneManager::EnableRenderers(*group.actor, true);
    piece->PlayCutscene(false);
    const double length = piece->Cutscene()->asset()->length;
    for (int i = 0; i < kFrames; ++i) {
        const double next = length * (i + 0.5) / kFrames;
        // The pieces that wait for the player are let on.
        piece->Resume();
        // By the piece's own time: waits of whole frames would add up past its end.
        const double now = piece->Cutscene()->time();
        if (next > now) shot.wait(next - now);
        shot.shoot("_" + std::to_string(i + 1));
    }
    piece->Stop();
}

// One page per piece file of the content folder, in name order.
const bool registered = [] {
    std::vector<std::string> names;
    const std::string suffix = ".timeline.xml";
    for (auto& entry : std::filesystem::directory_iterator(mq::Assets::defaultRoot() / "cutscenes")) {
        const std::string file = entry.path().filename().string();
        if (file.size() > suffix.size() && file.ends_with(suffix))
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    for (auto& timeline : names)
        addGalleryPage({"cutscenes", timeline, [timeline](GalleryShot& shot) { piecePage(shot, timeline); }});
    return true;
}();

} // namespace

} // namespace playtest
