#pragma once
// The renderer: draws every enabled camera of a world in the render phase (only on
// frames that are drawn), into the window or the cameras' target textures. For each
// camera: the shadow map of the main directional light, opaque surfaces sorted by
// material, the sky where nothing was drawn, transparent surfaces back to front,
// then the camera's full-screen effects. Objects outside a camera's view, or hidden
// by their level of detail, are skipped before they reach the GPU.
//
// The application makes one, with the window's GL context current, and adds it to
// the world: `RenderSystem renderer(world, window.get()); world.addSystem(renderer);`
// Systems added after it (the interface) draw over its picture; it leaves GL with the
// window's frame buffer bound and depth test, culling and blending off.

#include "platform/core/enum.h"
#include "platform/core/world.h"

#include <memory>

namespace mq {

class Window;

MQ_ENUM(Quality, Low, Medium, High, Ultra)

/// What a quality level turns on. Low stays playable on a software rasteriser.
struct QualitySettings {
    int shadowResolution = 1024;
    /// Metres in front of the main camera that cast and receive shadows.
    float shadowDistance = 100;
    bool softShadows = false;
    /// Surfaces whose middle lies within this many metres of the camera have soft shadows;
    /// further ones take one sample.
    float softShadowDistance = 1e6f;
    /// Samples per pixel; 1 is no multisampling.
    int msaa = 1;
    /// Colour grading (a pass over the whole picture from a copy of it).
    bool colourGrade = false;
    /// Vignette (a blended pass over the picture); fades are drawn at every quality.
    bool vignette = true;
    int pointLights = 0;
    /// Surfaces without a highlight are lit per vertex (exact on flat faces such as the ground),
    /// their shadow still looked up per pixel.
    bool vertexLighting = false;
    /// The window's 3D picture is drawn at this fraction of its size and stretched (the
    /// interface stays sharp: it draws afterwards at full size).
    float renderScale = 1;

    static QualitySettings of(Quality q);
};

class RenderSystem : public System {
public:
    /// The window gives the size drawn into; null draws into cameras' target textures only.
    RenderSystem(World& world, Window* window);
    ~RenderSystem() override;

    /// The renderer that exists (the latest made), or null.
    static RenderSystem* current();

    void setQuality(Quality q);
    Quality quality() const { return quality_; }
    const QualitySettings& settings() const { return settings_; }
    /// Replaces what the quality level turned on (to see what each part costs).
    void setSettings(const QualitySettings& s) { settings_ = s; }

    struct Stats {
        int cameras = 0, drawCalls = 0, triangles = 0, culled = 0, shadowCasters = 0;
    };
    /// What the last drawn frame cost.
    const Stats& stats() const { return stats_; }

    /// Draws the world now: what the render phase does.
    void render() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    World& world_;
    Window* window_;
    Quality quality_ = Quality::Medium;
    QualitySettings settings_;
    Stats stats_;
};

} // namespace mq
