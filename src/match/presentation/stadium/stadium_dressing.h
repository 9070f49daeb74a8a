#pragma once
// The moving parts of a stadium: the light of the time of day that follows the camera,
// the scrolling boards, the confetti, the flags, and the small texture and drift
// animations of the authored scene.

#include "foundation/constants.h"
#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_event.h"

#include <memory>
#include <vector>

namespace model {
struct VAZTeamDataContainer;
}

namespace mq {
class Camera;
class Light;
class Material;
class ParticleSystem;
class Renderer;
class Texture;
} // namespace mq

namespace match {

/// Of the three directional lights of the time of day, keeps on the one that points most
/// nearly the way the active camera looks (both laid flat), so that every camera sees the
/// ground lit from behind it.
class DirectionalLightSetting : public mq::Component {
public:
    static constexpr const char* kCutsceneCameraName = "Render Camera";
    static constexpr float kCutsceneCameraSearchSeconds = 0.5f;

    mq::Ref<mq::Object> dayLights, nightLights, rainyLights;
    std::vector<mq::Ref<mq::Camera>> gameCameras;
    std::vector<mq::Ref<mq::Light>> currentLights;
    StadiumTime time = StadiumTime::DAY;
    bool isCutsceneCameraFound = false;
    /// Seconds until the next look for the cut-scene camera, which may come with a later scene.
    float cutsceneCameraSearchIn = 0;
    mq::Ref<mq::Camera> cutsceneCamera;

    /// The player changed the camera mode in the settings (the popup, above the match, raises it).
    static mq::StaticEvent<Constants::ControlModeType>& OnCameraModeClicked();

    void onEnable() override;
    void onStart() override;
    void lateUpdate() override;
    void DisableAllLights();
    /// Switches on the light nearest the camera's direction, the others off.
    void ToggleLight(const mq::Camera& camera);
    void onCameraModeClicked(Constants::ControlModeType mode);
};

/// Scrolls a board's messages: left by one advert, then up by one, changing direction
/// every timeDelay seconds (on every step when it is -1).
class StadiumAdsAnimation : public mq::Component {
public:
    MQ_NESTED_ENUM(Scrolling, LEFT, UP, COUNT)

    float timeDelay = 3;
    std::shared_ptr<mq::Material> adsMaterial;
    float speed = 0.1f;
    float time = 0;
    Scrolling scrollingMode = Scrolling::LEFT;
    float materialXPosition = 0, materialYPosition = 0;
    /// The step between two adverts on the sheet.
    mq::Vec2 UVOffset{0.5f, 0.25f};

    void fixedUpdate() override { step(); }
    /// One physics step of scrolling.
    void step();
    void UpdateAnimState();
};

/// Confetti over the stands: a burst on every four and six, looping after a completed challenge.
class StadiumConfettiVFX : public mq::Component {
public:
    std::vector<mq::Ref<mq::Object>> particleObjects;
    std::vector<mq::Ref<mq::ParticleSystem>> particleSystems;

    void onCreate() override { collect(); }
    void onEnable() override;
    /// Finds the first particle system under each confetti object.
    void collect();
    /// A boundary of 4 or 6 runs bursts; other results do nothing.
    void onFourSix(int boundaryRuns);
    void onChellangeComplete();
};

/// The flags round the ground, in the two sides' colours, or all in one country's or one
/// cup side's flag when the match asks.
class StadiumFlag : public mq::Component {
public:
    /// Where the countries' flag textures are, each under the country's name in capitals.
    static constexpr const char* kCountryTextures = "Country_Textures/";
    static constexpr const char* kTeamDataFile = "tables/VazTeams.json";

    mq::Ref<mq::Object> flagParent;
    std::vector<mq::Ref<mq::Renderer>> flagRenderers;
    /// The cup's sides, with their flag textures (read from kTeamDataFile when first needed).
    std::shared_ptr<const model::VAZTeamDataContainer> teamDataContainer;

    void onEnable() override;
    void EnableFlags(bool on);
    /// Every flag shows the country's flag.
    void UpdateCountryFlag(Countries country);
    /// Every flag shows the cup side's flag; a side without one leaves the flags bare.
    void UpdateVAZFlag(VAZTeams team);
    /// Every flag takes a colour (a side's flag or kit colour).
    void setFlagColour(const mq::Vec4& colour);

private:
    void setFlagTexture(std::shared_ptr<mq::Texture> texture);
};

/// Plays a sheet of columns by rows on its renderer's material after a random delay.
class UVAnimation : public mq::Component {
public:
    /// Columns (x) and rows (y) of the sheet.
    mq::Vec2 textureMatrix{0, 0};
    float timeBetweenFrames = 0.1f;
    float minStartDelay = 0.5f, maxStartDelay = 0.5f;
    bool animate = false;
    float _xOffset = 0, _yOffset = 0;
    mq::Ref<mq::Renderer> _renderer;
    bool animateCrowd = true;

    void onStart() override;
    void update() override;

private:
    mq::Task begin();
    mq::Task frames();
};

/// Moves its object at a constant velocity (metres per second).
class Movement : public mq::Component {
public:
    mq::Vec3 movementVector{0};
    void update() override;
};

} // namespace match
