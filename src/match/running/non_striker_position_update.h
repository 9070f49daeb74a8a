#pragma once
// The non-striker. He stands at one of two places beside the bowler's stumps, by the
// side of the current delivery, backs up as the bowler runs in, and holds the delivery
// side that decides which side of the pitch each runner uses. The advertising banner
// goes up while a hit ball is in play and comes down with its result.

#include "foundation/game_enums.h"
#include "match/engine/sub_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <string>

namespace mq {
class Animator;
class Object;
} // namespace mq

namespace match {

class NonStrikerPositionUpdate : public mq::Component {
public:
    /// His standing places. Over the wicket he stands at roundTheWicket, and around the
    /// wicket at overTheWicket: the names are crossed.
    mq::Ref<mq::Object> roundTheWicket, overTheWicket;
    /// The animator trigger of his backing-up move.
    std::string ANIM_ACTIONTRIGGER = "ON_THROW";
    mq::Ref<mq::Animator> mAnim;
    BowlingDeliverySide _CurrBowlingDeliverySide_ = BowlingDeliverySide::OverTheWicket;

    /// Both play the standing idle from its start; the second is what running sends
    /// by name when it ends.
    void PlayIdle();
    void PlayRBWRunnigIdle();
    /// The bowler is set: the delivery side places him.
    void OnBowlerSet(BowlingDeliverySide side);
    /// Where he stands when no place is authored: beside the bowler's stumps on the side
    /// away from an over-the-wicket bowler (true), or on the other side.
    mq::Vec3 standingPlace(bool awayFromBowlerOverTheWicket) const;

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void onSubState(SubState from, SubState to);

    void destroyBanner();
};

} // namespace match
