// The static events and flags of the fielding side, cleared with the process state.
#include "match/fielding/fielder_manager.h"
#include "match/fielding/fielder_radar_script.h"
#include "match/fielding/fielder_script.h"
#include "platform/core/reset.h"

namespace match {

// Each accessor in this group holds its event in a function-local static that is built on the
// first call. Code that subscribes during static initialisation therefore finds a constructed
// event whatever order the source files are initialised in, and callers of the same accessor share
// one object.
mq::StaticEvent<FielderScript*>& FielderScript::OnFielderCollectingBallEvent() {
    static mq::StaticEvent<FielderScript*> event;
    return event;
}
mq::StaticEvent<mq::Vec3, bool>& FielderScript::OnFielderGoingToCatch() {
    static mq::StaticEvent<mq::Vec3, bool> event;
    return event;
}
mq::StaticEvent<FielderScript*, FielderScript::FielderEvent>& FielderScript::OnFielderEvent_Event() {
    static mq::StaticEvent<FielderScript*, FielderEvent> event;
    return event;
}
mq::StaticEvent<FielderScript*>& FielderScript::OnFielderThrowEvent() {
    static mq::StaticEvent<FielderScript*> event;
    return event;
}
mq::StaticEvent<FielderScript*, mq::Vec3, float>& FielderScript::OnFielderThrowDataEvent() {
    static mq::StaticEvent<FielderScript*, mq::Vec3, float> event;
    return event;
}
mq::StaticEvent<>& FielderScript::OnBallThrow() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<FielderScript*>& FielderScript::OnFielderGoingToDiveEvent() {
    static mq::StaticEvent<FielderScript*> event;
    return event;
}

// Returns a mutable reference, so callers read and write the same string. The initialiser of
// registered runs once, on the first call, which adds the reset callback once however often the
// name is asked for. The reset empties the string in place, so references held across it stay
// valid.
std::string& FielderScript::CATCH_FIELDERNAME() {
    static std::string name;
    static bool registered = mq::onProcessReset([] { name.clear(); });
    (void)registered;
    return name;
}
// Follows the same pattern as the name above: false from the first call until a caller writes
// through the reference, and false again after a process reset.
bool& FielderScript::IS_FIELDING() {
    static bool fielding = false;
    static bool registered = mq::onProcessReset([] { fielding = false; });
    (void)registered;
    return fielding;
}

mq::StaticEvent<>& FielderManager::OnGoingToCatch() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& FielderManager::OnLoftedShot() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& FielderManager::OnLoftedShot_Safe() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& FielderManager::OnLoftedShot_Four() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& FielderManager::OnLoftedShot_Six() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& FielderManager::OnGroundedShot() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& FielderManager::OnGroundedShot_Four() {
    static mq::StaticEvent<> event;
    return event;
}
mq::StaticEvent<>& FielderManager::OnFieldSet() {
    static mq::StaticEvent<> event;
    return event;
}

mq::StaticEvent<>& FielderRadarScript::OnRadarClickedEvent() {
    static mq::StaticEvent<> event;
    return event;
}

} // namespace match
