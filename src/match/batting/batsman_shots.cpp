// Shot choice and timing, for both batting systems.
//
// Classic: the frame of the input picks candidates by the swipe angle; the next frame
// grades the moment on the timing scale, draws a candidate and sweeps the bat's recorded
// poses through its clip against the delivery path. A meeting frame times the clip so
// that frame arrives with the ball, and a countdown hands the ball to the launch.
//
// Grid: the input finds the cell the delivery crosses, turns the angle into a region,
// keeps the region's shot that connects best from that cell, grades the moment against
// the shot's windows, and on contact scrubs the clip step by step until its hit point
// arrives with the ball at the meeting sample.
#include "foundation/card.h"
#include "match/batting/batsman_controller.h"
#include "match/batting/classic_timing.h"
#include "match/batting/grid_tables.h"
#include "match/batting/shot_clips.h"
#include "match/batting/shot_input.h"
#include "match/bowling/ball_follow_path.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/state_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

namespace match {

namespace {
/// Rounds to two decimals, halves to even.
float round2(float v) {
    // Scaling is done in double, and nearbyint follows the current rounding mode, to nearest even
    // by default: 0.125 becomes 12.5, then 12, and returns 0.12, while 0.375 becomes 37.5, then
    // 38, and returns 0.38.
    const double scaled = double(v) * 100.0;
    return float(std::nearbyint(scaled) / 100.0);
}

// The outputs that count as contact off the edge. GetFinalBattingShotTypeByGridShotOutput ranks
// them below a perfect shot and above whatever remains.
bool isEdge(GridShotOutput o) {
    return o == GridShotOutput::BottomEdge || o == GridShotOutput::TopEdge || o == GridShotOutput::InsideEdge ||
           o == GridShotOutput::OutsideEdge;
}

/// The nearest hit of a segment on one collider, as a distance along it.
std::optional<float> segmentHit(const mq::Collider& c, const mq::Vec3& a, const mq::Vec3& b) {
    const mq::Vec3 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Two samples at the same place give no direction, and dividing by their distance would spoil
    // the ray. The direction below has unit length, so the hit distance can be compared between
    // colliders tested on the same segment.
    if (len <= 0) return std::nullopt;
    if (auto hit = c.raycast(mq::Ray{a, d / len}, len)) return hit->distance;
    return std::nullopt;
}
} // namespace

// Without a state controller the grid system is the default, so a batsman set up on his own takes
// the grid path.
bool BatsmanController::UsesGridBatting() const {
    return _StateControllerRef ? _StateControllerRef->_UseNewGridBatting : true;
}

// The batsman's edge over the bowler as a percentage of 1000 rating points, held to 50 either way.
// Batting 800 against bowling 650 gives 15; a lead of 700 points gives 50. With either card
// missing the two count as equal. CacheGridCellHit hands it to the timing windows for the player's
// strokes.
float BatsmanController::BattingDifference() const {
    if (!_StateControllerRef) return 0;
    auto bat = _StateControllerRef->GetCurrentBatsmanCard();
    auto bowl = _StateControllerRef->GetCurrentBowlerCard();
    if (!bat || !bowl) return 0;
    const float d = float(bat->batting - bowl->bowling) / 1000.f * 100.f;
    return mq::clamp(d, -50.f, 50.f);
}

// Lowers each flag by which a later update or step would carry a stroke on: the grid contact, the
// computer's swipe, the classic countdown and the classic grading and playing. The chosen shot and
// the recorded meeting frames stay as they are.
void BatsmanController::ClearPendingShot() {
    mStartGridShotCheck = false;
    mStartGridAiSwipCheck = false;
    mStartShotTimer = false;
    mStartAITimingCheck = false;
    checkTiming = false;
    PlayAnim = false;
}

// The swipe handler that both batting systems share.

void BatsmanController::CbGestureRecognition_OnSwipeDoneEvent(float angle, bool isDefenceShot_) {
    const bool netStroke =
        Constants::CURR_GAME_MODE == GameMode::NetPractice && !Constants::IS_BOWLING_MODE && !isDefenceShot_;
    // The grid system settles the whole stroke inside this call, so it returns before the classic
    // flags at the end are raised. In bowling mode the call falls through to the classic branch,
    // since the computer's grid swipe is started from CheckShotTimingInBowlingState.
    if (UsesGridBatting() && !Constants::IS_BOWLING_MODE) {
        HANDLE_SWIPE = false;
        CacheGridCellHit(angle, isDefenceShot_);
        if (netStroke) OnNetPracticeShotInput().raise();
        return;
    }
    if (isDefenceShot_) {
        HANDLE_SWIPE = false;
        shotType = ShotType::PERFECT;
        DecideShot(angle, true);
    } else {
        HANDLE_SWIPE = false;
        // A stroke on one of the tutorial's special balls is what its lesson waits for.
        if (FtueLessons* lessons = FtueLessons::inTutorialMode();
            lessons && !Constants::IS_BOWLING_MODE && !lessons->IsNormalBallFTUE())
            lessons->UpdateActionCounter();
        if (!Constants::IS_BOWLING_MODE) {
            // A starting value. UpdateShotDuties grades the moment once the ball is being bowled,
            // and HandleTiming grades it again when the drawn shot is found to meet the path.
            shotType = ShotType::MISS;
            DecideShot(angle, false);
            if (netStroke) OnNetPracticeShotInput().raise();
        }
    }
    // Both flags are used up by UpdateShotDuties, which reads this one first, so the input is
    // graded before PlayOut draws and starts a shot.
    checkTiming = true;
    PlayAnim = true;
}

// Classic batting.

void BatsmanController::DecideShot(float angle, bool isDefenceShot_) {
    mAvailbaleCurrShot.clear();
    if (isDefenceShot_) {
        const auto length = ball ? ball->mCurrBowlingLengthType : BowlingLengthType::GOOD;
        if (auto* h = GetDefensiveShotByLength(length)) mAvailbaleCurrShot.push_back(h);
        return;
    }
    const auto length = ball ? ball->mCurrBowlingLengthType : BowlingLengthType::GOOD;
    std::vector<const ShotDataHolder*> all, playable;
    for (const auto& row : shots()._ShotdataContainrObjectList) {
        // Rows without shot data, and those whose type value lies from 51 to 87, are left out of
        // the classic choice.
        if (!row._ShotDataHolder || (int(row._BattingShotType) >= 51 && int(row._BattingShotType) <= 87)) continue;
        if (!IsAngleAvailabe(angle, row._MinAngle, row._MaxAngle)) continue;
        all.push_back(row._ShotDataHolder.get());
        const auto& lengths = row._ShotDataHolder->_PlaybleLength;
        if (std::find(lengths.begin(), lengths.end(), length) != lengths.end())
            playable.push_back(row._ShotDataHolder.get());
    }
    // Shots suited to the ball's length are preferred, but a direction with none still offers all
    // its shots: of four that cover the angle, one playable at this length is offered alone, and
    // with none playable all four stay. If no row covers the angle the list is empty and PlayOut
    // plays the leave.
    mAvailbaleCurrShot = playable.empty() ? all : playable;
}

const ShotDataHolder* BatsmanController::GetDefensiveShotByLength(BowlingLengthType length) const {
    for (const auto& row : shots()._ShotdataContainrObjectList) {
        if (row._BattingShotType != BattingShotType::BackFootDefence &&
            row._BattingShotType != BattingShotType::FrontFootDefence)
            continue;
        if (!row._ShotDataHolder) continue;
        const auto& lengths = row._ShotDataHolder->_PlaybleLength;
        // The first row in table order that plays this length wins, so the order of the table
        // matters where both defences suit it. A null result leaves DecideShot's list empty.
        if (std::find(lengths.begin(), lengths.end(), length) != lengths.end()) return row._ShotDataHolder.get();
    }
    mq::log::warn("Defensive Shot Not Found {}", mq::enumName(length));
    return nullptr;
}

void BatsmanController::DecideShotByTIme() {
    if (!Constants::IS_BOWLING_MODE && ball) shotType = GetTiming(ball->GetCurrentPercTime());
}

// Places the input on the scale from _ShotDetectionStartPerc to 100, then walks the windows,
// adding up their widths until the sum passes it. With a start of 60, an input at 80 becomes 50;
// windows of 20, 40 and 40 sum to 20, then 60, so the second one is the grade. An input exactly on
// a border belongs to the next window.
BatsmanController::ShotType BatsmanController::GetTiming(float p) {
    if (p > 100 || p < _ShotDetectionStartPerc) return ShotType::MISS;
    const float q = (p - _ShotDetectionStartPerc) / (100 - _ShotDetectionStartPerc) * 100;
    // Kept for GetInividualPerc. An input outside the scale returns above and leaves the previous
    // value here.
    _ActualShotPercTime = q;
    float sum = 0;
    for (const auto& w : _ShotPerContainerList) {
        sum += w.perc;
        if (sum > q) return w._ShotType;
    }
    // Reached when the widths together do not exceed the input's place, as with windows that sum
    // to exactly 100 and an input at 100.
    return ShotType::COUNT;
}

// How far into its window the graded input lies, as a share of the window's width. For an input at
// 50 with windows of 20 and 40, the second gives (50 - 20) / 40 = 0.75. A window of zero width is
// passed over, which avoids dividing by zero, and a grade that is not in the list gives 0.
float BatsmanController::GetInividualPerc() const {
    float result = 0, a = 0;
    for (const auto& w : _ShotPerContainerList) {
        if (w._ShotType == shotType && w.perc != 0) result = (_ActualShotPercTime - a) / w.perc;
        a += w.perc;
    }
    return result;
}

void BatsmanController::PlayOut() {
    // With the player bowling no shot is drawn here: HandleTiming works with the shot and the
    // meeting frames already set. IsBallHitCheck lets the stroke be started once until it is
    // lowered again.
    if (Constants::IS_BOWLING_MODE) {
        if (!IsBallHitCheck) HandleTiming();
        IsBallHitCheck = true;
        return;
    }
    // The drawn number is used directly as an index, so this relies on the integer range leaving
    // out its upper end.
    if (!mAvailbaleCurrShot.empty())
        mCurrShotDataHolder = mAvailbaleCurrShot[size_t(random().range(0, int(mAvailbaleCurrShot.size())))];
    if (IsBallHitCheck) return;
    if (!mAvailbaleCurrShot.empty() && mCurrShotDataHolder && IsGoingToHitShot(*mCurrShotDataHolder)) {
        HandleTiming();
        IsBallHitCheck = true;
        return;
    }
    // The shot does not meet the path, or there is none to play: the swing or the leave runs at
    // normal speed, with no countdown started and so no contact from it.
    if (mAnim) mAnim->setSpeed(1);
    if (!mAvailbaleCurrShot.empty())
        PlayShotAnimation();
    else
        PlayLeaveAnimation();
    IsBallHitCheck = true;
}

// Tries the bat's recorded poses of the perfect window against the delivery path and fills
// mHitFrameList with those that meet it, in frame order. HandleTiming takes the first entry as the
// contact, so this has to run before it for the same shot and ball.
bool BatsmanController::IsGoingToHitShot(const ShotDataHolder& holder) {
    // The test bat is made once and reused. It is a child of the batsman because the recorded
    // poses are local to him, and it takes the size of the real bat's collider where there is one.
    if (!mTempCollsionCheckObject) {
        auto& o = world().create("ShotCollisionCheck", &object());
        const int layer = mq::Layers::byName("SHOTCOLLIDER");
        if (layer >= 0) o.setLayer(layer);
        o.setTag("SHOTCOLLIDER");
        auto& box = o.addComponent<mq::BoxCollider>();
        box.setTrigger(true);
        mq::Vec3 size{0.11f, 0.86f, 0.06f};
        if (_BatColliderObject)
            if (auto* bat = _BatColliderObject->getComponent<mq::BoxCollider>()) size = bat->size();
        box.setSize(size);
        mTempCollsionCheckObject = &o;
        mTempCollider = &box;
    }
    // Enabled just for the sweep and disabled again below, so that between tests this trigger does
    // not take part in the physics.
    mTempCollider->setEnabled(true);
    mHitFrameList.clear();
    const TimingMeterInfoContainer* perfect = nullptr;
    for (const auto& row : holder._TimingMeterInfoContainer)
        if (row._BatsmanShotTiming == ShotType::PERFECT) {
            perfect = &row;
            break;
        }
    // Without a ball the path is an empty list, kept alive by the const reference, and the segment
    // loop does not run.
    const auto& path = ball ? ball->mBallTrajoryList : TrajctoryList{};
    if (perfect) {
        // The timing row counts frames from 1 and the pose list from 0: a window from 8 to 12
        // reads poses 7 to 11 and records them as frames 8 to 12. The range check below skips
        // frames for which no pose was recorded.
        for (int i = perfect->_MinFrame - 1; i < perfect->_MaxFrame; ++i) {
            if (i >= 0 && i < int(holder._BattingTransformFrameData.size())) {
                const auto& pose = holder._BattingTransformFrameData[size_t(i)];
                mTempCollsionCheckObject->setLocalPosition(pose._Postition);
                mTempCollsionCheckObject->setLocalRotation(pose._Rotation);
                const int f = i + 1;
                for (int j = 1; j + 1 < int(path.size()) && j < int(path.size()) - 1; ++j) {
                    if (!segmentHit(*mTempCollider, path[size_t(j)]->pos, path[size_t(j + 1)]->pos)) continue;
                    // The place and time recorded are those of the sample that ends the met
                    // segment, not of the exact crossing: a hit between samples 20 and 21 stores
                    // sample 21. The break after it keeps each frame to one entry, its earliest
                    // segment.
                    HitFrameDataContainer frame(f, path[size_t(j + 1)]->pos, path[size_t(j + 1)]->time,
                                                holder.GetShotTypeByFrameIndex(f), holder.GetFrameDuration(f));
                    frame._LocalPos = mTempCollsionCheckObject->localPosition();
                    frame._LocalRot = mTempCollsionCheckObject->localRotation();
                    // The earliest meeting frame is the one played: its segment is the one kept.
                    if (mHitFrameList.empty()) mBatHitIndexSplinePoint = j;
                    mHitFrameList.push_back(frame);
                    break;
                }
            }
            // No frame after the 16th is tested.
            if (i > 14) break;
        }
    }
    mTempCollider->setEnabled(false);
    return !mHitFrameList.empty();
}

// Grades the input against the meeting, then, for a stroke that connects, sets the clip's speed
// and the countdown so that the meeting frame and the ball arrive together. MeetClassicShot ends
// that countdown.
void BatsmanController::HandleTiming() {
    if (!mCurrShotDataHolder || !ball) return;
    int pMin = 0, pMax = 0;
    for (const auto& row : mCurrShotDataHolder->_TimingMeterInfoContainer)
        if (row._BatsmanShotTiming == ShotType::PERFECT) {
            pMin = row._MinFrame;
            pMax = row._MaxFrame;
            break;
        }
    const float dMin = mCurrShotDataHolder->GetFrameDuration(pMin);
    const float dMax = mCurrShotDataHolder->GetFrameDuration(pMax);
    // The meeting on the playback clock, which _TimeCounter counts and the contact waits for.
    // Not the sample's own time: after the bounce the ball shows a sample up to a step later.
    const float h = mHitFrameList.empty() ? 0.f : MeetingTime();
    if (!Constants::IS_BOWLING_MODE) {
        // A frame that lies d seconds into the clip meets the ball if the swing starts d before
        // the meeting. With the meeting at 1.4 s and the window's frames at 0.3 and 0.5 s, an
        // input from 0.9 to 1.1 s is perfect. The later frame gives the earlier limit, hence the
        // crossed order.
        SetNewDynamicTimingBar(ball->_TimeCounter, h, h - dMax, h - dMin);
        if (IsDefensiveShotPlaying()) shotType = ShotType::PERFECT;
    }
    // The swing is shown at normal speed without the countdown, so OnBallHitShotCollider is not
    // reached through this stroke.
    if (shotType == ShotType::MISS || ball->mBallForceApply || mHitFrameList.empty()) {
        if (mAnim) mAnim->setSpeed(1);
        PlayShotAnimation();
        return;
    }
    // Counted in the playback's steps, which the contact waits for: the clock's sum of steps
    // may fall a little short of a whole number of them.
    mBallReachDuration = float(MeetingSample() + 1 - ball->_BallTrajFrameCount) * mq::Clock::kFixedStep;
    // The meeting step has come or gone, so there is nothing to count down to. The return also
    // keeps the division for the speed below from a zero or negative time.
    if (mBallReachDuration <= 0) return;
    const auto& first = mHitFrameList.front();
    mHitPointPos = first._HitPoint;
    // The frame that met the path arrives with the ball: its bat is the one brought onto it.
    const auto& frames = mCurrShotDataHolder->_BattingTransformFrameData;
    // Meeting frames count from 1. The inner max keeps the upper bound from falling below the
    // lower when there are no poses, which std::clamp does not allow.
    const int f = std::clamp(first._HitFrameIndex, 1, std::max(int(frames.size()), 1));
    SetLean(first._HitPoint, first._LocalPos,
            frames.empty() ? float(first._HitFrameIndex) / std::max(mCurrShotDataHolder->_FrameRate, 0.01f)
                           : frames[size_t(f - 1)]._Duration);
    // The sweep left the test bat at the last pose it tried; it goes back to the one that is
    // played.
    if (mTempCollsionCheckObject) {
        mTempCollsionCheckObject->setLocalPosition(first._LocalPos);
        mTempCollsionCheckObject->setLocalRotation(first._LocalRot);
    }
    mStartShotTimer = true;
    mShotTimerCounter = 0;
    // The frames per second needed to reach the meeting frame in time, over the clip's own rate.
    // Frame 12 in 0.5 s needs 24 a second, so a clip of 30 plays at 0.8. The floor of 0.01 keeps a
    // zero rate from dividing.
    const float speed = round2(float(first._HitFrameIndex) / mBallReachDuration) /
                        std::max(round2(mCurrShotDataHolder->_FrameRate), 0.01f);
    HandleShotAnimationPlay(speed);
}

void BatsmanController::SetNewDynamicTimingBar(float t, float h, float minPerfect_, float maxPerfect) {
    // The tutorial's special balls are timed for the player; its bowling balls as scripted.
    if (const FtueLessons* lessons = FtueLessons::inTutorialMode();
        lessons && (!lessons->IsNormalBallFTUE() || lessons->IsBowlingFTUE())) {
        shotType = lessons->IsBowlingFTUE() ? lessons->GetCurrentBowlingdataContaier()._ShotTiming : ShotType::PERFECT;
        _CurrNormalShotPerc = 100;
        return;
    }
    // Outside the perfect window the percentage rises towards it from both sides, and the grade
    // follows from that. With the window from 0.9 to 1.1 s and the meeting at 1.4 s, an input at
    // 0.63 s scores 70, IDEAL_EARLY, and one at 1.2 s about 67, IDEAL_LATE.
    if (t >= minPerfect_ && t <= maxPerfect) {
        shotType = ShotType::PERFECT;
        _CurrNormalShotPerc = 100;
    } else if (t < minPerfect_) {
        const float q = mq::inverseLerp(0, minPerfect_, t) * 100;
        _CurrNormalShotPerc = q;
        shotType = q < 30   ? ShotType::TOO_EARLY
                   : q < 60 ? ShotType::EARLY
                   : q < 80 ? ShotType::IDEAL_EARLY
                            : ShotType::GOOD_EARLY;
    } else {
        const float q = (1 - mq::inverseLerp(maxPerfect, h, t)) * 100;
        _CurrNormalShotPerc = q;
        shotType = q < 25   ? ShotType::TOO_LATE
                   : q < 50 ? ShotType::LATE
                   : q < 75 ? ShotType::IDEAL_LATE
                            : ShotType::GOOD_LATE;
    }
}

bool BatsmanController::IsDefensiveShotPlaying() const {
    if (!mCurrShotDataHolder) return false;
    const auto s = mCurrShotDataHolder->_BattingShotType;
    if (UsesGridBatting())
        return !Constants::IS_LOFTED_SHOT &&
               (s == BattingShotType::FrontFootDeFence_58 || s == BattingShotType::BackFootDefence_74);
    return s == BattingShotType::BackFootDefence || s == BattingShotType::FrontFootDefence;
}

// Picks a random moment inside the lesson shot's perfect window, the same window that HandleTiming
// grades against. On the way it replaces the current shot and the list of meeting frames. It
// returns 0 when there is no shot or the shot does not meet the path.
float BatsmanController::GetFTUEStopTime() {
    if (const FtueLessons* lessons = FtueLessons::current())
        mCurrShotDataHolder = shots().GetShotDataHolder(lessons->GetCurrentBowlingdataContaier()._BattingShotType);
    if (!mCurrShotDataHolder || !IsGoingToHitShot(*mCurrShotDataHolder)) {
        mq::log::error("GetFTUEStopTime Not Get");
        return 0;
    }
    int pMin = 0, pMax = 0;
    for (const auto& row : mCurrShotDataHolder->_TimingMeterInfoContainer)
        if (row._BatsmanShotTiming == ShotType::PERFECT) {
            pMin = row._MinFrame;
            pMax = row._MaxFrame;
            break;
        }
    const float h = MeetingTime();
    return random().range(h - mCurrShotDataHolder->GetFrameDuration(pMax),
                          h - mCurrShotDataHolder->GetFrameDuration(pMin));
}

void BatsmanController::FillShotPercent(int battingVal, BowlingLengthType length, ChallengeDifficulty difficulty) {
    const auto& tables = ClassicTimingTables::shared();
    for (auto& w : _ShotPerContainerList) w.perc = tables.GetTiming(battingVal, length, w._ShotType, difficulty);
}

void BatsmanController::SetCurrShotPerContainer() {
    if (!_StateControllerRef) return;
    auto card = _StateControllerRef->GetCurrentBatsmanCard();
    if (!card) return;
    if (!Constants::IS_SUPER_BAT_ACTIVATED) {
        FillShotPercent(card->batting, ball ? ball->mCurrBowlingLengthType : BowlingLengthType::GOOD,
                        ChallengeDifficulty::Medium);
        return;
    }
    // The super bat takes its window widths from a list chosen by the card's tier; a tier outside
    // 0 to 4 leaves the present widths alone. Widths are copied by position and the grades are not
    // compared, so the lists must hold their grades in the same order.
    const std::vector<ShotPerContainer>* source = nullptr;
    if (card->tier >= 0 && card->tier <= 2) source = &_SuperBat_CommonUnrare_ShotPerContainerList;
    if (card->tier >= 3 && card->tier <= 4) source = &_SuperBat_LegEpic_ShotPerContainerList;
    if (!source) return;
    for (size_t i = 0; i < _ShotPerContainerList.size() && i < source->size(); ++i)
        _ShotPerContainerList[i].perc = (*source)[i].perc;
}

void BatsmanController::PlayShotAnimation() {
    mCheckforshotToIdleRotation = true;
    if (mAnim) {
        // A trigger left over from an earlier stroke is dropped before this one is set.
        mAnim->resetTrigger("PlayShot");
        mAnim->setBool("HandleBatsManMove", false);
        mAnim->setFloat("HorInput", 0);
        if (mCurrShotDataHolder) {
            mShotAnimationPlayed = true;
            // One animator state serves the different strokes: the shot's clip is put in the place
            // of its empty one. This has to come before the state is played.
            if (mCurrShotDataHolder->_ShotAnimatioClip)
                mAnim->setOverride("EmptyBatsmaShot", mCurrShotDataHolder->_ShotAnimatioClip);
            mAnim->setTrigger("PlayShot");
            mAnim->play("Shot");
        }
    } else if (mCurrShotDataHolder) {
        mShotAnimationPlayed = true;
    }
    if (auto& set = ShotInput::get().SetShotSelectionResult) set();
}

void BatsmanController::HandleShotAnimationPlay(float speed) {
    mIsBallGoingTohitBat = true;
    // The speed is set before the stroke starts: the classic system passes the one that brings the
    // meeting frame to the ball, the grid passes 1 and moves the clip itself in
    // NormalizeBatShotaniamtion.
    if (mAnim) mAnim->setSpeed(speed);
    PlayShotAnimation();
}

// The contact of both batting systems, reached from MeetClassicShot and
// CheckShotTimingInBowlingState. The classic clip may have been running faster or slower to meet
// the ball; from here it follows through at normal speed.
void BatsmanController::OnBallHitShotCollider() {
    mIsShotPlayedByBatsman = true;
    ReportBallToScorer();
    mIsFakeAnimationStarted = false;
    mIsFakeAnimationEnded = true;
    if (mAnim) mAnim->setSpeed(1);
    if (ball) {
        ball->shotPalyed();
        ball->isGrounded = false;
    }
    mq::log::info("Shot Played By Batsman");
}

void BatsmanController::UpdateShotDuties() {
    if (!ball) return;
    // The computer's classic stroke waits for its chosen moment and then goes through the swipe
    // handler. The flags raised there are read further down, so it can be graded and played within
    // this same call.
    if (mStartAITimingCheck && ball->_TimeCounter > mBattingAI_SwipeDuration) {
        mStartAITimingCheck = false;
        if (mPlayLeaveAmimation)
            PlayLeaveAnimation();
        else
            CbGestureRecognition_OnSwipeDoneEvent(0, false);
    }
    if (checkTiming && BallFollowPath::isBowling) {
        checkTiming = false;
        DecideShotByTIme();
    }
    if (PlayAnim) {
        PlayAnim = false;
        PlayOut();
    }
}

// Finds the zone the delivery enters first: the earliest segment that hits one decides, and within
// it the nearest zone. The index is read from the name of the zone's object, so those names must
// be numbers; -1 means no zone was crossed.
void BatsmanController::CheckGridHitting() {
    mHittingGridIndex = -1;
    if (!ball || !mGridParent) return;
    const auto& path = ball->mBallTrajoryList;
    std::vector<mq::Collider*> zones = mGridParent->getComponentsInChildren<mq::Collider>(true);
    for (int i = 1; i + 1 < int(path.size()) && i < int(path.size()) - 1; ++i) {
        float best = 1e9f;
        mq::Collider* hit = nullptr;
        for (auto* c : zones)
            if (auto d = segmentHit(*c, path[size_t(i)]->pos, path[size_t(i + 1)]->pos); d && *d < best) {
                best = *d;
                hit = c;
            }
        if (hit) {
            mHittingGridIndex = std::atoi(hit->object().name().c_str());
            return;
        }
    }
}

// Grid batting.

float BatsmanController::GetIncremeteTimerTiming(int shotTimeRating) const {
    // A real division: a rating of 50 earns half the widening.
    return mq::lerp(0.f, shots()._MaxTimeIncreseByTimingParameter, float(shotTimeRating) / 100.f);
}

GridCellScript* BatsmanController::GetHittingGridCell() {
    if (!ball) return nullptr;
    const auto& path = ball->mBallTrajoryList;
    for (int i = 1; i + 1 < int(path.size()) && i < int(path.size()) - 1; ++i) {
        // Segments that start beyond the threshold in z are passed over, so a cell is sought just
        // on the later part of a path that runs towards smaller z.
        if (path[size_t(i)]->pos.z > _ZThreshold) continue;
        float best = 1e9f;
        GridCellScript* hit = nullptr;
        for (auto& cell : mGridCells) {
            if (!cell) continue;
            auto* c = cell->object().getComponent<mq::Collider>();
            if (!c) continue;
            if (auto d = segmentHit(*c, path[size_t(i)]->pos, path[size_t(i + 1)]->pos); d && *d < best) {
                best = *d;
                hit = cell.get();
            }
        }
        if (hit) {
            // The reach time is written on the cell itself, for the sample that begins the
            // crossing segment, so each new search that finds this cell overwrites it.
            hit->_HitPointDurationBallReachTime = ball->GetTimeForBalltoReach(i);
            return hit;
        }
    }
    return nullptr;
}

BattingShotType BatsmanController::GetFinalBattingShotTypeByGridShotOutput(const std::vector<int>& list,
                                                                           Constants::GameplayControlType control,
                                                                           GridColumnIDEnum column, int row) {
    // Sorts the region's shots by what each would do from this cell and draws at random from the
    // best group that has any. If one of three shots edges and two miss, the edge is played; two
    // perfect ones are equally open to the draw.
    std::vector<BattingShotType> perfect, edge, miss;
    for (int id : list) {
        const auto s = static_cast<BattingShotType>(id);
        const auto o = GridTables::shared().Get_GridShotOutput(control, s, column, row);
        if (o == GridShotOutput::PerfectShot)
            perfect.push_back(s);
        else if (isEdge(o))
            edge.push_back(s);
        else
            miss.push_back(s);
    }
    const auto& pick = !perfect.empty() ? perfect : !edge.empty() ? edge : miss;
    if (pick.empty()) return BattingShotType::CoverDrive_53;
    return pick[size_t(random().range(0, int(pick.size())))];
}

// Settles a grid stroke in one go: the shot, its output from the cell, its timing grade, and then
// either the scrubbed contact or a swing that misses. The computer's stroke comes in with its
// shot, output and grade already chosen, and its angle is not read.
void BatsmanController::CacheGridCellHit(float angle, bool isDefenceShot_) {
    const float d = BattingDifference();
    // Lowered before anything can return early, so an earlier stroke's contact cannot carry on
    // against the container that is emptied below.
    mStartGridShotCheck = false;
    mGridAnimationPlayed = true;
    const auto control = Constants::GetCurrentGamePlayControlModeType();
    _CurrGridBattingShotContainer = GridBattingShotContainer{};
    auto& c = _CurrGridBattingShotContainer;
    const auto& tables = GridTables::shared();
    GridShotOutput output = GridShotOutput::MISS;
    BattingShotType s = BattingShotType::CoverDrive_53;
    if (Constants::IS_BOWLING_MODE) {
        const auto& holder = _CurrBattingAI_GridBattingShotContainer._BattingAiShotOutPutHolder;
        if (!holder) {
            // The computer found no shot: it stands and misses.
            mq::log::info("Grid computer swipe without a shot");
            return;
        }
        output = holder->_GridShotOutput;
        s = holder->_BattingShotType;
        c._GridColumnIDEnum = holder->_GridColumnIDEnum;
        c._GridRowID = holder->_RowId;
        c._GridShotOutput = output;
    } else {
        _GridCellScript = GetHittingGridCell();
        const PitchShotRegion region = tables.GetPitchShotRegion(angle);
        const GridShotModifier modifier = Constants::IS_LOFTED_SHOT ? GridShotModifier::Loft : GridShotModifier::Ground;
        // A defence press offers the two defences, whatever the direction.
        std::vector<int> list = isDefenceShot_ ? std::vector<int>{int(BattingShotType::FrontFootDeFence_58),
                                                                  int(BattingShotType::BackFootDefence_74)}
                                               : tables.GetGridBattingShotType(region, modifier);
        if (_GridCellScript) {
            s = GetFinalBattingShotTypeByGridShotOutput(list, control, _GridCellScript->_GridColumnIDEnum,
                                                        _GridCellScript->_GridRowId);
            output =
                tables.Get_GridShotOutput(control, s, _GridCellScript->_GridColumnIDEnum, _GridCellScript->_GridRowId);
            c._GridColumnIDEnum = _GridCellScript->_GridColumnIDEnum;
            c._GridRowID = _GridCellScript->_GridRowId;
            mq::log::info("Grid cell row {} column {} output {}", _GridCellScript->_GridRowId,
                          mq::enumName(_GridCellScript->_GridColumnIDEnum), mq::enumName(output));
        } else {
            // The path crossed no cell: a shot for the direction is still drawn, so that the
            // batsman is seen to swing, but its output is a miss.
            s = list.empty() ? BattingShotType::CoverDrive_53
                             : static_cast<BattingShotType>(list[size_t(random().range(0, int(list.size())))]);
            output = GridShotOutput::MISS;
        }
        c._GridShotOutput = output;
        mq::log::info("Grid swipe angle {} region {} shot {}", angle, mq::enumName(region), mq::enumName(s));
    }
    c._SwipePerc = ball ? ball->GetPitchTravelPerc() : 0;
    mCurrShotDataHolder = shots().GetShotDataHolder(s);
    if (!mCurrShotDataHolder) {
        mq::log::warn("ShotDataHolder_  is Null");
        mCurrShotDataHolder = shots().GetShotDataHolder(BattingShotType::CoverDrive_53);
    }
    if (!mCurrShotDataHolder) return;
    if (output != GridShotOutput::MISS) {
        if (!Constants::IS_BOWLING_MODE) {
            int shotTime = 0;
            if (_StateControllerRef)
                if (auto card = _StateControllerRef->GetCurrentBatsmanCard()) shotTime = card->shottime;
            _Curr_GridShotTiming_Resultcontainer = mCurrShotDataHolder->GetGridShotTimingContainer(
                c._SwipePerc, d, control, GetIncremeteTimerTiming(shotTime), ball ? ball->_SpeedInPer : 0);
        } else {
            // The computer's call still fills the rest of the result, without rating difference,
            // widening or ball speed; the grade itself is then replaced by the one chosen
            // beforehand.
            _Curr_GridShotTiming_Resultcontainer = mCurrShotDataHolder->GetGridShotTimingContainer(
                c._SwipePerc, 0, Constants::GameplayControlType::JOYSTICK, 0, 0);
            _Curr_GridShotTiming_Resultcontainer._GridShotTiming =
                _CurrBattingAI_GridBattingShotContainer._GridShotTiming;
        }
        mq::log::info("Grid timing at {}%: {} ({})", c._SwipePerc,
                      mq::enumName(_Curr_GridShotTiming_Resultcontainer._GridShotTiming),
                      _Curr_GridShotTiming_Resultcontainer._TimingPerc);
    }
    // The output is tested first because the timing was worked out above just for strokes that
    // connect. After a missed output the container may still hold an earlier stroke's grade.
    if (output != GridShotOutput::MISS &&
        _Curr_GridShotTiming_Resultcontainer._GridShotTiming != GridShotTiming::MISS) {
        // The meeting sample and the clip's share must be in place before the check is raised,
        // since each step of the check reads them.
        SetGridBatValue(*mCurrShotDataHolder);
        mStartGridShotCheck = true;
        if (mAnim) mAnim->setBool("PlayRunningIdle", false);
        HandleShotAnimationPlay(1);
        return;
    }
    // A miss: the swing plays through at normal speed or faster and the ball goes on.
    float remaining = 0;
    if (ball && !ball->mBallTrajoryList.empty()) remaining = ball->mBallTrajoryList.back()->time - ball->_TimeCounter;
    const float length = mCurrShotDataHolder->_ShotAnimatioClip ? mCurrShotDataHolder->_ShotAnimatioClip->length : 1.5f;
    // The clip is fitted into the ball's remaining time plus two seconds, but is not slowed down.
    // A clip of 3 s with 0.5 s left plays at 3 / 2.5 = 1.2; one of 1.5 s would come to 0.6 and is
    // held at 1.
    const float speed = mq::clamp(length / (remaining + 2), 1.f, 4.f);
    mq::log::info("Grid miss swing speed {}", speed);
    if (mAnim) {
        mAnim->setSpeed(speed);
        mAnim->setBool("PlayRunningIdle", true);
    }
    PlayShotAnimation();
    invoke(std::max(remaining + 1, 0.f), [this] { ResetAnimationSpeed(); });
}

// Finds the path sample nearest the shot's hit point, at which the contact will register, and the
// share of the clip that must have played by then. NormalizeBatShotaniamtion runs the clip from
// the swipe's sample to that one.
void BatsmanController::SetGridBatValue(const ShotDataHolder& holder) {
    _tempHitPOint = object().transformPoint(holder._BatLocalPos_HitPercentage);
    const int k = ball ? ball->GetBatNearestZpos(_tempHitPOint) : 0;
    auto& c = _CurrGridBattingShotContainer;
    // The shot's own hit percentage, 40 giving 0.4, stands when there is no ball or no usable
    // clip; otherwise the measured meeting below replaces it.
    mGridMeetShare = holder._HitPercentage / 100.f;
    c._ShotDataHolder = &holder;
    c._TrajctoryIndex = k;
    c._SwipeTrajctoryIndex = ball ? ball->_BallTrajFrameCount : 0;
    if (ball && k >= 0 && k < int(ball->mBallTrajoryList.size())) {
        const auto& path = ball->mBallTrajoryList;
        c._HitTrajctoryContainer = path[size_t(k)];
        // The hit registers in the step that would carry the ball to sample k, before it moves
        // (or in the step after a later stroke began): the bat meets the ball where it stands then.
        const int met = std::clamp(std::max(k - 1, c._SwipeTrajctoryIndex), 0, int(path.size()) - 1);
        // The picture: the moment of the downswing at which the blade (its middle for a clean
        // stroke, any of it for an edge) comes nearest that ball, and the hands close the rest.
        const mq::Vec3 ballAt = path[size_t(met)]->pos;
        const auto& clip = holder._ShotAnimatioClip;
        if (clip && clip->length > 0) {
            const auto meet = batMeeting(*clip, object().inverseTransformPoint(ballAt),
                                         c._GridShotOutput != GridShotOutput::PerfectShot);
            mGridMeetShare = meet.time / clip->length;
            SetLean(ballAt, meet.point, meet.time);
        }
    }
    _tempLocalPos = object().inverseTransformPoint(_tempHitPOint);
}

// The contact registers in the step after the met sample, hence the one added: sample 49 is met
// after 50 fixed steps.
float BatsmanController::MeetingTime() const { return float(MeetingSample() + 1) * mq::Clock::kFixedStep; }

void BatsmanController::MeetClassicShot(int frame) {
    mShotTimerCounter += mq::Clock::kFixedStep;
    // The step that would carry the ball on from the met sample: it stays there, on the bat.
    if (frame <= MeetingSample()) return;
    mStartShotTimer = false;
    OnBallHitShotCollider();
    // The clip was timed to reach the meeting frame now, to within a frame of the animator's
    // clock: it is put there, less the step the animator is about to take.
    const auto& clip = mCurrShotDataHolder ? mCurrShotDataHolder->_ShotAnimatioClip : nullptr;
    if (mAnim && clip && clip->length > 0) {
        // Read after OnBallHitShotCollider has put the speed back to 1, so the coming step is
        // measured at the speed it will run at. For a meeting 0.5 s into a clip of 1.6 s and a
        // frame of 0.02 s, the clip is put at 0.48 / 1.6 = 0.3.
        const float ahead = world().clock().deltaTime() * mAnim->speed();
        mAnim->playFrom("Shot", std::max(0.f, (mLeanClipTime - ahead) / clip->length));
    }
    mq::log::info("Classic contact at sample {}", MeetingSample());
}

// Carries a started stroke on, with the classic countdown first, then the computer's waiting
// swipe, then the grid contact. One call serves just one of them, so a computer's grid stroke
// begun here is first scrubbed on the next call.
void BatsmanController::CheckShotTimingInBowlingState(int frame) {
    if (mStartShotTimer) {
        MeetClassicShot(frame);
        return;
    }
    if (Constants::IS_BOWLING_MODE && mStartGridAiSwipCheck) {
        if (frame >= _CurrBattingAI_GridBattingShotContainer._SwipeFrame) {
            mStartGridAiSwipCheck = false;
            CacheGridCellHit(0);
        }
        return;
    }
    if (!mStartGridShotCheck) return;
    if (_CurrGridBattingShotContainer._GridShotOutput != GridShotOutput::MISS && mAnim) mAnim->setSpeed(1);
    // The clip is placed before the contact is tested, so the step of the hit also shows the bat
    // at its meeting point. Lowering the flag afterwards ends the scrubbing and lets the
    // follow-through play on.
    NormalizeBatShotaniamtion(frame);
    if (frame >= _CurrGridBattingShotContainer._TrajctoryIndex) {
        if (mAnim) mq::log::info("Grid contact at clip time {}", mAnim->currentState().normalizedTime);
        mStartGridShotCheck = false;
        OnBallHitShotCollider();
    }
}

void BatsmanController::NormalizeBatShotaniamtion(int frame) {
    const auto& c = _CurrGridBattingShotContainer;
    if (!c._ShotDataHolder || !mAnim) return;
    // The share of the ball's way from swipe to meeting becomes the same share of the downswing.
    // With the swipe at sample 20 and the meeting at 60, sample 40 gives 0.5; if the bat meets at
    // 0.4 of the clip, the stroke stands at 0.2, less the coming animator step.
    const float u = mq::inverseLerp(float(c._SwipeTrajctoryIndex), float(c._TrajctoryIndex), float(frame));
    // The animator steps on by the frame's time after the fixed steps: the stroke is put back by
    // as much, so that the frame shows it where the ball is, the contact in the frame of the hit.
    const auto& clip = c._ShotDataHolder->_ShotAnimatioClip;
    const float ahead = clip && clip->length > 0 ? world().clock().deltaTime() * mAnim->speed() / clip->length : 0.f;
    mAnim->playFrom("Shot", std::max(0.f, u * mGridMeetShare - ahead));
}

void BatsmanController::ResetAnimationSpeed() {
    // Called by the timer of a missed grid stroke. If the keeper is not collecting at that moment,
    // the swing's speed stays as it was.
    if (mAnim && WicketKeeperCollecting()) mAnim->setSpeed(1);
}

ShotSelectionResult BatsmanController::GetCurrentShotSelection() const {
    if (Constants::IS_BOWLING_MODE) return _CurrBattingAI_GridBattingShotContainer._ShotSelectionResult;
    // Turns the stroke's output into the rating of the choice. The edges are not rated alike: a
    // top edge counts as IDEAL, a bottom edge as OK, and an inside or outside edge as POOR, the
    // same as a miss.
    switch (_CurrGridBattingShotContainer._GridShotOutput) {
    case GridShotOutput::PerfectShot:
        return ShotSelectionResult::GOOD;
    case GridShotOutput::OutsideEdge:
    case GridShotOutput::InsideEdge:
        return ShotSelectionResult::POOR;
    case GridShotOutput::TopEdge:
        return ShotSelectionResult::IDEAL;
    case GridShotOutput::BottomEdge:
        return ShotSelectionResult::OK;
    case GridShotOutput::MISS:
        return ShotSelectionResult::POOR;
    }
    return ShotSelectionResult::GOOD;
}

} // namespace match
