#pragma once
// The wicket-keeper's own clips: the deep crouch as the bowler runs in, the rise into the
// take, the side-steps, the takes at four heights, the dives (with the "CatchCurve" that
// says how far the hand reaches for the ball), the idles at the stumps; and the
// umpire's pose between balls. Each take and dive carries a "BallInHand" event at the
// moment the gloves meet the ball, from which the keeper's rows work out where the glove
// is and when.

#include "match/presentation/players/clip_builder.h"

#include <string_view>
#include <vector>

namespace mq::players {

namespace keeper_clip {
inline constexpr std::string_view kReady = "WkReadyCrouch";
inline constexpr std::string_view kRise = "WkRise";
inline constexpr std::string_view kIdle = "WKIdle";
inline constexpr std::string_view kFrontLook = "WkFrontLook";
inline constexpr std::string_view kStepLeft = "KeeperLeftMove";
inline constexpr std::string_view kStepRight = "KeeperRightMove";
inline constexpr std::string_view kTakeGround = "WkTakeGround";
inline constexpr std::string_view kTakeLow = "WkTakeLow";
inline constexpr std::string_view kTakeMid = "WkTakeMid";
inline constexpr std::string_view kTakeHigh = "WkTakeHigh";
inline constexpr std::string_view kTakeJump = "WkTakeJump";
inline constexpr std::string_view kDiveLeft = "WkDiveLeft";
inline constexpr std::string_view kDiveRight = "WkDiveRight";
inline constexpr std::string_view kAwaitThrow = "WkAwaitThrow";
inline constexpr std::string_view kUmpireStatic = "UmpireStatic";
} // namespace keeper_clip

/// The named float of a dive: 0 at its start, 1 as the glove meets the ball.
inline constexpr std::string_view kCatchCurve = "CatchCurve";

std::vector<ClipBuilder> keeperClips();

} // namespace mq::players
