/*
 * Binds a text name to each component class in the process-wide registry; the name is given
 * separately from the C++ type, so a class can be renamed in code while its registered name stays
 * the same.
 */
#include "foundation/foundation_module.h"

#include "foundation/app_pause.h"
#include "foundation/container.h"
#include "foundation/debug_overrides.h"
#include "foundation/game_utils.h"
#include "foundation/maker_tools.h"
#include "foundation/object_pool.h"
#include "foundation/time_synchronizer.h"
#include "foundation/timer.h"
#include "platform/scene/component_registry.h"

void registerFoundationComponents() {
    auto& r = mq::ComponentRegistry::shared();
    r.add<TimeSynchronizer>("TimeSynchronizer");
    r.add<Timer>("Timer");
    r.add<interruptHandler>("interruptHandler");
    r.add<AppPaused>("AppPaused");
    r.add<DeviceInfo>("DeviceInfo");
    r.add<AutomaticDestroyer>("AutomaticDestroyer");
    r.add<SimpleObjectPool>("SimpleObjectPool");
    r.add<PooledObject>("PooledObject");
    r.add<AndroidToast>("AndroidToast");
    // Registered without its namespace, so the name stays MQVButtons wherever the class lives in
    // the code.
    r.add<MoraquilGames::Tools::MQVButtons>("MQVButtons");
    r.add<DebugEditorContainer>("DebugEditorContainer");
}
