/*
 * Adds the batting component classes to the shared registry under fixed text keys, after
 * installing the shot input links when MQ_BATTING_SHOT_LINKS is set.
 */
#include "match/batting/batting_module.h"

#include "match/batting/batsman_controller.h"
#include "match/batting/batsman_figure.h"
#include "match/batting/batting_controls.h"
#include "match/batting/batting_shot_collider_script.h"
#include "match/batting/gesture_recognition.h"
#include "match/batting/joystick_control_script.h"
#include "platform/scene/component_registry.h"

#if MQ_BATTING_SHOT_LINKS
namespace match {
// Declared and called under the same switch, so a build without it needs no definition.
void installShotInputLinks();
}
#endif

void registerBattingModule() {
#if MQ_BATTING_SHOT_LINKS
    match::installShotInputLinks();
#endif
    auto& r = mq::ComponentRegistry::shared();
    // The key is plain text, so renaming a class does not change it.
    r.add<match::BatsmanController>("BatsmanController");
    r.add<match::BatsmanFigure>("BatsmanFigure");
    r.add<match::GestureRecognition>("GestureRecognition");
    r.add<match::GetShotRegion>("GetShotRegion");
    r.add<match::JoystickControlScript>("JoystickControlScript");
    r.add<match::BattingShotColliderScript>("BattingShotColliderScript");
    r.add<match::GridCellScript>("GridCellScript");
    r.add<match::BattingControls>("BattingControls");
}
