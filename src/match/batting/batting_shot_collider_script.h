#pragma once
// One collider object per batting shot on the striker's figure, at most one of them
// live. Nothing in the match switches them on: shot contact is decided by the grid and
// by the recorded bat poses, never by these colliders meeting the ball.

#include "match/batting/batting_types.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <vector>

namespace match {

class BattingShotColliderScript : public mq::Component {
public:
    struct ShotColliderContainer {
        BattingShotType _BattingShotType = BattingShotType::STRAIGHT_DRIVE;
        mq::Ref<mq::Object> _Gameobject;
    };
    std::vector<ShotColliderContainer> _ShotColliderContainerList;

    void DisableAllShotCollider();
    /// Only the first entry of the shot is activated; none for a shot without one.
    void ActivateShotCollider(BattingShotType battingShotType);

    void onCreate() override;
    void describe(mq::Fields& f) override;
};

} // namespace match
