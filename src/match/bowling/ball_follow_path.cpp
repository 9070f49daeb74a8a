/*
 * Turns a chosen pitch point, speed and spin into a path of time-stamped positions that can be
 * played back without simulation. The pitch grid has to be cached first, because both classifying
 * the marker and drawing a random point of a cell read it. SetAIBowlDelivery fills the shared
 * inputs (style, marker, speed percent, turn), GetFinalPoint derives the end point from such
 * inputs, and SetBallPhysicsSimulation joins two ballistic legs and replaces the stored path and
 * times. Tuning figures come through asset() and range(), which depend on _BowlerType and the
 * current pitch type, so the style must be set before anything is computed.
 */
#include "match/bowling/ball_follow_path.h"

#include "foundation/constants.h"
#include "match/engine/ftue_lessons.h"
#include "platform/core/clock.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

#include <algorithm>

namespace match {

namespace {

/// The up axis reflects the incoming direction into the rebound.
mq::Vec3 reflectedOffGround(const mq::Vec3& d) { return {d.x, -d.y, d.z}; }

/// The dip grows from nothing at this pitch z to the style's full dip at the next.
constexpr float kDipStartZ = -4.f, kDipFullZ = 1.64f;
/// How far past the stumps the end point lies, metres.
constexpr float kPastTheStumps = 0.5f;
/// A game speed below this is taken as this, so that a leg always has a finite time.
constexpr float kSlowestGameSpeed = 1.f;
// Both grids share this count. Column k is stored at index k - 1, and the marker grid is centred
// by means of it.
constexpr int kGridColumns = 5;

} // namespace

const BowlerDataScriptable& BallFollowPath::asset() const {
    return _BowlerDataScriptable ? *_BowlerDataScriptable : BowlerDataScriptable::shared();
}

// Looks up by the member _BowlerType, not by an argument. The fallback is static because the
// result is returned by reference and callers hold on to it.
const BowlingTypeMinMaxContainer& BallFollowPath::range(const BowlerDataScriptable& data,
                                                        BowlerValueContainerParameter p) const {
    if (const auto* r = data.New_GetBowlerData(_BowlerType, Constants::PITCH_TYPE, p)) return *r;
    // The shipped asset covers every style and pitch; an incomplete one bowls with no range.
    static const BowlingTypeMinMaxContainer none;
    mq::log::error("no {} range for {} on {}", mq::enumName(p), mq::enumName(_BowlerType),
                   mq::enumName(Constants::PITCH_TYPE));
    return none;
}

// The bowlerType argument is ignored, so _BowlerType must already be the style wanted. A speed of
// 50 gives the middle of the range.
float BallFollowPath::GetActualSpeed(BowlerType /*bowlerType*/, float speed,
                                     const BowlerDataScriptable& bowlerDataScriptable_) const {
    const auto& r = range(bowlerDataScriptable_, BowlerValueContainerParameter::SPEED);
    return mq::lerp(r._MinVal, r._MaxVal, speed / 100.f);
}

float BallFollowPath::GetBounceDip() const { return asset().GetFinalBounceDip(_BowlerType); }

float BallFollowPath::GetBounceAngel(const mq::Vec3& pitchMarkerPos_, BowlerType /*bowlerType*/, float speed,
                                     const BowlerDataScriptable& bowlerDataScriptable_) const {
    const auto& r = range(bowlerDataScriptable_, BowlerValueContainerParameter::BOUNCE);
    // The pitch point's z itself is the blend fraction: with the shipped figures every
    // ball pitched short of about z 0.83 takes the smaller bounce range.
    float m =
        mq::lerp(bowlerDataScriptable_.mLengthZValueStart, bowlerDataScriptable_.mLengthZValueEnd, pitchMarkerPos_.z);
    // The signed result runs from -bounceRange at speed 0 through nothing at 50 to +bounceRange at
    // 100; a speed of 75 gives half of bounceRange.
    float bounceRange = mq::lerp(r._MinVal, r._MaxVal, m);
    return mq::lerp(-bounceRange, bounceRange, speed / 100.f);
}

mq::Vec3 BallFollowPath::GetFinalPoint(const BowlerDataScriptable& bowlerDataScriptable_, BowlerType bowlerType,
                                       const mq::Vec3& pitchMarker_, const mq::Vec3& releasePoint_, float bounceDip_,
                                       const mq::Vec3& wicketPos_, float speedinPer_, float spinVal_) const {
    mq::Vec3 rebound = reflectedOffGround(mq::normalized(pitchMarker_ - releasePoint_));
    float elevation = mq::angle(rebound, -mq::axis::forward);
    // A marker at z -1.18 lies halfway between the two limits (2.82 of 5.64), so it takes half of
    // bounceDip_.
    float dip = mq::lerp(0.f, bounceDip_, mq::inverseLerp(kDipStartZ, kDipFullZ, pitchMarker_.z));
    float bounce = GetBounceAngel(pitchMarker_, bowlerType, speedinPer_, bowlerDataScriptable_);
    // The dip is a share of the rebound's own elevation, while the bounce is an angle. Elevation
    // 10, dip 0.2 and bounce 0.5 give -(2 - 0.5) = -1.5 about x; the spin turns about y.
    mq::Quat turn = mq::euler(-(elevation * dip - bounce), spinVal_, 0);
    // The rebound has unit length and turning keeps it so, which puts the end point exactly this
    // far from the pitch point: 6 m to the stumps gives 6.5 m.
    float reach = mq::distance(pitchMarker_, wicketPos_) + kPastTheStumps;
    return pitchMarker_ + (turn * rebound) * reach;
}

void BallFollowPath::SetBallPhysicsSimulation(float speed, const mq::Vec3& releasePos_, const mq::Vec3& pitchPos_,
                                              const mq::Vec3& finalPos) {
    // Converts km/h to m/s after applying the floor, since both leg times divide by this value.
    float metresPerSecond = std::max(speed, kSlowestGameSpeed) * Constants::ONE_KMPERHOUR_METERPERSECOND;
    float t1 = mq::distance(releasePos_, pitchPos_) / metresPerSecond;
    // Times use straight-line distances, not the length of the arc. At 20 m/s, 18 m to the pitch
    // takes 0.9 s; 9 m after it at 0.75 of that speed takes 9 / 15 = 0.6 s. fPELoss must not be
    // zero.
    float t2 = mq::distance(pitchPos_, finalPos) / (fPELoss * metresPerSecond);

    TrajctoryList path = CalculateTrajectory(releasePos_, pitchPos_, t1, false);
    // The second leg counts its time from the bounce, so t1 is added to keep the joined path on
    // one clock that starts at release.
    for (const auto& s : CalculateTrajectory(pitchPos_, finalPos, t2, true))
        path.push_back(makeSample(s->pos, t1 + s->time));
    mBallTrajoryList = std::move(path);
    mTimeRequiredToReach_PitchMarker = t1;
    mTimeRequiredToReach_Stumps = t2;
    ballTravelTotalTimer = t1 + t2;
    // Reads the last sample but one. In other modes mCurrPitchXGrid keeps its earlier value.
    if (Constants::IS_BOWLING_MODE && mBallTrajoryList.size() >= 2)
        SetCurrentPitchXIndex(mBallTrajoryList[mBallTrajoryList.size() - 2]->pos.x);
}

// With a step of 0.02 and a time of 0.05 the samples fall at 0, 0.02, 0.04 and 0.05. The last gap
// of a leg can be shorter than a step, so take a sample's time from its stamp and not from its
// index. A time of zero skips the loop and yields just dest, which also keeps GetPointAtTime from
// dividing by zero.
TrajctoryList BallFollowPath::CalculateTrajectory(const mq::Vec3& src, const mq::Vec3& dest, float time,
                                                  bool isSecondTraj_) const {
    TrajctoryList leg;
    leg.reserve(static_cast<std::size_t>(std::max(time, 0.f) / mq::Clock::kFixedStep) + 2);
    // Accumulated as the playback accumulates its steps, so that sample n is the n-th step.
    for (float t = 0; t < time; t += mq::Clock::kFixedStep) {
        if (t == 0 && isSecondTraj_) continue;
        leg.push_back(makeSample(GetPointAtTime(src, dest, time, t), t));
    }
    leg.push_back(makeSample(dest, time));
    return leg;
}

mq::Vec3 BallFollowPath::GetPointAtTime(const mq::Vec3& src, const mq::Vec3& dest, float totaltime,
                                        float frameTime_) const {
    float g = mq::Physics::gravity().y;
    float t = frameTime_, T = totaltime;
    return {src.x + (dest.x - src.x) / T * t, src.y + ((dest.y - src.y - g * T * T / 2) / T) * t + g * t * t / 2,
            src.z + (dest.z - src.z) / T * t};
}

void BallFollowPath::CacheAllPitchGridPoints() {
    CachePitchGridpointForAI();
    mBowling_Pitch_X_DataHolder.clear();
    // Without both edges the strip stays empty, and GetPitchGridIndexByXPos then answers -1 for
    // any x.
    if (!_PitchStartXPos || !_PitchEndXPos) return;
    float x0 = _PitchStartXPos->position().x;
    // Columns run down in x from the start edge, so that edge must have the larger x and the two
    // should differ in x alone. Edges at 1.5 and -1.5 give a width of 0.6 and a first column from
    // 1.5 to 0.9.
    float width = mq::distance(_PitchStartXPos->position(), _PitchEndXPos->position()) / kGridColumns;
    for (int k = 1; k <= kGridColumns; ++k)
        mBowling_Pitch_X_DataHolder.push_back(
            {x0 - static_cast<float>(k - 1) * width, x0 - static_cast<float>(k) * width});
}

void BallFollowPath::CachePitchGridpointForAI() {
    const auto& a = asset();
    float z0 = a._Z_StartPosFromStump;
    // Metres from where the yorker zone starts, in this order: the first zone that holds
    // a point wins at a shared edge.
    mBowlingLegthDataHolderList = {{BowlingLengthType::YORKER, z0, z0 + 2},
                                   {BowlingLengthType::FULL, z0 + 2, z0 + 5},
                                   {BowlingLengthType::GOOD, z0 + 5, z0 + 7},
                                   {BowlingLengthType::SHORT, z0 + 7, z0 + 9}};
    // Centres the columns on _X_MiddlePos. With a middle of 0 and a width of 0.4, top is 1, column
    // 1 runs from 1 to 0.6 and column 3 from 0.2 to -0.2.
    float w = a._X_Width, top = a._X_MiddlePos + kGridColumns / 2.f * w;
    mBowlingXDataHolder.clear();
    for (int k = 1; k <= kGridColumns; ++k)
        mBowlingXDataHolder.push_back({top - static_cast<float>(k - 1) * w, top - static_cast<float>(k) * w});
}

void BallFollowPath::SetBowlingLength() {
    if (!m_iPitchMarker) return;
    float z = m_iPitchMarker->position().z;
    for (const auto& zone : mBowlingLegthDataHolderList)
        if (zone._StartZVal <= z && z <= zone._EndZVal) {
            mCurrBowlingLengthType = zone._BowlingLengthType;
            return;
        }
    mq::log::warn("SetBowlingLength not Found");
}

void BallFollowPath::SetXGridIndex() {
    if (!m_iPitchMarker) return;
    float x = m_iPitchMarker->position().x;
    // Both edges count as inside, so an x on a shared edge goes to the lower column number. The
    // stored index starts at 1.
    for (std::size_t k = 0; k < mBowlingXDataHolder.size(); ++k)
        if (mBowlingXDataHolder[k]._EndXVal <= x && x <= mBowlingXDataHolder[k]._StartXVal) {
            mCurrXGridIndex = static_cast<int>(k) + 1;
            return;
        }
}

int BallFollowPath::GetPitchGridIndexByXPos(float x) const {
    for (std::size_t k = 0; k < mBowling_Pitch_X_DataHolder.size(); ++k)
        if (mBowling_Pitch_X_DataHolder[k]._EndXVal <= x && x <= mBowling_Pitch_X_DataHolder[k]._StartXVal)
            return static_cast<int>(k) + 1;
    return -1;
}

mq::Vec3 BallFollowPath::GetFinalPitchMarkerPos(BowlingLengthType bowlingLengthType, int xGridIndex_) {
    float y = m_iPitchMarker ? m_iPitchMarker->position().y : 0.f;
    auto zone = std::find_if(mBowlingLegthDataHolderList.begin(), mBowlingLegthDataHolderList.end(),
                             [&](const auto& z) { return z._BowlingLengthType == bowlingLengthType; });
    if (zone == mBowlingLegthDataHolderList.end() || xGridIndex_ < 1 ||
        xGridIndex_ > static_cast<int>(mBowlingXDataHolder.size())) {
        // Only a grid not yet built, or a column outside it, gets here: bowl where the marker is.
        mq::log::error("GetFinalPitchMarkerPos: no cell {} {}", mq::enumName(bowlingLengthType), xGridIndex_);
        return m_iPitchMarker ? m_iPitchMarker->position() : mDefaultPos;
    }
    const auto& column = mBowlingXDataHolder[static_cast<std::size_t>(xGridIndex_ - 1)];
    auto& random = world().random();
    float z = random.range(zone->_StartZVal, zone->_EndZVal);
    // _EndXVal comes first because it is the smaller edge of a column.
    float x = random.range(column._EndXVal, column._StartXVal);
    return {x, y, z};
}

void BallFollowPath::ResetPitchMarker() {
    if (!m_iPitchMarker) return;
    m_iPitchMarker->setPosition({mDefaultPos.x, m_iPitchMarker->position().y, mDefaultPos.z});
}

void BallFollowPath::SetAIBowlDelivery(BowlerType bowlerType, int bowlingRating, PlayerHandType batsmanHand,
                                       BowlingDeliverySide side) {
    const auto& a = asset();
    // One generator serves the whole delivery in a fixed order: length, column, marker point,
    // speed, spin. Adding or moving a draw shifts the results of those after it.
    auto& random = world().random();
    // Set before any range() call below, which reads the style from this member.
    _BowlerType = bowlerType;
    float rating = static_cast<float>(bowlingRating);
    BowlingLengthType length = a.New_GetBowlingLength(bowlerType, side, batsmanHand, rating, random);
    mCurrXGridIndex = a.New_GetXGridIndex(bowlerType, side, batsmanHand, rating, random);
    // The tutorial's ball bowls its lesson's length and line.
    const FtueLessons* lessons = FtueLessons::inTutorialMode();
    // The lesson overrides the drawn cell before the marker is placed, so the marker lands in the
    // lesson's cell.
    if (lessons) {
        length = lessons->GetCurrentBowlingdataContaier()._BowlingLengthType;
        mCurrXGridIndex = lessons->GetCurrentBowlingdataContaier()._XGrid;
    }
    if (m_iPitchMarker) m_iPitchMarker->setPosition(GetFinalPitchMarkerPos(length, mCurrXGridIndex));
    _SpeedInPer = a.New_GetFinalSpeed(bowlerType, rating, random);
    float spin = a.New_GetBowlingSpinVal(bowlerType, side, batsmanHand, rating, random);
    // A ball that holds the game for its lesson is the same every time.
    if (lessons && lessons->FreezeInGame()) {
        const FTUE_BowlingDataContainer& lesson = lessons->GetCurrentBowlingdataContaier();
        spin = lesson._SpinPer;
        _SpeedInPer = lesson._SpeedInPer;
        if (m_iPitchMarker) {
            mq::Vec3 p = m_iPitchMarker->position();
            p.x = lesson.xPos;
            m_iPitchMarker->setPosition(p);
        }
    }
    // From the -100..100 scale onto this style's turn, unclamped.
    const auto& turn = range(a, BowlerValueContainerParameter::SPIN);
    // A spin of -100 gives _MinVal and 0 the middle. With a turn of -4 to 4, a spin of 50 gives -4
    // + 0.75 * 8 = 2 degrees.
    _SpinVal = turn._MinVal + (spin + 100.f) / 200.f * (turn._MaxVal - turn._MinVal);
    // Taken from the chosen zone, so the marker needs no classifying afterwards.
    mCurrBowlingLengthType = length;
    // The lesson of moving across reads the path before the ball is bowled.
    if (lessons && lessons->IsBatsManStopMoveBallFTUE()) {
        mBallTrajoryList.clear();
        // Has to come last, as it works from the marker, speed and turn set above.
        RecalculateDelivery();
    }
}

} // namespace match
