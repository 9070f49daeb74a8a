#pragma once
// The player on the customisation screen: a batsman in the worn jersey, with the worn
// bat in his hands and the worn ball at his feet, standing in the idle state
// "CustomizationAnim". His own camera draws him into a texture that the screen shows;
// the screen turns him by drag. He stands far from anything else of the menu scene.

#include "platform/core/component.h"

#include <memory>
#include <string>

namespace mq {
class Animator;
class Camera;
class Texture;
namespace players {
class PlayerFigure;
}
} // namespace mq

class PlayerCustomizationHandler : public mq::Component {
public:
    /// The kind under which the content loader hands over a jersey's art.
    static constexpr const char* kJerseyKind = "jersey kit";
    static constexpr const char* kIdleState = "CustomizationAnim";
    /// Pixels of the picture the camera draws.
    int textureWidth = 720, textureHeight = 900;

    /// The parts the kit goes on, made with the figure.
    mq::Ref<mq::Object> clothes, batRend, ballRend, skin;
    mq::Ref<mq::Animator> batsmanBatsman;
    mq::Ref<mq::Camera> camera;

    /// The jersey's art as the content loader handed it over; null leaves the kit as it is.
    void UpdateJerseyPattern(const void* jerseyKit);
    /// A bat's or a ball's art by its address; an unknown address leaves it as it is.
    void UpdateBatPattern(const std::string& address);
    void UpdateBallPattern(const std::string& address);
    /// What the camera draws into.
    std::shared_ptr<mq::Texture> texture() const { return texture_; }
    /// The object that turns (the animator's parent).
    mq::Object* turntable() const;
    mq::players::PlayerFigure* figure() const;

    void onCreate() override;
    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    std::shared_ptr<mq::Texture> texture_;
    mq::Ref<mq::Object> turntable_;
};
