#pragma once
// An umpire: idle poses as the ball is bowled and the next one is prepared, and the
// signals that the authored scenes call for.

#include "match/engine/sub_state.h"
#include "match/keeping/keeping_types.h"
#include "platform/core/component.h"

namespace mq {
class Animator;
}

class Umpire : public mq::Component {
public:
    mq::Ref<mq::Animator> mAnim;
    /// The umpire's own object; the bowler turns to it when appealing.
    mq::Ref<mq::Object> _CurrUmpire;

    /// Sets the trigger of the signal's name.
    void PlayUmpireAnim(UmpireAnimState umpireAnimState);

    void onCreate() override;
    void onEnable() override;
    void describe(mq::Fields& f) override;

private:
    void onSubStateChanged(SubState previous, SubState current);
};
