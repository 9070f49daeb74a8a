// The ball strikes the striker's body: the leg-before verdict from the delivery path
// worked out in advance, the umpire's call (wrong at most once a match), the bowler's
// appeal, and the review offered to the side entitled to challenge.
#include "match/batting/batsman_controller.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/bowler_controller.h"
#include "match/cameras/replay_script.h"
#include "match/engine/events_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/keeping/drs_script.h"
#include "match/keeping/wicket_keeper_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

#include <algorithm>

namespace match {

bool BatsmanController::WicketKeeperCollecting() const {
    auto* keeper = _StateControllerRef ? _StateControllerRef->_WicketKeeperScriptRef.get() : nullptr;
    return keeper && keeper->IsWKCollectingBall();
}

// Compares the last point of the worked-out path with a box round the wicket: 0.3 to either side,
// from 0.1 below its position to 0.95 above. With the wicket at x 0, y 0, a ball ending at x 0.25,
// y 0.5 brings an appeal and one at x 0.4 does not. A free hit never does.
bool BatsmanController::IsPlayAppeal() const {
    if (!ball || ball->mBallTrajoryList.empty() || !ball->_WicketPos) return false;
    const mq::Vec3 p = ball->mBallTrajoryList.back()->pos;
    const mq::Vec3 w = ball->_WicketPos->position();
    const bool freeHit =
        _StateControllerRef && _StateControllerRef->_GameData && _StateControllerRef->_GameData->IsFreeHit;
    return p.x >= w.x - 0.3f && p.x <= w.x + 0.3f && p.y >= w.y - 0.1f && p.y <= w.y + 0.95f && !freeHit;
}

// Reads the path and the impact time from the container, so BodyHitTask must fill both first, and
// leaves the pitching index there. Out needs all three tests to be true; a true from
// IsOutsidePitching counts towards out here.
bool BatsmanController::LegBeforeVerdict(DRSScript& drs) {
    auto& record = drs._Curr_DRSContainer;
    const auto& path = record._BallTrajctooryList;
    if (path.empty()) return false;
    record._PitchingPointinex = DRSScript::GetPitchingointIndex(path);
    const auto& pitched = path[size_t(record._PitchingPointinex)];
    // Pitching outside leg can never be out; the text is the review's.
    const bool pitchAllows = pitched && drs.IsOutsidePitching(pitched->pos.x);
    const int impact = drs.GetHittingIndex(record._HittingpointTrajTime);
    const bool inLine = path[size_t(impact)] && drs.IsPitching(path[size_t(impact)]->pos.x);
    const bool hitting = drs.IsWicketHittiing();
    return pitchAllows && inLine && hitting;
}

void BatsmanController::OnBatsmanBodyHit(const std::string& boneName_) {
    // Closed before the early return, so a repeated contact ends the swipe too.
    HANDLE_SWIPE = false;
    if (mIsBallGoingTohitBat || mBodyHitThisDelivery) return;
    mBodyHitThisDelivery = true;
    if (mAnim && std::find(_HurtBoneNameList.begin(), _HurtBoneNameList.end(), boneName_) != _HurtBoneNameList.end())
        mAnim->crossFadeSeconds(mBatsmanHurtState, 0.1f);
    mq::log::error("OnBatsmanBodyHit");
    _DrsBallhitTime = ball ? ball->ballTravelTotalTimerCounter : 0;
    if (_StateControllerRef) {
        if (auto* keeper = _StateControllerRef->_WicketKeeperScriptRef.get()) keeper->StopWK();
    }
    if (auto* replay = world().findComponent<ReplayScript>()) replay->SetDRSBallHitCounter();
    // Turns off the other body parts as well; INGAME_ThrowBall turns them on again and clears
    // mBodyHitThisDelivery.
    EnableCollider(false);
    if (ball) ball->OnBodyHit();
    run(BodyHitTask());
}

mq::Task BatsmanController::BodyHitTask() {
    mq::log::info("OnBodyHitCoroutine");
    auto* sc = _StateControllerRef.get();
    auto* drs = sc ? sc->_DRSScriptRef.get() : nullptr;
    bool umpireOut = false, actual = false;
    if (drs && ball) {
        // A new container keeps the last delivery's path and decisions out of this verdict. Empty
        // points are skipped, so indexes into the copy need not match those of the ball's list.
        drs->_Curr_DRSContainer = DRSScript::DRSContainer{};
        for (const auto& s : ball->mBallTrajoryList)
            if (s) drs->_Curr_DRSContainer._BallTrajctooryList.push_back(makeSample(s->pos, s->time));
        drs->_Curr_DRSContainer._HittingpointTrajTime = _DrsBallhitTime;
        actual = LegBeforeVerdict(*drs);
        mq::log::error("{}", actual ? "batsman Is Lbw out " : "batsman Is Not Lbw out ");
        drs->_Curr_DRSContainer._ActualDecision = actual;
    } else {
        mq::log::warn("BatsmanController: no review in the scene; the body hit is not out");
    }
    umpireOut = actual;
    const BowlerDataScriptable& asset = ball ? ball->asset() : BowlerDataScriptable::shared();
    // The asset is asked first, so it is asked even when the count is already 0. A wrong call
    // turns the verdict round: for a ball that is really out, _ActualDecision stays true while
    // _OrgDecision becomes false.
    if (!asset.GetDRS_Umpire_Decision(random()) && mWrongDecisionCount > 0) {
        --mWrongDecisionCount;
        umpireOut = !umpireOut;
    }
    if (drs) drs->_Curr_DRSContainer._OrgDecision = umpireOut;
    // Worked out once, before the wait, so the bowler's appeal and the choice made two seconds
    // later rest on the same answer.
    const bool playAppeal = IsPlayAppeal();
    mq::log::info("playAppeal {}", playAppeal);
    const bool net = Constants::CURR_GAME_MODE == GameMode::NetPractice;
    auto* data = sc ? sc->_GameData.get() : nullptr;
    const bool extra = data && (data->IsNoBall || data->IsFreeHit);
    if (!net && !extra && playAppeal)
        if (auto* bowler = world().findComponent<BowlerController>()) bowler->PlayAppealAnim();

    co_await mq::seconds(2);

    mq::log::info("OnBodyHitCoroutine {}", mIsBallGoingTohitBat);
    if (mIsBallGoingTohitBat) co_return;
    // A ball that went on from the pad to the stumps is bowled, and the bowled flow has the
    // delivery: no appeal then, nor after anything else has moved the delivery on.
    if (sc && (sc->currBallGameEvent != GameEvents::COUNT || sc->CurrentSubState() != SubState::INGAME_ThrowBall))
        co_return;
    if (ball) {
        if (auto* body = ball->object().getComponent<mq::Rigidbody>()) body->setUseGravity(false);
        ball->resetBowling(false);
    }
    if (!sc) co_return;
    if (playAppeal && !net && !extra && data) {
        // The equality below covers four cases: with the user bowling, an out entitles the
        // computer and a not out the user; with the user batting, an out entitles the user and a
        // not out the computer.
        const bool userBowls = Constants::IS_BOWLING_MODE;
        // The side entitled to challenge: the batting side against an out, the fielding side against a not out.
        const bool computerEntitled = userBowls == umpireOut;
        const int left = computerEntitled ? data->_CurrAIDRSCount : data->_CurrUserDRSCount;
        // With no challenge left the umpire's call stands at once. The count is only read here,
        // not lowered.
        if (left <= 0) {
            if (umpireOut)
                FireLbwState();
            else
                FireMissStateWithUmpireNotout();
            co_return;
        }
        mq::log::info("{}", computerEntitled ? "Drs taken By AI" : "Drs taken By User");
        mIsAIDRSTakeen = computerEntitled;
        sc->RequestSubState(SubState::INGAME_DRS);
        sc->PlayCutscene(umpireOut ? CutsceneType::DRS_LBW_START : CutsceneType::DRS_LBW_NOT_OUT, [] {});
        co_return;
    }
    sc->RequestSubState(SubState::INGAME_MISS);
}

void BatsmanController::FireLbwState() {
    if (!_StateControllerRef) return;
    // The event and the scorer's facts are set before the sub-state is requested, so whatever
    // reacts to INGAME_OUT finds them ready.
    GiveLegBeforeOut();
    _StateControllerRef->RequestSubState(SubState::INGAME_OUT);
}

void BatsmanController::GiveLegBeforeOut() {
    if (_StateControllerRef) _StateControllerRef->currBallGameEvent = GameEvents::OUT_CAUGHT;
    // Set before ReportBallToScorer, which copies the flag; the event OUT_CAUGHT alone does not
    // show a leg-before.
    mISLBWOut = true;
    ReportBallToScorer();
}

// Also called at INGAME_StartBowling with both flags false, which clears the last ball's facts.
void BatsmanController::ReportBallToScorer() {
    auto* events = _StateControllerRef ? _StateControllerRef->_EventsHandler.get() : nullptr;
    if (!events) return;
    events->facts.isShotPlayed = mIsShotPlayedByBatsman;
    events->facts.isLBWOut = mISLBWOut;
}

void BatsmanController::FireMissStateWithUmpireNotout() {
    if (!_StateControllerRef) return;
    // The callback keeps its own reference and tests it when the cutscene calls back, and it does
    // not touch this batsman.
    mq::Ref<StateController> sc = _StateControllerRef;
    _StateControllerRef->PlayCutscene(CutsceneType::UMPIRE_NOT_OUT, [sc] {
        if (sc) sc->RequestSubState(SubState::INGAME_MISS);
    });
}

} // namespace match
