// The computer's running: when the user bowls, the batsmen decide by themselves whether
// to run, from when the fielding side will have the ball.

#include "match/bowling/kwb_ball_physics.h"
#include "match/engine/events_handler.h"
#include "match/engine/state_controller.h"
#include "match/running/cricket_shots.h"
#include "match/running/field_links.h"
#include "match/running/running_between_wickets.h"
#include "platform/core/log.h"

namespace match {

float RunningBeetWeenTheWicket::GetTimeRequireTorachBall() const {
    const CricketShots* shot = shots();
    static const TrajctoryList none;
    const float t = timeToBall(field_links::decision(), shot ? shot->mMainBallTrajoryList : none);
    mq::log::info("GetTimeRequireTorachBall {}", t);
    return t;
}

float RunningBeetWeenTheWicket::timeToBall(const field_links::Decision& d, const TrajctoryList& path) const {
    float t = 0;
    if (d.boundary) {
        const int i = KWBBallPhysics::BOUNDRY_INDEX;
        // A boundary the path never reaches leaves no time to read: no run.
        if (i < 0 || i >= static_cast<int>(path.size()) || !path[static_cast<std::size_t>(i)]) return 0;
        t = path[static_cast<std::size_t>(i)]->time;
    } else if (d.pick) {
        t = d.pick->time;
    } else {
        return 0;
    }
    return t + mPickUpAllowance;
}

int RunningBeetWeenTheWicket::decideAiRuns(float t) const {
    const bool run = t > mBatsman_FirstRun_Dive_Time + mBatsman_SecondRun_Dive_Time ||
                     t > mBatsman_FirstRun_Normal_Time + mBatsman_SecondRun_Normal_Time ||
                     t > mBatsman_FirstRun_Normal_Time || t > mBatsman_FirstRun_Dive_Time;
    return run ? 1 : 0;
}

mq::Task RunningBeetWeenTheWicket::HandleRUnAI() {
    for (;;) {
        if (field_links::decision().made) break;
        // The ball was settled before the fielding side chose: nothing to decide.
        if (!mStartRunBeetWeenWicket) co_return;
        co_await mq::nextFrame();
    }
    FillAiRunData(decideAiRuns(GetTimeRequireTorachBall()), false);
    co_await mq::seconds(0.5f);
    if (_BatsmanAI_Run_Count > 0 && mStartRunBeetWeenWicket) CbOnRunButtonClicked();
}

void RunningBeetWeenTheWicket::FillAiRunData(int runcount, bool withDive_) {
    mq::log::info("Total Run {} withDive_ {}", runcount, withDive_);
    _BatsmanAI_Run_Count = runcount;
    _Curr_BatsmanAI_Run_Count = 0;
    _BatsmanAI_CheckForAiDive = false;
    _BatsmanAI_CheckForNextAiRun = false;
    _BatsmanAI_Dive_Run_List.assign(static_cast<std::size_t>(std::max(0, runcount)), withDive_);
}

void RunningBeetWeenTheWicket::reportRunOut(bool striker) {
    if (!_StateController || !_StateController->_EventsHandler) return;
    auto& facts = _StateController->_EventsHandler->facts;
    facts.isStrikerRunOut = striker;
    facts.runCount = std::min(mRunCount, 3);
}

} // namespace match
