#pragma once
// Effects over the match: the markers that help judge a hit ball (one on the ball that
// shows while it is high, one on the ground under it), and the game's own logo wipe,
// a full-screen transition of 1.5 s that covers a change of camera.

#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/core/handle.h"
#include "platform/render/image_effect.h"

#include <memory>

namespace mq {
class Material;
class SpriteRenderer;
} // namespace mq

namespace match {

/// What the fielder who has the ball is doing, for the markers.
MQ_ENUM(MarkerFielderState, OTHER, FOR_CATCH = 1, THROW = 3)

/// Fades and grows the ball marker while the ball is high and the ground marker while a
/// shot is in the air; each of the four values moves by its own channel.
class BallBoundSystem : public mq::Component {
public:
    MQ_NESTED_ENUM(LerpStates, STARTBOUNDLERP, STOPBOUNDLERP, STARTGROUNDBOUNDLERP, STOPGROUNDBOUNDLERP,
                   STARTBOUNDSCALELERP, STOPBOUNDSCALELERP, STARTGROUNDBOUNDSCALELERP, STOPGROUNDBOUNDSCALELERP, COUNT)
    static constexpr float kFadedOut = 0.05f;

    std::shared_ptr<mq::Material> redBound;
    mq::Ref<mq::SpriteRenderer> _ballBound, _ballGroundBound;
    float _maxAlphaValue = 0.85f, blendSpeed = 6, ballHeightTrigger = 3, scaleBlendSpeed = 6;
    float _ballBoundScaleValue = 1, _ballGroundBoundScaleValue = 1.6f;
    bool triggerCheck = false;
    LerpStates _lerpStates = LerpStates::COUNT, _lerpScaleStates = LerpStates::COUNT,
               _lerpGroundBoundStates = LerpStates::COUNT, _lerpGroundBoundScaleStates = LerpStates::COUNT;

    void update() override;
    void describe(mq::Fields& f) override;
    void onSubStateChanged(SubState subState);
    /// A fielder collecting or throwing the ball.
    void onFielderEvent(MarkerFielderState state);
    void onKeeperThrowCatch();

private:
    void startGround();
    void stopGround();
    mq::Task groundAfterThrow();
};

/// The logo wipe: a navy panel with the game's mark sweeps across the picture and away,
/// over kSeconds; `covered` is raised at the middle, when the picture is hidden.
class LogoWipe : public mq::ImageEffect {
public:
    static constexpr float kSeconds = 1.5f;
    static constexpr const char* kShader = "Match/LogoWipe";

    mq::Event<> covered;
    /// 0 before the wipe .. 1 after it; driven by play(), or set for a still.
    float progress = 0;

    void onCreate() override;
    void play();
    bool playing() const { return playing_; }
    void render(mq::ImageEffectPass& pass, mq::Texture& source, mq::Texture& destination) override;

private:
    mq::Task sweep();
    std::shared_ptr<mq::Material> material_;
    bool playing_ = false;
};

/// The branded effect between two deliveries: one logo wipe over whichever camera draws the
/// match, handed on to the new camera when the view changes under the panel. It lasts
/// LogoWipe::kSeconds from its start, and its wipe goes with it.
class BrandedWipe : public mq::Component {
public:
    void lateUpdate() override;
    void onDisable() override;
    float progress() const { return elapsed_ / LogoWipe::kSeconds; }

private:
    float elapsed_ = 0;
    mq::Ref<LogoWipe> wipe_;
};

} // namespace match
