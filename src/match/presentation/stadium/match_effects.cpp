/*
 * Drives the ball's markers and a branded screen wipe. For the markers, match events only set
 * target states; the per-frame update eases alpha and scale towards them as four separate
 * channels, with COUNT as the resting state, and picks the airborne ring's states from the ball's
 * height while the trigger check is on. The wipe is an image effect drawn from a single progress
 * value, which is moved either by its own sweep task or by a second component that finds the main
 * camera and writes to the wipe there.
 */
#include "match/presentation/stadium/match_effects.h"

#include "match/presentation/stadium/crowd.h"
#include "match/presentation/stadium/stadium_textures.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

#include <algorithm>

namespace match {

namespace {

constexpr float kThrowDelay = 1.5f;

float alphaOf(const mq::SpriteRenderer& s) { return s.colour.a; }

/// One step of a channel: towards the target by speed x frame time; true when it has arrived.
bool stepAlpha(mq::SpriteRenderer& s, float target, float speed, float dt, bool rising, float full) {
    // Each frame covers a share of the gap that is left, so the change slows as it nears the
    // target: at speed 5 and 0.02 s a frame, alpha goes from 0 to 0.1 and then 0.19 on its way to
    // 1. The limit passed as full matters only when rising; a fade-out ends at kFadedOut.
    s.colour.a = mq::lerp(s.colour.a, target, speed * dt);
    return rising ? alphaOf(s) >= full : alphaOf(s) <= BallBoundSystem::kFadedOut;
}

bool stepScale(mq::SpriteRenderer& s, float target, float speed, float dt, bool rising) {
    // The x scale stands for all three axes, so any uneven scale on the marker is evened out by
    // the first step.
    float v = mq::lerp(s.object().localScale().x, target, speed * dt);
    s.object().setLocalScale(mq::Vec3(v));
    return rising ? v >= target : v <= 0;
}

} // namespace

void BallBoundSystem::update() {
    float dt = world().clock().deltaTime();
    using L = LerpStates;
    if (_ballBound) {
        if (_lerpStates == L::STARTBOUNDLERP &&
            stepAlpha(*_ballBound, _maxAlphaValue, blendSpeed, dt, true, _maxAlphaValue))
            _lerpStates = L::COUNT;
        else if (_lerpStates == L::STOPBOUNDLERP && stepAlpha(*_ballBound, 0, blendSpeed, dt, false, 0))
            _lerpStates = L::COUNT;
        if (_lerpScaleStates == L::STARTBOUNDSCALELERP &&
            stepScale(*_ballBound, _ballBoundScaleValue, scaleBlendSpeed, dt, true))
            _lerpScaleStates = L::COUNT;
        else if (_lerpScaleStates == L::STOPBOUNDSCALELERP && stepScale(*_ballBound, 0, scaleBlendSpeed, dt, false))
            _lerpScaleStates = L::COUNT;
    }
    if (_ballGroundBound) {
        // The ground marker fades in until fully opaque, as authored.
        if (_lerpGroundBoundStates == L::STARTGROUNDBOUNDLERP &&
            stepAlpha(*_ballGroundBound, _maxAlphaValue, blendSpeed, dt, true, 1))
            _lerpGroundBoundStates = L::COUNT;
        else if (_lerpGroundBoundStates == L::STOPGROUNDBOUNDLERP &&
                 stepAlpha(*_ballGroundBound, 0, blendSpeed, dt, false, 0))
            _lerpGroundBoundStates = L::COUNT;
        if (_lerpGroundBoundScaleStates == L::STARTGROUNDBOUNDSCALELERP &&
            stepScale(*_ballGroundBound, _ballGroundBoundScaleValue, scaleBlendSpeed, dt, true))
            _lerpGroundBoundScaleStates = L::COUNT;
        else if (_lerpGroundBoundScaleStates == L::STOPGROUNDBOUNDSCALELERP &&
                 stepScale(*_ballGroundBound, 0, scaleBlendSpeed, dt, false))
            _lerpGroundBoundScaleStates = L::COUNT;
    }
    // Runs after the channels have been stepped, so a change of state shows from the next frame.
    // While the check is on, these states are rewritten every frame, and whoever wants the ring
    // gone must clear triggerCheck as well. The height is that of the ring's parent, the ball, or
    // the ring's own if it has no parent; a ball exactly at the trigger height counts as low.
    if (triggerCheck && _ballBound) {
        mq::Object* ball = _ballBound->object().parent();
        float h = ball ? ball->position().y : _ballBound->object().position().y;
        bool high = h > ballHeightTrigger;
        _lerpStates = high ? L::STARTBOUNDLERP : L::STOPBOUNDLERP;
        _lerpScaleStates = high ? L::STARTBOUNDSCALELERP : L::STOPBOUNDSCALELERP;
    }
}

void BallBoundSystem::describe(mq::Fields& f) {
    f("_ballBound", _ballBound);
    f("_ballGroundBound", _ballGroundBound);
    f("_maxAlphaValue", _maxAlphaValue);
    f("blendSpeed", blendSpeed);
    f("ballHeightTrigger", ballHeightTrigger);
    f("scaleBlendSpeed", scaleBlendSpeed);
    f("_ballBoundScaleValue", _ballBoundScaleValue);
    f("_ballGroundBoundScaleValue", _ballGroundBoundScaleValue);
}

// Sets states only; the easing starts from whatever alpha and scale the marker has, so a fade can
// be turned round halfway without a jump.
void BallBoundSystem::startGround() {
    _lerpGroundBoundStates = LerpStates::STARTGROUNDBOUNDLERP;
    _lerpGroundBoundScaleStates = LerpStates::STARTGROUNDBOUNDSCALELERP;
}

void BallBoundSystem::stopGround() {
    _lerpGroundBoundStates = LerpStates::STOPGROUNDBOUNDLERP;
    _lerpGroundBoundScaleStates = LerpStates::STOPGROUNDBOUNDSCALELERP;
}

void BallBoundSystem::onSubStateChanged(SubState subState) {
    // A throw leaves the markers as they are; the fielder events steer them during it.
    if (subState == SubState::INGAME_ThrowBall) return;
    if (subState == SubState::INGAME_OnShoot) {
        // The ring's own states are not set here, because update() chooses them from the height.
        triggerCheck = true;
        startGround();
        if (_ballBound && redBound) _ballBound->material = redBound;
        return;
    }
    // Out of the shot, the ball's ring goes too: a ball still high when its result is set
    // (taken by the keeper, say) would otherwise keep it into the next delivery.
    triggerCheck = false;
    _lerpStates = LerpStates::STOPBOUNDLERP;
    _lerpScaleStates = LerpStates::STOPBOUNDSCALELERP;
    stopGround();
}

void BallBoundSystem::onFielderEvent(MarkerFielderState state) {
    if (state == MarkerFielderState::FOR_CATCH) {
        // Without this the height check would bring the ring back on the next frame, as the ball
        // is often still high when a catch is on.
        triggerCheck = false;
        _lerpStates = LerpStates::STOPBOUNDLERP;
        _lerpScaleStates = LerpStates::STOPBOUNDSCALELERP;
        stopGround();
    } else if (state == MarkerFielderState::THROW) {
        // The ring follows the height again at once, while the ground marker waits for
        // kThrowDelay.
        triggerCheck = true;
        run(groundAfterThrow());
    }
}

mq::Task BallBoundSystem::groundAfterThrow() {
    co_await mq::seconds(kThrowDelay);
    startGround();
}

// Only the ground marker goes; the ring stays under the height check.
void BallBoundSystem::onKeeperThrowCatch() { stopGround(); }

// With the slant, x runs from -0.15 to 1.15 over the picture. Both edges start at -0.15; the front
// reaches 1.45 at progress 0.45 and the back leaves only at 0.55, so the whole picture is covered
// in between. The edge lines are masked at the very start and end. The mark's box is 4 to 1 and
// 0.22 of the picture's height, about half the width at 16:9. The shader is shared by name, so it
// is defined only once.
void LogoWipe::onCreate() {
    // A slanted panel whose front and back edges sweep from left to right; the mark rides
    // in its middle, and a gold line runs along each edge.
    if (!mq::Shader::find(kShader))
        mq::Shader::define(kShader, "",
                           "uniform float _Progress; uniform sampler2D _LogoTex; uniform vec4 _Panel;"
                           "uniform vec4 _Edge; uniform float _Aspect;\n"
                           "void main() {\n"
                           "  vec4 scene = texture(_MainTex, v_uv);\n"
                           "  float x = v_uv.x + (v_uv.y - 0.5) * 0.3;\n"
                           "  float front = smoothstep(0.0, 0.45, _Progress) * 1.6 - 0.15;\n"
                           "  float back = smoothstep(0.55, 1.0, _Progress) * 1.6 - 0.15;\n"
                           "  float inside = step(back, x) * step(x, front);\n"
                           "  float edge = max(1.0 - smoothstep(0.0, 0.012, abs(x - front)),"
                           "                   1.0 - smoothstep(0.0, 0.012, abs(x - back)));\n"
                           "  vec3 c = mix(scene.rgb, _Panel.rgb, inside);\n"
                           "  vec2 l = (v_uv - vec2(0.5)) * vec2(_Aspect / 4.0, 1.0) / 0.22 + vec2(0.5);\n"
                           "  if (inside > 0.5 && l.x > 0.0 && l.x < 1.0 && l.y > 0.0 && l.y < 1.0) {\n"
                           "    vec4 logo = texture(_LogoTex, l);\n"
                           "    c = mix(c, logo.rgb, logo.a);\n"
                           "  }\n"
                           "  c = mix(c, _Edge.rgb, edge * step(0.001, _Progress) * step(_Progress, 0.999));\n"
                           "  o_colour = vec4(c, 1.0);\n"
                           "}\n");
    material_ = std::make_shared<mq::Material>(kShader);
    material_->setTexture("_LogoTex", logoTexture());
    material_->setColour("_Panel", {0.043f, 0.082f, 0.188f, 1});
    material_->setColour("_Edge", {1, 0.77f, 0.19f, 1});
}

void LogoWipe::play() {
    // Ends a sweep still under way, so that two tasks never move progress at once. The component
    // is enabled again because each finished sweep disables it.
    stopTasks();
    setEnabled(true);
    run(sweep());
}

mq::Task LogoWipe::sweep() {
    playing_ = true;
    bool raised = false;
    for (float t = 0; t < kSeconds; t += world().clock().deltaTime()) {
        progress = t / kSeconds;
        // Halfway falls inside the span in which the panel hides everything, so listeners can
        // change the scene behind it unseen.
        if (!raised && progress >= 0.5f) {
            raised = true;
            covered.raise();
        }
        co_await mq::nextFrame();
    }
    // One long frame can carry t from before the middle past the end; the event is still raised,
    // exactly once per completed sweep.
    if (!raised) covered.raise();
    progress = 1;
    playing_ = false;
    // Idle, the wipe costs no pass over the picture.
    setEnabled(false);
}

void LogoWipe::render(mq::ImageEffectPass& pass, mq::Texture& source, mq::Texture& destination) {
    material_->setFloat("_Progress", progress);
    // The height is held to at least 1 to avoid dividing by zero.
    material_->setFloat("_Aspect", static_cast<float>(pass.width()) / static_cast<float>(std::max(1, pass.height())));
    pass.blit(source, destination, *material_);
}

void BrandedWipe::lateUpdate() {
    // Time runs on even while there is no main camera, and stops at the wipe's length. Progress is
    // written straight to the camera's wipe instead of calling play(), so no sweep task runs and
    // covered is not raised from here.
    elapsed_ = std::min(elapsed_ + world().clock().deltaTime(), LogoWipe::kSeconds);
    mq::Camera* camera = mq::Camera::main(world());
    if (!camera) return;
    LogoWipe* wipe = camera->object().getComponent<LogoWipe>();
    if (!wipe) wipe = &camera->object().addComponent<LogoWipe>();
    // When the main camera has changed, the wipe on the old one must be switched off before its
    // reference is replaced, or it would stay on at its last progress.
    if (wipe_ && wipe_.get() != wipe) wipe_->setEnabled(false);
    wipe_ = wipe;
    wipe->progress = progress();
    // Idle, a wipe costs no pass over the picture.
    wipe->setEnabled(elapsed_ < LogoWipe::kSeconds);
}

void BrandedWipe::onDisable() {
    // Nothing moves the wipe's progress once this component stops updating, so a wipe left enabled
    // would freeze over the picture.
    if (wipe_) wipe_->setEnabled(false);
}

} // namespace match
