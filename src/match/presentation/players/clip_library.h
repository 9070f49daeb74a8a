#pragma once
// The clips of the players, written as key poses by targets and built from a few
// parameters: the batsman's stance, backlift and strokes (drives by their angle, pull,
// cut, sweep; left-handers play them mirrored), running, turning, dragging the bat and
// diving; the bowlers' run-ups and deliveries; the fielders', the keeper's and the
// umpire's actions. They are registered with the animation assets under "players/NAME"
// so that the controllers in content/clips/players/ find them. Each role's clips are
// written in a file of their own (batsman_clips.cpp and its neighbours).
//
// Clips face +z. A batsman's clips put his root where he takes guard, facing the
// bowler; a bowler's end at the point of delivery, his run-up behind it.
#include "platform/animation/clip.h"
#include "platform/core/math.h"

#include <string_view>
#include <vector>

namespace mq::players {

/// Names of the clips (without the "players/" folder) as the controllers use them.
namespace clip {
inline constexpr std::string_view kBattingIdle = "BatsmanBattingIdle";
inline constexpr std::string_view kPlayingIdle = "BatsmanPlayingIdle";
inline constexpr std::string_view kShuffle = "BatsmanShuffle";
inline constexpr std::string_view kLeave = "BatsmanLeave";
inline constexpr std::string_view kForwardDefence = "ForwardDefence";
inline constexpr std::string_view kBackDefence = "BackDefence";
inline constexpr std::string_view kCoverDrive = "CoverDrive";
inline constexpr std::string_view kStraightDrive = "StraightDrive";
inline constexpr std::string_view kOnDrive = "OnDrive";
inline constexpr std::string_view kPull = "Pull";
inline constexpr std::string_view kCut = "Cut";
inline constexpr std::string_view kSweep = "Sweep";
inline constexpr std::string_view kSlogSweep = "SlogSweep";
inline constexpr std::string_view kLoftedDrive = "LoftedDrive";
inline constexpr std::string_view kBatsmanRun = "BatsmanRun";
inline constexpr std::string_view kBatDrag = "BatDrag";
inline constexpr std::string_view kBatsmanDive = "BatsmanDive";
inline constexpr std::string_view kRightTurn = "RightTurn360";
inline constexpr std::string_view kNonStrikerIdle = "NonStrikerIdle";
/// The batsman at ease with his bat, looking ahead (the customisation screen's player).
inline constexpr std::string_view kStandingWithBat = "StandingWithBat";
/// The non-striker backing up down the pitch as the bowler runs in.
inline constexpr std::string_view kNonStrikerBackUp = "NonStrikerBackUp";
inline constexpr std::string_view kRaiseBat = "RaiseBat";
inline constexpr std::string_view kBatsmanWalk = "BatsmanWalk";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kPaceBowl = "PaceBowl";
inline constexpr std::string_view kSpinBowl = "SpinBowl";
inline constexpr std::string_view kBowlerIdle = "BowlerIdle";
inline constexpr std::string_view kFielderIdle = "Idle_Neutral_2";
/// A captain at the toss, his eyes on the coin from the umpire's thumb, up and down onto the
/// pitch: the batting side's, with the umpire on his left, and the fielding side's, on his right.
inline constexpr std::string_view kTossWatchHome = "TossWatchHome";
inline constexpr std::string_view kTossWatchAway = "TossWatchAway";
inline constexpr std::string_view kWalkIn = "Inside30Yard";
inline constexpr std::string_view kFielderRun = "JogForward_NtrlFaceFwd";
inline constexpr std::string_view kThrow = "Throw";
inline constexpr std::string_view kPickUpThrow = "PICKUPTHROW_RIGHT";
inline constexpr std::string_view kCatchLow = "CatchLow";
inline constexpr std::string_view kCatchChest = "CatchChest";
inline constexpr std::string_view kCatchHigh = "CatchHigh";
inline constexpr std::string_view kFielderDive = "FielderDive";
inline constexpr std::string_view kFielderCollect = "FielderCollect";
inline constexpr std::string_view kGroundPickUp = "GroundPickUp";
inline constexpr std::string_view kBouncePickUp = "BouncePickUp";
inline constexpr std::string_view kCatchJump = "CatchJump";
inline constexpr std::string_view kHighDiveCatch = "HighDiveCatch";
inline constexpr std::string_view kRunDiveCatch = "RunDiveCatch";
inline constexpr std::string_view kGroundSlide = "GroundSlide";
inline constexpr std::string_view kGroundSlideThrow = "GroundSlideThrow";
inline constexpr std::string_view kTwoHandPickUp = "TwoHandPickUp";
inline constexpr std::string_view kFielderStumping = "FielderStumping";
inline constexpr std::string_view kFielderWalkIn = "FielderWalkIn";
inline constexpr std::string_view kFielderTurn = "FielderTurn";
inline constexpr std::string_view kRunSlowDown2 = "RunslowDownV2";
inline constexpr std::string_view kRunSlowDown3 = "RunslowDownV3";
inline constexpr std::string_view kKeeperCrouch = "IdleBehind";
inline constexpr std::string_view kKeeperTake = "WkTake";
inline constexpr std::string_view kKeeperDive = "WkDive";
inline constexpr std::string_view kStumping = "Stumping";
inline constexpr std::string_view kAppeal = "Appeal_01";
inline constexpr std::string_view kCelebration = "CatchCelebration";
inline constexpr std::string_view kDejection = "Dejection";
inline constexpr std::string_view kTrophyLift = "TrophyLift";
inline constexpr std::string_view kUmpireIdle = "UmpireIdle";
inline constexpr std::string_view kUmpireFour = "FOUR";
inline constexpr std::string_view kUmpireSix = "SIX";
inline constexpr std::string_view kUmpireOut = "OUT";
inline constexpr std::string_view kUmpireWide = "WIDE";
inline constexpr std::string_view kUmpireNoBall = "NOBALL";
} // namespace clip

/// Names of the clips' events.
namespace clip_event {
/// The bowler lets go of the ball; a fielder's throw leaves his hand.
inline constexpr std::string_view kThrowBall = "ThrowBall";
inline constexpr std::string_view kAnimatePitchMarker = "AnimatePitchMarker";
inline constexpr std::string_view kBowlerAnimationEnd = "OnBowlerAnimationEnd";
/// The middle of the bat meets the ball.
inline constexpr std::string_view kBatContact = "BatContact";
/// The ball is taken into the hand (a pick-up, a catch, the keeper's take).
inline constexpr std::string_view kBallInHand = "BallInHand";
inline constexpr std::string_view kStumpHit = "OnStumphit";
/// A fielder's throw leaves his hand (the throw, and the pick-ups and slide that end in one).
inline constexpr std::string_view kFielderRelease = "CbOnPickUpThrowEvent";
/// The bowler, taking a throw at his stumps, breaks them.
inline constexpr std::string_view kFielderStumpHit = "OnStumpHit";
inline constexpr std::string_view kBallBowled = "OnBallBowled";
} // namespace clip_event

/// The named float that says how much a running batsman's bat drags along the ground (0..1).
inline constexpr std::string_view kBatDragCurve = "BATDRAGCURVE";

/// Every clip of the library, built once.
const std::vector<ClipPtr>& playerClips();
/// A clip of the library by name; null when there is none.
ClipPtr playerClip(std::string_view name);

/// How far apart the hands hold the trophy in the trophy lift (metres): a handle in each palm.
inline constexpr float kTrophyGrip = 0.34f;
/// A lofted drive whose ball goes at `degrees` from straight (negative to the leg side, positive to the off).
ClipPtr loftedDrive(float degrees);
/// Adds the library to the animation assets as "players/NAME" (once).
void registerPlayerClips();

/// Where the middle of the blade is when the clip's bat meets the ball, in the character's frame.
Vec3 batContactPoint(const AnimationClip& clip, bool mirror = false);
/// Where the ball is in the bowling (or throwing) hand when it is let go.
Vec3 releasePoint(const AnimationClip& clip, bool mirror = false);
/// Where on the grass the clip sets off from (its pelvis at the start, at foot level), in
/// the character's frame: a bowler's mark at the top of his run-up.
Vec3 startPoint(const AnimationClip& clip, bool mirror = false);
/// Where the middle of a held ball sits from a hand's palm point, in the hand's frame: off
/// the palm (the hand's -y) by half the hand's thickness and the ball's radius, so that the
/// ball lies in the palm and not inside it. A keeper's glove is thicker than a bare hand.
Vec3 ballInHandOffset(bool keeperGlove = false);
/// Where the ball is as the hand takes it in a pick-up, catch or take: in the palm of the
/// clip's right hand (the left one when mirrored).
Vec3 pickUpPoint(const AnimationClip& clip, bool mirror = false, bool keeperGlove = false);
/// The middle of the blade at a time of a clip (the bat in the right hand; mirror for a left-hander).
Vec3 batSweetSpotAt(const AnimationClip& clip, float time, bool mirror = false);

// The strokes of the batting tables.

/// A grounded drive whose ball goes at `degrees` from straight (negative to the leg side).
ClipPtr groundDrive(float degrees);
/// The bat at a time of a clip, in the character's frame: the middle of the blade, and
/// the bat's rotation (+y up the handle, +z out of the hitting face).
struct BatPose {
    Vec3 sweetSpot{0};
    Quat rotation{1, 0, 0, 0};
};
BatPose batPoseAt(const AnimationClip& clip, float time, bool mirror = false);

} // namespace mq::players
