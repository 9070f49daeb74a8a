/*
 * Animates and lights the stumps at both ends of the pitch, driven by the striker's component. A
 * ball or keeper touching the striker's stumps is put to the state controller as a possible
 * bowled, while the keeper's stumping event names the end that was broken. Either way an animation
 * plays and a repeating timer blinks the glow of the end marked in mIsBowlerSideStumpHit, which
 * has to be set before the blinking starts. Sub-state changes stand both sets up again and stop
 * the blinking, and the start of a new ball also reopens the bowled check.
 */
#include "match/keeping/wicket_script.h"

#include "match/engine/state_controller.h"
#include "match/keeping/wicket_keeper_script.h"
#include "modes/online/model/game_events.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {
/// Seconds between the blinks of broken stumps.
constexpr float kBlinkInterval = 0.1f;
/// The glow of lit stumps.
constexpr mq::Vec4 kStumpGlow{1.0f, 0.18f, 0.12f, 1};
} // namespace

void WicketScript::describe(mq::Fields& f) {
    f("mAnim", mAnim);
    f("_StateController", _StateController);
    f("_Renderer", _Renderer);
    f("_BowlerSideRendRenderer", _BowlerSideRendRenderer);
    f("_BowlerSideAnimator", _BowlerSideAnimator);
    f("_BowlerSideWicket", _BowlerSideWicket);
    f("_WK_AnimationList", _WK_AnimationList);
    f("_WK_Mirror_AnimationList", _WK_Mirror_AnimationList);
    f.operation("ResetWickets", [this] { ResetWickets(); });
    f.operation("PlayWkAnimation", [this] { PlayWkAnimation(); });
    f.operation("PlayWicketAnim", [this] { PlayWicketAnim(); });
}

void WicketScript::onCreate() {
    if (!mAnim) mAnim = object().getComponent<mq::Animator>();
}

void WicketScript::onStart() {
    // Both sets have built their parts by now.
    if (_Renderer.empty())
        for (auto* r : object().getComponentsInChildren<mq::Renderer>(true)) _Renderer.emplace_back(r);
    // The bowler's end is reached through its component: its animator and renderers are borrowed
    // here unless they were authored.
    if (_BowlerSideWicket) {
        if (!_BowlerSideAnimator) _BowlerSideAnimator = _BowlerSideWicket->object().getComponent<mq::Animator>();
        if (_BowlerSideRendRenderer.empty())
            for (auto* r : _BowlerSideWicket->object().getComponentsInChildren<mq::Renderer>(true))
                _BowlerSideRendRenderer.emplace_back(r);
    }
    setEmission(false, false);
    setEmission(true, false);
    hideGroundStumps();
}

// Does nothing when the stadium or its stumps are not found. It is called again before each ball,
// which covers a stadium that came into the world later.
void WicketScript::hideGroundStumps() {
    // The ground's own stumps are painted in with it; these are the ones that can be broken.
    if (mq::Object* stadium = world().find("Stadium"))
        if (mq::Object* painted = stadium->find("Stumps")) painted->setActive(false);
}

void WicketScript::onEnable() {
    // The bowler's end's own component is only there for the casts; the striker's drives both.
    if (!_BowlerSideWicket && !_BowlerSideAnimator) return;
    if (!_StateController) _StateController = world().findComponent<StateController>(true);
    if (_StateController && !_StateController->stumpScript) _StateController->stumpScript = this;
    listen(WicketKeeperScript::OnStumphitByWKEvent(), [this](mq::Vec3 p, bool b) { OnStumphitByWK(p, b); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { onSubStateChanged(p, c); });
}

void WicketScript::onTriggerEnter(mq::Collider& other) { OnStumpsEntered(other.object()); }

// Decides whether a touch counts as bowled. The latch is set after the controller has agreed, so a
// refused touch leaves a later one free to count, while an accepted one shuts out further contacts
// of the same ball.
void WicketScript::OnStumpsEntered(const mq::Object& other) {
    if (!other.compareTag("Ball") && !other.compareTag("WicketKeeper")) return;
    if (_isColliding || !_StateController) return;
    if (!_StateController->OnBowled()) return;
    _isColliding = true;
    _StateController->FireCricketGameEvent(CricketGameEvent::ONBOWLED);
    PlayAnimation("Bowled");
}

// Plays a trigger on the striker's stumps and blinks them unless the trigger is "Idle". The lights
// work even without an animator.
void WicketScript::PlayAnimation(std::string_view trigger) {
    // Set before StartBlink, which lights the marked end at once.
    mIsBowlerSideStumpHit = false;
    if (trigger == "Idle")
        StopBlink();
    else
        StartBlink();
    if (!mAnim) return;
    mAnim->resetTrigger("Bowled");
    mAnim->resetTrigger("Idle");
    mAnim->resetTrigger("WK");
    // Picks one of two variants: 0 to 50 are 51 of the 100 possible values and give 1, the other
    // 49 give 2.
    mAnim->setInteger("RandomAnim", mq::Random::shared().range(0, 100) <= 50 ? 1 : 2);
    mAnim->setTrigger(trigger);
}

void WicketScript::ResetWickets() {
    if (mAnim) {
        mAnim->resetTrigger("Bowled");
        mAnim->resetTrigger("Idle");
    }
    PlayAnimation("Idle");
    _isColliding = false;
}

void WicketScript::PlayWkAnimation() {
    mIsBowlerSideStumpHit = false;
    if (mAnim) {
        mAnim->resetTrigger("Bowled");
        mAnim->resetTrigger("Idle");
        mAnim->resetTrigger("WK");
        mAnim->setTrigger("WK");
    }
    StartBlink();
}

void WicketScript::PlayWicketAnim() {
    if (!mAnim) mAnim = object().getComponent<mq::Animator>();
    PlayAnimation("Bowled");
}

void WicketScript::OnStumphitByWK(const mq::Vec3& position, bool isBowler) {
    mq::Object* end = isBowler && _BowlerSideWicket ? &_BowlerSideWicket->object() : &object();
    mq::Animator* anim = isBowler ? _BowlerSideAnimator.get() : mAnim.get();
    // The position is judged in the frame of the broken end, so the side comes out right however
    // that end is turned. A local z of 0.8 or exactly 0 uses the first list, and -0.8 the mirrored
    // one.
    mq::Vec3 local = end->inverseTransformPoint(position);
    const auto& list = local.z >= 0 ? _WK_AnimationList : _WK_Mirror_AnimationList;
    // The end first, so that its own stumps light from the first blink.
    mIsBowlerSideStumpHit = isBowler;
    StartBlink();
    // The blinking has already started here, so stumps without an animator or with an empty list
    // still light up.
    if (list.empty() || !anim) return;
    anim->play(list[mq::Random::shared().range(0, static_cast<int>(list.size()))]);
}

void WicketScript::setEmission(bool bowlerSide, bool on) {
    for (auto& r : bowlerSide ? _BowlerSideRendRenderer : _Renderer)
        if (r) r->ownMaterial().emission = on ? kStumpGlow : mq::Vec4(0);
}

// One glowing renderer is enough. During a blink the answer changes with the dark half.
bool WicketScript::IsLit(bool bowlerSide) const {
    for (auto& r : bowlerSide ? _BowlerSideRendRenderer : _Renderer)
        if (r && r->material && r->material->emission != mq::Vec4(0)) return true;
    return false;
}

void WicketScript::ToggleEmission() {
    _Emit = !_Emit;
    if (_Emit) {
        setEmission(mIsBowlerSideStumpHit, true);
    } else {
        // The dark half clears both ends, because the marked end may have changed since the lit
        // half and would otherwise leave the other one glowing.
        setEmission(false, false);
        setEmission(true, false);
    }
}

// The old timer is stopped first, or two would toggle against each other. Starting from dark, the
// stumps light at once, go dark after 0.1 s and light again after 0.2 s.
void WicketScript::StartBlink() {
    blink_.stop();
    ToggleEmission();
    blink_ = invokeRepeating(kBlinkInterval, kBlinkInterval, [this] { ToggleEmission(); });
}

void WicketScript::StopBlink() {
    blink_.stop();
    // Back to dark as the starting point, so the next StartBlink begins with a lit half.
    _Emit = false;
    setEmission(false, false);
    setEmission(true, false);
}

void WicketScript::standBothUp() {
    for (mq::Animator* a : {mAnim.get(), _BowlerSideAnimator.get()}) {
        if (!a) continue;
        // A trigger still waiting could knock the stumps over again just after they were stood up,
        // so it is cleared before the standing state is played directly.
        a->resetTrigger("Bowled");
        a->resetTrigger("Idle");
        a->play("Stump");
    }
    StopBlink();
}

void WicketScript::onSubStateChanged(SubState, SubState current) {
    switch (current) {
    case SubState::INGAME_TAPTOCONTINUE:
        hideGroundStumps();
        // Before every ball: else a batsman bowled off a no-ball would leave nobody to be bowled.
        _isColliding = false;
        standBothUp();
        break;
    // The stumps stand again for the result and the decision views, but the latch stays as it is:
    // the ball is not dead for a second bowled until the next one is set up.
    case SubState::INGAME_SetBallResult:
    case SubState::GameDecision_ValidateResult:
    case SubState::GameDecision_HawkEye:
        standBothUp();
        break;
    default:
        break;
    }
}
