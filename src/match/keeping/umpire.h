#pragma once
// An umpire: idle poses as the ball is bowled and the next one is prepared, and the
// signals that the authored scenes call for. He steps out of the way of a player who
// runs at him and goes back to his mark once the way is clear.

#include "match/engine/sub_state.h"
#include "match/keeping/keeping_types.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <utility>
#include <vector>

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
    void lateUpdate() override;
    void describe(mq::Fields& f) override;

private:
    void onSubStateChanged(SubState previous, SubState current);
    /// One step out of the way of the players about him, or back towards his mark.
    void giveWay(float seconds);

    /// Where he stood as the ball was struck.
    mq::Vec3 mMark{0};
    /// The ball is live (he gives way), or the next ball is waited for (he goes back); at
    /// other times a cut-scene or a replay places him. He has stepped off his mark.
    bool mLive = false, mBackToMark = false, mDisplaced = false;
    /// Where each other player stood in the last frame, to tell where he is running.
    std::vector<std::pair<const mq::Object*, mq::Vec3>> mLastSeen;
};
