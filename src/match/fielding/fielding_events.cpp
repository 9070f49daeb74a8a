// The static events and flags of the fielding side, cleared with the process state.
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_radar_script.h"
#include "match/fielding/fielder_script.h"
#include "platform/core/reset.h"

namespace match {
namespace {
template <class E, int Tag = 0>
E& resettable() {
    static E event;
    static bool registered = mq::onProcessReset([] { event.clear(); });
    (void)registered;
    return event;
}
} // namespace

mq::Event<FielderScript*>& FielderScript::OnFielderCollectingBallEvent() {
    return resettable<mq::Event<FielderScript*>, 1>();
}
mq::Event<mq::Vec3, bool>& FielderScript::OnFielderGoingToCatch() { return resettable<mq::Event<mq::Vec3, bool>>(); }
mq::Event<FielderScript*, FielderScript::FielderEvent>& FielderScript::OnFielderEvent_Event() {
    return resettable<mq::Event<FielderScript*, FielderEvent>>();
}
mq::Event<FielderScript*>& FielderScript::OnFielderThrowEvent() { return resettable<mq::Event<FielderScript*>, 2>(); }
mq::Event<FielderScript*, mq::Vec3, float>& FielderScript::OnFielderThrowDataEvent() {
    return resettable<mq::Event<FielderScript*, mq::Vec3, float>>();
}
mq::Event<>& FielderScript::OnBallThrow() { return resettable<mq::Event<>, 1>(); }
mq::Event<FielderScript*>& FielderScript::OnFielderGoingToDiveEvent() {
    return resettable<mq::Event<FielderScript*>, 3>();
}

std::string& FielderScript::CATCH_FIELDERNAME() {
    static std::string name;
    static bool registered = mq::onProcessReset([] { name.clear(); });
    (void)registered;
    return name;
}
bool& FielderScript::IS_FIELDING() {
    static bool fielding = false;
    static bool registered = mq::onProcessReset([] { fielding = false; });
    (void)registered;
    return fielding;
}

mq::Event<>& FielderManager::OnGoingToCatch() { return resettable<mq::Event<>, 2>(); }
mq::Event<>& FielderManager::OnLoftedShot() { return resettable<mq::Event<>, 3>(); }
mq::Event<>& FielderManager::OnLoftedShot_Safe() { return resettable<mq::Event<>, 4>(); }
mq::Event<>& FielderManager::OnLoftedShot_Four() { return resettable<mq::Event<>, 5>(); }
mq::Event<>& FielderManager::OnLoftedShot_Six() { return resettable<mq::Event<>, 6>(); }
mq::Event<>& FielderManager::OnGroundedShot() { return resettable<mq::Event<>, 7>(); }
mq::Event<>& FielderManager::OnGroundedShot_Four() { return resettable<mq::Event<>, 8>(); }
mq::Event<>& FielderManager::OnFieldSet() { return resettable<mq::Event<>, 9>(); }

mq::Event<>& FielderRadarScript::OnRadarClickedEvent() { return resettable<mq::Event<>, 10>(); }

} // namespace match
