#pragma once
// Lights and the environment of a scene. One directional light (the strongest
// enabled one) is the sun or the main floodlight bank and casts the shadows of
// everything; point lights add floodlight pools. The environment gives ambient light
// from the sky, the horizon and the ground, the sky's gradient and the fog; it is
// process-wide, like the scene it stands for, and resets with the process state.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"

#include <vector>

namespace mq {

class World;

class Light : public Component {
public:
    MQ_NESTED_ENUM(Type, Directional, Point)

    ~Light() override;

    Type type = Type::Directional;
    /// Colour (RGB 0..1), multiplied by intensity.
    Vec4 colour{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    /// Reach of a point light, in metres.
    float range = 30;
    bool castShadows = true;
    /// Darkness of shadows, 0 (none) .. 1 (no direct light at all).
    float shadowStrength = 0.8f;

    /// The enabled lights of a world.
    static std::vector<Light*> all(const World& world);

    void onEnable() override;
    void onDisable() override;
    void describe(Fields& f) override;
};

struct Environment {
    /// Ambient light by the way a surface faces: up, sideways, down.
    Vec4 ambientSky{0.36f, 0.42f, 0.55f, 1}, ambientEquator{0.3f, 0.3f, 0.32f, 1},
        ambientGround{0.16f, 0.17f, 0.13f, 1};
    /// The sky's gradient, from the zenith through the horizon to below it.
    Vec4 skyTop{0.16f, 0.32f, 0.62f, 1}, skyHorizon{0.62f, 0.74f, 0.86f, 1}, skyBottom{0.3f, 0.33f, 0.3f, 1};
    /// Brightness of the glow round the sun (the directional light) in the sky.
    float sunGlow = 0.6f;
    bool fog = true;
    Vec4 fogColour{0.6f, 0.7f, 0.8f, 1};
    /// Linear fog from start to end distance, in metres.
    float fogStart = 120, fogEnd = 600;

    /// The environment of the running scene.
    static Environment& current();
};

} // namespace mq
