#pragma once
// The stumps. WicketScript sits on the striker's stumps and also drives the stumps at
// the bowler's end: it tells a delivery that breaks the striker's stumps (bowled), plays
// the break animations of a bowled ball, a stumping or a run-out at either end, makes the
// broken stumps blink and stands both sets up again for the next ball.

#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/physics/physics_listener.h"

#include <string>
#include <string_view>
#include <vector>

namespace mq {
class Animator;
class Renderer;
} // namespace mq
class StateController;

class WicketScript : public mq::Component, public mq::PhysicsListener {
public:
    /// The striker's stumps' animator (its own object's when not authored).
    mq::Ref<mq::Animator> mAnim;
    mq::Ref<StateController> _StateController;
    /// The renderers whose emission lights each set of stumps.
    std::vector<mq::Ref<mq::Renderer>> _Renderer, _BowlerSideRendRenderer;
    mq::Ref<mq::Animator> _BowlerSideAnimator;
    /// The bowler's end's stumps (their own WicketScript, so that casts find them too).
    mq::Ref<WicketScript> _BowlerSideWicket;
    /// Break animations for a hit from the stumps' front (local z >= 0) and from behind.
    std::vector<std::string> _WK_AnimationList, _WK_Mirror_AnimationList;

    /// Set once a delivery has broken the striker's stumps; cleared before every ball.
    bool _isColliding = false;
    /// The end whose stumps blink: true for the bowler's end.
    bool mIsBowlerSideStumpHit = false;
    bool _Emit = false;

    /// Stands the striker's stumps up and clears the contact flag.
    void ResetWickets();
    /// Animation-event hooks of the authored scene.
    void PlayWkAnimation();
    void PlayWicketAnim();
    /// Something tagged "Ball" or "WicketKeeper" entered the striker's stumps.
    void OnStumpsEntered(const mq::Object& other);
    /// The stumps at one end broken by a player standing at `position`.
    void OnStumphitByWK(const mq::Vec3& position, bool isBowler);

    void ToggleEmission();
    void StartBlink();
    void StopBlink();
    /// Whether the emission keyword is on at an end (for the tests and the pictures).
    bool IsLit(bool bowlerSide) const;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onTriggerEnter(mq::Collider& other) override;
    void describe(mq::Fields& f) override;

private:
    void PlayAnimation(std::string_view trigger);
    void setEmission(bool bowlerSide, bool on);
    void standBothUp();
    void hideGroundStumps();
    void onSubStateChanged(SubState previous, SubState current);

    mq::TaskHandle blink_;
};
