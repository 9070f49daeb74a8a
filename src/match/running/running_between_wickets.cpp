#include "match/running/running_between_wickets.h"

#include "platform/core/reset.h"

namespace match {

mq::Event<> RunningBeetWeenTheWicket::OnRunClicked;
mq::Event<> RunningBeetWeenTheWicket::OnRunCancelClicked;
mq::Event<> RunningBeetWeenTheWicket::OnRunOut;
mq::Event<int> RunningBeetWeenTheWicket::OnRunTaken;

namespace {
const bool kEventsReset = mq::onProcessReset([] {
    RunningBeetWeenTheWicket::OnRunClicked.clear();
    RunningBeetWeenTheWicket::OnRunCancelClicked.clear();
    RunningBeetWeenTheWicket::OnRunOut.clear();
    RunningBeetWeenTheWicket::OnRunTaken.clear();
});
} // namespace

RunningBeetWeenTheWicket::RBWTargetPositionType RunningBeetWeenTheWicket::nextTarget(RBWTargetPositionType type) {
    switch (type) {
    case RBWTargetPositionType::BOWLER_LEFT:
        return RBWTargetPositionType::WK_LEFT;
    case RBWTargetPositionType::BOWLER_RIGHT:
        return RBWTargetPositionType::WK_RIGHT;
    case RBWTargetPositionType::WK_LEFT:
        return RBWTargetPositionType::BOWLER_LEFT;
    case RBWTargetPositionType::WK_RIGHT:
        return RBWTargetPositionType::BOWLER_RIGHT;
    default:
        return RBWTargetPositionType::NA;
    }
}

mq::Vec3 RunningBeetWeenTheWicket::targetPosition(RBWTargetPositionType type) const {
    for (const auto& p : _RBWTargetPositionType_PosContainer_List)
        if (p._RBWTargetPositionType == type) return {p._Xpos, 0, p._Zpos};
    return mq::Vec3(0);
}

} // namespace match
