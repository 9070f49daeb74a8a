#include "match/keeping/umpire.h"

#include "foundation/constants.h"
#include "match/bowling/bowler_controller.h"
#include "match/engine/state_controller.h"
#include "match/keeping/keeping_figure.h"
#include "match/presentation/stadium/ground_geometry.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

#include <cmath>

namespace {
/// Metres from the middle of the pitch to the bowler's-end umpire, on the side away from the
/// bowler: his run-up passes within a stride of the stumps.
constexpr float kStepAside = 0.45f;
/// Metres from the middle within which an umpire stands behind the stumps.
constexpr float kBehindTheStumps = 2;
} // namespace

void Umpire::describe(mq::Fields& f) {
    f("mAnim", mAnim);
    f("_CurrUmpire", _CurrUmpire);
    f.operation("PlayUmpireAnim", [this](UmpireAnimState s) { PlayUmpireAnim(s); });
}

void Umpire::onCreate() {
    if (Constants::CURR_GAME_MODE == GameMode::NetPractice) {
        object().setActive(false);
        return;
    }
    if (!_CurrUmpire) _CurrUmpire = &object();
    if (!mAnim) mAnim = &keeping_figure::ensureFigure(object(), keeping_figure::Role::Umpire);
}

void Umpire::onEnable() {
    // The umpire at the bowler's end is the one the match turns to.
    if (auto* controller = world().findComponent<StateController>(true); controller && !controller->_Umpire)
        controller->_Umpire = this;
    listen(Actions::OnSubStateChangedEvent(), [this](SubState p, SubState c) { onSubStateChanged(p, c); });
    listen(match::BowlerController::OnBowlerSetDelegateEvent,
           [this](BowlerType, BowlingDeliverySide) { standClearOfTheBowler(); });
}

void Umpire::standClearOfTheBowler() {
    auto* bowler = world().findComponent<match::BowlerController>(true);
    if (!bowler || !_CurrUmpire) return;
    const float middle = match::GroundGeometry::shared().pitchLineX;
    mq::Vec3 at = _CurrUmpire->position();
    // The umpire at square leg stands far off the pitch and stays where he is.
    if (std::fabs(at.x - middle) > kBehindTheStumps) return;
    at.x = middle + (bowler->object().position().x >= middle ? -kStepAside : kStepAside);
    _CurrUmpire->setPosition(at);
}

void Umpire::PlayUmpireAnim(UmpireAnimState umpireAnimState) {
    if (mAnim) mAnim->setTrigger(mq::enumName(umpireAnimState));
}

void Umpire::onSubStateChanged(SubState, SubState current) {
    if (!mAnim) return;
    if (current == SubState::INGAME_OnShoot)
        mAnim->crossFade("umpireIdle_StartBowling", 0.2f);
    else if (current == SubState::INGAME_TAPTOCONTINUE)
        mAnim->play("umpireStatic");
}
