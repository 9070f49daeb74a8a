#pragma once
// The players' projected shadows and the scene's ambient light: the direction and colour
// of the shadows of the stadiums that have their own, the kind of shadow object a player
// carries by time of day and graphics level, and the shadow kept under its player.

#include "foundation/game_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <memory>
#include <vector>

namespace mq {
class Material;
}

namespace match {

/// Shadow directions and colours of the stadiums that have their own light.
struct ShadowContainer {
    mq::Vec3 melboneVector{0.4f, -1, 0.3f}, lordsVector{0.4f, -1, 0.3f}, wankhedeVector{0.4f, -1, 0.3f},
        puneVector{0.4f, -1, 0.3f};
    mq::Vec4 dayShadowColor{0, 0, 0, 0.45f};
    mq::Vec3 melboneVectorNight{0, -1, 0}, lordsVectorNight{0, -1, 0}, wankhedeVectorNight{0, -1, 0},
        puneVectorNight{0, -1, 0};
    mq::Vec4 nightShadowColor{0, 0, 0, 0.3f};
    std::vector<mq::Vec3> melboneVectorNightArr, lordsVectorNightArr, wankhedeVectorNightArr, puneVectorNightArr;
    mq::Vec4 nightShadowColorHighGraphics{0, 0, 0, 0.22f};
    std::shared_ptr<mq::Material> commonShadowMat;
    std::vector<std::shared_ptr<mq::Material>> nightHightGraphicsShadowMat;
};

/// Writes the stadium's shadow direction and colour into the shadow materials when it starts.
class StadiumLightSetter : public mq::Component {
public:
    const ShadowContainer* shadowContainer = nullptr;
    SceneName stadiumName = SceneName::Generic_Day;
    StadiumTime time = StadiumTime::DAY;
    /// 0 low .. 3 ultra.
    int graphicsLevel = 1;

    void onStart() override { apply(); }
    void apply();
};

/// Chooses the shadow object that a player carries.
class ShadowHandler : public mq::Component {
public:
    mq::Ref<mq::Object> blobShadow, crossShadow, otherShadow;
    StadiumTime time = StadiumTime::DAY;
    int graphicsLevel = 1;

    void onStart() override;
    void ToggleShadows();
    void DisableAllShadows();
    StadiumTime GetCurrentStadiumTime() const { return time; }
};

/// Keeps a shadow object on the ground under its player, unturned.
class ShadowFollow : public mq::Component {
public:
    static constexpr float kLift = 0.01f;
    mq::Ref<mq::Object> root;
    void lateUpdate() override;
};

/// The colours of the sky, the horizon and the ground for the ambient light.
struct SkyboxColorValue {
    mq::Vec4 skyboxColor{1}, equatorColor{1}, groundColor{1};
};

/// Sets the scene's ambient colours (bound in the authored scene).
class StadiumLightmapUpdator : public mq::Component {
public:
    void UdpateEnviromentLighting(const SkyboxColorValue& colours);
};

} // namespace match
