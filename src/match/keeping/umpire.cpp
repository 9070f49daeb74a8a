#include "match/keeping/umpire.h"

#include "foundation/constants.h"
#include "match/engine/state_controller.h"
#include "match/keeping/keeping_figure.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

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
