// The striker's set-up, movement, animation vocabulary and reactions to the match's
// sub-states. Shot choice and timing are in batsman_shots.cpp, body hits and the
// leg-before decision in batsman_body_hit.cpp.
#include "match/batting/batsman_controller.h"

#include "foundation/card.h"
#include "match/batting/batsman_figure.h"
#include "match/batting/batting_shot_collider_script.h"
#include "match/batting/gesture_recognition.h"
#include "match/batting/joystick_control_script.h"
#include "match/batting/shot_input.h"
#include "match/bowling/ball_follow_path.h"
#include "match/bowling/pitch_marker_handler.h"
#include "match/engine/ftue_lessons.h"
#include "match/engine/state_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"

#include <cmath>
#include <cstring>

namespace match {

namespace {
// These members are static and outlive any one batsman, so a process reset has to put them back by
// hand. The computer's hooks are emptied too and must be installed again afterwards.
bool registerReset() {
    return mq::onProcessReset([] {
        BatsmanController::HANDLE_SWIPE = false;
        BatsmanController::CURR_PLAYERHANDTYPE = PlayerHandType::RIGHT_HAND;
        BatsmanController::checkTiming = false;
        BatsmanController::PlayAnim = false;
        BatsmanController::IsBallHitCheck = false;
        BatsmanController::computerBatsman() = {};
    });
}
// Nothing reads this constant; its initialiser is what registers the reset while the program's
// statics are set up.
[[maybe_unused]] const bool kResetRegistered = registerReset();

constexpr const char* kWideOffSide = "WIDE_OFF_SIDE";
constexpr int kGridLayer = 20, kCellLayer = 21, kShotColliderLayer = 22;
constexpr const char* kWideLegSide = "WIDE_LEG_SIDE";
/// Metres by which the hands may carry the bat from the clip's path onto the ball.
constexpr float kMaxBatReach = 1.8f;
} // namespace

BatsmanController::OnBatsmanSetDelegate& BatsmanController::OnBatsmanSetDelegateEvent() {
    // A function-local static is built at the first call, so a listener that subscribes during
    // static initialisation still finds the event ready.
    static OnBatsmanSetDelegate event;
    return event;
}

mq::StaticEvent<>& BatsmanController::OnNetPracticeShotInput() {
    static mq::StaticEvent<> event;
    return event;
}

// Hooks through which the computer's batting is plugged in. Any of them may be empty, so test one
// before calling it, as OnSubStateChanged does.
BatsmanController::ComputerBatsman& BatsmanController::computerBatsman() {
    static ComputerBatsman hooks;
    return hooks;
}

const ShotDataContainer& BatsmanController::shots() const {
    return _ShotDataContainer ? *_ShotDataContainer : ShotDataContainer::shared();
}

mq::Random& BatsmanController::random() const { return world().random(); }

void BatsmanController::describe(mq::Fields& f) {
    f("_StateControllerRef", _StateControllerRef);
    f("_BatColliderObject", _BatColliderObject);
    f("_RootObject", _RootObject);
    f("batsmanHighlight", batsmanHighlight);
    f("_HurtBoneNameList", _HurtBoneNameList);
    f("mBatsmanHurtState", mBatsmanHurtState);
    f("battingShotColliderScriptPrefab", battingShotColliderScriptPrefab);
    f("_WideBallColliderScriptPrefab", _WideBallColliderScriptPrefab);
    f("_GridPrefab", _GridPrefab);
    f("_GridCellPrefab", _GridCellPrefab);
    f("_ShotColliderLayerMask", _ShotColliderLayerMask);
    f("_StadiumLayerMask", _StadiumLayerMask);
    f("_BattingGridLayerMask", _BattingGridLayerMask);
    f("_BatsManGridCellMask", _BatsManGridCellMask);
    f("mRightyBatsX", mRightyBatsX);
    f("mLeftyBatsX", mLeftyBatsX);
    f("_MaxBatsmanMove", _MaxBatsmanMove);
    f("_BatsmanMoveSpeed", _BatsmanMoveSpeed);
    f("_ShotDetectionStartPerc", _ShotDetectionStartPerc);
    f("_NoofGrid", _NoofGrid);
    f("_GridXSize", _GridXSize);
    f("_NoOfRow", _NoOfRow);
    f("_NoOfCol", _NoOfCol);
    f("_GridXScale", _GridXScale);
    f("_GridYScale", _GridYScale);
    f("_GridLocalXPerc", _GridLocalXPerc);
    f("_DisplayGrid", _DisplayGrid);
    f("_ZThreshold", _ZThreshold);
}

void BatsmanController::onCreate() {
    // The grid, the hit zones and the pose-test collider are read by casts of their own;
    // their layers meet nothing in the physics.
    for (auto [layer, name] : {std::pair{kGridLayer, "BATTINGGRID"}, std::pair{kCellLayer, "BATSMANGRIDCELL"},
                               std::pair{kShotColliderLayer, "SHOTCOLLIDER"}}) {
        mq::Layers::setName(layer, name);
        // Switches off every pairing of this layer, the one with itself included.
        for (int other = 0; other < mq::Layers::kCount; ++other) mq::Layers::setCollide(layer, other, false);
    }
    if (!_StateControllerRef)
        if (auto* sc = world().findComponent<StateController>()) _StateControllerRef = sc;
    if (_StateControllerRef) {
        _StateControllerRef->batsmanController = this;
        // The callback lives in the state controller and may be called after this batsman has
        // gone; the tested reference then answers false.
        mq::Ref<BatsmanController> self = this;
        _StateControllerRef->presentation.isBallGoingToBat = [self] { return self && self->mIsBallGoingTohitBat; };
    }
    // Taken before anything moves the striker; SetBatsMan returns him to this y and z for each
    // guard.
    mInitialPos = object().position();
    // Collects the body's colliders and leaves out the bat's. They start disabled, and
    // INGAME_ThrowBall enables them for a delivery.
    for (auto* c : object().getComponentsInChildren<mq::Collider>(true)) {
        if (c->object().compareTag("BAT")) continue;
        c->object().setTag("BATSMAN");
        c->setTrigger(true);
        c->setEnabled(false);
        mBatsmanColliderList.emplace_back(c);
    }
    // Must come after the collider loop, as must BuildGrid: both add box colliders below this
    // object, which the loop would otherwise tag as BATSMAN, disable and treat as parts of the
    // body.
    BuildHitZones();
    if (auto* b = world().findComponent<BallFollowPath>(true)) ball = b;
    // BodyHitTask lowers this at the umpire's first wrong call; from then on his call equals the
    // verdict.
    mWrongDecisionCount = 1;
    BuildGrid();
}

// Lays the zones in a row along the striker's right, starting one width to the other side, with
// numbers that fall as the offset grows. With _NoofGrid at 5, zone 5 stands at -1 width, zone 4 at
// 0 and zone 1 at +3.
void BatsmanController::BuildHitZones() {
    auto& parent = world().create("GridParent", &object());
    parent.setLocalPosition(mq::Vec3(0));
    mGridParent = &parent;
    for (int k = 0; k < _NoofGrid; ++k) {
        std::string number = std::to_string(_NoofGrid - k);
        auto& zone = world().create("GRID " + number, &parent);
        zone.setLocalScale({_GridXSize, 1, 1});
        zone.setPosition(parent.position() + object().right() * (float(k - 1) * _GridXSize));
        auto& box = world().create(number, &zone);
        box.setLayer(kGridLayer);
        auto& c = box.addComponent<mq::BoxCollider>();
        // The width of 1 is stretched by the zone's scale to _GridXSize. Centred at 1.2, the box
        // of height 2.4 reaches from the ground line of the parent up to 2.4.
        c.setSize({1, 2.4f, 0.05f});
        c.setCenter({0, 1.2f, 0});
        c.setTrigger(true);
    }
}

// Builds the cells column by column, with letters for columns and numbers for rows. Columns run
// towards negative x from the grid's origin and row 1 is the top one. With 5 rows of height 0.4,
// row 1 is centred at 2.0 - 0.2 = 1.8 and row 5 at 2.0 - 1.8 = 0.2.
void BatsmanController::BuildGrid() {
    auto& gridObject = world().create("GridCell");
    mGridCells.clear();
    for (int c = 0; c < _NoOfCol; ++c) {
        for (int r = 0; r < _NoOfRow; ++r) {
            std::string id = std::string(1, char('A' + c)) + std::to_string(r + 1);
            auto& cell = world().create(id, &gridObject);
            cell.setLocalScale({_GridXScale, _GridYScale, 0.05f});
            cell.setLocalPosition(
                {-_GridXScale * (float(c) + 0.5f), _GridYScale * float(_NoOfRow) - _GridYScale * (float(r) + 0.5f), 0});
            cell.setLayer(kCellLayer);
            auto& box = cell.addComponent<mq::BoxCollider>();
            box.setSize({1, 1, 1});
            box.setTrigger(true);
            auto& script = cell.addComponent<GridCellScript>();
            script._MyId = id;
            // The column index is cast directly, so the enum's values have to follow the order of
            // the columns, starting at 0.
            script._GridColumnIDEnum = static_cast<GridColumnIDEnum>(c);
            script._GridRowId = r + 1;
            mGridCells.emplace_back(&script);
            if (!cell.children().empty()) cell.child(0)->setActive(_DisplayGrid);
        }
    }
    gridObject.setParent(&object(), true);
    gridObject.setLocalPosition({GridLocalX(), 0, 0});
    _GridCellParent = &gridObject;
}

// The share of the grid's width by which its origin is shifted. Cells extend to negative x from
// there, so with 5 columns of 0.2 and 40 percent the origin is at 0.4 and the cells cover -0.6 to
// 0.4.
float BatsmanController::GridLocalX() const {
    return mq::lerp(0.f, _GridXScale * float(_NoOfCol), _GridLocalXPerc / 100.f);
}

// Compares object identity with the colliders gathered in onCreate, so the bat is not body, and a
// disabled collider still counts.
bool BatsmanController::Striker::isBody(const mq::Object& o) const {
    for (const auto& c : b->mBatsmanColliderList)
        if (c && &c->object() == &o) return true;
    return false;
}

void BatsmanController::onDisable() {
    // Withdraws the striker only if it is still this one; another batsman may have installed his
    // own since, and that must stay.
    if (&DeliveryStriker::get() == &striker_) DeliveryStriker::install(nullptr);
}

void BatsmanController::onEnable() {
    // The back pointer is set before the striker is installed, because isBody reads through it
    // without a test.
    striker_.b = this;
    DeliveryStriker::install(&striker_);
    listen(GestureRecognition::OnSwipeDoneEvent(),
           [this](float angle, bool isDefence) { CbGestureRecognition_OnSwipeDoneEvent(angle, isDefence); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState prev, SubState cur) { OnSubStateChanged(prev, cur); });
    listen(StateController::OnCricketGameDelegateEvent(), [this](CricketGameEvent e) { OnCricketGameEvent(e); });
    // The player's drag across the pad while the bowler runs in.
    listen(PitchMarkerHandler::OnBatsManDragInputEvent,
           [this](float hor, float ver, bool isDragEnd) { OnBatsManDragInput(hor, ver, isDragEnd); });
}

void BatsmanController::onStart() {
    _Figure = get<BatsmanFigure>();
    if (auto& attach = ShotInput::get().attach) attach(*this);
    // A second try for a ball that did not exist yet when onCreate ran.
    if (!ball)
        if (auto* b = world().findComponent<BallFollowPath>(true)) ball = b;
    mAnim = get<mq::Animator>();
    if (!mAnim) mAnim = object().getComponentInChildren<mq::Animator>();
    BuildWideLines();
    if (mAnim) {
        mAnim->setTrigger("PlayIdle");
        mAnim->setBool("HandleBatsManMove", false);
        mAnim->setFloat("HorInput", 0);
    }
}

void BatsmanController::BuildWideLines() {
    // The two wide lines: children of a template when one is authored, else made here.
    mq::Object* holder = nullptr;
    if (!_WideBallColliderScriptPrefab.empty() && object().parent())
        holder = object().parent()->find(_WideBallColliderScriptPrefab);
    auto findLine = [&](const char* name) -> mq::Object* {
        if (holder)
            if (auto* o = holder->findDeep(name)) return o;
        return object().findDeep(name);
    };
    // Brought to the striker first, so that the local positions recorded below are offsets from
    // where he stands.
    if (holder) holder->setPosition(object().position());
    mq::Object* off = findLine(kWideOffSide);
    mq::Object* leg = findLine(kWideLegSide);
    // Each line is sought in the holder and then below this object. If either is missing, both
    // references stay empty, and SetBatsMan and the drag handling leave the wide lines out.
    if (!off || !leg) {
        mq::log::warn("BatsmanController: wide lines {} and {} are missing", kWideOffSide, kWideLegSide);
        return;
    }
    off->setParent(&object(), true);
    leg->setParent(&object(), true);
    mOffSide_WideBallColliderRef = off;
    mLegSide_WideBallColliderRef = leg;
    mOffSide_WideBallCollider_OrgLocalPos = off->localPosition();
    mLegSide_WideBallCollider_OrgLocalPos = leg->localPosition();
}

// Sets up a striker for the given hand: pose, mirror, place, figure, then the event. Listeners are
// told only after he stands in his new place, and the movement limits are taken from that place,
// so both steps must stay behind setPosition.
void BatsmanController::SetBatsMan(PlayerHandType hand) {
    if (mAnim) mAnim->play("BatsmanBattingIdle");
    CURR_PLAYERHANDTYPE = hand;
    object().setRotation(mOrgRot);
    const bool left = hand == PlayerHandType::LEFT_HAND;
    // A left-hander is the same figure mirrored in x. Code that works in local x has to allow for
    // this, as the sign in the drag handling does.
    object().setLocalScale({left ? -1.f : 1.f, 1, 1});
    object().setPosition({left ? mLeftyBatsX : mRightyBatsX, mInitialPos.y, mInitialPos.z});
    if (_Figure) {
        auto card = _StateControllerRef ? _StateControllerRef->GetCurrentBatsmanCard() : nullptr;
        _Figure->Dress(card.get(), hand);
    }
    OnBatsmanSetDelegateEvent().raise(hand);
    SetMaxMoveVal(object().position().x);
    if (mOffSide_WideBallColliderRef && mLegSide_WideBallColliderRef) {
        for (auto* line : {mOffSide_WideBallColliderRef.get(), mLegSide_WideBallColliderRef.get()}) {
            // Hung on the striker for a moment so that the stored offset is mirrored and moved
            // with him, then released to the world so that his later steps do not carry the line
            // along. The scale is set to 1 after the release, or a left-hander's mirror would stay
            // on it.
            line->setParent(&object(), false);
            line->setLocalPosition(line == mOffSide_WideBallColliderRef.get() ? mOffSide_WideBallCollider_OrgLocalPos
                                                                              : mLegSide_WideBallCollider_OrgLocalPos);
            line->setParent(nullptr, true);
            line->setLocalScale({1, 1, 1});
        }
        // The lines' places at guard; the drag handling uses them as limits.
        mLegSide_WideBallCollider_OrgGlobalPos = mLegSide_WideBallColliderRef->position();
        mOffSide_WideBallCollide_OrgGlobalPos = mOffSide_WideBallColliderRef->position();
    }
    if (auto* dial = JoystickControlScript::current()) dial->HandleKnobReset();
}

// Without a current card the stance and the last hand stay as they are. A bathand other than
// LEFT_HAND counts as right.
void BatsmanController::TakeGuard() {
    if (!_StateControllerRef) return;
    if (auto card = _StateControllerRef->GetCurrentBatsmanCard())
        SetBatsMan(card->bathand == int(PlayerHandType::LEFT_HAND) ? PlayerHandType::LEFT_HAND
                                                                   : PlayerHandType::RIGHT_HAND);
}

// The range is centred on the guard position: with x 0.5 and a move of 0.4 the striker can go from
// 0.1 to 0.9.
void BatsmanController::SetMaxMoveVal(float x) {
    mMinBatsmanMoveX = x - _MaxBatsmanMove;
    mMaxBatsmanMoveX = x + _MaxBatsmanMove;
}

void BatsmanController::EnableCollider(bool enable) {
    for (auto& c : mBatsmanColliderList)
        if (c) c->setEnabled(enable);
}

void BatsmanController::ToggleHighlighter(bool show) {
    if (batsmanHighlight) batsmanHighlight->setActive(show);
}
void BatsmanController::MakeMePlayer() {
    for (auto& o : _BatsmanBoneList)
        if (o) o->setActive(false);
}
void BatsmanController::MakeMeBatsman() {
    for (auto& o : _BatsmanBoneList)
        if (o) o->setActive(true);
}

void BatsmanController::OnBatsManDragInput(float hor, float ver, bool isDragEnd_) {
    // The tutorial lets the striker move only where a lesson allows it, and in its lesson of
    // moving across only to the left, while the game stands still.
    FtueLessons* lessons = FtueLessons::inTutorialMode();
    const bool stopMoveLesson = lessons && lessons->IsBatsManStopMoveActionFTUE();
    // In the stop-move lesson only a positive drag is refused, so 0 still passes and the end of a
    // drag can be handled.
    if (lessons && (stopMoveLesson ? hor > 0 : !lessons->ISBAtsmNanMove())) return;
    // Not triggered during a transition, so a drag that reports every frame does not ask again
    // while the change of pose is under way.
    if (mAnim && !mAnim->isInTransition() && !mAnim->currentState().is("BatsmanPlayingIdle"))
        mAnim->setTrigger("PlayPlayingIdle");
    // The drag is a rate: scaled by the frame time so the striker's speed does not
    // depend on the frame rate (real time while the tutorial holds the game).
    const auto& clock = world().clock();
    const float dt = stopMoveLesson ? clock.realDeltaTime() : clock.deltaTime();
    // With a speed of 2, a drag of 0.5 and a frame of 0.02 s the step is 0.02.
    const float step = _BatsmanMoveSpeed * hor * dt;
    mq::Vec3 p = object().position();
    p.x += Constants::GetCurrentControlModeType() == Constants::ControlModeType::BOWLER ? -step : step;
    p.x = mq::clamp(p.x, mMinBatsmanMoveX, mMaxBatsmanMoveX);
    object().setPosition(p);
    // Called after the move, since it places the wide lines from the striker's new position. It
    // gets the raw drag, not the clamped step, so the walking animation can play at the limit too.
    BattingAICbPitchMarkerHandler_OnBatsManDragInputEvent(hor, ver, isDragEnd_);
    if (stopMoveLesson) {
        CheckGridHitting();
        // The lesson's move is complete once the hit index has passed 2; the walk is then stopped
        // by hand, as the end of the drag may not have come.
        if (mHittingGridIndex > 2) {
            if (mAnim) {
                mAnim->setBool("HandleBatsManMove", false);
                mAnim->setFloat("HorInput", 0);
            }
            lessons->UpdateActionCounter();
        }
    }
}

void BatsmanController::BattingAICbPitchMarkerHandler_OnBatsManDragInputEvent(float hor, float, bool isDragEnd_) {
    if (mOffSide_WideBallColliderRef && mLegSide_WideBallColliderRef) {
        const mq::Vec3 p = object().position();
        const bool right = CURR_PLAYERHANDTYPE == PlayerHandType::RIGHT_HAND;
        const float sign = right ? 1.f : -1.f;
        mq::Vec3 leg = mLegSide_WideBallColliderRef->position(), off = mOffSide_WideBallColliderRef->position();
        float legX = p.x + sign * mLegSide_WideBallCollider_OrgLocalPos.x;
        float offX = p.x + sign * mOffSide_WideBallCollider_OrgLocalPos.x;
        // The lines follow the striker only outwards from their places at guard. For a
        // right-hander with an off line at 0.9 and guard at x 0, a step to 0.3 moves it to 1.2,
        // while a step to -0.3 would give 0.6 and is held at 0.9. The leg line is held the other
        // way, and a left-hander swaps both.
        if (right) {
            legX = std::min(legX, mLegSide_WideBallCollider_OrgGlobalPos.x);
            offX = std::max(offX, mOffSide_WideBallCollide_OrgGlobalPos.x);
        } else {
            legX = std::max(legX, mLegSide_WideBallCollider_OrgGlobalPos.x);
            offX = std::min(offX, mOffSide_WideBallCollide_OrgGlobalPos.x);
        }
        mLegSide_WideBallColliderRef->setPosition({legX, leg.y, leg.z});
        mOffSide_WideBallColliderRef->setPosition({offX, off.y, off.z});
    }
    if (!mAnim) return;
    if (isDragEnd_) {
        mAnim->setBool("HandleBatsManMove", false);
        mAnim->setFloat("HorInput", 0);
    } else {
        mAnim->setBool("HandleBatsManMove", true);
        // The left-hander's figure is mirrored, so his input is turned round to keep the steps in
        // the direction of movement.
        mAnim->setFloat("HorInput", CURR_PLAYERHANDTYPE == PlayerHandType::RIGHT_HAND ? hor : -hor);
    }
}

void BatsmanController::PlayBatsmanPlayingIdle() {
    if (mAnim) mAnim->play("BatsmanPlayingIdle");
}
void BatsmanController::PlayBatsmanRunnigIdle() {
    if (mAnim) mAnim->play("BatsmanRunningIdle");
}
void BatsmanController::PlayBatsmanBattingIdle() {
    if (mAnim) mAnim->play("BatsmanBattingIdle");
}
// Hands the turn that an animation left on the root over to the object, then clears it on the
// root. The root's rotation must be read first, and without the clearing the turn would count
// twice.
void BatsmanController::AdjustRoot() {
    if (!_RootObject) return;
    object().setRotation(_RootObject->rotation());
    _RootObject->setLocalRotation(mq::kIdentity);
}

// Does nothing once mGridAnimationPlayed is set; INGAME_TAPTOCONTINUE clears that flag for the
// next ball.
void BatsmanController::PlayLeaveAnimation() {
    if (mGridAnimationPlayed) return;
    mq::log::info("PlayLeaveAnimation");
    if (!mAnim) return;
    mAnim->setSpeed(1);
    // A PlayShot still waiting in the animator would otherwise start a stroke over the leave.
    mAnim->resetTrigger("PlayShot");
    mAnim->resetTrigger("Leave");
    mAnim->setBool("HandleBatsManMove", false);
    mAnim->setFloat("HorInput", 0);
    mAnim->setTrigger("Leave");
}

void BatsmanController::OnCricketGameEvent(CricketGameEvent e) {
    if (e != CricketGameEvent::ONBOWLED) return;
    // Bowled: the ball is dead, no stroke may follow.
    HANDLE_SWIPE = false;
    // This and the closed swipe come before the animator test, so a missing animator cannot leave
    // a stroke pending.
    ClearPendingShot();
    if (!mAnim) return;
    const int r = random().range(0, 100);
    // A draw of 51 or more gives the first reaction, 50 or less the second.
    mAnim->crossFadeSeconds(r > 50 ? ANIM_BATSMAN_BOWLED_REACTION_1 : ANIM_BATSMAN_BOWLED_REACTION_2, 0.1f);
}

void BatsmanController::update() {
    const float dt = world().clock().deltaTime();
    if (mCheckforshotToIdleRotation && mAnim) {
        auto state = mAnim->currentState();
        // Near the end of the stroke the z position chooses whether a running idle follows; at all
        // other times the branch below looks for a turning clip.
        if (state.is("Shot") && state.normalizedTime > 0.85f) {
            mAnim->setBool("PlayRunningIdle", object().position().z <= -7.8f);
        } else {
            auto clips = mAnim->currentClips();
            bool turning = false;
            for (auto& c : clips)
                if (c.clip && (c.clip->name == "RbwShotToIdle" || c.clip->name == "RightTurn360" ||
                               c.clip->name == "players/RightTurn360"))
                    turning = true;
            // Covers a share of the remaining turn each frame, 10 percent at 0.02 s, so he eases
            // back to the unrotated stance.
            if (turning) object().setRotation(mq::slerp(object().rotation(), mq::kIdentity, dt * 5));
        }
    }
    // Put back only when it has moved: each move makes the physics read the 25 cells again.
    if (_GridCellParent) {
        const mq::Vec3 at{GridLocalX(), 0, 0};
        // An exact comparison of the bytes, with no tolerance, so even the smallest drift is put
        // back.
        if (std::memcmp(&_GridCellParent->localPosition(), &at, sizeof at) != 0) _GridCellParent->setLocalPosition(at);
    }
    // Runs only for a tutorial delivery, where INGAME_ThrowBall starts it instead of opening the
    // input. The flag is cleared first, so the swipe is opened and the lesson counted once per
    // start.
    if (mStartFTueTimer) {
        mFTUETimeCounter += dt;
        if (mFTUETimeCounter > mFtueStopTime) {
            mStartFTueTimer = false;
            HANDLE_SWIPE = true;
            if (FtueLessons* lessons = FtueLessons::inTutorialMode()) lessons->UpdateActionCounter();
        }
    }
    // The classic countdown runs on the playback clock, in the ball's own steps
    // (CheckShotTimingInBowlingState): on the frame's clock it would end after the
    // physics of that frame had carried the ball on past the bat.
    UpdateShotDuties();
    UpdateLean();
}

void BatsmanController::SetLean(const mq::Vec3& ballAtContact, const mq::Vec3& batLocalAtContact, float clipTime) {
    mLeanBallAt = ballAtContact;
    // Kept in the striker's own space, so that UpdateLean can work out afresh how far the bat is
    // from the ball as he moves.
    mLeanBatLocal = batLocalAtContact;
    mLeanClipTime = clipTime;
    // A stroke whose bat passes further from the ball than the arms can carry it is left as it is.
    mLeaning = glm::length(ballAtContact - object().transformPoint(batLocalAtContact)) < kMaxBatReach;
}

// Carries the bat towards the ball around the contact. ReachBat is called every frame, with weight
// 0 when there is no lean, so an earlier reach is withdrawn and not left standing.
void BatsmanController::UpdateLean() {
    if (!_Figure) return;
    float weight = 0;
    if (mLeaning && mAnim && mCurrShotDataHolder) {
        const auto state = mAnim->currentState();
        if (state.is("Shot")) {
            // Full at the contact, easing in over the downswing and out over the follow-through,
            // as the pose of this frame will have it once the animator has stepped on.
            const float t =
                state.normalizedTime * state.length + world().clock().deltaTime() * mAnim->speed() * state.speed;
            // The weight falls to 0 at 0.3 s before and after the contact and is then smoothed.
            // With the contact at 0.6 s, a time of 0.525 s gives 0.75, smoothed to about 0.84.
            weight = mq::clamp01(1 - std::abs(t - mLeanClipTime) / 0.3f);
            weight = weight * weight * (3 - 2 * weight);
        } else {
            // The first frame outside the Shot state ends the lean until SetLean is called again.
            mLeaning = false;
        }
    }
    // From where the striker stands now: he may still be moving across when the stroke begins.
    if (weight > 0)
        _Figure->ReachBat(mLeanBallAt - object().transformPoint(mLeanBatLocal), weight, mLeanBallAt);
    else
        _Figure->ReachBat(mq::Vec3(0), 0);
}

// Prepares the striker for each phase of a delivery: guard, cleared flags, live colliders and
// input, then the reset after the ball. Sub-states without a case change nothing, apart from the
// closing of the input at the end.
void BatsmanController::OnSubStateChanged(SubState previous, SubState current) {
    switch (current) {
    case SubState::INGAME_ShowPitch:
        TakeGuard();
        if (mAnim && !mAnim->currentState().is("BatsmanPlayingIdle_2")) mAnim->play("BatsmanPlayingIdle_2");
        mShotAnimationPlayed = false;
        break;
    case SubState::INGAME_StartBowling:
        mIsShotPlayedByBatsman = false;
        mISLBWOut = false;
        // Must follow the two resets above, since it copies those flags to the scorer's facts.
        ReportBallToScorer();
        // Nothing of the last ball may play this one: a late swipe, a countdown or a
        // computer's pending swipe.
        ClearPendingShot();
        // A lean that was still running would otherwise pull the bat towards the last ball's
        // contact point.
        mLeaning = false;
        if (Constants::IS_BOWLING_MODE && computerBatsman().HandleAIBatsmanLogic_StartBowling)
            computerBatsman().HandleAIBatsmanLogic_StartBowling(*this);
        break;
    case SubState::INGAME_ThrowBall:
        if (mAnim) mAnim->setTrigger("PlayPlayingIdle");
        // The colliders and the once-per-delivery flag are renewed together; without the second,
        // OnBatsmanBodyHit would ignore every contact after the first one.
        EnableCollider(true);
        mBodyHitThisDelivery = false;
        // When the user bowls, the computer bats and its hooks choose the stroke. Otherwise the
        // hit zone is read here for the user.
        if (Constants::IS_BOWLING_MODE) {
            if (computerBatsman().HandleAIBatsmanLogic_ThrowBall)
                computerBatsman().HandleAIBatsmanLogic_ThrowBall(*this);
            if (computerBatsman().Grid_HandleAI) computerBatsman().Grid_HandleAI(*this);
        } else {
            CheckGridHitting();
        }
        // The tutorial holds the stroke back until the ideal moment of its shot.
        if (const FtueLessons* lessons = FtueLessons::inTutorialMode(); lessons && lessons->FreezeInGame()) {
            // Leaves the case before OpenInputAtEndOfFrame is started, so the swipe stays shut
            // until the timer in update has run past this time.
            mFtueStopTime = GetFTUEStopTime();
            mFTUETimeCounter = 0;
            mStartFTueTimer = true;
            break;
        }
        // Stops a tutorial timer left from an earlier delivery, which would otherwise still count
        // an action in the lesson.
        mStartFTueTimer = false;
        run(OpenInputAtEndOfFrame());
        break;
    case SubState::INGAME_SetBallResult:
        HANDLE_SWIPE = false;
        // Takes off the left-hander's mirror until TakeGuard sets it again.
        object().setLocalScale({1, 1, 1});
        // A left-hander stays one: his figure no longer undoes a mirror that is gone.
        if (_Figure) _Figure->FollowMirror();
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        // Whoever is on strike now stands at his guard while the next ball waits, not where
        // the last run left the striker's figure; the keeper takes his stance by this hand.
        TakeGuard();
        mISLBWOut = false;
        mIsBallGoingTohitBat = false;
        mPlayLeaveAmimation = false;
        mGridAnimationPlayed = false;
        break;
    case SubState::GameDecision_ValidateResult:
        if (mAnim) mAnim->setSpeed(1);
        // Ends body contact for this ball even when nothing was struck.
        EnableCollider(false);
        mCheckforshotToIdleRotation = false;
        if (mAnim) mAnim->play("BatsmanBattingIdle");
        break;
    default:
        break;
    }
    // Stands outside the switch because the input must close whichever sub-state follows the
    // throw.
    if (previous == SubState::INGAME_ThrowBall) HANDLE_SWIPE = false;
}

// Waits so that a swipe reported in the same frame as the change of sub-state is not taken as a
// stroke for the new ball.
mq::Task BatsmanController::OpenInputAtEndOfFrame() {
    co_await mq::endOfFrame();
    HANDLE_SWIPE = true;
}

// Bat colliders and cells.

void GridCellScript::describe(mq::Fields& f) {
    f("_MyId", _MyId);
    f("_GridRowId", _GridRowId);
}

// All shot colliders start off, so none is active until a shot type is chosen.
void BattingShotColliderScript::onCreate() { DisableAllShotCollider(); }

void BattingShotColliderScript::DisableAllShotCollider() {
    for (auto& c : _ShotColliderContainerList)
        if (c._Gameobject) c._Gameobject->setActive(false);
}

// Switching everything off first leaves at most one entry switched on by this call. The first
// entry of the type wins if there are several, and a type without an entry leaves all of them off.
void BattingShotColliderScript::ActivateShotCollider(BattingShotType battingShotType) {
    DisableAllShotCollider();
    for (auto& c : _ShotColliderContainerList) {
        if (c._BattingShotType != battingShotType) continue;
        if (c._Gameobject) c._Gameobject->setActive(true);
        return;
    }
}

void BattingShotColliderScript::describe(mq::Fields&) {}

} // namespace match
