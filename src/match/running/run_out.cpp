// The run-out check: when a throw reaches an end, the runner heading there is judged
// from the clip he plays and where he is, and after a delay the ball is settled.

#include "match/running/cricket_shots.h"
#include "match/running/runner_clips.h"
#include "match/running/running_between_wickets.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/core/log.h"

namespace match {

namespace {
using Character = RunningBeetWeenTheWicket::RunBeetWeenTheWicketCharacterType;
using Type = RunningBeetWeenTheWicket::RBWTargetPositionType;

using runner_clips::bare;
std::string_view playing(const mq::Animator* anim) { return runner_clips::playing(anim); }
} // namespace

RunningBeetWeenTheWicket::RBWinfoContainer* RunningBeetWeenTheWicket::runnerHeadingFor(bool keeperEnd) {
    for (auto& r : _RBWinfoContainerList) {
        const bool heading =
            keeperEnd ? isKeeperEnd(r._Next_RBWTargetPositionType) : isBowlerEnd(r._Next_RBWTargetPositionType);
        if (heading) return &r;
    }
    return nullptr;
}

RunningBeetWeenTheWicket::RBWinfoContainer* RunningBeetWeenTheWicket::nearestTo(bool keeperEnd) {
    if (_RBWinfoContainerList.size() < 2) return _RBWinfoContainerList.empty() ? nullptr : &_RBWinfoContainerList[0];
    const mq::Vec3 end = targetPosition(keeperEnd ? Type::WK_LEFT : Type::BOWLER_LEFT);
    auto far = [&](const RBWinfoContainer& r) {
        return r._Transform ? mq::distance(r._Transform->position(), end) : INFINITY;
    };
    auto& striker = _RBWinfoContainerList[0];
    auto& nonStriker = _RBWinfoContainerList[1];
    return far(striker) < far(nonStriker) ? &striker : &nonStriker;
}

bool RunningBeetWeenTheWicket::isRunnerInGround(const RBWinfoContainer& r, bool keeperEnd) {
    const std::string_view clip = playing(r._Anim.get());
    if (clip == bare(_Clip_Batsman_Runninng) || clip == bare(_Clip_Batsman_CancelRun)) {
        // A running runner: the batsman nearest that end has made his ground when he is
        // beyond either crease line.
        const RBWinfoContainer* nearest = nearestTo(keeperEnd);
        if (!nearest || !nearest->_Transform) return true;
        const float z = nearest->_Transform->position().z;
        return z <= _Min_Z || z >= _Max_Z;
    }
    if (clip == bare(_Clip_Batsman_Drag)) return r._Anim->currentState(0).normalizedTime >= _Drag_Anim_Pick_Perc;
    if (clip == bare(_Clip_Batsman_Dive)) return r._Anim->currentState(0).normalizedTime >= _Dive_Anim_Pick_Perc;
    // Standing, turning for another run, or no clip.
    return true;
}

void RunningBeetWeenTheWicket::CheckForRunOut(float delay, bool isWKSIde_) {
    run(checkForRunOutCoroutine(delay, isWKSIde_));
}

mq::Task RunningBeetWeenTheWicket::checkForRunOutCoroutine(float delay, bool isBallOnWkSide) {
    mq::log::info("CheckForRunOutCoroutine called ");
    // A throw that arrives once the ball is decided runs nobody out, now or at the next
    // delivery; nor does a check that outlives its ball decide the next one (its result would
    // end that delivery while the bowler is still setting it up).
    const CricketShots* begun = shots();
    const int delivery = begun ? begun->Delivery() : 0;
    const auto settled = [this, delivery] {
        const CricketShots* s = shots();
        return s && (s->RunCalculated() || s->Delivery() != delivery);
    };
    if (settled()) co_return;
    bool out = false;
    if (RBWinfoContainer* r = runnerHeadingFor(isBallOnWkSide)) out = !isRunnerInGround(*r, isBallOnWkSide);
    if (out) {
        OnRunOut();
        mCountRun = false;
        mq::log::info("Run Out");
    } else if (mCountRun && !_RBWinfoContainerList.empty() &&
               _RBWinfoContainerList[0]._Curr_RBWTargetPositionType != Type::NA && !mIsCancelPressed) {
        // The run under way is made: it counts now.
        mCountRun = false;
        ++mRunCount;
    }
    co_await mq::seconds(delay);
    CricketShots* shot = shots();
    if (settled()) co_return;
    if (out) {
        const RBWinfoContainer* nearest = nearestTo(isBallOnWkSide);
        const Character outType = nearest ? nearest->_CurrRunBeetWeenTheWicketCharacterType : Character::STRIKER;
        _Curr_Out_RunBeetWeenTheWicketCharacterType = outType;
        reportRunOut(outType == Character::STRIKER);
        mq::log::info("Run Out Occurs {}", mq::enumName(outType));
        if (shot) shot->OnRunOut();
    } else if (shot) {
        shot->CalculateRun(true, false, false, 0, false, false, mRunCount);
    }
}

} // namespace match
