/*
 * Takes the bowler through each delivery, driven by the match's sub-states. Before a ball, a style
 * is picked by the current card, his clips and standing place are set from it, and the ball is
 * given its type and release point. The run-up trigger then plays the bowl clip, whose events come
 * back here to release the ball and animate the pitch marker. After the shot his body is handed to
 * fielding and hidden until the next ball, a replay or a review. A small second component shows
 * and animates a separate ball.
 */
#include "match/bowling/bowler_controller.h"

#include "foundation/card.h"
#include "foundation/constants.h"
#include "foundation/debug_overrides.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/engine/gamedata.h"
#include "match/engine/state_controller.h"
#include "match/presentation/players/clip_library.h"
#include "match/presentation/players/player_figure.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/task.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

#include <algorithm>

namespace match {

BowlerController::OnBowlerSetDelegate BowlerController::OnBowlerSetDelegateEvent;
mq::StaticEvent<> BowlerController::OnLBWAppeal;
mq::StaticEvent<mq::Object&, mq::ClipPtr, float> BowlerController::OnBowlerBodyTaken;
mq::StaticEvent<mq::Object&> BowlerController::OnBowlerBodyReturned;

namespace {

/// The bowler faces the striker, down -z; his clips face +z.
const mq::Quat kFacingStriker = mq::euler(0, 180, 0);

/// A style for one run-up and arm: the bowler stands where the ball leaves his hand at
/// the ground's release spot, on either side of the wicket.
BowlerStyle makeStyle(std::string name, std::vector<BowlerType> types, PlayerHandType hand, mq::ClipPtr bowl) {
    const auto& geo = GroundGeometry::shared();
    const bool left = hand == PlayerHandType::LEFT_HAND;
    BowlerStyle s;
    s.name = std::move(name);
    s.bowlerTypeList = std::move(types);
    s.hand = hand;
    s.idleAnimation = mq::players::playerClip(mq::players::clip::kBowlerIdle);
    s.bowlAnimation = std::move(bowl);
    // Without a bowl clip the positions and the release share stay zero, because both are measured
    // from the clip.
    if (!s.bowlAnimation) return s;
    // A negative time is taken as a clip without a release event, and the share is then 0. With
    // the event at 1.5 s of a 3 s clip the share is 50, which GetCurrentBowlingAnimationTime turns
    // back into 1.5 s.
    const float release = s.bowlAnimation->eventTime(mq::players::clip_event::kThrowBall);
    s.throwTimePercentage = release < 0 ? 0 : release / s.bowlAnimation->length * 100.f;
    // The ball's place in the hand at the release, turned to face the striker.
    const mq::Vec3 hand_ = kFacingStriker * mq::players::releasePoint(*s.bowlAnimation, left);
    const float side = left ? -1.f : 1.f;
    const mq::Vec3 over{geo.pitchLineX + side * geo.release.overSideX, hand_.y, geo.creases.poppingZ};
    const mq::Vec3 round{geo.pitchLineX + side * geo.release.roundSideX, hand_.y, geo.creases.poppingZ};
    s.overTheWicketBallPos = over;
    s.roundTheWicketBallPos = round;
    // The body stands back from the ball by the hand's offset, so that the hand meets the release
    // spot: a ball at x 0.6 with the hand at -0.3 from the body puts the body at x 0.9. Its height
    // is 0 because the hand's height is already in the ball's y.
    s.overTheWicketBowlerPos = {over.x - hand_.x, 0, over.z - hand_.z};
    s.roundTheWicketBowlerPos = {round.x - hand_.x, 0, round.z - hand_.z};
    return s;
}

} // namespace

std::vector<BowlerStyle> buildBowlerStyles() {
    using mq::players::playerClip;
    namespace clip = mq::players::clip;
    const auto pace = playerClip(clip::kPaceBowl), spin = playerClip(clip::kSpinBowl);
    const std::vector<BowlerType> paceTypes{BowlerType::FAST, BowlerType::MEDIUM_FAST, BowlerType::Medium};
    std::vector<BowlerStyle> styles;
    // Right-arm styles come first, so the first entry, which the select methods fall back on, is a
    // right-arm pace style.
    for (auto hand : {PlayerHandType::RIGHT_HAND, PlayerHandType::LEFT_HAND}) {
        const std::string arm = hand == PlayerHandType::RIGHT_HAND ? "Right" : "Left";
        // One style per pace type, so that the ball takes the bowler's own type.
        for (auto t : paceTypes) {
            std::vector<BowlerType> list{t};
            for (auto o : paceTypes)
                if (o != t) list.push_back(o);
            styles.push_back(makeStyle(arm + "Arm" + std::string(mq::enumName(t)), list, hand, pace));
        }
        styles.push_back(makeStyle(arm + "ArmOffSpin", {BowlerType::OFF_SPIN, BowlerType::LEG_SPIN}, hand, spin));
        styles.push_back(makeStyle(arm + "ArmLegSpin", {BowlerType::LEG_SPIN, BowlerType::OFF_SPIN}, hand, spin));
    }
    return styles;
}

// The order matters: the figure has to exist before its animator, bones and renderers are looked
// up, and the renderer cache comes last so that it takes in a figure built here. A ball, hand
// holders and styles that are already set are kept.
void BowlerController::onCreate() {
    mOrgRotation = object().rotation();
    if (!object().getComponentInChildren<mq::Skeleton>(true)) {
        // The bowler's own figure, dressed as a bowler until a card is known.
        mq::players::FigureLook look;
        look.role = mq::players::PlayerRole::Bowler;
        look.kit = mq::players::nationalKit(ExhibitionCountry::India);
        auto& figure = mq::players::PlayerFigure::build(world(), look, &object());
        auto& animator = figure.object().addComponent<mq::Animator>();
        if (auto controller = mq::AnimationAssets::controller("players/bowler")) animator.setController(controller);
        mAnim = &animator;
    }
    if (_bowlerStyleList.empty()) _bowlerStyleList = buildBowlerStyles();
    if (!mAnim) mAnim = object().getComponentInChildren<mq::Animator>(true);
    if (!ball) ball = world().findComponent<BallFollowPath>(true);
    if (auto* skeleton = object().getComponentInChildren<mq::Skeleton>(true)) {
        if (!_RightHandBallHolderTransform) _RightHandBallHolderTransform = skeleton->bone(mq::HumanBone::PropR);
        if (!_LeftHandBallHolderTransform) _LeftHandBallHolderTransform = skeleton->bone(mq::HumanBone::PropL);
    }
    _HandBallHolderTransform = _RightHandBallHolderTransform;
    CacheAllREnder();
}

void BowlerController::onEnable() {
    listen(Actions::OnSubStateChangedEvent(), [this](SubState prev, SubState curr) { OnSubStateChanged(prev, curr); });
    if (!_StateController) _StateController = world().findComponent<StateController>();
    // The figure's animator sits on the figure below this object: its clip events come here.
    if (mAnim)
        listen(mAnim->clipEvent, [this](const mq::ClipEvent& e) {
            if (e.name == mq::players::clip_event::kThrowBall)
                ThrowBall();
            else if (e.name == mq::players::clip_event::kAnimatePitchMarker)
                AnimatePitchMarker();
        });
}

// When nothing fits, the first style is returned whatever its arm; null comes back only for an
// empty list. The pointer leads into _bowlerStyleList, so it goes stale if that list is replaced
// or grows.
const BowlerStyle* BowlerController::SelectBowlerStyle(BowlerType type, PlayerHandType hand) const {
    for (const auto& s : _bowlerStyleList)
        if (s.hand == hand &&
            std::find(s.bowlerTypeList.begin(), s.bowlerTypeList.end(), type) != s.bowlerTypeList.end())
            return &s;
    return _bowlerStyleList.empty() ? nullptr : &_bowlerStyleList.front();
}

const BowlerStyle* BowlerController::SelectBowlerStyle(const std::string& playerID) const {
    for (const auto& s : _bowlerStyleList)
        if (s.searchByID && s.playerID == playerID) return &s;
    return _bowlerStyleList.empty() ? nullptr : &_bowlerStyleList.front();
}

void BowlerController::InitBowler(BowlerType bowlerTpe_, bool toggleSide) {
    const auto card = _StateController ? _StateController->GetCurrentBowlerCard() : nullptr;
    const GameMode mode = Constants::CURR_GAME_MODE;
    if (mode == GameMode::NetPractice || mode == GameMode::FTUE || !card) {
        // Practice bowls the practice bowler's arm; a match without a card the right arm.
        const PlayerHandType hand =
            card && card->bowlhand == 0 ? PlayerHandType::LEFT_HAND : PlayerHandType::RIGHT_HAND;
        _selectedBowlerStyle = SelectBowlerStyle(bowlerTpe_, hand);
    } else {
        const std::string id = card->id ? std::string(*card->id) : std::string();
        // The id is searched for here, not through SelectBowlerStyle(playerID), because that one
        // answers with the first style when it finds nothing, and the fallback by type and arm
        // would never be reached. The loop has no break, so of two styles with the same id the
        // later is used.
        _selectedBowlerStyle = nullptr;
        for (const auto& s : _bowlerStyleList)
            if (s.searchByID && s.playerID == id) _selectedBowlerStyle = &s;
        if (!_selectedBowlerStyle)
            _selectedBowlerStyle = SelectBowlerStyle(bowlerTpe_, card->bowlhand == 1 ? PlayerHandType::RIGHT_HAND
                                                                                     : PlayerHandType::LEFT_HAND);
    }
    DressAsCurrentBowler();
    SelectBowler(toggleSide);
}

const BowlerStyle* BowlerController::DebugBowlerStyle(const DebugEditorContainer& debug,
                                                      const std::vector<BowlerStyle>& styles) {
    const BowlerStyle* picked = nullptr;
    if (debug.byBowlerType) {
        for (const auto& s : styles)
            if (s.hand == debug._BowlerHandType && std::find(s.bowlerTypeList.begin(), s.bowlerTypeList.end(),
                                                             debug._BowlerType) != s.bowlerTypeList.end()) {
                picked = &s;
                break;
            }
    } else if (debug.byBowlerID && !debug.bowlerID.empty()) {
        for (const auto& s : styles)
            if (s.searchByID && s.playerID == debug.bowlerID) {
                picked = &s;
                break;
            }
    } else if (debug.byBowlerStyle && debug.bowlerStyle) {
        // This style may lie outside the list. The selection keeps only the pointer, so the style
        // has to live for as long as it is selected.
        picked = debug.bowlerStyle;
    }
    if (!picked && !styles.empty()) picked = &styles.front();
    return picked;
}

void BowlerController::DebugInitBowler(bool toggleSide) {
    const DebugEditorContainer* debug =
        _StateController ? _StateController->_DEBUG_EDITOR_CONTAINER_REF.get() : nullptr;
    if (!debug) {
        mq::log::error("DebugInitBowler: the state controller has no debug record");
        return;
    }
    _selectedBowlerStyle = DebugBowlerStyle(*debug, _bowlerStyleList);
    SelectBowler(toggleSide);
}

// Applies the selected style in a fixed order: type to the ball, clips to the animator, then the
// position, then the event. The event comes last because it carries the delivery side, which
// SetBowlingPos settles.
void BowlerController::SelectBowler(bool toggleSide) {
    object().setRotation(mOrgRotation);
    if (!_selectedBowlerStyle) {
        mq::log::error("SelectBowler: no bowling style");
        return;
    }
    const BowlerStyle& style = *_selectedBowlerStyle;
    const BowlerType type = style.bowlerTypeList.empty() ? BowlerType::FAST : style.bowlerTypeList.front();
    if (ball) ball->_BowlerType = type;
    // Cleared before SetBowlingPos, which reads it: left set, he would be placed at the crease
    // instead of at his waiting mark.
    _IsBowlerAnimationIsPlayed = false;
    if (mAnim) {
        // The style's clips replace two placeholder clips, so one animator controller serves every
        // style. Both arms share the same bowl clips in buildBowlerStyles; the mirror flag makes
        // the left-armer, which is why the release and start points are also asked for by arm.
        mAnim->setOverride(IDLE_CLIP_NAME, style.idleAnimation);
        mAnim->setOverride(BOWL_CLIP_NAME, style.bowlAnimation);
        mAnim->mirror = style.hand == PlayerHandType::LEFT_HAND;
        mAnim->play("Idle");
    }
    SetBowlingPos(toggleSide);
    OnBowlerSetDelegateEvent.raise(type, mCurrBowlingDeliverySide);
}

// A toggle flips the side. Otherwise the computer's bowler takes it from the batsman's hand, with
// a missing card counted as right-handed, and the user's bowler keeps the side he had. The ball's
// release point is set from the same side, so that it agrees with his position.
void BowlerController::SetBowlingPos(bool toggleSide) {
    if (toggleSide) {
        mCurrBowlingDeliverySide = mCurrBowlingDeliverySide == BowlingDeliverySide::OverTheWicket
                                       ? BowlingDeliverySide::AroundTheWicket
                                       : BowlingDeliverySide::OverTheWicket;
    } else if (!StateController::IsUserBowling()) {
        const auto batsman = _StateController ? _StateController->GetCurrentBatsmanCard() : nullptr;
        const bool rightHanded = !batsman || batsman->bathand == 1;
        mCurrBowlingDeliverySide =
            rightHanded ? BowlingDeliverySide::OverTheWicket : BowlingDeliverySide::AroundTheWicket;
    }
    if (_selectedBowlerStyle) {
        const BowlerStyle& s = *_selectedBowlerStyle;
        const bool over = mCurrBowlingDeliverySide == BowlingDeliverySide::OverTheWicket;
        mCreasePos = over ? s.overTheWicketBowlerPos : s.roundTheWicketBowlerPos;
        // The start of the run-up relative to the crease, in the clip's own frame. A start at z
        // -15 becomes +15 after the half turn, so with the crease position at z 9 he waits at z
        // 24.
        const mq::Vec3 mark = s.bowlAnimation
                                  ? mq::players::startPoint(*s.bowlAnimation, s.hand == PlayerHandType::LEFT_HAND)
                                  : mq::Vec3(0);
        object().setPosition(_IsBowlerAnimationIsPlayed ? mCreasePos : mCreasePos + kFacingStriker * mark);
        if (ball) ball->mCurrReleasePos = over ? s.overTheWicketBallPos : s.roundTheWicketBallPos;
    }
    const auto card = _StateController ? _StateController->GetCurrentBowlerCard() : nullptr;
    const bool rightArm =
        _selectedBowlerStyle ? _selectedBowlerStyle->hand == PlayerHandType::RIGHT_HAND : !card || card->bowlhand == 1;
    _HandBallHolderTransform = rightArm ? _RightHandBallHolderTransform : _LeftHandBallHolderTransform;
}

float BowlerController::GetCurrentBowlingAnimationTime() const {
    if (!_selectedBowlerStyle || !_selectedBowlerStyle->bowlAnimation) {
        mq::log::error("GetCurrentBowlingAnimationTimem BowlerAnimationContainerRef Is Null");
        return kDefaultReleaseSeconds;
    }
    return _selectedBowlerStyle->bowlAnimation->length * _selectedBowlerStyle->throwTimePercentage / 100.f;
}

void BowlerController::SetBowlerAnimation() {
    // Once this is set, a later SetBowlingPos keeps him at the crease, and a RunUpNextFrame still
    // waiting does not start a second run-up.
    _IsBowlerAnimationIsPlayed = true;
    // The run-up sets off from his mark, where he has been waiting: the body stays where it
    // stood as the clip takes it over.
    object().setPosition(mCreasePos);
    if (mAnim) mAnim->setTrigger(BOWLING_ANIM_TRIGGER);
}

void BowlerController::SetDefault() {
    if (mAnim) mAnim->setInteger("State", 0);
}

void BowlerController::PlayAppealAnim() {
    OnLBWAppeal.raise();
    if (_StateController) _StateController->FireCricketGameEvent(CricketGameEvent::ONLBWAPPEAL);
    if (mAnim) {
        // A trigger still pending could pull the animator out of the appeal, so both are cleared
        // before the fade.
        mAnim->resetTrigger(BOWLING_ANIM_TRIGGER);
        mAnim->resetTrigger(BOWLING_ANIM_APPEAL);
        mAnim->crossFadeSeconds("Appeal_01", 0.1f);
    }
}

void BowlerController::SpwanBowler() {
    // Listeners are told that the body is back before its renderers are switched on.
    OnBowlerBodyReturned.raise(object());
    EnableBowlerRender(true);
}

void BowlerController::EnableBowlerRender(bool enable) {
    for (auto& r : mAllBowlerRender)
        if (r) r->setEnabled(enable);
    // What was switched on after the cache (a floodlit ground's planar shadow) goes with the
    // body while his double fields, and comes back with it.
    if (!enable) {
        // The cached renderers are off by now, so anything still on was switched on later.
        // Renderers below a BallFollowPath are left out, so hiding him does not hide the ball. A
        // second hide in a row finds nothing on and adds no duplicates.
        for (auto* r : object().getComponentsInChildren<mq::Renderer>(true))
            if (r->enabled() && !r->object().getComponentInParent<BallFollowPath>(true)) {
                r->setEnabled(false);
                mHiddenSinceCache.emplace_back(r);
            }
        return;
    }
    for (auto& r : mHiddenSinceCache)
        if (r) r->setEnabled(true);
    mHiddenSinceCache.clear();
}

bool BowlerController::isBowlerRenderOn() const {
    // The cached renderers are switched together, so the first one speaks for all. An empty cache
    // or a lost first renderer counts as on.
    return mAllBowlerRender.empty() || !mAllBowlerRender.front() || mAllBowlerRender.front()->enabled();
}

void BowlerController::CacheAllREnder() {
    mAllBowlerRender.clear();
    for (auto* r : object().getComponentsInChildren<mq::Renderer>(true)) {
        // Only renderers that are on are cached, so parts that begin switched off are not turned
        // on by a later show. For the same reason this has to be called while he is visible: after
        // a hide the body's renderers would be left out, and showing him would not bring them
        // back.
        if (!r->enabled() || r->object().getComponentInParent<BallFollowPath>(true)) continue;
        mAllBowlerRender.emplace_back(r);
    }
}

int BowlerController::GetBowlerContainerIndex(BowlerType bowlertype) const {
    for (std::size_t i = 0; i < _bowlerStyleList.size(); ++i) {
        const auto& list = _bowlerStyleList[i].bowlerTypeList;
        // The arm is not looked at. 0 also stands for a type that was not found, even in an empty
        // list, so check the list before using it as an index.
        if (std::find(list.begin(), list.end(), bowlertype) != list.end()) return static_cast<int>(i);
    }
    return 0;
}

void BowlerController::ThrowBall() {
    const SubState now = _StateController ? _StateController->CurrentSubState() : SubState::None;
    // The clip can reach this event again while a past ball is shown in a replay or a review, and
    // that must not start a new delivery. With no state controller the state is None and the ball
    // is bowled.
    if (now == SubState::GameDecision_Replay || now == SubState::INGAME_DRS) return;
    if (ball) ball->StartBowling();
    mq::log::info("Ball released");
    if (_StateController) _StateController->RequestSubState(SubState::INGAME_ThrowBall);
}

void BowlerController::AnimatePitchMarker() {
    const SubState now = _StateController ? _StateController->CurrentSubState() : SubState::None;
    if (now == SubState::GameDecision_Replay || now == SubState::INGAME_DRS) return;
    if (ball && ball->GetPitchMarkerHandler()) ball->GetPitchMarkerHandler()->PlayScaleAnim();
}

void BowlerController::DressAsCurrentBowler() {
    auto* figure = object().getComponentInChildren<mq::players::PlayerFigure>(true);
    const auto card = _StateController ? _StateController->GetCurrentBowlerCard() : nullptr;
    if (!figure || !card) return;
    figure->wearCard(*card, card->jerseynumber);
}

void BowlerController::OnSubStateChanged(SubState, SubState curr) {
    switch (curr) {
    case SubState::INGAME_TAPTOCONTINUE: {
        if (mAnim) mAnim->applyRootMotion = true;
        SpwanBowler();
        const auto card = _StateController ? _StateController->GetCurrentBowlerCard() : nullptr;
        // The card holds the type as a number, which has to agree with the BowlerType values.
        // Without a card he is set up as a fast bowler.
        InitBowler(card ? static_cast<BowlerType>(card->bowlertype) : BowlerType::FAST, false);
        // The computer chooses its delivery once its bowler stands at his mark.
        if (!StateController::IsUserBowling() && ball) ball->SetAIBowlDeliveryForMatch();
        break;
    }
    case SubState::INGAME_StartBowling:
        if (StateController::IsUserBowling())
            run(RunUpNextFrame());
        else
            SetBowlerAnimation();
        break;
    case SubState::INGAME_OnShoot:
        if (Constants::CURR_GAME_MODE == GameMode::NetPractice) break;
        {
            mq::ClipPtr clip;
            if (mAnim) {
                auto clips = mAnim->currentClips();
                if (!clips.empty()) clip = clips.front().clip;
            }
            if (!clip) mq::log::error("Error in BowlerAnimator");
            // Raised while the body is still shown. A missing clip is only logged, so listeners
            // have to cope with an empty one.
            OnBowlerBodyTaken.raise(object(), clip, mAnim ? mAnim->currentState().normalizedTime : 0.f);
        }
        EnableBowlerRender(false);
        break;
    case SubState::GameDecision_Replay:
        EnableBowlerRender(true);
        // With root motion off the clips no longer carry the object along. INGAME_TAPTOCONTINUE
        // turns it on again for the next ball.
        if (mAnim) mAnim->applyRootMotion = false;
        break;
    case SubState::INGAME_DRS:
        EnableBowlerRender(true);
        break;
    default:
        break;
    }
}

mq::Task BowlerController::RunUpNextFrame() {
    co_await mq::nextFrame();
    // Something else may have started the run-up during the waiting frame; the flag prevents a
    // second trigger.
    if (!_IsBowlerAnimationIsPlayed) SetBowlerAnimation();
}

void BowlerController::describe(mq::Fields& f) {
    f("_StateController", _StateController);
    f("ball", ball);
    f("mAnim", mAnim);
    f("_RightHandBallHolderTransform", _RightHandBallHolderTransform);
    f("_LeftHandBallHolderTransform", _LeftHandBallHolderTransform);
    f("mCurrBowlingDeliverySide", mCurrBowlingDeliverySide);
    f.operation("ThrowBall", [this] { ThrowBall(); });
    f.operation("AnimatePitchMarker", [this] { AnimatePitchMarker(); });
    f.operation("OnBowlerAnimationEnd", [this] { OnBowlerAnimationEnd(); });
}

// The separately animated ball.

void BallController::onStart() {
    // This hides a renderer that was set beforehand; one found below is hidden by SetDefault at
    // the end.
    hideBall();
    if (!ballAnimator) ballAnimator = object().getComponent<mq::Animator>();
    if (!rendererBall) rendererBall = object().getComponentInChildren<mq::Renderer>(true);
    SetDefault();
}

void BallController::SetDefault() {
    if (bowlerController) bowlerController->SetDefault();
    hideBall();
}

void BallController::hideBall() {
    if (rendererBall) rendererBall->setEnabled(false);
}

void BallController::showBall() {
    if (rendererBall) rendererBall->setEnabled(true);
}

void BallController::SetBallAnimation(bool isFaster, int value) {
    // The two parameter names differ in the case of their "t" and have to match the animator's
    // exactly. ResetBallType clears both, so it need not know which was set. The ball stays
    // visible after that, until hideBall or SetDefault.
    if (ballAnimator) ballAnimator->setInteger(isFaster ? "fastBallType" : "slowBalltype", value);
    showBall();
    run(ResetBallType());
}

mq::Task BallController::ResetBallType() {
    co_await mq::seconds(kBallTypeSeconds);
    // The animator may have gone during the wait, so it is tested again.
    if (!ballAnimator) co_return;
    ballAnimator->setInteger("fastBallType", 0);
    ballAnimator->setInteger("slowBalltype", 0);
}

float BallController::currentTimeForAnimation() const {
    if (!ballAnimator) return 0;
    const auto state = ballAnimator->currentState(0);
    // The normalised time runs on past 1 in a looping clip: 1.25 of a 2 s clip gives 2.5 s.
    return state.length * state.normalizedTime;
}

void BallController::describe(mq::Fields& f) {
    f("ballAnimator", ballAnimator);
    f("rendererBall", rendererBall);
    f("bowlerController", bowlerController);
}

} // namespace match
