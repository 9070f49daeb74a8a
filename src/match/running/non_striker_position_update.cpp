#include "match/running/non_striker_position_update.h"

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "match/bowling/bowler_controller.h"
#include "match/engine/state_controller.h"
#include "match/engine/state_machine.h"
#include "match/fielding/fielder_script.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"

namespace match {

namespace {}

void NonStrikerPositionUpdate::onCreate() {
    // There is no non-striker in the nets.
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) {
        object().setActive(false);
        return;
    }
    mAnim = get<mq::Animator>();
}

void NonStrikerPositionUpdate::onStart() {
    if (!mAnim) mAnim = get<mq::Animator>();
    if (!mAnim) mAnim = object().getComponentInChildren<mq::Animator>(true);
    PlayIdle();
}

mq::Vec3 NonStrikerPositionUpdate::standingPlace(bool awayFromBowlerOverTheWicket) const {
    // Without authored places: the ground's spot beside the bowler's stumps, or its mirror
    // in the pitch line.
    const auto& g = GroundGeometry::shared();
    const float x = awayFromBowlerOverTheWicket ? g.nonStriker.x : 2 * g.pitchLineX - g.nonStriker.x;
    return {x, 0, g.nonStriker.z};
}

void NonStrikerPositionUpdate::onEnable() {
    listen(BowlerController::OnBowlerSetDelegateEvent,
           [this](BowlerType, BowlingDeliverySide side) { OnBowlerSet(side); });
    listen(Actions::OnSubStateChangedEvent(), [this](SubState from, SubState to) { onSubState(from, to); });
    listen(StateController::OnCricketGameDelegateEvent(), [this](CricketGameEvent e) {
        if (e == CricketGameEvent::ONCATCH) destroyBanner();
    });
    listen(FielderScript::OnFielderThrowDataEvent(), [this](FielderScript*, mq::Vec3, float) { destroyBanner(); });
}

void NonStrikerPositionUpdate::describe(mq::Fields& f) {
    f("roundTheWicket", roundTheWicket);
    f("overTheWicket", overTheWicket);
    f("ANIM_ACTIONTRIGGER", ANIM_ACTIONTRIGGER);
}

void NonStrikerPositionUpdate::PlayIdle() {
    if (!mAnim) mAnim = object().getComponentInChildren<mq::Animator>(true);
    if (mAnim) mAnim->playFrom("NonStrikerIdle", 0, 0);
}

void NonStrikerPositionUpdate::PlayRBWRunnigIdle() { PlayIdle(); }

void NonStrikerPositionUpdate::OnBowlerSet(BowlingDeliverySide side) {
    PlayIdle();
    _CurrBowlingDeliverySide_ = side;
    if (side != BowlingDeliverySide::OverTheWicket && side != BowlingDeliverySide::AroundTheWicket) return;
    const bool over = side == BowlingDeliverySide::OverTheWicket;
    if (const mq::Object* place = over ? roundTheWicket.get() : overTheWicket.get()) {
        object().setPosition(place->position());
        object().setRotation(place->rotation());
    } else {
        object().setPosition(standingPlace(over));
        object().setRotation(mq::lookRotation(-mq::axis::forward));
    }
}

void NonStrikerPositionUpdate::onSubState(SubState, SubState to) {
    switch (to) {
    case SubState::INGAME_StartBowling:
        if (mAnim) {
            mAnim->applyRootMotion = true;
            mAnim->setBool("ISLEFTSIDE", _CurrBowlingDeliverySide_ == BowlingDeliverySide::AroundTheWicket);
            mAnim->setTrigger(ANIM_ACTIONTRIGGER);
        }
        break;
    case SubState::INGAME_OnShoot:
        if (mAnim) mAnim->applyRootMotion = false;
        if (auto* ads = AdvertisingManager::instance()) ads->ShowBannerAd(false);
        break;
    case SubState::INGAME_SetBallResult:
        if (mAnim) mAnim->applyRootMotion = false;
        destroyBanner();
        break;
    case SubState::INGAME_TAPTOCONTINUE:
        if (mAnim) mAnim->applyRootMotion = true;
        break;
    default:
        break;
    }
}

void NonStrikerPositionUpdate::destroyBanner() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

} // namespace match
