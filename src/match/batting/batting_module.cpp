#include "match/batting/batting_module.h"

#include "match/batting/batsman_controller.h"
#include "match/batting/batting_shot_collider_script.h"
#include "match/batting/gesture_recognition.h"
#include "match/batting/joystick_control_script.h"
#include "platform/scene/component_registry.h"

void registerBattingModule() { [[maybe_unused]] auto& r = mq::ComponentRegistry::shared(); }
