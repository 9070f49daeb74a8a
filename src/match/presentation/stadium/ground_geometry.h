#pragma once
// The ground's geometry: one content file (tables/geometry.json) that bowling, batting,
// fielding, the cameras and the painted ground all read, so that the crease a batsman
// stands at is the crease that is painted. Metres; the origin is the centre of the
// boundary circle, y is up and the striker stands at -z. Everything that runs along the
// pitch is centred on pitchLineX, midway between the two batting stances.

#include "platform/core/math.h"
#include "platform/core/record.h"

#include <filesystem>
#include <string>
#include <vector>

namespace match {

/// A spot on the ground, in the horizontal plane.
struct GroundSpot {
    float x = 0, z = 0;
    mq::Vec3 at(float y = 0) const { return {x, y, z}; }
    MQ_RECORD(GroundSpot, x, z)
};

struct PitchStrip {
    float width = 3.05f, length = 22;
    /// The batting grid laid over the pitch: width and length in metres.
    std::vector<float> gridSize;
    MQ_RECORD(PitchStrip, width, length, gridSize)
};

struct Creases {
    /// The popping creases at -poppingZ (striker) and +poppingZ (bowler).
    float poppingZ = 8;
    float bowlingZ = 9.22f;
    /// Half the distance between the two return creases.
    float returnHalfWidth = 1.32f;
    /// How far the popping crease is painted to each side of the pitch line.
    float poppingHalfLength = 1.83f;
    float lineWidth = 0.06f;
    MQ_RECORD(Creases, poppingZ, bowlingZ, returnHalfWidth, poppingHalfLength, lineWidth)
};

struct StumpSet {
    /// Both sets stand at -z and +z, centred on the pitch line.
    float z = 9.22f;
    /// Between the centres of neighbouring stumps.
    float spacing = 0.114f;
    float height = 0.71f, radius = 0.018f, bailHeight = 0.725f;
    /// The bowled trigger: width and height.
    std::vector<float> trigger;
    MQ_RECORD(StumpSet, z, spacing, height, radius, bailHeight, trigger)
};

/// Where the ball pitches, by length.
struct PitchZone {
    std::string name;
    float fromZ = 0, toZ = 0;
    MQ_RECORD(PitchZone, name, fromZ, toZ)
};

struct LegBeforeBand {
    float halfWidth = 0.114f, fromZ = -9.22f, toZ = -7;
    MQ_RECORD(LegBeforeBand, halfWidth, fromZ, toZ)
};

struct ReleasePoint {
    float y = 2.1f, z = 8;
    /// Sideways from the pitch line, over and round the wicket (for a right-arm bowler). The
    /// bowling hand is outside the body round the wicket, so that release stands wider: the
    /// bowler's run-up passes beside his stumps, not over them.
    float overSideX = 0.55f, roundSideX = -0.75f;
    MQ_RECORD(ReleasePoint, y, z, overSideX, roundSideX)
};

/// The wide boxes: how far off the pitch line a ball is wide, on the off and the leg side.
struct WideLines {
    float offSide = 0.9f, legSide = 0.6f, height = 1.6f, fromZ = -9.6f, toZ = -8;
    MQ_RECORD(WideLines, offSide, legSide, height, fromZ, toZ)
};

struct Stances {
    /// The striker's x for each hand, and where he stands along the pitch.
    float rightHanded = -0.2f, leftHanded = 0.78f, strikerZ = -8.6f;
    /// How far to leg of the pitch line the striker's root is.
    float rootToLeg = 0.49f;
    MQ_RECORD(Stances, rightHanded, leftHanded, strikerZ, rootToLeg)
};

struct KeeperStances {
    GroundSpot pace, spin;
    MQ_RECORD(KeeperStances, pace, spin)
};

struct UmpireSpots {
    GroundSpot bowlersEnd, squareLeg;
    MQ_RECORD(UmpireSpots, bowlersEnd, squareLeg)
};

struct RunTargets {
    float strikerEndZ = -8.6f, bowlersEndZ = 8.6f;
    /// Runners run this far to the side of the pitch line.
    float xOffset = 0.45f;
    MQ_RECORD(RunTargets, strikerEndZ, bowlersEndZ, xOffset)
};

/// The low boards that stop the ball, on the boundary layer.
struct Boards {
    float radius = 85.5f, height = 0.9f;
    int segments = 96;
    MQ_RECORD(Boards, radius, height, segments)
};

struct SightScreens {
    float z = 89, width = 22, height = 7;
    MQ_RECORD(SightScreens, z, width, height)
};

struct GroundLayers {
    int ground = 8, boundary = 9;
    MQ_RECORD(GroundLayers, ground, boundary)
};

/// A camera placement: where it stands, what it looks at, its vertical field of view.
struct CameraPlacement {
    std::vector<float> position, target;
    float fieldOfView = 40;
    mq::Vec3 positionVec() const;
    mq::Vec3 targetVec() const;
    MQ_RECORD(CameraPlacement, position, target, fieldOfView)
};

struct GroundCameras {
    CameraPlacement behindBowlersArm, highWide;
    MQ_RECORD(GroundCameras, behindBowlersArm, highWide)
};

struct GroundGeometry {
    float pitchLineX = 0.29f;
    PitchStrip pitch;
    Creases creases;
    StumpSet stumps;
    /// The keeper decides on a ball that was not hit once it passes this z.
    float keeperDecisionZ = -8.5f;
    std::vector<PitchZone> pitchZones;
    float _X_MiddlePos = 0.29f;
    float _GridLocalXPerc = 70;
    float _ZThreshold = -6.5f;
    LegBeforeBand legBeforeBand;
    ReleasePoint release;
    WideLines wide;
    Stances stances;
    /// Where the non-striker waits: just outside the return crease, wide of the bowler's run-up.
    GroundSpot nonStriker;
    KeeperStances keeperStances;
    UmpireSpots umpires;
    RunTargets runTargets;
    /// The fielding ring (thirty yards), the visible rope.
    float innerRing = 27.43f;
    float rope = 82;
    Boards boards;
    SightScreens sightScreens;
    GroundLayers layers;
    GroundCameras cameras;
    MQ_RECORD(GroundGeometry, pitchLineX, pitch, creases, stumps, keeperDecisionZ, pitchZones, _X_MiddlePos,
              _GridLocalXPerc, _ZThreshold, legBeforeBand, release, wide, stances, nonStriker, keeperStances, umpires,
              runTargets, innerRing, rope, boards, sightScreens, layers, cameras)

    /// The centre of the base of the middle stump at the striker's (-1) or bowler's (+1) end.
    mq::Vec3 middleStump(int end) const { return {pitchLineX, 0, end * stumps.z}; }
    /// The zone in which a ball pitching at z lands; null outside every zone.
    const PitchZone* zoneAt(float z) const;
    /// Whether a ball passing the striker at x is wide (x measured in the world).
    bool isWide(float x, bool rightHanded) const;

    /// Reads the file; throws mq::ContentError naming the file (and line) when it is bad.
    static GroundGeometry load(const std::filesystem::path& file);
    /// The shipped file, read once.
    static const GroundGeometry& shared();
};

} // namespace match
