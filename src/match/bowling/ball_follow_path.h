#pragma once
// The delivery. A ball bowled is not simulated: at release its whole path, from the
// release point R through the pitch point P to an end point F behind the striker's
// stumps, is worked out at once as two ballistic legs, sampled once per fixed step and
// then played back sample by sample. The end point carries the rebound: the incoming
// direction reflected, lowered by the style's dip on fuller balls, raised or lowered
// by the bounce range with the ball's speed, and turned sideways by the spin.
//
// The pitch in front of the striker is divided into four length zones and five line
// columns (column 1 has the largest x); the marker is classified into a zone and a
// column, and the computer puts it at a random point of the cell it chose.

#include "match/bowling/ball_path.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "platform/core/component.h"

namespace match {

class BallFollowPath : public mq::Component {
public:
    /// A length zone of the pitch grid, from the smaller z to the larger.
    struct BowlingLegthDataHolder {
        BowlingLengthType _BowlingLengthType = BowlingLengthType::SHORT;
        float _StartZVal = 0, _EndZVal = 0;
    };
    /// A column of a grid: x from _StartXVal down to _EndXVal (start is the larger).
    struct BowlingXDataHolder {
        float _StartXVal = 0, _EndXVal = 0;
    };

    /// The pitch marker; its world position is the pitch point P.
    mq::Object* m_iPitchMarker = nullptr;
    /// Release point R, set by the bowler's set-up.
    mq::Vec3 mCurrReleasePos{1, 1, 1};
    /// Marks the striker's stumps W.
    mq::Object* _WicketPos = nullptr;
    const BowlerDataScriptable* _BowlerDataScriptable = nullptr;
    BowlerType _BowlerType = BowlerType::FAST;
    /// Percent of the style's speed range.
    float _SpeedInPer = 0;
    /// Degrees of turn after the bounce; the sign gives the direction.
    float _SpinVal = 0;
    /// Spin strength from the spin meter, percent.
    float _SpinInPer = 0;
    /// Speed kept by the second leg.
    float fPELoss = 0.75f;
    mq::Vec3 mFinalPoint{0};
    /// Game speed of the delivery (km/h scale; see the asset for the shown speed).
    float mActualSpeedVal = 0;
    /// Seconds: release to pitch, pitch to end point, and both.
    float mTimeRequiredToReach_PitchMarker = 0, mTimeRequiredToReach_Stumps = 0, ballTravelTotalTimer = 0;
    TrajctoryList mBallTrajoryList;

    std::vector<BowlingLegthDataHolder> mBowlingLegthDataHolderList;
    /// The marker grid's five columns, and five across the pitch strip for batting's grid.
    std::vector<BowlingXDataHolder> mBowlingXDataHolder, mBowling_Pitch_X_DataHolder;
    /// The two long edges of the pitch strip.
    mq::Object* _PitchStartXPos = nullptr;
    mq::Object* _PitchEndXPos = nullptr;
    BowlingLengthType mCurrBowlingLengthType = BowlingLengthType::SHORT;
    /// Column 1..5 of the current delivery.
    int mCurrXGridIndex = 1;
    /// Pitch-strip column 1..5 where the current delivery ends, or -1.
    int mCurrPitchXGrid = -1;
    /// Where the marker is put back (x and z).
    mq::Vec3 mDefaultPos{0, 0, -2};

    /// The game speed for a speed percentage, from the range of this delivery's own style.
    float GetActualSpeed(BowlerType bowlerType, float speed, const BowlerDataScriptable& bowlerDataScriptable_) const;
    float GetBounceDip() const;
    /// Degrees added to the rebound for a pitch point and a speed percentage.
    float GetBounceAngel(const mq::Vec3& pitchMarkerPos_, BowlerType bowlerType, float speed,
                         const BowlerDataScriptable& bowlerDataScriptable_) const;
    mq::Vec3 GetFinalPoint(const BowlerDataScriptable& bowlerDataScriptable_, BowlerType bowlerType,
                           const mq::Vec3& pitchMarker_, const mq::Vec3& releasePoint_, float bounceDip_,
                           const mq::Vec3& wicketPos_, float speedinPer_, float spinVal_) const;
    /// Builds mBallTrajoryList and the three times for a game speed.
    void SetBallPhysicsSimulation(float speed, const mq::Vec3& releasePos_, const mq::Vec3& pitchPos_,
                                  const mq::Vec3& finalPos);
    /// One leg from src to dest in `time` seconds: a sample every fixed step and one
    /// exactly at dest. The second leg leaves out its start, which ends the first.
    TrajctoryList CalculateTrajectory(const mq::Vec3& src, const mq::Vec3& dest, float time, bool isSecondTraj_) const;
    /// Where a leg from src to dest lasting totaltime seconds is at frameTime_.
    mq::Vec3 GetPointAtTime(const mq::Vec3& src, const mq::Vec3& dest, float totaltime, float frameTime_) const;

    /// Builds the marker grid from the asset and the pitch-strip columns from its edges.
    void CacheAllPitchGridPoints();
    void CachePitchGridpointForAI();
    /// Classifies the marker into the first zone that holds it; else logs and keeps the last.
    void SetBowlingLength();
    /// Classifies the marker into the first column that holds it; else keeps the last.
    void SetXGridIndex();
    /// The pitch-strip column holding x, or -1.
    int GetPitchGridIndexByXPos(float x) const;
    void SetCurrentPitchXIndex(float x) { mCurrPitchXGrid = GetPitchGridIndexByXPos(x); }
    int GetCurrentPitchXIndex() const { return mCurrPitchXGrid; }
    BowlingLengthType GetCurrentBowlingLengthType() const { return mCurrBowlingLengthType; }
    BowlingLengthType CurrBowlingLengthType() const { return mCurrBowlingLengthType; }
    int CurrXGridIndex() const { return mCurrXGridIndex; }
    /// A random point of a cell, at the marker's height: z is drawn first, then x.
    mq::Vec3 GetFinalPitchMarkerPos(BowlingLengthType bowlingLengthType, int xGridIndex_);
    /// The marker back to x 0 and z -2, at its own height.
    void ResetPitchMarker();
    /// The computer's delivery: length, column, speed and turn drawn by the bowler's
    /// rating (0..1000) for the striker's hand and the delivery side, with the marker
    /// moved to a point of the chosen cell. The match gathers the three inputs from the
    /// bowler's card, the striker's card and the bowler's set-up.
    void SetAIBowlDelivery(BowlerType bowlerType, int bowlingRating, PlayerHandType batsmanHand,
                           BowlingDeliverySide side);

    void onStart() override;
    void describe(mq::Fields& f) override;

private:
    const BowlerDataScriptable& asset() const;
    /// The range of one parameter for this delivery's style on the current pitch.
    const BowlingTypeMinMaxContainer& range(const BowlerDataScriptable& data, BowlerValueContainerParameter p) const;
};

} // namespace match
