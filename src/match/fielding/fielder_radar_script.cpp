#include "match/fielding/fielder_radar_script.h"

#include "platform/core/fields.h"

namespace match {

void FielderRadarScript::onCreate() {}
void FielderRadarScript::onEnable() {}
void FielderRadarScript::update() {}
void FielderRadarScript::describe(mq::Fields& f) { f("mFielder_X_Y_Max", mFielder_X_Y_Max); }

} // namespace match
