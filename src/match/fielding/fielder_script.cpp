#include "match/fielding/fielder_script.h"

#include "match/engine/state_controller.h"
#include "match/fielding/fielder_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"

namespace match {

void FielderScript::onCreate() {
    if (!_FielderDataScriptable) _FielderDataScriptable = &FielderDataScriptable::shared();
    if (_PickPointContainerList.empty()) _PickPointContainerList = fielderPickPoints();
    mAnim = get<mq::Animator>();
}

void FielderScript::onEnable() {}

void FielderScript::update() {
    if (mFiederlDerUpdateDelgate) mFiederlDerUpdateDelgate();
}

void FielderScript::SetFielderManager(FielderManager& manager, StateController* controller) {
    mFielderManagerRef = &manager;
    mStateControllerRef = controller;
}

void FielderScript::describe(mq::Fields& f) {
    f("_IsBowler", _IsBowler);
    f("_JerseyName", _JerseyName);
    f("mFielderMoveSpeed", mFielderMoveSpeed);
    f("mRotateDegreePerSecond", mRotateDegreePerSecond);
    f("_CollectThrowPickPoint", _CollectThrowPickPoint);
}

} // namespace match
