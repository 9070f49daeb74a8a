#pragma once
// The fielders' animation asset, shared by every fielder and read by the keeper: one row
// per catch, stop or pick-up (the clip, the fraction of it at which the hand meets the
// ball, the band of ball heights it takes and the animator state that starts it), the
// turn and the bowler's take of a throw, and the names of the appeal, celebration and
// frustration states. The rows are built from the players' clips: a row's contact
// fraction is its clip's ball-in-hand event, and its height band is the height of the
// hand in that pose widened to meet its neighbours', so that the catches cover every
// height from the grass to the highest leap with no gap between them.

#include "match/fielding/fielding_types.h"
#include "platform/animation/clip.h"

#include <optional>
#include <string>
#include <vector>

namespace match {

class FielderDataScriptable {
public:
    struct FielderAniamtionContainer {
        std::string _Name;
        mq::ClipPtr _Clip;
        FielderAnimationType _FielderAnimationType = FielderAnimationType::NONE;
        /// 0..1: where in the clip the hand meets the ball.
        float _CollectPerc = 0.5f;
        /// Metres: the ball heights this animation takes (inclusive).
        float _MinY = 0, _MaxY = 0;
        std::string _AnimStringName;

        /// Seconds from the start of the clip to the contact.
        float contactTime() const;
    };

    /// Degrees, and degrees per second: the body-follows-head turn.
    float maxDistance = 45, rotateSpeed = 90;
    int _IdleAnimCount = 1, _StanceAnimCount = 1;
    std::vector<std::string> appealAnims, celebrationAnims, frustrationAnims;
    std::vector<FielderAniamtionContainer> _FielderAniamtionContainerList;
    mq::ClipPtr _RightTurnAnim;
    /// The bowler-as-fielder's take of a throw at his stumps, and where in it the ball is in hand.
    mq::ClipPtr _ClipThrowCollect;
    float _PickPerc = 0.4f;

    float MaxDistance() const { return maxDistance; }
    float RotateSpeed() const { return rotateSpeed; }
    int IdleAnimCount() const { return _IdleAnimCount; }
    int StanceAnimCount() const { return _StanceAnimCount; }
    const std::vector<std::string>& AppealAnims() const { return appealAnims; }
    const std::vector<std::string>& CelebrationAnims() const { return celebrationAnims; }
    const std::vector<std::string>& FrustrationAnims() const { return frustrationAnims; }

    /// The first row of that type, or null.
    const FielderAniamtionContainer* GetFielderAnimationContainer(FielderAnimationType type) const;

    /// The shipped asset, built once from the players' clips.
    static const FielderDataScriptable& shared();
    /// Builds the asset from the players' clips.
    static FielderDataScriptable build();
};

/// Where a fielder's contact hand is, relative to his root facing +z, in the contact
/// pose of an animation (the pick point of his model for that type).
struct PickPointContainer {
    FielderAnimationType _FielderAnimationType = FielderAnimationType::NONE;
    mq::Vec3 _PickPoint{0};
};

/// The pick points of the players' model, one per row of the asset, read from the clips.
const std::vector<PickPointContainer>& fielderPickPoints();

} // namespace match
