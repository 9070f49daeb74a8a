/*
 * Converts between world, viewport and screen coordinates for a camera and picks cameras by depth.
 * Viewport coordinates run 0..1 from the bottom left of the camera's rectangle, while screen
 * pixels count from the top left, so the two screen functions flip y. The size behind them is the
 * target texture's, or else one screen size shared by the whole process. Enabled cameras sit in a
 * registry, which sorted() and main() read.
 */
#include "platform/render/camera.h"

#include "platform/core/fields.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/render/registry.h"
#include "platform/render/texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace mq {

namespace {
constexpr int kHeadlessWidth = 1280, kHeadlessHeight = 720;
Vec2 gScreen(kHeadlessWidth, kHeadlessHeight);
// The bool exists so that the reset handler is registered during static initialisation.
bool gScreenReset = onProcessReset([] { gScreen = Vec2(kHeadlessWidth, kHeadlessHeight); });
} // namespace

void Camera::setFocalLength(float millimetres) {
    // Gives the vertical angle in degrees: a sensorHeight of 24 with a 24 mm lens is 2 *
    // atan(0.5), about 53.1. The floor keeps a zero length from dividing by zero.
    fieldOfView = 2 * std::atan(sensorHeight / (2 * std::max(millimetres, kEpsilon))) * kRad2Deg;
}

float Camera::focalLength() const { return sensorHeight / (2 * std::tan(fieldOfView * 0.5f * kDeg2Rad)); }

int Camera::pixelWidth() const {
    float w = targetTexture ? float(targetTexture->width()) : gScreen.x;
    // viewport.z is the share of the width in use, so 0.5 of 1280 is 640. At least one pixel is
    // kept, and the same for the height, so aspect() never divides by zero.
    return std::max(1, static_cast<int>(std::lround(w * viewport.z)));
}

int Camera::pixelHeight() const {
    float h = targetTexture ? float(targetTexture->height()) : gScreen.y;
    return std::max(1, static_cast<int>(std::lround(h * viewport.w)));
}

float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

Mat4 Camera::viewMatrix() const {
    // The inverse of the camera's placement without its scale.
    Mat4 world = trs(object().position(), object().rotation(), Vec3(1));
    return glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the height of the view; the width follows from the aspect.
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, aspect(), nearClip, farClip);
}

Vec3 Camera::worldToViewport(const Vec3& world) const {
    Vec4 view = viewMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    // Behind the camera w is negative; dividing still gives the mirrored point, as screens do.
    float w = std::fabs(clip.w) > kEpsilon ? clip.w : kEpsilon;
    // x and y go from -1..1 to 0..1; z is the depth in view space, in world units, which
    // viewportToWorld() takes back.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::viewportToWorld(const Vec3& p) const {
    Ray ray = viewportToRay(Vec2(p));
    Vec3 forward = object().forward();
    // z is the distance along the camera's forward axis from the camera, not along the ray.
    if (orthographic) return ray.origin + forward * (p.z - nearClip);
    // Converts depth into length along the ray: at 60 degrees off the axis along is 0.5, so a
    // depth of 10 lies 20 along the ray.
    float along = glm::dot(ray.direction, forward);
    return object().position() + ray.direction * (p.z / std::max(along, kEpsilon));
}

Ray Camera::viewportToRay(const Vec2& p) const {
    Mat4 inverse = glm::inverse(viewProjection());
    Vec2 ndc = p * 2.f - 1.f;
    // The projections map depth to -1..1, so these are the near and far points under p. The ray
    // therefore starts on the near plane, which is why the orthographic case above subtracts
    // nearClip.
    Vec4 a = inverse * Vec4(ndc, -1, 1), b = inverse * Vec4(ndc, 1, 1);
    Vec3 nearPoint = Vec3(a) / a.w, farPoint = Vec3(b) / b.w;
    return {nearPoint, normalized(farPoint - nearPoint)};
}

Vec3 Camera::worldToScreen(const Vec3& world) const {
    Vec3 v = worldToViewport(world);
    Vec2 full = targetTexture ? targetTexture->size() : gScreen;
    float x = (viewport.x + v.x * viewport.z) * full.x;
    float y = (viewport.y + v.y * viewport.w) * full.y;
    // On a full 1280 x 720 viewport (0.5, 0.25) becomes x = 640 and y = 720 - 180 = 540.
    return {x, full.y - y, v.z};
}

Ray Camera::screenToRay(const Vec2& pixels) const {
    Vec2 full = targetTexture ? targetTexture->size() : gScreen;
    // Undoes the flip in worldToScreen(): 540 of 720 gives 0.25 from the bottom.
    Vec2 fromBottom(pixels.x / full.x, 1 - pixels.y / full.y);
    return viewportToRay({(fromBottom.x - viewport.x) / viewport.z, (fromBottom.y - viewport.y) / viewport.w});
}

std::vector<Camera*> Camera::sorted(const World& world) {
    auto cameras = Registry<Camera>::inWorld(world);
    // Cameras of equal depth keep the registry's order, so the result does not vary between calls
    // with the same cameras.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::main(const World& world) {
    auto cameras = sorted(world);
    // Searches from the greatest depth down for a camera that draws to the screen. When all have a
    // target texture the deepest one is returned, and without cameras null.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (!(*it)->targetTexture) return *it;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::setScreenSize(int width, int height) {
    // Sizes below 1 are raised, because screenToRay() divides by them.
    gScreen = Vec2(float(std::max(width, 1)), float(std::max(height, 1)));
}

Vec2 Camera::screenSize() { return gScreen; }

// Also removed here, so that the registry keeps no pointer to a camera destroyed without onDisable
// having run.
Camera::~Camera() { Registry<Camera>::remove(this); }

void Camera::onEnable() { Registry<Camera>::add(this); }

void Camera::onDisable() { Registry<Camera>::remove(this); }

void Camera::describe(Fields& f) {
    f("depth", depth);
    f("fieldOfView", fieldOfView);
    f("nearClip", nearClip);
    f("farClip", farClip);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("clear", clear);
    f("background", background);
    f("cullingMask", cullingMask);
    f("viewport", viewport);
    f("exposure", effects.exposure);
    f("contrast", effects.contrast);
    f("saturation", effects.saturation);
    f("tint", effects.tint);
    f("vignette", effects.vignette);
    f("fade", effects.fade);
    f("fadeColour", effects.fadeColour);
    // A lens instead of a field of view, as physical cameras are authored.
    float lens = 0;
    f("focalLength", lens);
    // A positive lens replaces the fieldOfView handled above, so this has to come after it; 0
    // means that no lens was given.
    if (lens > 0) setFocalLength(lens);
}

} // namespace mq
