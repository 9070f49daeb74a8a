#pragma once
// Cameras. Every enabled camera draws, in order of depth: the highest depth draws
// last and so wins where viewports overlap (a window camera under one that clears the
// whole window is not drawn at all). No camera at all is legal (only the
// interface is drawn). A camera looks along its object's +z with +y up; it sees the
// objects whose layer is in its culling mask, into its viewport rectangle of the
// window or into a target texture.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace mq {

class Texture;
class World;

/// Full-screen effects of a camera, applied after its scene is drawn (at qualities that allow them).
struct CameraEffects {
    /// Colour grade: exposure (x2 per unit), contrast and saturation (1 = as drawn), a multiplied tint.
    float exposure = 0, contrast = 1, saturation = 1;
    Vec4 tint{1};
    /// Darkening of the corners, 0 none .. 1 strong.
    float vignette = 0;
    /// A cover of one colour over the picture: amount 0 (none) .. 1 (only the colour).
    Vec4 fadeColour{0, 0, 0, 1};
    float fade = 0;
    bool any() const {
        return exposure != 0 || contrast != 1 || saturation != 1 || tint != Vec4(1) || vignette > 0 || fade > 0;
    }
};

class Camera : public Component {
public:
    MQ_NESTED_ENUM(Clear, Sky, Colour, DepthOnly, Nothing)

    ~Camera() override;

    float depth = 0;
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f, farClip = 1000;
    bool orthographic = false;
    /// Half the vertical extent seen, in metres, when orthographic.
    float orthographicSize = 5;
    Clear clear = Clear::Sky;
    Vec4 background{0.04f, 0.08f, 0.19f, 1};
    /// Bit n set: objects on layer n are seen.
    std::uint32_t cullingMask = ~0u;
    /// x, y, width, height as fractions of the target, from its bottom-left corner.
    Vec4 viewport{0, 0, 1, 1};
    /// Draws into this texture (made with Texture::renderTarget) instead of the window.
    std::shared_ptr<Texture> targetTexture;
    CameraEffects effects;

    /// Height of the sensor that focalLength refers to, in millimetres.
    float sensorHeight = 24;
    /// Sets the field of view from a lens focal length in millimetres.
    void setFocalLength(float millimetres);
    float focalLength() const;

    /// Width over height of what the camera draws into.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    /// A world point in the viewport: x, y in [0,1] from its bottom-left, z the distance in
    /// metres in front of the camera (negative behind it).
    Vec3 worldToViewport(const Vec3& world) const;
    /// A viewport point (x, y as above, z metres in front) in the world.
    Vec3 viewportToWorld(const Vec3& viewportPoint) const;
    /// The ray from the camera through a viewport point.
    Ray viewportToRay(const Vec2& viewportPoint) const;
    /// The same in window pixels from the top-left corner (as touches arrive); z metres in front.
    Vec3 worldToScreen(const Vec3& world) const;
    Ray screenToRay(const Vec2& pixels) const;

    /// The enabled camera of highest depth in the world, or null.
    static Camera* main(const World& world);
    /// Enabled cameras of a world, lowest depth first (equal depths keep their enabling order).
    static std::vector<Camera*> sorted(const World& world);
    /// Size of the window in pixels (1280x720 headless, until a renderer says otherwise).
    static void setScreenSize(int width, int height);
    static Vec2 screenSize();

    void onEnable() override;
    void onDisable() override;
    void describe(Fields& f) override;
};

} // namespace mq
