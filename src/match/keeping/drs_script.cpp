/*
 * Runs a leg-before review as a chain of coroutines and callbacks over one case,
 * _Curr_DRSContainer. Sub-state INGAME_DRS starts HandleDRS, and ShowChallengeUI then opens the
 * decision for the user or the computer. Both answers meet in TakeChallengeDecision: a declined
 * review applies the umpire's call, while a taken one plays a cut-scene and goes on through
 * ShowDRS to trackingSequence. The three tests made there decide what OnDRSEnd does with the
 * review counts and which sub-state it requests. The display, camera and line are optional, and
 * the verdict does not depend on them.
 */
#include "match/keeping/drs_script.h"

#include "foundation/constants.h"
#include "match/bowling/bowler_data_scriptable.h"
#include "match/cutscenes/cutscene_manager.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/keeping/hawk_eye.h"
#include "match/keeping/review_links.h"
#include "match/keeping/wicket_script.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/billboards.h"
#include "platform/render/camera.h"
#include "platform/scene/template.h"

namespace {
/// Seconds of the tracking sequence's pauses: after the pitching and the impact, after
/// the stumps' verdict, and the review camera's closing move.
constexpr float kFindingPause = 1, kVerdictPause = 2, kClosingMove = 6;
/// The stump test: sphere casts from these fractions of each segment.
constexpr float kCastFractions[] = {0, 0.2f, 0.4f, 0.6f, 0.8f};
} // namespace

void DRSScript::describe(mq::Fields& f) {
    f("_Radius", _Radius);
    f("_Pitching_MinX", _Pitching_MinX);
    f("_Pitching_MaxX", _Pitching_MaxX);
    f("_StadiumLayerMask", _StadiumLayerMask);
    f("_ParentGameobject", _ParentGameobject);
    f("_LinerendParent", _LinerendParent);
    f("_Camera", _Camera);
    f("drsCamera", drsCamera);
    f("_StateControlleRef", _StateControlleRef);
    f("_LinerendColor", _LinerendColor);
    f("_DrawStep", _DrawStep);
    f("_Prefab_HawkEye", _Prefab_HawkEye);
    f.operation("ShowChallengeUI", [this] { ShowChallengeUI(); });
    f.operation("CbOnChallenegClicked", [this](bool taking) { CbOnChallenegClicked(taking); });
    f.operation("OnDrsReplayComplete", [this] { OnDrsReplayComplete(); });
}

void DRSScript::onCreate() {
    if (!_StateControlleRef) _StateControlleRef = world().findComponent<StateController>(true);
    if (_Camera && !drsCamera) drsCamera = _Camera->getComponentInChildren<mq::Camera>(true);
    hideAll();
}

// The controller's link is filled only while it is empty, so a review that is already registered
// keeps its place.
void DRSScript::onEnable() {
    if (_StateControlleRef && !_StateControlleRef->_DRSScriptRef) _StateControlleRef->_DRSScriptRef = this;
    listen(Actions::OnSubStateChangedEvent(), [this](SubState, SubState current) {
        if (current == SubState::INGAME_DRS) HandleDRS();
    });
    listen(CutsceneManager::OnDrsBatsmanDiscuss(), [this] { ShowChallengeUI(); });
}

// Drives the countdown's picture only; the time-out itself is the separate coroutine
// challengeTimeout. With a window of 10 s and 2.5 s gone it shows the fraction 0.25 and 7 seconds,
// because 7.5 is truncated. A window of length zero reads as fully elapsed instead of dividing by
// zero.
void DRSScript::update() {
    if (!mIsDRSSChallengeStartted) return;
    challengeElapsed_ += world().clock().deltaTime();
    float left = std::max(0.f, challengeLength_ - challengeElapsed_);
    if (display)
        display->SetCountdown(challengeLength_ > 0 ? mq::clamp01(challengeElapsed_ / challengeLength_) : 1,
                              static_cast<int>(left));
}

// The three tests.

bool DRSScript::IsOutsidePitching(float x) {
    // Both bounds are exclusive. With the default band, x = 0.3 is in line, while 0.176 itself
    // falls through to the side test below.
    if (_Pitching_MinX < x && x < _Pitching_MaxX) {
        _Pitching_Text = "IN LINE";
        return true;
    }
    // Points inside the band have already returned, so for a right-hander x > _Pitching_MinX now
    // means at or beyond the maximum. With the default band, x = 0.5 gives OUTSIDE OFF and true,
    // and x = 0.1 gives OUTSIDE LEG and false. For the other hand the sides swap.
    bool offSide = review_links::strikerHand() == PlayerHandType::RIGHT_HAND ? x > _Pitching_MinX : x < _Pitching_MaxX;
    _Pitching_Text = offSide ? "OUTSIDE OFF" : "OUTSIDE LEG";
    return offSide;
}

bool DRSScript::IsPitching(float x) const { return _Pitching_MinX < x && x < _Pitching_MaxX; }

// The strict comparison keeps the earliest of equally low samples: heights 2, 0.1, 0.1 give index
// 1.
int DRSScript::GetPitchingointIndex(const match::TrajctoryList& list) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(list.size()); ++i)
        if (list[i] && list[best] && list[i]->pos.y < list[best]->pos.y) best = i;
    return best;
}

// Relies on the samples being in time order. With times 0, 0.1 and 0.2, a query for 0.15 gives
// index 2. An empty path also gives 0, so the caller must still check the size before indexing.
int DRSScript::GetHittingIndex(float time) const {
    const auto& path = _Curr_DRSContainer._BallTrajctooryList;
    for (int i = 0; i < static_cast<int>(path.size()); ++i)
        if (path[i] && path[i]->time >= time) return i;
    return std::max(0, static_cast<int>(path.size()) - 1);
}

bool DRSScript::IsBallColliding(const mq::Vec3& start, const mq::Vec3& end) const {
    mq::Vec3 d = end - start;
    float length = mq::magnitude(d);
    // A segment of no length has no direction to sweep along, so repeated samples count as a miss.
    if (length < mq::kEpsilon) return false;
    // The casts start further along each time but share one end point. On a 2 m segment the cast
    // at fraction 0.6 starts 1.2 m along and runs the remaining 0.8 m.
    for (float t : kCastFractions) {
        // Each cast reaches the segment's end and no further: the path beyond it is the next
        // segment's, which may rise over the stumps. The stumps' bowled trigger is not the stumps.
        auto hit = mq::Physics::sphereCast(start + d * t, _Radius, d, length * (1 - t), _StadiumLayerMask,
                                           mq::QueryTriggers::Ignore);
        // The collider may sit on a child of the object that carries WicketScript, so the search
        // goes up through the parents. Other colliders in the layer mask do not count as a hit.
        if (hit && hit->collider && hit->collider->object().getComponentInParent<WicketScript>(true)) return true;
    }
    return false;
}

bool DRSScript::IsWicketHittiing() const {
    const auto& path = _Curr_DRSContainer._BallTrajctooryList;
    // With five samples this tests segments 1-2, 2-3 and 3-4. A path of fewer than three samples
    // has no segment to test and misses.
    int count = static_cast<int>(path.size());
    // Every segment but the one from the release, the last one included.
    for (int i = 1; i <= count - 2; ++i)
        if (path[i] && path[i + 1] && IsBallColliding(path[i]->pos, path[i + 1]->pos)) return true;
    return false;
}

bool DRSScript::userDecides() const { return !review_links::computerDecides(world()); }

void DRSScript::hideAll() {
    if (display) {
        display->ShowReview(false);
        display->ShowTrackingPanel(false);
        display->ShowChallengeButtons(false);
    }
    if (_ParentGameobject) _ParentGameobject->setActive(false);
    if (_Camera) _Camera->setActive(false);
}

void DRSScript::UpdateFlag() {
    if (display) display->SetFlag(review_links::userFlag(_StateControlleRef.get()));
}

void DRSScript::HandleDRS() {
    UpdateFlag();
    hideAll();
    // Cleared before the fallback starts, so that a decision opened in an earlier review cannot
    // keep this one from opening.
    mChallengeOpened = false;
    run(openWithoutCutscene());
}

mq::Task DRSScript::openWithoutCutscene() {
    // The review's cut-scene opens the decision at its discussion; with no cut-scene
    // playing it, the decision opens at once rather than never.
    co_await mq::nextFrame();
    co_await mq::nextFrame();
    // The flag is set by ShowChallengeUI, so a decision already opened by the discussion event is
    // not opened a second time. While a cut-scene still holds the screen, the opening is left to
    // that event.
    if (!mChallengeOpened && review_links::cutsceneHolderEmpty()) ShowChallengeUI();
}

void DRSScript::ShowChallengeUI() {
    mChallengeOpened = true;
    // The deciding side follows from the umpire's call, and it also sets the length of the window.
    bool battingDecides = review_links::battingSideDecides(_Curr_DRSContainer._OrgDecision);
    float length = review_links::discussionLength(battingDecides);
    if (display) {
        display->ShowReview(true);
        display->ShowTrackingPanel(false);
        display->ShowChallengeButtons(userDecides());
    }
    if (_Camera) _Camera->setActive(false);
    review_links::batsmanCamera();
    const Gamedata* data = _StateControlleRef ? _StateControlleRef->_GameData.get() : nullptr;
    if (display && data) display->SetReviewsLeft(userDecides() ? data->_CurrUserDRSCount : data->_CurrAIDRSCount);
    // The user gets a running countdown with a time-out behind it; the computer gets a delayed
    // choice and no buttons.
    if (userDecides()) {
        mIsDRSSChallengeStartted = true;
        challengeElapsed_ = 0;
        challengeLength_ = length;
        run(challengeTimeout(length));
    } else {
        run(computerDecision(length));
    }
}

// The flag marks the question as still open. TakeChallengeDecision clears it, so an answer given
// in time turns the end of this wait into a no-op; otherwise the time-out answers no by the same
// route as the button.
mq::Task DRSScript::challengeTimeout(float length) {
    mTakeUserDefaultDecsion = true;
    co_await mq::seconds(length);
    if (mTakeUserDefaultDecsion) CbOnChallenegClicked(false);
}

mq::Task DRSScript::computerDecision(float length) {
    // The computer answers somewhere between half and the whole of the window: for 10 s, after 5
    // to 10 s.
    co_await mq::seconds(mq::Random::shared().range(length / 2, length));
    if (display) {
        display->ShowReview(false);
        display->ShowTrackingPanel(false);
    }
    if (_Camera) _Camera->setActive(false);
    // The computer's choice does not look at which side it is on.
    bool take = match::BowlerDataScriptable::shared().GetDRS_BattingAI_Decision(_Curr_DRSContainer._ActualDecision,
                                                                                mq::Random::shared());
    TakeChallengeDecision(take);
}

void DRSScript::CbOnChallenegClicked(bool isChallengeTaking) {
    // Stops the countdown in update before the panels are hidden.
    mIsDRSSChallengeStartted = false;
    if (display) display->ShowChallengeButtons(false);
    review_links::stopPlayingCutscene(_StateControlleRef.get());
    mq::log::info("DRS challange_ : {}", isChallengeTaking);
    if (display) {
        display->ShowReview(false);
        display->ShowTrackingPanel(false);
    }
    if (_Camera) _Camera->setActive(false);
    TakeChallengeDecision(isChallengeTaking);
}

// Both the user's and the computer's answers end here. Clearing the flag first disarms the waiting
// time-out, so the review is not answered twice.
void DRSScript::TakeChallengeDecision(bool isChallengeTaken) {
    mTakeUserDefaultDecsion = false;
    run(isChallengeTaken ? reviewTaken() : reviewDeclined());
}

mq::Task DRSScript::reviewTaken() {
    review_links::stopPlayingCutscene(_StateControlleRef.get());
    auto holderFree = [] { return review_links::cutsceneHolderEmpty(); };
    // The stopped cut-scene may not leave its holder at once. The next one is requested only when
    // the holder is empty.
    co_await mq::until(holderFree);
    bool batting = review_links::battingSideDecides(_Curr_DRSContainer._OrgDecision);
    // The cut-scene can outlive this component, so its callback holds a reference that it tests
    // before use.
    mq::Ref<DRSScript> self(this);
    review_links::playEventCutscene(_StateControlleRef.get(),
                                    batting ? CutsceneType::DRS_REVIEW_TAKEN : CutsceneType::DRS_REVIEW_TAKEN_FIELDER,
                                    [self] {
                                        if (!self) return;
                                        mq::log::info("On DRS Review Taken Finished");
                                        self->run(self->afterFrame());
                                    });
}

// Moves the start of the tracking view out of the cut-scene's callback to the end of the frame.
mq::Task DRSScript::afterFrame() {
    co_await mq::endOfFrame();
    OnDrsReplayComplete();
}

mq::Task DRSScript::reviewDeclined() {
    review_links::stopPlayingCutscene(_StateControlleRef.get());
    auto holderFree = [] { return review_links::cutsceneHolderEmpty(); };
    co_await mq::until(holderFree);
    mq::log::info("_Curr_DRSContainer._OrgDecision {}", _Curr_DRSContainer._OrgDecision);
    if (!_StateControlleRef) co_return;
    // With no review the umpire's call stands. For out, the dismissal is recorded before the
    // sub-state changes, the same order as in OnDRSEnd.
    if (_Curr_DRSContainer._OrgDecision) {
        review_links::giveLegBeforeOut(*_StateControlleRef);
        _StateControlleRef->RequestSubState(SubState::INGAME_OUT);
    } else {
        _StateControlleRef->RequestSubState(SubState::INGAME_MISS);
    }
}

void DRSScript::OnDrsReplayComplete() {
    review_links::noCamera();
    review_links::resetBallToStart(world());
    // The case stores the impact as a time, which is turned into a sample index here. This must
    // come before ShowDRS, because trackingSequence reads the index.
    _Curr_DRSContainer._HittingpointIndexPointinex = GetHittingIndex(_Curr_DRSContainer._HittingpointTrajTime);
    ShowDRS();
}

void DRSScript::ShowDRS() {
    if (display) {
        display->ShowReview(true);
        display->ShowTrackingPanel(true);
        display->ClearRows();
    }
    if (_ParentGameobject) _ParentGameobject->setActive(true);
    if (_Camera) {
        _Camera->setActive(true);
        if (auto* a = _Camera->getComponent<mq::Animator>()) a->play("DRSIDLE");
    }
    // The old reference is dropped first, so without a template or parent the line stays empty.
    // The sequence then runs its pauses and tests with nothing drawn.
    _DRSLinerender.reset();
    if (_LinerendParent && _Prefab_HawkEye) {
        auto& line = _Prefab_HawkEye->instantiate<HawkEyeLineRender>(_LinerendParent.get());
        line.object().setPosition(mq::Vec3(0));
        _DRSLinerender = &line;
    }
    if (_DRSLinerender) {
        _DRSLinerender->SetGradient(_LinerendColor);
        // The line's own ball is hidden and serves as the pattern that placeMarker copies at the
        // pitch, the impact and the end of the path.
        if (auto* ball = _DRSLinerender->Ball()) ball->setActive(false);
        // The path is assigned directly instead of through AnimateLine, so the line does not grow
        // by itself; drawTo sets its pace.
        _DRSLinerender->_MyTrajList = _Curr_DRSContainer._BallTrajctooryList;
    }
    run(trackingSequence());
}

void DRSScript::drawUpTo(int k) {
    if (_DRSLinerender) _DRSLinerender->SetPostion(k);
}

// Both ends are included, and a range with from above to draws nothing, as when the pitch is
// sample 0. At the default step, 20 samples take about a second.
mq::Task DRSScript::drawTo(int from, int to) {
    for (int k = from; k <= to; ++k) {
        drawUpTo(k);
        co_await mq::seconds(_DrawStep);
    }
}

void DRSScript::placeMarker(int index) {
    const auto& path = _Curr_DRSContainer._BallTrajctooryList;
    if (!_DRSLinerender || index < 0 || index >= static_cast<int>(path.size()) || !path[index]) return;
    mq::Object* ball = _DRSLinerender->Ball();
    if (!ball) return;
    // The marker is made under the line's parent, so OnDRSEnd removes it together with the line.
    placeBallCopy(world(), *ball, _LinerendParent.get(), path[index]->pos);
}

mq::Task DRSScript::trackingSequence() {
    // This refers to the case itself while last is taken once, so the case must not be replaced
    // until the sequence ends.
    const auto& path = _Curr_DRSContainer._BallTrajctooryList;
    int last = static_cast<int>(path.size()) - 1;
    // The clamps keep 0 <= pitch <= impact, so the line never runs backwards: with 40 samples, a
    // pitch of 20 and an impact of 15, the impact becomes 20. For an empty path last is -1 and
    // both become 0; the later checks of last keep that 0 from being used as an index.
    int pitch = std::clamp(_Curr_DRSContainer._PitchingPointinex, 0, std::max(0, last));
    int impact = std::clamp(_Curr_DRSContainer._HittingpointIndexPointinex, pitch, std::max(0, last));
    bool orgOut = _Curr_DRSContainer._OrgDecision;
    if (display) {
        display->ShowHeadings();
        display->SetRow(ReviewDisplay::Row::Decision, orgOut ? "OUT" : "NOT OUT", orgOut);
    }
    drawUpTo(0);
    co_await drawTo(1, pitch);
    placeMarker(pitch);
    // IsOutsidePitching also writes _Pitching_Text, so it has to run before the row is set.
    bool pitchingAllowed = last >= 0 && path[pitch] && IsOutsidePitching(path[pitch]->pos.x);
    if (display) display->SetRow(ReviewDisplay::Row::Pitch, _Pitching_Text, pitchingAllowed);
    co_await mq::seconds(kFindingPause);
    co_await drawTo(pitch + 1, impact);
    placeMarker(impact);
    // Impact is stricter than pitching: outside off is accepted for the pitch but not here.
    bool inLine = last >= 0 && path[impact] && IsPitching(path[impact]->pos.x);
    if (display) display->SetRow(ReviewDisplay::Row::Impact, inLine ? "IN LINE" : "OUTSIDE LINE", inLine);
    co_await mq::seconds(kFindingPause);
    co_await drawTo(impact + 1, last);
    placeMarker(last);
    // Tests the stored path, not the drawn line, so the result is the same without a template.
    bool hitting = IsWicketHittiing();
    if (display) display->SetRow(ReviewDisplay::Row::Wicket, hitting ? "HITTING" : "MISSING", hitting);
    co_await mq::seconds(kVerdictPause);
    if (_Camera)
        if (auto* a = _Camera->getComponent<mq::Animator>()) a->play("DRSANIM");
    co_await mq::seconds(kClosingMove);
    // Out needs all three findings. A ball that pitches outside leg is not out even if it is in
    // line and hitting.
    OnDRSEnd(hitting && pitchingAllowed && inLine);
}

void DRSScript::OnDRSEnd(bool isout) {
    if (_LinerendParent)
        for (mq::Object* c : std::vector<mq::Object*>(_LinerendParent->children())) c->destroy();
    _DRSLinerender.reset();
    hideAll();
    if (display) display->ShowReview(false);
    if (!_StateControlleRef) return;
    bool computer = review_links::computerDecides(world());
    // A review that confirms the umpire's call costs the side that asked for it.
    if (isout == _Curr_DRSContainer._OrgDecision && _StateControlleRef->_GameData) {
        int& count = computer ? _StateControlleRef->_GameData->_CurrAIDRSCount
                              : _StateControlleRef->_GameData->_CurrUserDRSCount;
        // Only a confirmed call costs a review: 2 becomes 1, and 0 stays 0. An overturned call
        // leaves the count alone.
        count = std::max(0, count - 1);
    }
    // Three endings follow: out, whatever the umpire said; not out as he said, which moves on at
    // once; and his out overturned, which plays the apology first.
    if (isout) {
        review_links::giveLegBeforeOut(*_StateControlleRef);
        _StateControlleRef->RequestSubState(SubState::INGAME_OUT);
        return;
    }
    if (!_Curr_DRSContainer._OrgDecision) {
        _StateControlleRef->RequestSubState(SubState::INGAME_MISS);
        return;
    }
    // The callback captures the controller instead of this component, so the match moves on even
    // if the review object has gone.
    mq::Ref<StateController> controller = _StateControlleRef;
    review_links::playEventCutscene(_StateControlleRef.get(), CutsceneType::DRS_UMPIRE_APOLOGIZE, [controller] {
        if (controller) controller->RequestSubState(SubState::INGAME_MISS);
    });
}
